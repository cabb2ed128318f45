#pragma once
// Melkavi's data items in the pupil's results file.
//
// "MELKAVI": 199 fixed characters, then the waiting words (words the pupil
// misspelt, each followed by "/"), which the short revision offers again.
// A module n or step s is stored as a character: Chr(64 + n) for the
// automatic modes, Chr(65 + n) for the pupil's own choice ("A" = none),
// codes of the file's code page (Chr(128) is "€"), so that they survive
// the file.
//
//   1        unused ("A")
//   2, 3     mode 0 (automatic from module 1): module, step to resume
//   4        mode 0: "B" once every module is finished
//   8, 9     mode 1 (automatic from a chosen module): module, step
//   10       mode 1: the teacher's stamp under which this progress began
//   11       mode 2 (one imposed module): the stamp of the imposed module
//   12       mode 2: "B" once the imposed module is finished
//   13       mode 2: step
//   14       mode 1: "B" once every module is finished
//   16, 17   mode 3 (module chosen by the pupil): module, step
//   20-199   module k - 19 finished in mode 2: "B"
//   5-7, 15, 18, 19  unused ("A")
//
// A new item is all "A" but "0" at 10 and 11, so that the first start in
// modes 1 and 2 takes the teacher's module whatever its stamp.
//
// "MELKAVIISOL": the isolated exercises, for each of the nine in order its
// letter, its count of modules in three digits, and one flag per module
// ("0" not done, "1" done): 548 characters.
//
// The program reads and writes the items with the routines below; the
// results viewer reads the positions it shows from here too.
#include <QString>
#include <QStringList>

namespace items::melkavi {

inline constexpr char kClé[] = "MELKAVI";
inline constexpr char kCléIsolé[] = "MELKAVIISOL";
inline constexpr int kLongueur = 199;

inline constexpr int kPosModeAuto = 2;        // then its step
inline constexpr int kPosToutFaitAuto = 4;
inline constexpr int kPosModeDépart = 8;      // then its step
inline constexpr int kPosMarqueDépart = 10;
inline constexpr int kPosMarqueImposé = 11;
inline constexpr int kPosImposéFini = 12;
inline constexpr int kPosEtapeImposé = 13;
inline constexpr int kPosToutFaitDépart = 14;
inline constexpr int kPosModeChoisi = 16;     // then its step
inline constexpr int kPosPremierModuleFini = 20;   // module 1
inline constexpr int kPosDernierModuleFini = 199;  // module 180

// The most waiting words an item keeps.
inline constexpr int kMaxMotsEnAttente = 100;

QString parDéfaut();
// The item with each fixed position that is missing, or holds a character
// no writer puts there (a damaged file), taken from the default; the
// waiting words as they are.
QString complété(const QString& item);

// The character at a 1-based position ("A" past the end), and its value
// above a base: Chr(64 + n) gives n with base 64.
QChar caractère(const QString& item, int pos);
int valeur(const QString& item, int pos, int base);
void écrit(QString& item, int pos, QChar c);
void écritValeur(QString& item, int pos, int base, int n);

// The waiting words, in order (a word may come more than once).
QStringList motsEnAttente(const QString& item);
// Adds the words, each followed by "/" in `fautes`, when the item then
// holds no more than kMaxMotsEnAttente waiting words; else adds none.
void ajouteMotsEnAttente(QString& item, const QString& fautes);
// Removes every occurrence of the words from the waiting words.
void retireMotsEnAttente(QString& item, const QStringList& mots);

// ---- MELKAVIISOL ---------------------------------------------------------

// The nine isolated exercises: their codes in order and their module counts.
struct ExerciceIsolé {
  char lettre;
  const char* code;
  int nbModules;
};
inline constexpr ExerciceIsolé kExercicesIsolés[] = {
    {'A', "CASCADE", 100},     {'B', "CHERCHE MOTS", 109}, {'C', "CONFETTI", 41},
    {'D', "CORRECTO", 56},     {'E', "DE PH EN PH", 30},   {'F', "MOT COMMUN", 32},
    {'G', "PHONETIC", 35},     {'H', "CHUTE MOTS", 82},    {'I', "MOT EXPLOSE", 27},
};
inline constexpr int kLongueurIsolé = 548;

QString isoléParDéfaut();
// The position of the exercise's letter in the item (1-based), 0 for a code
// that is none of the nine.
int positionIsolé(const QString& item, const QString& code);

} // namespace items::melkavi
