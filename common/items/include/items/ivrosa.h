#pragma once
// Ivrosa's data item in the pupil's results file, after the key "IVROSA":
// one speed letter per built-in operation, then the pupil's total of
// points.
//
//   positions 1 to 104   operation n's speed: "A" never begun (0), "B" 1,
//                        ... "K" 10, the top speed
//   from position 105    the total of points, a whole number: "0" in a new
//                        item, " 125" (with its blank) once a series has
//                        rewritten it
//
// The program and the results viewer read and write it with these routines.
#include <QString>

namespace items::ivrosa {

inline constexpr char kClé[] = "IVROSA";
inline constexpr int kNbOpérations = 104;
inline constexpr int kVitesseMax = 10;

// 104 "A" followed by "0".
QString nouveau();

// The speed (0 to 10) of operation n (1 to 104); 0 past the item's end or
// for a letter outside "A" to "K".
int vitesse(const QString& item, int opération);
// Writes operation n's speed letter, padding a short item with "A" first.
void placeVitesse(QString& item, int opération, int vitesse);

// The total of points after position 104: its numeric value, 0 when none.
long total(const QString& item);
// The first 104 letters followed by the total in its signed form (" 125").
void placeTotal(QString& item, long total);

// For the results viewer: the operations begun (speed letter other than "A").
int opérationsCommencées(const QString& item);

} // namespace items::ivrosa
