#pragma once
// The content validator of the spelling course: the files it ships, as the
// build puts them into the suite folder, against what their readers trust.
// The tests run it over the suite folder and over broken copies of it; the
// benchmarks time it, since every build runs it.
#include <QString>
#include <QStringList>

namespace melkavi::validateur {

// The modules that revise the modules of their group (their words, no text).
bool estRévision(int module);

// The two ways the course cuts a text into tokens. Each token ends at a
// separator, which it keeps (a full stop and a comma gain a blank); a
// separator right after another is dropped, and what follows the last
// separator makes no token.
enum class Découpe {
  // The recapitulation: apostrophe, full stop, blank, comma, colon,
  // semicolon, question and exclamation marks.
  Récapitulation,
  // The sentence games: the hyphen too, and a blank before a colon ends
  // its word as " :" (the colon dropped), so a sentence re-forms from
  // labels set side by side.
  Jeux,
};
QStringList découpePh(const QString& texte, Découpe façon = Découpe::Récapitulation);
// The word a token of the sentence games stands for, as a click judges it:
// its blanks and one ending ",", ".", ";", "?", "!" or "-" dropped (an
// apostrophe, a colon stay).
QString motDuJeton(const QString& jeton);

// Every fault of the files of `dossier`, one line each ("module 12: ..."),
// empty when they are sound. The blocks of the letter and word forms are
// checked (blocs.h); the other kinds' come with their forms.
QStringList défauts(const QString& dossier);
// The texts a pupil reads in those blocks (difficulties, hints).
QStringList textesDesBlocs(const QString& dossier);

} // namespace melkavi::validateur
