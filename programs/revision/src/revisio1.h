#pragma once
// revisio1, the revision builder's start form and title screen: the suite's
// start steps (a settings record opens the teacher's area for its class at
// once), the teacher's choices and the class statistics, the pupil's start
// label, the banner of the imposed revision, the information pages, the
// teacher's code box and the three leave buttons.
#include "common/leavebuttons.h"
#include "common/startform.h"

#include "platform/controls.h"

namespace revision {

class Revisio1 : public platform::Form {
public:
  Revisio1();
  ~Revisio1() override;

  // Public methods the program's other forms call.
  void SauveRésult(const QString& ItemÀEcrire);
  void SauveEA(const QString& NomElvActif, const QString& CodSElvUn, const QString& CntrElvActif);
  // The teacher's area entered from a settings record is left: the launcher
  // gets the return record with the flag 0 and the program ends.
  void QuitteAccèsDirect();

  platform::Shape shpRectangle{this, "shpRectangle"};
  platform::Label lblTitre{this, "lblTitre"};
  platform::Label lblImposer{this, "lblImposer"};
  platform::Label lblCmdVersTravail{this, "lblCmdVersTravail"};
  platform::PictureBox picIcone{this, "picIcone"};
  platform::PictureBox picIcone2{this, "picIcone2"};
  common::LeaveButtons leave;
  platform::Label lblVersion{this, "lblVersion"};
  platform::Frame fraCodS{this, "fraCodS"};
  platform::TextBox txtEcrisCode{this, "txtEcrisCode", &fraCodS};

  platform::Menu mnuInfos{this, "mnuInfos"};
  platform::Menu mnuEnseignant{this, "mnuEnseignant"};

  void Form_Load() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmdVersTravail_Click();
  void mnuInfos_Click();
  void mnuEnseignant_Click();
  void txtEcrisCode_KeyPress(int& KeyAscii);
  void cmdQuitOui_Click();

private:
  void dessine();
  void relieÉvénements();
  void litRéglages();
  void prépareLaClasse(const QString& cheminClasse);
  void ouvreAccèsDirect();
  void AffVersTravail();

  common::ProgramStart start_;
  // The start label shows only once the start-up has prepared the pupil.
  bool salutPermis_ = false;
};

} // namespace revision
