#pragma once
// Puzzle: thirty puzzles cut from the four pictures of images4.pdn into
// square grids of 2 x 2 to 6 x 6 pieces. The grid fills the top left of the
// screen; the same pieces, shuffled, fill a grid of candidates from the
// middle of the screen. In the missing-piece mode one cell of the whole
// picture is yellow and the pupil clicks the piece that belongs there; in
// the rebuild mode the grid starts blank and the pupil clicks the pieces in
// reading order.
#include "keysandpictures/enigmes.h"
#include "riddles/epreuve.h"

#include "platform/controlarray.h"

#include <cstdint>

namespace pradune {

class Puzzle : public FormeÉpreuve {
public:
  Puzzle();

  platform::ControlArray<platform::PictureBox> picImage{this, "picImage"};
  platform::ControlArray<platform::PictureBox> picChoix{this, "picChoix"};
  platform::PictureBox picBidon{this, "picBidon"};

  int16_t CaseManquante = 0;   // the yellow cell, missing-piece mode
  int16_t NbPosées = 0;        // pieces placed, rebuild mode
  int16_t TailleSource = 0;    // a piece's side in the sheet, twips
  int16_t TailleCase = 0;      // a piece's side on the screen, twips

  void Form_Activate() override;
  // Candidate k shows piece k, wherever the shuffle put it.
  void picChoix_Click(int index);

  void BloquePièces();
  void DébloquePièces();

protected:
  void BloqueRéponse() override { BloquePièces(); }
  void DébloqueRéponse() override { DébloquePièces(); }

private:
  int nbPièces() const { return épreuve_.Côté * épreuve_.Côté; }
  void placeLesCases(double côtéCase);
  void peint(platform::PictureBox& boîte, int pièce);
  void trouvé();
  void manqué();
  ÉpreuvePuzzle épreuve_;
};

} // namespace pradune
