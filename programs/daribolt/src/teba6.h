#pragma once
// Teba6, exercise 5: multiplying and dividing by 10, 100 and 1000. The
// pupil chooses the operations; one operation at a time is drawn, judged,
// its rule shown after a first wrong answer and explained step by step,
// cell by cell, after a second one.
#include "exercice.h"
#include "multdiv.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <cstdint>

namespace daribolt {

class Teba6 : public platform::Form {
public:
  Teba6();

  platform::Frame fraChoixOp{this, "fraChoixOp"};
  platform::Label lblChoixOp{this, "lblChoixOp", &fraChoixOp};
  platform::ListBox lstChoixOp{this, "lstChoixOp", &fraChoixOp};
  platform::PictureBox picRetour{this, "picRetour", &fraChoixOp};
  platform::Frame fraMultDivi{this, "fraMultDivi"};
  platform::TextBox txtAff{this, "txtAff", &fraMultDivi};
  platform::TextBox txtRép{this, "txtRép", &fraMultDivi};
  platform::Label lblOui{this, "lblOui", &fraMultDivi};
  platform::Label lblScore{this, "lblScore", &fraMultDivi};
  platform::Label lblRègle{this, "lblRègle", &fraMultDivi};
  platform::Frame fraAide{this, "fraAide", &fraMultDivi};
  platform::Label lblExplicAide{this, "lblExplicAide", &fraAide};
  platform::ControlArray<platform::Label> lblCh{this, "lblCh", &fraAide};
  platform::Label lblCmdAide{this, "lblCmdAide", &fraAide};
  platform::Image imaBouton{this, "imaBouton", &fraAide};
  platform::PictureBox picAide{this, "picAide", &fraMultDivi};
  platform::PictureBox picStop{this, "picStop", &fraMultDivi};
  CadreMessage boîte{this};

  OpérationMultDiv op;
  Explication explication;
  QString RépElève;
  int16_t PremièreErreur = 0;
  int16_t ModeBoîte = 0;   // 1 stop, 2 another operation, 3 digits error, 5 second error

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstChoixOp_Click();
  void txtRép_KeyPress(int& KeyAscii);
  void picStop_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();

  void TirNbre();
  void AffOp();
  void AnalyseRép();
  void AfficheRègle();
  void ExpliqueEtape();
  void Score();

private:
  void dessine();
  void relieÉvénements();
  void nouvelleOpération();
  void montreCases();

  bool préparé_ = false;
};

// The rule panel's text for a multiplication or a division.
QString texteRègle(bool multiplie);

} // namespace daribolt
