#pragma once
// Pradune1, the title screen of the logic-games program and its start form:
// it runs the suite's start steps in Pradune's variant (the start record
// stays on the clipboard, no teacher's area, the pupil's section found at
// once), greets the pupil, whose click opens the series menu, shows the
// rules frame and the information menu, and offers the three leave buttons.
// It stays loaded under every other screen of the program.
#include "common/leavebuttons.h"
#include "common/startform.h"

#include "platform/controls.h"

namespace pradune {

class Pradune1 : public platform::Form {
public:
  Pradune1();
  ~Pradune1() override;

  // Public methods the program's other forms call.
  void SauveRésult();
  void SauveEA(const QString& NomElvActif, const QString& CodSElvUn, const QString& CntrElvActif);
  void attente(float zdélai);

  platform::Shape shpRectangle{this, "shpRectangle"};
  platform::Label lblDémo{this, "lblDémo"};
  platform::Label lblTitre{this, "lblTitre"};
  platform::Label lblSousTitre{this, "lblSousTitre"};
  platform::PictureBox picIcone{this, "picIcone"};
  platform::PictureBox picIcone2{this, "picIcone2"};
  platform::PictureBox picVersTravail{this, "picVersTravail"};
  common::LeaveButtons leave;
  platform::Image imaInfo{this, "imaInfo"};
  platform::Label lblVersion{this, "lblVersion"};
  platform::Frame fraRègleJeu{this, "fraRègleJeu"};
  platform::Label lblRègleJeu{this, "lblRègleJeu", &fraRègleJeu};
  platform::PictureBox picFermer{this, "picFermer", &fraRègleJeu};

  platform::Menu mnuInfos{this, "mnuInfos"};
  platform::Menu mnuPrincipe{this, "mnuPrincipe", &mnuInfos};
  platform::Menu mnuTsJeux{this, "mnuTsJeux", &mnuInfos};
  platform::Menu mnuActionsJeux{this, "mnuActionsJeux", &mnuInfos};
  platform::Menu mnuAide{this, "mnuAide", &mnuInfos};

  void Form_Load() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picVersTravail_Click();
  void picVersTravail_MouseMove();
  void imaInfo_Click();
  void imaInfo_MouseMove();
  void picFermer_Click();
  void picFermer_Paint();
  void picFermer_MouseMove();
  void fraRègleJeu_MouseMove();
  void montreInfos(int16_t NoInfo);

private:
  void dessine();
  void relieÉvénements();
  void litSystèmePdn();
  void arrêteLeDépart();

  common::ProgramStart start_;
  // The greeting shows only once the start steps have found the pupil's
  // section: closing the rules frame must not bring it back otherwise.
  bool salutPermis_ = false;
};

} // namespace pradune
