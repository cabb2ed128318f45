#pragma once
// Small text routines that the start forms of the suite share.
#include <QString>

namespace common {

// Turns the accented letters of a text read from an old DOS data file into
// their Windows-1252 letters, in place.
void ascii_ansi(QString& phrase);

// The class name of a class folder path: the text after its last "\"; the
// whole path when it holds none.
QString NomClasse(const QString& path);

} // namespace common
