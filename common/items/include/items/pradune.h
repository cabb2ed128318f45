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
//
// The program reads and writes it with the routines below; the results
// viewer reads it with relevé().
#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace items::pradune {

inline constexpr int kLongueur = 50;
inline constexpr int kNbCases = 167;        // the questions of the board
inline constexpr int kJeuxParSérie = 35;
inline constexpr int kNbSéries = 7;

// The position of a series' group, series numbered from 0 (Ouvrons les
// fenêtres) to 6 (Rizudarodaru).
constexpr int débutSérie(int série) { return 10 + 4 * série; }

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

// A series' own group as its form reads and writes it: letter 1 the next
// game n as the character of code 64 + n (code 100 once the 35 games are
// done), letters 2 to 4 values v as the character of code 65 + v.
int16_t numéroItem(const QString& item, int début);
// Letter 2, 3 or 4 of the group that starts at position `début`.
int16_t valeur(const QString& item, int début, int lettre);
void écritItem(QString& item, int début, int n);
// A value is kept between kValeurMin and kValeurMax: below, the letter
// would become a blank, a quote or a comma, which the results file cannot
// hold inside its item; above, it would pass the last character.
inline constexpr int kValeurMin = -20;
inline constexpr int kValeurMax = 190;
void écritValeur(QString& item, int début, int lettre, int v);

// Position 6: the pupil accepted to go on to the series.
void marqueSuiteAcceptée(QString& item);

// What the results viewer shows of the item: the numbers as they are
// stored (each its character's code less 65), nothing mended.
struct Relevé {
  int NoJeu = 0;                          // 0: stopped in the first question
  int Points = 0;
  std::array<int, kNbSéries> séries{};    // the game reached, 0 when not started
};
// An item the viewer cannot read: cut short before the last series' group,
// or holding a character that no results file can hold.
class ItemIllisible : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
// Throws ItemIllisible.
Relevé relevé(const QString& item);

} // namespace items::pradune
