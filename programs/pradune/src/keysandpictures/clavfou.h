#pragma once
// ClavFou, "Clavier Fou": fourteen riddles on a crazy keyboard. The pupil
// copies the text shown in the large cyan label on the real keyboard, whose
// keys type other characters than the ones printed on them: in riddles 1 to
// 6 letters type digits and the keypad digits type those letters, in riddles
// 7 to 14 letters change places, as a clue picture shows. The box discards
// what the keys type and adds, at each key release, the character that the
// riddle's key table gives for the key.
#include "keysandpictures/enigmes.h"
#include "riddles/epreuve.h"

#include <array>
#include <cstdint>

namespace pradune {

class ClavFou : public ÉpreuveTapée {
public:
  ClavFou();

  platform::Label lblAff{this, "lblAff"};
  platform::Frame fraIndice{this, "fraIndice"};
  platform::PictureBox picIndice{this, "picIndice", &fraIndice};
  platform::Label lblAvertis{this, "lblAvertis"};

  // The character each key code types, 0 to 105.
  std::array<int16_t, 106> TableTouches{};
  int16_t NoModèle = 0;          // the text being copied, from 0
  int16_t NbErreurs = 0;         // wrong answers of the whole riddle
  int16_t EffacementsFaits = 0;  // Backspace presses of the whole riddle

  void Form_Activate() override;
  void txtRép_KeyPress(int& keyAscii);
  void txtRép_KeyUp(int& keyCode, int shift);
  // Shows the current text to copy and hands back an empty answer box.
  void AffModèle();

  static const QString kAvertissement;

protected:
  QString RépAttendue() const override { return épreuve_.Modèles.value(NoModèle); }
  bool règleDeContenance() const override { return false; }
  void réponseJuste() override;
  void réponseFausse() override;
  double gaucheZone() const override { return 0; }
  double largeurZone() const override { return Width(); }
  bool mesureDansSaPolice() const override { return true; }

private:
  void rempliTable();
  void afficheIndice();
  void compteEffacement();
  ÉpreuveClavFou épreuve_;
};

} // namespace pradune
