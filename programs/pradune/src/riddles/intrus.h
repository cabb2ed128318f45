#pragma once
// Intrus, "Trouver l'intrus": a square grid of 4, 9 or 16 lettered cells in
// which the pupil clicks the one that does not fit (another colour, another
// style, a letter written twice, a count that breaks the rule, ...).
#include "riddles/epreuve.h"

#include "platform/controlarray.h"

#include <cstdint>

namespace pradune {

class Intrus : public FormeÉpreuve {
public:
  Intrus();

  static constexpr int kNbCases = 16;

  platform::ControlArray<platform::Label> lblCases{this, "lblCases"};
  // 1: the clicked cell's caption is judged; 2: its position; 0 until the
  // riddle is set.
  int16_t TypeRép = 0;

  void Form_Activate() override;
  void lblCases_Click(int index);

protected:
  void BloqueRéponse() override;
  void DébloqueRéponse() override;

private:
  void disposeGrille();
  bool estJuste(int index) const;
  ÉpreuveIntrus épreuve_;
  // Once found, the grid no longer answers: a click on it neither costs a
  // try nor hides the found text.
  bool trouvé_ = false;
};

} // namespace pradune
