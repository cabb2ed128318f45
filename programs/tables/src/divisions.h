#pragma once
// The divisions of the course: the draw of a division with a remainder for
// the pros, the digit a key gives in a division answer box, and the legs of
// stage J.
#include <cstdint>
#include <optional>

namespace tables {

struct Division {
  int16_t Dividende, Diviseur, Quotient, Reste;
};

// The next divisor of the cycle 3, 4, ..., 9, 3 after `Diviseur`, and a
// quotient from 3 to 9 and a remainder below the divisor drawn until the
// dividend is from 12 to 89.
Division TireDivision(int16_t Diviseur);

// The digit a key gives in a division box: the keypad digits, and the
// digits of the top row with or without Shift (laptops have no keypad);
// nothing for any other key or a digit outside [min, max].
std::optional<int> chiffreTouche(int keyCode, int min, int max);

// The legs of stage J: divisions in leg n (1 to 6) and whether it is timed.
int nbDivManche(int manche);
bool mancheChrono(int manche);

// The width the time bar starts again from after `rang` answers: in stage J
// one twenty-fifth shorter each, in the court games one twelfth.
double largeurAprès(double LargeurMinuterie, int rang, int parts);

} // namespace tables
