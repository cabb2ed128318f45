#pragma once
// The arithmetic custom operations of a class: their parameter line (four
// fields per operand, the decimal flag, the minimum, the maximum and the
// step or count of decimals, then the error margin and the seconds per
// calculation, each followed by "/"), the settings with which no question
// can be drawn, the draw of one operand and of one question, and the
// questions of a series.
#include "operations.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace ivrosa {

inline constexpr int kMaxOpérandesSM = 5;

enum class GenreSM : int16_t { Addition = 0, Soustraction = 1, Multiplication = 2, Division = 3, Comptage = 4 };

struct NombreSM {
  int16_t Décim = 0;         // 0 a whole number, 1 a decimal number
  float Min = 1;
  float Max = 100;
  float PasOuDécim = 1;      // the step of a whole number, the decimals of a decimal one
  bool constante() const { return Min == Max; }
};

struct ParamètresSM {
  std::vector<NombreSM> nombres;
  float MargeErr = 0;
  int16_t TempsCal = 20;
};

// A number of a custom operation's line: no blank, seven significant
// digits at most, no zero before the point (".5").
QString NombreLigne(double x);
// The parameter line of the settings.
QString LigneSM(const ParamètresSM& p);
// The settings a line holds for that many operands; nothing when it holds
// fewer fields than 4 × n + 2 or n is not 1 to 5.
std::optional<ParamètresSM> LitLigneSM(const QString& ligne, int nbOpérandes);

// Why no question could be drawn with these settings ("" when one can):
// a step or count of decimals out of range, a minimum above its maximum,
// no multiple of the step between them, a divisor that can be 0, a
// subtraction or division whose result is never above 0.
QString RefusSM(GenreSM genre, const ParamètresSM& p);
// The same for a record as the file holds it, its line unread yet.
QString RefusOpérationSM(int genre, int nbOpérandes, const QString& ligne);

// One draw of a number: a constant is its value; a whole number is a
// multiple of its step and a decimal one has its count of decimals, each
// of those from the minimum to the maximum equally likely, both ends
// included. Nothing when no such value lies between them.
std::optional<float> TireNombre(const NombreSM& n, const std::function<float()>& rnd);

// A question of the operation: the operands drawn in order and joined by
// the kind's sign (" + ", " - ", " x ", " : "), the result computed left
// to right; drawn again while the result is not above 0 or has more than
// three decimals, at most kEssaisSM times (nothing then).
inline constexpr int kEssaisSM = 10000;
std::optional<Question> TirageSurMesure(GenreSM genre, const ParamètresSM& p, const std::function<float()>& rnd);

// The questions of a series of a custom operation: a question already
// asked is drawn again, and once more than 100 have been drawn repeats are
// let through.
class SérieSM {
public:
  SérieSM(GenreSM genre, ParamètresSM p) : genre_(genre), p_(std::move(p)) {}
  std::optional<Question> Tirage(int noQuestion, const std::function<float()>& rnd);

private:
  GenreSM genre_;
  ParamètresSM p_;
  std::array<QString, 11> historique_{};
  int nbTirages_ = 0;
};

// The pupil's speed for a time per calculation: 3 seconds or less 10, then
// one less every two seconds, 20 and more 1; nothing for a negative time.
std::optional<int16_t> VitesseSM(int secondes);

} // namespace ivrosa
