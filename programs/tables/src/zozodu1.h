#pragma once
// Zozodu1, the start form of the times-tables course: the suite's start
// steps (a settings record opens the teacher's area for its class at once),
// the class's teacher choices, the greeting that opens the course, the
// teacher's code box, the information page and the three leave buttons.
#include "common/leavebuttons.h"
#include "common/startform.h"

#include "platform/controls.h"
#include "platform/form.h"

namespace tables {

class Zozodu1 : public platform::Form {
public:
  Zozodu1();
  ~Zozodu1() override;

  // The title line the teacher's area rewrites, and the greeting it shows again.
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
  platform::Menu mnuEnseignant{this, "mnuEnseignant"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picVersTravail_Click();
  void mnuInfos_Click();
  void mnuEnseignant_Click();
  void txtEcrisCode_KeyPress(int& KeyAscii);

  // The title line for the stage the teacher imposes.
  void AffTitre2();

private:
  void dessine();
  void relieÉvénements();
  void litRéglages();
  void prépareLaClasse(const QString& cheminClasse);
  void ouvreAccèsDirect();
  void ouvreEnseignant();

  common::ProgramStart start_;
  bool salutPermis_ = false;
};

} // namespace tables
