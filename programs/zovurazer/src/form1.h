#pragma once
// Form1, the start form of the crossing game: the suite's start steps (a
// settings record opens the teacher's area for its class at once), the
// class's teacher's choices and the work-mode line, the greeting that opens
// the game, the information menu, the teacher's code box and the three
// leave buttons.
#include "common/leavebuttons.h"
#include "common/startform.h"

#include "histoires/paramresultat.h"

#include "platform/controls.h"
#include "platform/form.h"

namespace zovurazer {

// The class results as this program shows them through the story-text
// games' teacher's form.
histoires::VueDuProgramme vueDesRésultats();

class Form1 : public platform::Form {
public:
  Form1();
  ~Form1() override;

  platform::Frame fraTitre{this, "fraTitre"};
  platform::Label lblTitre1{this, "lblTitre1", &fraTitre};
  platform::Label lblTitre2{this, "lblTitre2", &fraTitre};
  platform::PictureBox picIcone{this, "picIcone"};
  platform::PictureBox picIcone2{this, "picIcone2"};
  platform::Label picVersTravail{this, "picVersTravail"};
  common::LeaveButtons leave;
  platform::Frame fraCodS{this, "fraCodS"};
  platform::TextBox txtEcrisCode{this, "txtEcrisCode", &fraCodS};
  platform::Label lblVersion{this, "lblVersion"};
  platform::Menu mnuInfos{this, "mnuInfos"};
  platform::Menu mnuButs{this, "mnuButs", &mnuInfos};
  platform::Menu mnuTx{this, "mnuTx", &mnuInfos};
  platform::Menu mnuModeTrav{this, "mnuModeTrav", &mnuInfos};
  platform::Menu mnuParam{this, "mnuParam", &mnuInfos};
  platform::Menu mnuEnseignant{this, "mnuEnseignant"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picVersTravail_Click();
  void montreInfos(int16_t topic);
  void mnuEnseignant_Click();
  void txtEcrisCode_KeyPress(int& KeyAscii);

  // Reads the class's ChoixProf.trv again and rewrites the work-mode line.
  void ChargeChoixProf();

private:
  void dessine();
  void relieÉvénements();
  void litRéglages();
  void prépareLaClasse(const QString& dossierClasse);
  void ouvreAccèsDirect();
  void ouvreEnseignant();

  common::ProgramStart start_;
  bool salutPermis_ = false;
};

} // namespace zovurazer
