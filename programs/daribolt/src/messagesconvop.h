#pragma once
// The judging texts of exercise 8 as plain code: the expected answer's
// writing, the reading of a typed answer (an unreadable one is told apart),
// the diagnosis of a second wrong answer, and the numbered messages of its
// in-form box.
#include <QString>

#include <cstdint>
#include <optional>

namespace daribolt {

// The expected value in plain decimal writing with a comma, no trailing
// zero and no 0 before the comma below 1 (",5", "2600", "2,94"), from
// `chiffres` significant digits (7 for the result, 15 for the conversion).
QString texteAttenduConvOp(double valeur, int chiffres);
// The typed text read as a number (a comma or a point for the decimals);
// none for a text that is not one: no digit, a second comma, any other
// character.
std::optional<double> lectureConvOp(const QString& texte);
// The diagnosis of a second wrong answer: the digits, then the comma.
QString diagnosticConvOp(const QString& tapé, const QString& attendu);

// Where a message stands: on the bottom edge, or under its anchor.
enum class AncreConvOp { BasÉcran, PlaceChiffres, ConvEtOp, EcrireRép, Question };

struct MessageConvOp {
  QString titre;
  int fond, encre;               // standard colours of the frame and its buttons
  AncreConvOp ancre;
  QString texte;
  int fondTexte, encreTexte;
  QString légendeOui;
  int16_t actionOui;             // 1 stop, 2 and 3 close, 4, 6, 7 the next item
  bool non = false;              // "N O N" shown (the stop question)
};
// Message 1 to 20 (there is no 13); `unitéN1` and `unitéN2` name the units
// of the two numbers for messages 6 and 9.
MessageConvOp messageConvOp(int16_t numéro, const QString& unitéN1 = {}, const QString& unitéN2 = {});

} // namespace daribolt
