#pragma once
// The cut of a run of characters wider than a display line: a word with no
// break point is cut at the line's width, so that every character stays
// shown.
#include "platform/controls.h"

namespace revision {

// Gives the auto-sized label the text, with a line feed wherever the next
// character would make a line wider than `largeur` (every line keeps at
// least one character). A text that fits is left whole.
void CoupeÀLaLargeur(platform::Label& étiquette, const QString& texte, double largeur);

} // namespace revision
