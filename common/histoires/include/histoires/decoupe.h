#pragma once
// The cutting of a story text into its tokens, the words and punctuation
// marks that both text games play with. The separators are the blank and
// . , : ; ? ! : an apostrophe or a hyphen stays inside its word, a mark
// right after a word is a token of its own, a colon after a blank is the
// token " :", a mark after a blank or another mark gives nothing, and the
// text after the last separator is no token (a text ends with a mark).
#include <QString>
#include <QStringList>

#include <cstdint>

namespace histoires {

struct Découpage {
  QStringList MotsTexte{QString()};   // tokens at 1 to NbMotsTexte; 0 unused
  int16_t NbMotsTexte = 0;
  // Tokens of exactly 2, 3, 4 and 5 characters (" :" counts as 2).
  int16_t NbMots2 = 0, NbMots3 = 0, NbMots4 = 0, NbMots5 = 0;
};

Découpage DécoupePh(const QString& texte);

} // namespace histoires
