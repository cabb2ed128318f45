#pragma once
// The course's own question box fraBox: a cyan frame with its text and the
// two labels "O U I" and "N O N", whose text turns red under the mouse and
// blue again over the frame.
#include "platform/controls.h"

#include <functional>

namespace melkavi {

struct BoîteOuiNon {
  platform::Frame& fraBox;
  platform::Label& lblBox;
  platform::Label& lblCmdBoxOui;
  platform::Label& lblCmdBoxNon;
};

// Lays the box out at (left, top), hidden, and wires the two answers.
void dessineBoîte(const BoîteOuiNon& boîte, double left, double top, const std::function<void()>& oui,
                  const std::function<void()>& non);

} // namespace melkavi
