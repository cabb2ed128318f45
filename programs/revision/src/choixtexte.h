#pragma once
// What the associating and selecting panels pick in their yellow text with
// the mouse: each choice keeps the place of its first character, counted
// from 1 in the text as it will be stored (a line break of the box is two
// blanks there), so that the pupil's player finds it where the teacher saw
// it.
#include "editeur.h"

#include <QList>
#include <QString>

namespace revision {

// A selection trimmed of its blanks, less one final ".", ",", ";", "?" or
// "!", at its place counted from 1; an empty text when nothing is left.
MotChoisi ChoixDeLaSélection(const SélectionTexte& s);
// The same text already chosen at the same place.
bool EstDéjàChoisi(const QList<MotChoisi>& choix, const MotChoisi& c);

// The text remade as the box shows it after a clean-up (outer blanks and
// line breaks trimmed when asked, every carriage return dropped and every
// line feed a blank), the places of the choices moved along with it.
QString TexteRemanié(const QString& texte, bool rogne, QList<MotChoisi>& choix);

// The first choice that no longer stands at its place in the text (edited
// after it was chosen), or -1.
qsizetype ChoixDéplacé(const QString& texte, const QList<MotChoisi>& choix);

} // namespace revision
