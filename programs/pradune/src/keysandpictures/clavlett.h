#pragma once
// ClavLett, "Le clavier": ten riddles shown on the on-screen keyboard itself.
// Keys flash and stay coloured, or one key is written in another style; the
// pupil types the keys meant on the real keyboard, each physical key
// standing for its on-screen key, and presses Enter. Clicking the on-screen
// keys is not the way: each click costs a try.
#include "keysandpictures/clavier.h"
#include "keysandpictures/enigmes.h"
#include "riddles/epreuve.h"

namespace pradune {

class ClavLett : public ÉpreuveTapée, public ClavierSimplifié {
public:
  ClavLett();

  void Form_Activate() override;
  void txtRép_KeyDown(int& keyCode, int shift);
  void txtRép_KeyPress(int& keyAscii);
  void lblTouche_Click(int index);

  // While the stop box is open neither the answer box nor the keys answer.
  void BloqueSaisie();
  void DébloqueSaisie();

  static const QString kSourisFâchée;

protected:
  QString RépAttendue() const override { return épreuve_.fiche.RépAttendue; }
  // Whatever else the box holds, only the exact keys are right.
  bool règleDeContenance() const override { return false; }
  void réponseJuste() override;
  void réponseFausse() override { EssaiManqué(épreuve_.fiche); }
  double gaucheZone() const override { return fraClavier.Left(); }
  double largeurZone() const override { return fraClavier.Width(); }
  void BloqueRéponse() override { BloqueSaisie(); }
  void DébloqueRéponse() override { DébloqueSaisie(); }
  void survolForme() override;

private:
  void changeStyle();
  void montreTouches();
  ÉpreuveClavLett épreuve_;
};

} // namespace pradune
