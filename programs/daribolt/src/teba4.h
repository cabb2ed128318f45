#pragma once
// Teba4, exercise 3: a number strictly between two bounds. After an
// explanation drawn on a scale, the computer draws a pair; each answer
// below or above it is marked on the coloured scale, the third such answer
// brings five possible ones, and a right answer offers another pair.
#include "exercice.h"

#include "platform/controls.h"

#include <cstdint>

namespace daribolt {

struct Encadrement {
  float BorneMin = 0;
  float BorneMax = 0;
};

// A pair for the level (1 to 5), drawn from the program's generator.
Encadrement tirageEncadrement(int16_t niveau);
// A bound or an answer as the level writes it: 456, 4 567, 2,5, 0,5.
QString texteNiveau(float valeur, int16_t niveau);
// The five answers BorneMin + 1 .. + 5 (+ 0,001 .. + 0,005 at level 5),
// four blanks apart, then "  etc...".
QString cinqRéponses(float borneMin, int16_t niveau);

class Teba4 : public platform::Form {
public:
  Teba4();

  platform::Frame fraExplic{this, "fraExplic"};
  platform::PictureBox picExplic{this, "picExplic", &fraExplic};
  platform::PictureBox picSuite{this, "picSuite", &fraExplic};
  platform::PictureBox picRetour{this, "picRetour", &fraExplic};
  platform::Frame fraEncadre{this, "fraEncadre"};
  platform::PictureBox picEncadre{this, "picEncadre", &fraEncadre};
  platform::Label lblConsignes{this, "lblConsignes", &picEncadre};
  platform::TextBox txtRép{this, "txtRép", &picEncadre};
  platform::Label lblBorneMin{this, "lblBorneMin", &picEncadre};
  platform::Label lblBorneMax{this, "lblBorneMax", &picEncadre};
  platform::Label lblTropP{this, "lblTropP", &picEncadre};
  platform::Label lblZoneOk{this, "lblZoneOk", &picEncadre};
  platform::Label lblTropG{this, "lblTropG", &picEncadre};
  platform::Label lblNbreTropP{this, "lblNbreTropP", &picEncadre};
  platform::Label lblNbretropG{this, "lblNbretropG", &picEncadre};
  platform::Label lblNbreJuste{this, "lblNbreJuste", &picEncadre};
  platform::PictureBox picStop{this, "picStop", &fraEncadre};
  platform::Label lblScore{this, "lblScore", &fraEncadre};
  CadreMessage boîte{this};

  float BorneMin = 0, BorneMax = 0;
  QString TexteMin, TexteMax;
  int16_t NbErreurs = 0;
  int16_t SéparateurTapé = 0;
  int16_t ModeBoîte = 0;        // 0 nothing, 1 stop, 2 closed by "Suite", 3 another pair
  int16_t ÉtapeExplication = 0;

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picSuite_Click();
  void picStop_Click();
  void txtRép_KeyPress(int& KeyAscii);
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();

  void TirNbre();
  void AffBox();
  void Explic();
  void NbresPossibles();
  void Score();

private:
  void dessine();
  void relieÉvénements();
  void juge(const QString& réponse);
  void attention(const QString& message);
  void marque(double x, int couleur);

  bool préparé_ = false;
};

} // namespace daribolt
