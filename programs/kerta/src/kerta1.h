#pragma once
// Kerta1, the start form of Kerta: it runs the suite's start steps in
// Kerta's variant (a settings record opens the series editor), greets the
// pupil, asks a new pupil's reading level before it creates the pupil's
// section, enters the class contest, offers the information menu, the
// teacher's code box and the three leave buttons. It stays loaded under
// every other screen of the program.
#include "common/cadreconcours.h"
#include "common/leavebuttons.h"
#include "common/startform.h"

#include "platform/controls.h"
#include "platform/controlarray.h"

namespace kerta {

class Kerta1 : public platform::Form {
public:
  Kerta1();
  ~Kerta1() override;

  // Public methods the program's other forms call.
  void SauveRésult();
  void SauveEA(const QString& nom, const QString& code, const QString& compteur);

  platform::Shape shpRectangle{this, "shpRectangle"};
  platform::Label lblDémo{this, "lblDémo"};
  platform::ControlArray<platform::Label> lblTitre1{this, "lblTitre1", nullptr, 4};
  platform::PictureBox picIcone{this, "picIcone"};
  platform::PictureBox picIcone2{this, "picIcone2"};
  platform::PictureBox picVersTravail{this, "picVersTravail"};
  platform::Frame fraChoixNiv{this, "fraChoixNiv"};
  platform::Label lblChoixNiv{this, "lblChoixNiv", &fraChoixNiv};
  platform::ListBox lstChoixNiv{this, "lstChoixNiv", &fraChoixNiv};
  platform::PictureBox picAnnuler{this, "picAnnuler", &fraChoixNiv};
  platform::Frame fraCodS{this, "fraCodS"};
  platform::TextBox txtEcrisCode{this, "txtEcrisCode", &fraCodS};
  common::CadreConcours concours;
  common::LeaveButtons leave;
  platform::Label lblVersion{this, "lblVersion"};

  platform::Menu mnuInfos{this, "mnuInfos"};
  platform::ControlArray<platform::Menu> mnuSujet{this, "mnuSujet", &mnuInfos, 6};
  platform::Menu mnuCréation{this, "mnuCréation"};

  void Form_Load() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picVersTravail_Click();
  void lstChoixNiv_Click();
  void picAnnuler_Click();
  void mnuSujet_Click(int16_t sujet);
  void mnuCréation_Click();
  void txtEcrisCode_KeyPress(int& keyAscii);

private:
  void dessine();
  void relieÉvénements();
  void litSystèmeKrt();
  void entreAuConcours();
  void ouvreÉditeur(const QString& dossierClasse);
  // Runs the screens the last one named, then shows the greeting again.
  void enchaîneLesÉcrans();

  common::ProgramStart start_;
  int codesFaux_ = 0;   // wrong teacher's codes since the program started
};

} // namespace kerta
