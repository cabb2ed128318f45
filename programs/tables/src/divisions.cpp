/*
 * Draws divisions with a remainder by trying until one fits, and holds the small rules of the
 * division games on keys, legs and the time bar.
 */
#include "divisions.h"

#include "platform/clock.h"
#include "platform/keys.h"

namespace tables {

Division TireDivision(int16_t Diviseur) {
  Division d{};
  d.Diviseur = int16_t(Diviseur + 1 == 10 ? 3 : Diviseur + 1);
  // Only the lower bound rejects draws: 3 x 3 + 0 = 9 is drawn again, while the largest, 9 x 9 +
  // 8, is just 89.
  do {
    d.Quotient = int16_t(3 + int(platform::Random::Rnd() * 7));
    d.Reste = int16_t(int(platform::Random::Rnd() * d.Diviseur));
    d.Dividende = int16_t(d.Quotient * d.Diviseur + d.Reste);
  } while (d.Dividende < 12 || d.Dividende > 89);
  return d;
}

std::optional<int> chiffreTouche(int keyCode, int min, int max) {
  int chiffre = -1;
  if (keyCode >= platform::vbKeyNumpad0 && keyCode <= platform::vbKeyNumpad0 + 9)
    chiffre = keyCode - platform::vbKeyNumpad0;
  else if (keyCode >= '0' && keyCode <= '9')
    chiffre = keyCode - '0';
  if (chiffre < min || chiffre > max)
    return std::nullopt;
  return chiffre;
}

int nbDivManche(int manche) { return manche <= 2 ? 5 : manche <= 4 ? 10 : 20; }

bool mancheChrono(int manche) { return manche % 2 == 0; }

// With a width of 2500 and 25 parts, rank 3 gives 2500 - 300 = 2200.
double largeurAprès(double LargeurMinuterie, int rang, int parts) {
  return LargeurMinuterie - rang * LargeurMinuterie / parts;
}

} // namespace tables
