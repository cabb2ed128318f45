#pragma once
// Kerta's data item in the pupil's results file, after the key "KERTA": one
// string of letters, each the character of code 65 + a number.
//
// Positions: 1 to 15 one level letter per exercise (1 to 8 are used; "A"
// means no level yet and plays as level 1), 16 the count of records, then
// from 17 one six-letter record per exercise recorded, oldest first: 66 +
// the series' place in the catalogue (so the first series is "B"), 65 + the
// exercise number, then the successful and the played attempts, each as
// two letters of base 100.
//
// The program creates, reads and extends it with the routines below; the
// results viewer reads it with relevé().
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace items::kerta {

inline constexpr int kNbNiveaux = 15;        // level letters
inline constexpr int kNbExercices = 8;       // of them used by the exercises
inline constexpr int kPositionCompte = 16;
inline constexpr int kLongueurEnregistrement = 6;
// A record is added while the count letter's code is at most 250: 186 records.
inline constexpr int kCodeCompteMax = 250;
inline constexpr int kNbEnregistrementsMax = kCodeCompteMax - 65 + 1;

// A new pupil's item: fifteen copies of the starting level letter ("A",
// "D" or "F") and the count "A".
QString nouveau(QChar lettreNiveau);

// The level of an exercise (1 to 8), 1 to 9: "A", a missing letter or one
// outside "B" to "J" plays as 1 or is brought within 1 to 9.
int16_t niveau(const QString& item, int exercice);
void écritNiveau(QString& item, int exercice, int16_t niveau);

// One exercise recorded.
struct Enregistrement {
  int série = 0;       // the series' place in the catalogue, from 0
  int exercice = 0;    // 1 to 8
  int réussis = 0;     // 0 to 9999
  int joués = 0;
  bool operator==(const Enregistrement&) const = default;
};

// Appends the record and counts it; false, leaving the item as it was, when
// the item holds its 186 records already.
bool ajoute(QString& item, const Enregistrement& e);

// What the results viewer shows, each number as it is stored (its letter's
// code − 65): the level letters (0 for an exercise never played, "A"), as
// many of the fifteen as the item holds, and the records, série counted
// from 1 as the catalogue's names are. A record cut inside one of its
// two-letter numbers reads the letter it has for both.
struct Relevé {
  std::vector<int> niveaux;
  std::vector<Enregistrement> enregistrements;
};
class ItemIllisible : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
// Throws ItemIllisible for an item cut short of its count, or of one of the
// records it counts, or holding a character no results file can hold.
Relevé relevé(const QString& item);

} // namespace items::kerta
