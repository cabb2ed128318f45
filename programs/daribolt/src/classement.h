#pragma once
// The series of exercise 1: six numbers drawn for a level, the order the
// pupil must click them in, their places in the list, and how they are
// written.
#include <QString>

#include <array>
#include <cstdint>

namespace daribolt {

inline constexpr int kNbNombres = 6;
inline constexpr int16_t kNiveauDécimaux = 5;

// Index 0 unused, as the lists count from 1.
struct Série {
  std::array<double, kNbNombres + 1> Nombres{};
  std::array<int16_t, kNbNombres + 1> Ordre{};   // Ordre(k): the number that comes k-th
  std::array<int16_t, kNbNombres + 1> Ligne{};   // Ligne(p): the number on line p
  bool croissant = true;
};

// Draws a series of the level (1 to 5) with the platform's generator: no
// two numbers closer than 0.0009, Nombres(1) on the first line.
Série TirageNbres(int16_t niveau);

// The digits of a whole number, a blank before the last three and before
// the last six: 1234567 gives "1 234 567".
QString troichif(double nombre);
// A line of the list: two blanks, then the number as troichif writes it,
// or at level 5 as a decimal with a comma and a blank in front ("   3,25",
// "    0,35").
QString ligneNombre(double nombre, int16_t niveau);
// The help column of level 5 for a line of the list: "=3,250", "= 0,350".
QString aideDécimale(const QString& ligne);

} // namespace daribolt
