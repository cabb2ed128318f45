#pragma once
// The teacher's code box: the key handling of its text box. Small letters
// reach the box as capitals, Escape closes it, Enter checks the typed code
// against the access code. Wrong codes are counted; once three are spent
// the ending box comes up and the program ends.
#include "platform/controls.h"

#include <QString>
#include <functional>

namespace common {

// When the ending box comes: at the Enter that follows the third wrong
// code, or in place of the third wrong code's box.
enum class FinEssais { AprèsLeTroisième, AuTroisième };

struct BoîteCode {
  platform::TextBox& zone;
  // The access code, read at each Enter: the teacher may have changed it.
  const QString& code;
  // The wrong codes so far; the program keeps it between two openings.
  int& essais;
  // The box of a wrong code.
  QString texteFaux;
  QString titreFaux;
  std::function<void()> fermeture;
  std::function<void()> codeBon;
  // How the program ends once the tries are spent.
  std::function<void()> arrêt;
  FinEssais fin = FinEssais::AprèsLeTroisième;
  bool capitales = true;
};

// Handles one key of the box; Escape and Enter are swallowed.
void ToucheCode(int& KeyAscii, const BoîteCode& boîte);

} // namespace common
