#pragma once
// The content of the information pages: nine titles, each page's text in
// the code format that Infos lays out, and the explanations of the violet
// words.
//
// A code is "#" and eight characters, read from the second: colour (A black,
// B blue, C violet, D green, E cyan, F red), font (0 Arial, 1 Times New Roman,
// 2 Courier New), size (A 8, B 10, C 12, D 14, E 16, F 20, G 24, H 28, I 36
// points), underline, italic, bold ("0" off), new line before each following
// word (1), indent in steps of 500 twips before each following word. The
// code sets the style of the words after it, until the next code.
#include <QString>

namespace revision {

inline constexpr int kNbPages = 9;

struct PageInfos {
  const char* titre;
  const char* texte;
};

extern const PageInfos kPages[kNbPages];

// A page's text as it is split into words (it ends with a blank, so that its
// last word makes a token).
QString texteDePage(int page);
// The explanation of a violet word (its caption without its outer blanks);
// "" for a word that has none.
QString explication(const QString& motViolet);

} // namespace revision
