#pragma once
// Sarvin1, the start form of the word-problems program: the suite's start
// steps in Sarvin's variant (the program settings, then the class's
// settings; a settings record opens the teacher's options for its class),
// the banner with the series and the work-mode caption, the greeting that
// finds the pupil's progress item and proposes the problem of the work mode
// or lets the pupil choose one, the information menu, the teacher's code
// box and the three leave buttons. It stays loaded under every other screen.
#include "common/leavebuttons.h"
#include "common/startform.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <cstdint>

namespace sarvin {

class Sarvin1 : public platform::Form {
public:
  Sarvin1();
  ~Sarvin1() override;

  // Public methods the program's other forms call.
  void SauveRésult();
  void SauveEA(const QString& nom, const QString& code, const QString& compteur);
  bool SauveSysPro();
  // Loads the problem of CodePb; unless EnoncéSeul, the problem then opens.
  // False after a box that says why it cannot be used.
  bool ChargeDonnées();

  platform::Shape shpRectangle{this, "shpRectangle"};
  platform::ControlArray<platform::Label> lblTitre1{this, "lblTitre1", nullptr, 2};
  platform::Label lblBandeau{this, "lblBandeau"};
  platform::Label lblModTrav{this, "lblModTrav"};
  platform::PictureBox picIcone{this, "picIcone"};
  platform::PictureBox picIcone2{this, "picIcone2"};
  platform::PictureBox picVersTravail{this, "picVersTravail"};
  common::LeaveButtons leave;
  platform::Frame fraCodS{this, "fraCodS"};
  platform::TextBox txtEcrisCode{this, "txtEcrisCode", &fraCodS};
  platform::Frame FraChoixElv{this, "FraChoixElv"};
  platform::ListBox lstChoixElvModule{this, "lstChoixElvModule", &FraChoixElv};
  platform::PictureBox imaRetour{this, "imaRetour", &FraChoixElv};
  platform::ControlArray<platform::Label> lblDébEnoncé{this, "lblDébEnoncé", &FraChoixElv, 8};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};
  platform::Label lblBorneDroite{this, "lblBorneDroite"};
  platform::Label lblBorneBas{this, "lblBorneBas"};

  platform::Menu mnuInfos{this, "mnuInfos"};
  platform::ControlArray<platform::Menu> mnuInfo{this, "mnuInfo", &mnuInfos, 5};
  platform::Menu mnuOptions{this, "mnuOptions"};

  void Form_Load() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picVersTravail_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();
  void lstChoixElvModule_Click();
  void lblDébEnoncé_Click(int index);
  void imaRetour_Click();
  void mnuInfo_Click(int16_t noInfo);
  void mnuOptions_Click();
  void txtEcrisCode_KeyPress(int& KeyAscii);

  // What the box asks: 0 nothing, 1 the problem of the work mode, 3 the
  // problem the pupil chose.
  int16_t EtatBox = 0;
  int16_t ModuleChoisi = 0;

  // The banner "avec 120 problèmes - Série A", and the work-mode caption.
  void AffBandeau();
  void AffModeTravail();

private:
  void dessine();
  void relieÉvénements();
  void litRéglages();
  void prépareLaClasse(const QString& dossierClasse);
  void ouvreOptions();
  void ouvreBox(const QString& texte, const QString& titre, const QString& oui, bool avecNon);
  void fermeBox();
  void fermeChoix();
  void montreLesSorties(bool visibles);
  void activeLesDébuts(bool actifs);
  void lanceProblème();
  void boîteErreurRésultats(bool fichierAbsent);

  common::ProgramStart start_;
  int codesFaux_ = 0;             // EssaisCode: wrong codes since the program started
  bool démarrageRefusé_ = false;  // the program settings are missing
};

} // namespace sarvin
