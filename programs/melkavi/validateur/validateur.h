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

// The text's tokens as the recapitulation cuts them: each ends at an
// apostrophe, a full stop, a blank, a comma, a colon, a semicolon, a
// question or an exclamation mark, which it keeps (a full stop and a comma
// gain a blank); a separator right after another is dropped, and what
// follows the last separator makes no token.
QStringList découpePh(const QString& texte);

// Every fault of the files of `dossier`, one line each ("module 12: ..."),
// empty when they are sound. The blocks of the letter and word forms are
// checked (blocs.h); the other kinds' come with their forms.
QStringList défauts(const QString& dossier);
// The texts a pupil reads in those blocks (difficulties, hints).
QStringList textesDesBlocs(const QString& dossier);

} // namespace melkavi::validateur
