#pragma once
// Kerta2, the choice of a series of sentences (a "Thème") in the catalogue
// and of an exercise that suits its type, confirmed in a box; the chosen
// series is loaded for the exercise, which opens through the waiting screen.
// It serves the series editor too, to pick the series to load.
#include "serie.h"

#include "platform/controls.h"

namespace kerta {

class Kerta2 : public platform::Form {
public:
  Kerta2();

  platform::Label lblChoixTh{this, "lblChoixTh"};
  platform::ListBox lstTh{this, "lstTh"};
  platform::Frame fraChoixEx{this, "fraChoixEx"};
  platform::ListBox lstEx{this, "lstEx", &fraChoixEx};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};
  platform::PictureBox picRetour{this, "picRetour"};
  platform::Label lblBorneDroite{this, "lblBorneDroite"};
  platform::Label lblBorneBas{this, "lblBorneBas"};

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstTh_Click();
  void lstEx_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();
  void picRetour_Click();

  int16_t ModeBoîte = 0;      // 2 while the confirmation box shows
  int16_t NbExProposés = 0;

private:
  void confirme();
  void relieÉvénements();

  bool lu_ = false;           // the catalogue is read once per opening
  Catalogue catalogue_;
  QStringList nomsEx_;
};

} // namespace kerta
