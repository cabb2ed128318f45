#pragma once
// Daribolt's data item in the pupil's results file, after the key
// "DARIBOLT": "?" followed by one six-character record per exercise done,
// oldest first, with no separator. Each character of a record is the
// character of code 65 + a number (one byte of the files' code page):
//
//   1 the exercise (0 to 10: "A" is exercise 1), 2 the level from 1 (the
//   character of code 64 + level), 3 and 4 the answers judged as hundreds
//   and rest, 5 and 6 the right answers likewise.
//
// The program builds and appends records with the routines below; its list
// of results and the launcher's results viewer read them with them too.
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace items::daribolt {

inline constexpr char kClé[] = "DARIBOLT";
// A new pupil's item: no record yet.
inline constexpr char kNouveau[] = "?";
inline constexpr int kLongueurEnregistrement = 6;
// The greatest count a record holds: its hundreds character stays a byte.
inline constexpr int kCompteMax = (255 - 65) * 100 + 99;

struct Enregistrement {
  int exercice = 0;   // IndexExercice, 0 to 10
  int niveau = 1;     // from 1
  int joués = 0;      // answers judged
  int réussis = 0;    // right answers
  bool operator==(const Enregistrement&) const = default;
};

// The six characters of the record; counts above kCompteMax are written as
// kCompteMax, and a count below 0 as 0.
QString code(const Enregistrement& e);

// The record of six characters, or nothing when it holds a character below
// code 65 (64 for the level), or no answer: no save writes such a record.
std::optional<Enregistrement> décode(QStringView six);

// The number of records as the item's length counts them: six characters
// each, the "?" aside; in an item cut short the last one may be cut too.
int nombre(const QString& item);
// The characters of record i (from 0): six, or fewer for a record cut short.
QStringView enregistrement(const QString& item, int i);

} // namespace items::daribolt
