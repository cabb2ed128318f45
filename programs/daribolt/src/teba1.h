#pragma once
// Teba1, the start form of Daribolt: it runs the suite's start steps in
// Daribolt's variant (a settings record opens the parameters form at once),
// reads the program's settings and the class's, greets the pupil, shows the
// imposed exercise, offers the reset of a history grown too long, the
// information menu, the teacher's code box and the three leave buttons. It
// stays loaded under every other screen of the program.
#include "common/leavebuttons.h"
#include "common/startform.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

namespace daribolt {

// The history length above which the pupil is offered the reset.
inline constexpr int kLongueurRésultatsMax = 3000;

// "classement de nombres" ... for the exercises 1 to 11; "" for any other.
QString nomExerciceImposé(int16_t exercice);

class Teba1 : public platform::Form {
public:
  Teba1();
  ~Teba1() override;

  // Public methods the program's other forms call.
  void SauveRésult();
  // "Exercice imposé : " and the name, shown; or hidden for an empty name.
  void montreExerciceImposé(const QString& nom);

  platform::Shape shpRectangle{this, "shpRectangle"};
  platform::Label lblBandeau{this, "lblBandeau"};
  platform::ControlArray<platform::Label> lblTitre{this, "lblTitre", nullptr, 2};
  platform::PictureBox picIcone{this, "picIcone"};
  platform::PictureBox picIcone2{this, "picIcone2"};
  platform::Label lblImposerEx{this, "lblImposerEx"};
  platform::PictureBox picVersTravail{this, "picVersTravail"};
  platform::Label lblVersion{this, "lblVersion"};
  common::LeaveButtons leave;
  platform::Frame fraCodS{this, "fraCodS"};
  platform::TextBox txtEcrisCode{this, "txtEcrisCode", &fraCodS};
  platform::Frame fraSuppRésult{this, "fraSuppRésult"};
  platform::Label lblSuppRésult{this, "lblSuppRésult", &fraSuppRésult};
  platform::Label lblCmdFermerSuppRésult{this, "lblCmdFermerSuppRésult", &fraSuppRésult};
  platform::TextBox txtSuppRésult{this, "txtSuppRésult", &fraSuppRésult};

  platform::Menu mnuInfos{this, "mnuInfos"};
  platform::ControlArray<platform::Menu> mnuSujet{this, "mnuSujet", &mnuInfos, 5};
  platform::Menu mnuParamètres{this, "mnuParamètres"};

  void Form_Load() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picVersTravail_Click();
  void mnuSujet_Click(int16_t sujet);
  void mnuParamètres_Click();
  void txtEcrisCode_KeyPress(int& KeyAscii);
  void txtSuppRésult_KeyPress(int& KeyAscii);
  void lblCmdFermerSuppRésult_Click();

private:
  void dessine();
  void relieÉvénements();
  void litRéglages();
  void erreurDémarrage(const platform::FileError& e);
  void ouvreParamètres(const QString& dossierClasse);
  // True when the teacher is called for the reset: the frame is up.
  bool proposeRemiseÀZéro();
  void remetÀZéro();
  void fermeCodeS();
  // Runs the screens the last one named, then shows the greeting again.
  void enchaîneLesÉcrans();

  common::ProgramStart start_;
};

} // namespace daribolt
