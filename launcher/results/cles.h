#pragma once
// The results keys as the viewer names them: the word under which a
// section is listed, the spellings of a key that the programs wrote over
// the years, and the key of a program chosen by name in a list.
#include <QString>

namespace vantelo::resultats {

// The word under which a section of this key is listed and isolated; a
// key without a word of its own is its own word.
QString MotAffiché(const QString& clé);

// The key as the decoders know it: the accented and mixed-case spellings
// of the crossword and geometry keys become their plain forms; every other
// line is returned as it is.
QString NormaliseClé(const QString& ligne);

// The key searched for a program chosen by its list text: the text in
// capitals, with the newer programs' names turned into their keys.
QString CléDuProgramme(const QString& texteListe);

} // namespace vantelo::resultats
