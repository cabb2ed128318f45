#pragma once
// ClavMots, "Clavier - Mots": sixteen riddles on the word of a picture.
// Under the on-screen keyboard stand a drawing and, in the frame "INDICE", a
// small hint picture; some keys are coloured. The pupil works out the word
// (the name of the drawing, as it is or changed by the rule that the keys and
// the hint suggest), types it by clicking the keys and presses Enter.
#include "keysandpictures/clavier.h"
#include "keysandpictures/enigmes.h"
#include "riddles/epreuve.h"

namespace pradune {

class ClavMots : public FormeÉpreuve, public ClavierSimplifié {
public:
  ClavMots();

  platform::PictureBox PicImage{this, "PicImage"};
  platform::Frame fraIndice{this, "fraIndice"};
  platform::PictureBox picIndice{this, "picIndice", &fraIndice};
  platform::TextBox txtRép{this, "txtRép"};
  platform::PictureBox picBidon{this, "picBidon"};

  void Form_Activate() override;
  void lblTouche_Click(int index);
  void txtRép_KeyPress(int& keyAscii);
  // The riddle's drawing under the keyboard and its hint picture.
  void DessineImages();

protected:
  // While the stop box is open the keys do nothing; the answer box stays.
  void BloqueRéponse() override { fraClavier.setEnabled(false); }
  void DébloqueRéponse() override { fraClavier.setEnabled(true); }
  void aprèsAide() override;

private:
  void ajusteRéponse();
  void répond();
  void afficheTrouvé();
  ÉpreuveClavMots épreuve_;
};

} // namespace pradune
