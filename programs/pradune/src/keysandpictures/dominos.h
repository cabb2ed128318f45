#pragma once
// Dominos: twenty-four riddles on rows of three dominoes, enlarged from
// images3.pdn. The pupil builds the missing fourth domino by clicking, in
// the frame of candidate figures on the right, first the figure of its left
// half, then that of its right half; each right click paints the figure,
// enlarged, into its answer cell after the row.
#include "keysandpictures/enigmes.h"
#include "riddles/epreuve.h"

#include "platform/controlarray.h"

#include <array>
#include <cstdint>

namespace pradune {

class Dominos : public FormeÉpreuve {
public:
  Dominos();

  platform::PictureBox picImage{this, "picImage"};
  platform::ControlArray<platform::PictureBox> picRép{this, "picRép"};
  platform::Frame fraChoix{this, "fraChoix"};
  platform::ControlArray<platform::PictureBox> picChoix{this, "picChoix", &fraChoix};
  platform::PictureBox picBidon{this, "picBidon"};

  int16_t NbMoitiés = 0;       // halves placed: 0, 1 or 2
  int16_t Agrandi = 2;         // enlargement of the row and of the answer cells
  int16_t DernièreCase = 20;   // the last candidate cell
  std::array<int16_t, 2> CasesAttendues{};

  void Form_Activate() override;
  void picChoix_Click(int index);

  void BloqueChoix();
  void DébloqueChoix();

  // The whole enlargement for a horizontal screen ratio.
  static int16_t agrandissement(double rapportX);

protected:
  void BloqueRéponse() override { BloqueChoix(); }
  void DébloqueRéponse() override { DébloqueChoix(); }

private:
  void dessineRangée();
  void placeLesRéponses();
  void dessineLesChoix();
  ÉpreuveDominos épreuve_;
  int numéro_ = 1;
};

} // namespace pradune
