#pragma once
// UnTemps, exercise 9: conversions between days, hours, minutes and
// seconds. Exercise A asks a duration of two units in the smaller one;
// exercise B asks how many whole larger units a duration holds, then what
// remains. Wrong answers get graded explanations; successes at the first
// try light the column on the left edge.
#include "exercice.h"
#include "sablier.h"
#include "temps.h"

#include "platform/controls.h"

#include <cstdint>

namespace daribolt {

class UnTemps : public platform::Form {
public:
  UnTemps();

  platform::Frame fraModeEmploi{this, "fraModeEmploi"};
  platform::Label lblModeEmploi{this, "lblModeEmploi", &fraModeEmploi};
  platform::PictureBox picSuite{this, "picSuite", &fraModeEmploi};
  platform::Frame fraEx1{this, "fraEx1"};
  platform::Label lblQA{this, "lblQA", &fraEx1};
  platform::TextBox txtrépA{this, "txtrépA", &fraEx1};
  platform::Label lblExplicA{this, "lblExplicA", &fraEx1};
  platform::Frame fraEx2{this, "fraEx2"};
  platform::Label lblQB{this, "lblQB", &fraEx2};
  platform::TextBox txtRépB1{this, "txtRépB1", &fraEx2};
  platform::TextBox txtRépB2{this, "txtRépB2", &fraEx2};
  platform::Label lblExplicB{this, "lblExplicB", &fraEx2};
  ColonneSablier sablier{this};
  platform::Label lblScore{this, "lblScore"};
  platform::PictureBox picStop{this, "picStop"};
  CadreMessage boîte{this};

  ItemTemps item;
  QString RépAttendue;
  int16_t NivErreur = 0;
  int16_t ErreurCalcul = 0;
  int16_t TropErreurs = 0;
  int16_t ModeBoîte = 0;   // 1 stop, 2 another calculation

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void picSuite_Click();
  void picStop_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();
  void txtrépA_KeyPress(int& KeyAscii);
  void txtRépB1_KeyPress(int& KeyAscii);
  void txtRépB2_KeyPress(int& KeyAscii);

  void NouveauCalcul();
  void AffBoîte();
  void MajScore();
  void BloqueSaisie();
  void DébloqueSaisie();

private:
  void dessine();
  void relieÉvénements();
  void placeCadre(platform::Frame& f);
  // Enter on a box: the trimmed text, or nothing for a blank box or another key.
  std::optional<QString> réponseTapée(platform::TextBox& boîteRép, int& KeyAscii);
  // "O U I" on light green in the box for half a second, input blocked.
  void signaleJuste(platform::TextBox& boîteRép);
  void explique(platform::Label& l, const QString& texte);
  void compteErreur();
  // The first wrong answer on a step, and the second (or third) one.
  void erreurPremière(platform::Label& l, platform::TextBox& boîteRép, const QString& texte);
  void erreurSuivante(platform::Label& l, platform::TextBox& boîteRép, const QString& texte);
  void répondA(const QString& t);
  void répondB1(const QString& t);
  void répondB2(const QString& t);

  bool préparé_ = false;
  bool arrêtSurAutreCalcul_ = false;   // the stop box stands in for "Un autre calcul?"
};

// The reminder of the instructions' frame.
QString modeEmploiTemps();

} // namespace daribolt
