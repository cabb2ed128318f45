#pragma once
// The signs of the phonetic alphabet that the phonetic spelling shows, one
// code character a sign ("a" and "A" differ): the sign's cell in
// "image01.mlk" and, for the signs that carry a sound, its help's cell in
// "imaaidph.mlk", in pixels of those sheets.
#include <QRect>
#include <QString>
#include <optional>

namespace melkavi {

struct SignePhonétique {
  QChar code;
  QRect signe;
  std::optional<QRect> aide;
};

inline constexpr int kTwipsParPixel = 15;
// The width an unknown code's empty box takes, in twips.
inline constexpr double kLargeurSigneInconnu = 420;
// The instruction's design width, over which the signs are centred.
inline constexpr double kLargeurConsignePhon = 7815;

// More signs than a row of the narrowest signs under the instruction.
inline constexpr int kSignesMax = 60;

// The sign of a code character; none outside the table.
const SignePhonétique* signePhonétique(QChar code);
// The width in twips of a word's row of signs.
double largeurSignes(const QString& codes);

} // namespace melkavi
