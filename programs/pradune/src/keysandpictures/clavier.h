#pragma once
// The on-screen keyboard: a French AZERTY PC keyboard of 77 labels in a
// frame, the main block of five rows, four blank keys where the arrows
// stand and the numeric pad without its top row. A riddle form that carries
// it derives from ClavierSimplifié beside its riddle form base; what a click
// on a key does belongs to that form.
#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QString>

#include <optional>

namespace pradune {

inline constexpr int kNbTouches = 77;

// Key i bears character i of this string; a blank makes a key without
// caption (keys 0, 13, 14, 27, 40 to 42 and 53 to 65).
extern const QString kLégendeTouches;

// The key that a physical key stands for, from its AZERTY virtual-key code
// alone (Shift, Ctrl and Alt do not count); none for a key the on-screen
// keyboard lacks (Enter, Backspace, the arrows, the space bar) or a code no
// AZERTY key gives.
std::optional<int> ToucheDuCode(int code);

class ClavierSimplifié {
public:
  platform::Frame fraClavier;
  platform::ControlArray<platform::Label> lblTouche;

  // Lays the keyboard out across the whole width of the form, whose controls
  // the screen scaling has already placed: key 0 keeps its place and sets
  // the grid, keys 1 to 76 are created as copies of it. Once per loading.
  void DisposeClavier();
  // Every key takes its caption; colours and fonts stay as they are.
  void LégendeTouches();

protected:
  explicit ClavierSimplifié(platform::Form* forme);

private:
  platform::Form& forme_;
};

} // namespace pradune
