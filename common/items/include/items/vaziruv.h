#pragma once
// The conjugation program's data item in the pupil's results file, after the
// key "VAZIRUV": 100 letters, one per series, in five blocks (present 1-30,
// future 31-45, imperfect 46-60, passé composé 61-80, passé simple 81-100).
// "A" not done; "B" at position 1: the start test is done; "B" elsewhere: a
// series the start test says the pupil must do; "C" to "W": done, scoring
// the letter's code − 67 out of 20.
//
// The program writes it; the results viewer reads it with statut().
#include <QString>

#include <array>
#include <stdexcept>

namespace items::vaziruv {

inline constexpr int kLongueur = 100;
inline constexpr int kNbTemps = 5;
// Where each tense's block begins, and how many series it holds.
inline constexpr std::array<int, kNbTemps> kDébutsTemps{1, 31, 46, 61, 81};
inline constexpr std::array<int, kNbTemps> kPlacesTemps{30, 15, 15, 20, 20};

// A new pupil's item: 100 "A".
QString nouveau();

// The position of series `série` (from 1) of tense `temps` (from 1), or 0
// outside the tense's block.
int position(int temps, int série);

// The letter of a finished series: "C" for 0 right answers up to "W" for 20.
QChar lettreScore(int réponsesJustes);

enum class Statut { PasFait, AFaire, Fait };
struct État {
  Statut statut = Statut::PasFait;
  int score = 0;   // Fait only: 0 to 20 (any other letter reads its code − 67)
};
// The state at a position. Throws ItemIllisible past the item's end: an
// item cut short (the program always holds 100 letters).
class ItemIllisible : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
État statut(const QString& item, int position);

// Writes the letter at a position within the item; nothing outside it.
void écrit(QString& item, int position, QChar lettre);

} // namespace items::vaziruv
