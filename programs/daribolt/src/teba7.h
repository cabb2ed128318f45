#pragma once
// Teba7, exercise 6: the game of the computer's number. The pupil picks a
// range, then proposes numbers: one inside the search zone narrows it, one
// outside it slides to the "TROP  PETIT" or "TROP GRAND" area, a bound is a
// wrong choice, until the number is found or the pupil stops.
#include "exercice.h"

#include "platform/controls.h"

#include <cstdint>

namespace daribolt {

class Teba7 : public platform::Form {
public:
  Teba7();

  platform::Frame fraExplic{this, "fraExplic"};
  platform::Label lblExplic{this, "lblExplic", &fraExplic};
  platform::ListBox lstChoixNbre{this, "lstChoixNbre", &fraExplic};
  platform::PictureBox picRetour{this, "picRetour", &fraExplic};
  platform::Frame fraTrouvNbr{this, "fraTrouvNbr"};
  platform::Label lblConsigne{this, "lblConsigne", &fraTrouvNbr};
  platform::TextBox txtRép{this, "txtRép", &fraTrouvNbr};
  platform::Label lblBorneMin{this, "lblBorneMin", &fraTrouvNbr};
  platform::Label lblBorneMax{this, "lblBorneMax", &fraTrouvNbr};
  platform::Label lblNbreTropP{this, "lblNbreTropP", &fraTrouvNbr};
  platform::Label lblNbretropG{this, "lblNbretropG", &fraTrouvNbr};
  platform::Label lblTropP{this, "lblTropP", &fraTrouvNbr};
  platform::Label lblZoneOk{this, "lblZoneOk", &fraTrouvNbr};
  platform::Label lblTropG{this, "lblTropG", &fraTrouvNbr};
  platform::PictureBox picStop{this, "picStop", &fraTrouvNbr};
  platform::Label lblScore{this, "lblScore", &fraTrouvNbr};
  CadreMessage boîte{this};

  float NbreSecret = 0;
  float BorneMin = 0, BorneMax = 0;
  QString TexteMin, TexteMax;
  int16_t ModeBoîte = 0;   // 0 nothing, 1 stop, 3 wrong choice, 4 found

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstChoixNbre_Click();
  void txtRép_KeyPress(int& KeyAscii);
  void picStop_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();

  void TirNbre();
  void AffBox();
  void Score();

private:
  void dessine();
  void relieÉvénements();
  void juge(const QString& proposition);
  void glisse(double jusquà);

  bool préparé_ = false;
};

// The secret number of a level (1 to 4) from one draw in [0, 1).
float nombreSecret(int16_t niveau, float r);

} // namespace daribolt
