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

// The same cut in a fixed-pitch text, counted in characters: the length of
// the display line that a piece of at most one line's characters gives, up
// to and including its last separator (blank . , ; : ? !), or the whole
// piece when it has none.
qsizetype LongueurDeLigne(const QString& morceau);

// The text for a label that wraps its lines at its width: every word wider
// than the label cut so, measured with the auto-sized label `mesure`,
// which takes the label's font.
QString CoupeLesMotsLongs(platform::Label& mesure, const platform::Label& étiquette, const QString& texte);

// Gives the label that wraps its lines the text, its long words cut, in
// the largest font from `taille` down to the floor at which all its lines
// fit its height.
void MontreEntier(platform::Label& mesure, platform::Label& étiquette, const QString& texte, double taille,
                  double plancher);

} // namespace revision
