#pragma once
// Pradune's data item in the pupil's results file: fifty characters after
// the key "PRADUNE". A small number n is stored as the character of code
// 65 + n ("A" = 0, "K" = 10, "è" = 167); a series' next game n as the
// character of code 64 + n ("A" = game 1).
//
// Positions: 1 the board's questions done, 2 "B" when the last one was
// found, "A" when it was stopped, 3-4 the board's points in two digits of
// base 100, 5 the tries left on the next question, 6 "B" once the pupil went
// on to the series from the board's end frame, 10-37 seven groups of four,
// one per series (its next game, then three counters of the series' own);
// the others are unused.
#include <QString>
#include <cstdint>

namespace pradune::progrès {

inline constexpr int kLongueur = 50;
inline constexpr int kJeuxParSérie = 35;

// "AAAAKAAAAA" followed by 40 "A": nothing played, 10 tries.
QString parDéfaut();
// The item with every position it lacks taken from the default, so that a
// shortened item reads and writes as a whole one.
QString complété(const QString& item);

// The board's part, positions 1 to 5.
struct Plateau {
  int16_t NoJeu = 0;
  int16_t Trouvé = 0;
  int16_t Points = 0;
  int16_t EssaisRestants = 10;
};
// A position that is missing, or that holds a character outside what the
// board can have written (a damaged file), reads as its default.
Plateau litPlateau(const QString& item);
// Tries at or below 0 mean "unlimited" and are all written as 0.
void écritPlateau(QString& item, const Plateau& plateau);

// The series group that starts at position `début` (10, 14, ... 34): the
// number of its next game, 1 for a damaged character; finished past game 35;
// "AAAA" to play it again from game 1.
int prochainJeu(const QString& item, int début);
bool sérieTerminée(const QString& item, int début);
void recommenceSérie(QString& item, int début);

// Position 6: the pupil accepted to go on to the series.
void marqueSuiteAcceptée(QString& item);

} // namespace pradune::progrès
