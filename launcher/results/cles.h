#pragma once
// The results keys as the viewer names them: the word under which a
// section is listed, the spellings of a key that the programs wrote over
// the years, the programs of the viewer's list and the key each leads to,
// all from the suite's registry.
#include <QString>
#include <QStringList>

namespace vantelo::resultats {

// The word under which a section of this key is listed and isolated; a
// key without a word of its own is its own word.
QString MotAffiché(const QString& clé);

// The key as the decoders know it: the accented and mixed-case spellings
// of the crossword and geometry keys become their plain forms; every other
// line is returned as it is.
QString NormaliseClé(const QString& ligne);

// The key searched for a program chosen by its list text: the text in
// capitals, with the names of the programs whose key is another word
// turned into their keys.
QString CléDuProgramme(const QString& texteListe);

// The viewer's list of programs: the words of "depart.fic" (an older word
// of a program under today's), then for the teacher the newer programs.
QStringList MotsDeLaListe(const QStringList& exécutables, bool avecNouveautés);

// The word under which the program of this key stands in the viewer's list;
// empty when none does.
QString MotDeLaListeDe(const QString& clé);

// The key of line k of the pupil's list of the newer programs (nullptr:
// none to look for).
const char* CléVT2(int ligne);

} // namespace vantelo::resultats
