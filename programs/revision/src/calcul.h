#pragma once
// The mental-calculation kind's two routines apart from its panel: the
// small calculator that gives an operation typed by the teacher its result
// (the pupil's expected answer), and the templates from which a series of
// operations is drawn.
#include <QString>

namespace revision {

// What the calculator makes of one operation. Accepted: the result text.
// Declined: a mixture of operations it does not compute, whose result the
// teacher types. Refused: the box to show, and nothing is added.
struct Calcul {
  enum Issue { Accepté, Décliné, Refusé };
  Issue issue = Refusé;
  QString résultat;
  QString message, titre;
  int style = 0;
};

// A sum of up to eleven numbers (with at most one subtraction among them),
// one subtraction, or one multiplication with at most one division, and
// parenthesised groups of such operations, each replaced by its value
// before the rest is read; "x" reads "*" and ":" reads "/". The result is
// the arithmetic value in single precision, written " 13", "-3", " 2.5",
// and with a "0" before the point between 0 and 1 ("0.25").
Calcul CalculeOpération(const QString& opération);

// A template "min # max S min # max [S min # max [S min # max]] # count"
// checked and, when it is sound, count operations drawn from it with the
// platform's random generator, one a line (" 23+ 87").
struct ExemplesCalcul {
  bool accepté = false;
  QString exemples;   // accepted: the operations, each followed by a line feed
  QString message, titre;
  int style = 0;
};
ExemplesCalcul ExemplesModèle(const QString& modèle);

} // namespace revision
