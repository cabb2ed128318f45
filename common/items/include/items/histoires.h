#pragma once
// The progress items of the two games on the story texts, after the keys
// "PHTX" (the text reconstruction) and "PHTRAV" (the crossing game): one
// mark a text of datatx.krt, text k at position k, 200 marks in all. The
// sentence-construction program writes a part of its own after a "§" that
// follows the marks of its PHTX item; the marks end there.
//
//   "*"  never worked on, or left with nothing kept
//   "+"  finished
//   "."  a finished text begun again
//   "-"  failed: the crossing time ran out
//   "0"  reconstruction left with no word kept
//   the character of code 48 + n: reconstruction left with its first n words
//        kept ("1" to "9", then ":" ";" "<" and upward)
//
// The games write and read these items with the routines below; the
// launcher's results viewer reads them with marques() and textesFaits().
#include <QString>

#include <cstdint>

namespace items::histoires {

inline constexpr int kNbTextes = 200;
inline constexpr char kCléReconstruction[] = "PHTX";
inline constexpr char kCléTraversée[] = "PHTRAV";

inline constexpr char16_t kPasFait = u'*';
inline constexpr char16_t kTerminé = u'+';
inline constexpr char16_t kCommencé = u'.';
inline constexpr char16_t kARefaire = u'-';
inline constexpr char16_t kAucunMotGardé = u'0';

// A new item: 200 "*".
QString nouveau();

// The marks of an item: all of it, or what stands before its first "§".
QString marques(const QString& item);

// The mark of text k (from 1); "*" beyond the marks.
QChar marque(const QString& item, int texte);
// Sets the mark of text k, padding with "*" an item that is too short; the
// part after a "§" stays as it is.
void écritMarque(QString& item, int texte, QChar m);

// The texts worked on: the marks other than "*".
int textesFaits(const QString& marques);

// The mark of a reconstruction left with its first n words kept (n from 1),
// and the number of words a mark keeps: 0 for the marks that keep none
// ("*", "+", ".", "-", "0").
QChar marqueMotsGardés(int n);
int motsGardés(QChar m);

// The caption, 12 characters long, in front of a title in the text list.
QString légende(QChar m);

// ---- the sentence-construction program's part of its PHTX item ----------
// After the 200 marks: "§", the class's record series ("0" to "9") at the
// last save, then the pupil's points in that series in digits. A new item
// is 200 "*" followed by "§00".
QString nouveauNivatrel();

struct PartNivatrel {
  QString série;        // empty: the item has no part
  int16_t points = 0;   // at most 32 767
};
// The part after the "§" that follows the 200 marks (an item shorter than
// that: after its first "§").
PartNivatrel partNivatrel(const QString& item);
// The 200 marks (an item without part keeps its marks, padded with "*"),
// then the part.
void écritPartNivatrel(QString& item, const QString& série, int16_t points);

} // namespace items::histoires
