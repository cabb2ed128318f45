#pragma once
// The 167 cases of the riddle board, in the order the pupil plays them:
// each case's two-letter code (one-letter codes end with a blank), its
// colour number and the riddle form behind it.
#include "formulaires.h"

#include "items/pradune.h"

#include <QString>
#include <cstdint>

namespace pradune {

inline constexpr int kNbCases = items::pradune::kNbCases;

// Case index k (0 to 166) takes characters 2k and 2k + 1 of each text: its
// code verbatim, and its colour as a number of two digits.
extern const char CodesCases[2 * kNbCases + 1];
extern const char CouleursCases[2 * kNbCases + 1];

struct CasePlateau {
  QString code;
  int couleur = 0;               // a standard colour number
  Formulaire formulaire{};
  // The riddle within its form: how many cases from the first up to this
  // one open the same form.
  int16_t énigme = 0;
};

CasePlateau casePlateau(int index);

} // namespace pradune
