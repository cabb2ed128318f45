#pragma once
// What the data tests of the shipped revisions recompute from a line:
// the order an ordering exercise expects, the words a word-class exercise
// picks.
#include "lignes.h"
#include "routines.h"

#include <algorithm>

namespace revision::test {

// The entries in the exercise's order: by value for numbers.
inline QStringList entréesTriées(const LigneExercice1& l) {
  QStringList triés = l.entrées;
  if (l.numérique())
    std::sort(triés.begin(), triés.end(),
              [](const QString& a, const QString& b) { return nombre(a) < nombre(b); });
  else
    std::sort(triés.begin(), triés.end());
  return triés;
}

// The words at the line's ranks, as the player cuts the sentence.
inline QStringList motsChoisis(const LigneExercice3& l) {
  QStringList jetons;
  int16_t n = 0;
  DécoupePhrAvecPonc(l.phrase, jetons, n);
  QStringList choisis;
  for (const int16_t r : l.rangs)
    choisis << jetons.value(r + 1).trimmed();
  return choisis;
}

} // namespace revision::test
