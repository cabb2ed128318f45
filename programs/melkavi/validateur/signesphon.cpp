/*
 * Holds the table that maps a code character to its sign's cell and, for a sign that has one, its
 * help's cell, and measures a row of signs from it. Lookup and measure go through the same table,
 * so a row's width follows from the cells themselves. The table is built once, at first use, and
 * is not changed afterwards.
 */
#include "signesphon.h"

#include <array>

namespace melkavi {
namespace {

// The signs by code: "0" and "9" are the brackets around a word, with no
// sound of their own and no help.
const std::array<SignePhonétique, 38>& tableDesSignes() {
  // The array's size must match its rows: two brackets, 26 small letters and 10 capitals make 38.
  // A size set too high would leave entries with a null code at the end. The order of the rows
  // does not matter to the search, provided each code appears once.
  static const std::array<SignePhonétique, 38> table{{
      {u'0', {225, 150, 21, 53}, std::nullopt},
      {u'9', {262, 150, 20, 53}, std::nullopt},
      {u'a', {3, 212, 28, 40}, QRect(606, 58, 79, 120)},
      {u'b', {36, 212, 27, 40}, QRect(692, 58, 88, 99)},
      {u'c', {66, 212, 28, 40}, QRect(780, 58, 85, 104)},
      {u'd', {95, 212, 30, 40}, QRect(301, 58, 72, 77)},
      {u'e', {127, 212, 23, 40}, QRect(0, 136, 88, 184)},
      {u'f', {153, 212, 22, 40}, QRect(86, 160, 80, 131)},
      {u'g', {174, 212, 30, 40}, QRect(65, 58, 70, 75)},
      {u'h', {207, 212, 26, 48}, QRect(392, 198, 70, 85)},
      {u'i', {237, 212, 26, 40}, QRect(374, 58, 83, 134)},
      {u'j', {265, 212, 27, 40}, QRect(170, 166, 76, 80)},
      {u'k', {295, 212, 26, 40}, QRect(240, 161, 77, 115)},
      {u'l', {322, 212, 24, 40}, QRect(320, 188, 67, 112)},
      {u'm', {343, 212, 27, 40}, QRect(171, 375, 79, 116)},
      {u'n', {369, 212, 27, 40}, QRect(460, 145, 74, 115)},
      {u'o', {396, 212, 27, 40}, QRect(458, 58, 71, 79)},
      {u'p', {423, 212, 12, 40}, QRect(539, 168, 65, 103)},
      {u'q', {435, 212, 28, 40}, QRect(604, 184, 72, 79)},
      {u'r', {463, 212, 29, 40}, QRect(694, 153, 88, 87)},
      {u's', {492, 212, 28, 40}, QRect(783, 168, 88, 74)},
      {u't', {2, 255, 43, 40}, QRect(243, 275, 76, 105)},
      {u'u', {46, 255, 44, 40}, QRect(322, 295, 66, 91)},
      {u'v', {520, 212, 29, 48}, QRect(0, 314, 77, 96)},
      {u'w', {93, 255, 19, 40}, QRect(0, 58, 65, 74)},
      {u'x', {549, 212, 29, 48}, QRect(86, 293, 80, 85)},
      {u'y', {115, 255, 29, 40}, QRect(389, 286, 74, 93)},
      {u'z', {144, 255, 29, 40}, QRect(466, 260, 68, 78)},
      {u'A', {174, 255, 17, 40}, QRect(538, 269, 83, 101)},
      {u'B', {222, 255, 25, 40}, QRect(622, 271, 79, 98)},
      {u'C', {248, 255, 32, 40}, QRect(703, 244, 66, 85)},
      {u'D', {282, 255, 15, 40}, QRect(530, 58, 71, 100)},
      {u'E', {295, 255, 26, 40}, QRect(140, 58, 76, 102)},
      {u'F', {321, 255, 43, 40}, QRect(769, 238, 84, 96)},
      {u'G', {364, 255, 29, 40}, QRect(217, 58, 83, 99)},
      {u'H', {431, 255, 33, 48}, QRect(84, 382, 82, 95)},
      {u'I', {580, 212, 18, 52}, QRect(165, 251, 77, 108)},
      {u'J', {393, 255, 38, 40}, QRect(0, 408, 81, 85)},
  }};
  return table;
}

} // namespace

// The pointer leads into the static table, so it stays valid and must not be freed; callers have
// to test it for null.
const SignePhonétique* signePhonétique(QChar code) {
  for (const SignePhonétique& s : tableDesSignes())
    if (s.code == code)
      return &s;
  return nullptr;
}

double largeurSignes(const QString& codes) {
  double largeur = 0;
  for (const QChar c : codes) {
    const SignePhonétique* s = signePhonétique(c);
    // "0p9" measures (21 + 12 + 20) x 15 = 795 twips. A code without a sign still takes the width
    // of its box, and an empty text gives 0.
    largeur += s ? s->signe.width() * kTwipsParPixel : kLargeurSigneInconnu;
  }
  return largeur;
}

} // namespace melkavi
