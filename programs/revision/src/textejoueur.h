#pragma once
// Text routines of the players that lay out a text themselves: the blanks
// around an answer, and where a display line of a fixed-pitch text ends.
#include <QString>

namespace revision {

// The text without its leading and trailing blanks (blanks only: a tab or a
// no-break blank stays).
QString SansBlancs(const QString& texte);

// The length of the display line that a piece of text (at most one line's
// worth of characters) gives: up to and including its last separator (blank
// . , ; : ? !). A piece without a separator, a word wider than the line, is
// cut at the line's width: the whole piece, so that every character is
// shown on one line or the next.
qsizetype LongueurDeLigne(const QString& morceau);

} // namespace revision
