#pragma once
// Ivrosa1, the start form of the mental-arithmetic program: the suite's
// start steps (a settings record opens the teacher's area for its class),
// the class's teacher's choices and the imposed-work notice, the contest
// invitation, the greeting that opens the choice of an operation (or the
// list of the class's custom operations), the information menu, the
// teacher's code box and the three leave buttons. It stays loaded under
// every other screen.
#include "common/cadreconcours.h"
#include "common/leavebuttons.h"
#include "common/startform.h"

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/files.h"

namespace ivrosa {

class Ivrosa1 : public platform::Form {
public:
  Ivrosa1();
  ~Ivrosa1() override;

  // Rewrites the pupil's IVROSA item from the program state; a failure
  // keeps the item in memory for the next save.
  void SauveRésult();
  // The same at the end of a series, where a failure is told to the pupil.
  bool enregistre();
  void SauveEA(const QString& nom, const QString& code, const QString& compteur);

  platform::Shape shpRectangle{this, "shpRectangle"};
  platform::Label lblBandeau{this, "lblBandeau"};
  platform::ControlArray<platform::Label> lblTitre1{this, "lblTitre1", nullptr, 4};
  platform::PictureBox picIcone{this, "picIcone"};
  platform::PictureBox picIcone2{this, "picIcone2"};
  platform::PictureBox picVersTravail{this, "picVersTravail"};
  common::LeaveButtons leave;
  platform::Label lblInfoOpImposée{this, "lblInfoOpImposée"};
  platform::Label lblVersion{this, "lblVersion"};
  platform::Frame fraCodS{this, "fraCodS"};
  platform::TextBox txtEcrisCode{this, "txtEcrisCode", &fraCodS};
  platform::Frame fraChoixOpSM{this, "fraChoixOpSM"};
  platform::ListBox lstChoixOpSM{this, "lstChoixOpSM", &fraChoixOpSM};
  platform::Image imaAnnulerChoixOpSM{this, "imaAnnulerChoixOpSM", &fraChoixOpSM};
  common::CadreConcours concours;

  platform::Menu mnuInfos{this, "mnuInfos"};
  platform::Menu mnuInf104op{this, "mnuInf104op", &mnuInfos};
  platform::Menu mnuInfOpSM{this, "mnuInfOpSM", &mnuInfos};
  platform::Menu mnuInfRésult{this, "mnuInfRésult", &mnuInfos};
  platform::Menu mnuLaby{this, "mnuLaby", &mnuInfos};
  platform::Menu mnuInfosZozodu{this, "mnuInfosZozodu", &mnuInfos};
  platform::Menu mnuOpSurMes{this, "mnuOpSurMes"};

  void Form_Load() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picVersTravail_Click();
  void lstChoixOpSM_Click();
  void montreInfos(int16_t page);
  void mnuOpSurMes_Click();
  void txtEcrisCode_KeyPress(int& KeyAscii);

  // The box of a start that cannot go on, by what failed.
  static QString TexteÉchecDémarrage(const platform::FileError& e);
  // The imposed-work notice of the class's choices ("" when hidden).
  static QString TexteImposition(const struct ChoixProf& choix);

private:
  void dessine();
  void relieÉvénements();
  void litRéglages();
  void prépareLaClasse(const QString& dossierClasse);
  void ouvreEnseignant();
  void entréeConcours();
  void AffVersTravail();

  common::ProgramStart start_;
  bool salutPermis_ = false;
};

} // namespace ivrosa
