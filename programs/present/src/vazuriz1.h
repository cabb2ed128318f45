#pragma once
// Vazuriz1, the start form of the conjugation program: it runs the suite's
// start steps, reads the class settings, greets the pupil with the list of
// the five tenses or the work the teacher imposed, enters the class
// contest, offers the information menu, the teacher's code box and the
// three leave buttons. It stays loaded under every other screen.
#include "common/cadreconcours.h"
#include "common/leavebuttons.h"
#include "common/startform.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

namespace present {

// The box of a start that cannot go on (the program's files are missing).
inline constexpr char kTitreDépartImpossible[] = "IMPOSSIBLE DE LANCER CET EXERCICE";

class Vazuriz1 : public platform::Form {
public:
  Vazuriz1();
  ~Vazuriz1() override;

  // Public methods the program's other forms call.
  void SauveRésult();
  void SauveEA(const QString& nom, const QString& code, const QString& compteur);

  platform::Label lblTypeTravail{this, "lblTypeTravail"};
  platform::Label lblTitre{this, "lblTitre"};
  platform::Label lblSousTitre{this, "lblSousTitre"};
  platform::Shape shpRectangle{this, "shpRectangle"};
  platform::PictureBox picIcone{this, "picIcone"};
  platform::PictureBox picIcone2{this, "picIcone2"};
  platform::Frame fraChoiTemp{this, "fraChoiTemp"};
  platform::ListBox lstChoiTemp{this, "lstChoiTemp", &fraChoiTemp};
  platform::Label lblCmdVersTravail{this, "lblCmdVersTravail"};
  platform::Frame fraChoixExPerso{this, "fraChoixExPerso"};
  platform::ListBox lstChoixExPerso{this, "lstChoixExPerso", &fraChoixExPerso};
  platform::Frame fraOstrevi{this, "fraOstrevi"};
  platform::Label lblOstrevi{this, "lblOstrevi", &fraOstrevi};
  platform::PictureBox imaInfoOstrevi{this, "imaInfoOstrevi", &fraOstrevi};
  platform::Frame fraCodS{this, "fraCodS"};
  platform::TextBox txtEcrisCode{this, "txtEcrisCode", &fraCodS};
  common::CadreConcours concours;
  common::LeaveButtons leave;
  platform::Label lblVersion{this, "lblVersion"};

  platform::Menu mnuInfos{this, "mnuInfos"};
  platform::ControlArray<platform::Menu> mnuSujet{this, "mnuSujet", &mnuInfos, 6};
  platform::Menu mnuPourEnseign{this, "mnuPourEnseign"};

  void Form_Load() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstChoiTemp_Click();
  void lblCmdVersTravail_Click();
  void lstChoixExPerso_Click();
  void lblOstrevi_Click();
  void mnuSujet_Click(int16_t sujet);
  void mnuPourEnseign_Click();
  void txtEcrisCode_KeyPress(int& key);

  // The face of the form: the tense list, or the start label of imposed
  // work, with the lines above and under the title.
  void montreFace();
  // Which of the two faces shows: the tense list, or the start label.
  void montreVisage();

private:
  void dessine();
  void relieÉvénements();
  void litCatalogue();
  void entreAuConcours();
  bool ouvreSection();
  void enchaîneLesÉcrans();
  void choixExPerso();

  common::ProgramStart start_;
  int codesFaux_ = 0;   // wrong teacher's codes since the program started
};

} // namespace present
