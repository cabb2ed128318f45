#pragma once
// Small text routines that the forms of the suite share.
#include <QString>

namespace common {

// Turns the accented letters of a text read from an old DOS data file into
// their Windows-1252 letters, in place.
void ascii_ansi(QString& phrase);

// The class name of a class folder path: the text after its last "\"; the
// whole path when it holds none.
QString NomClasse(const QString& path);

// The number a box's text begins with, as the platform reads one: leading
// blanks skipped, a sign, digits and one decimal point; a text that does not
// begin with a number gives 0.
double valeurEnTête(const QString& texte);

} // namespace common
