#pragma once
// What the series forms read and write outside themselves: their group of
// four letters in the progress string, and the block of one item in a
// series data file.
//
// A group's letter 1 is the next item n as the character of code 64 + n
// ("A" is item 1, the character of code 100 means the 35 items are done);
// letters 2 to 4 are values v as the character of code 65 + v ("A" is 0),
// in Windows-1252 as every file of the suite.
//
// An item's block follows its marker line, the game's marker word followed
// at once by the item number ("$fenêtre12"); the marker must be the whole
// line, letter case counting, so that item 1 never finds the line of item 12.
#include "platform/files.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace pradune::série {

int16_t numéroItem(const QString& chaîne, int début);
// Letter 2, 3 or 4 of the group that starts at position `début`.
int16_t valeur(const QString& chaîne, int début, int lettre);
void écritItem(QString& chaîne, int début, int n);
// A value is kept between kValeurMin and kValeurMax: below, the letter
// would become a blank, a quote or a comma, which the results file cannot
// hold inside its item; above, it would pass the last character.
inline constexpr int kValeurMin = -20;
inline constexpr int kValeurMax = 190;
void écritValeur(QString& chaîne, int début, int lettre, int v);

// A number as captions and messages show it: " 5", " 0", "-3".
QString nombre(int n);

QString repère(const QString& motRepère, int n);

// A data file, an item's marker or a value of its block that cannot be used.
class DonnéesInvalides : public std::runtime_error {
public:
  explicit DonnéesInvalides(const QString& raison);
};

// Reads one item's block: opens the file by its bare name, finds the line
// equal to the marker and then hands the block's values one by one. Every
// failure (no file, no marker before the end, a number that is not one or
// lies outside what the game allows, a block that ends early) throws
// DonnéesInvalides.
class LecteurBloc {
public:
  LecteurBloc(const QString& fichier, const QString& repère);

  // An item that is a whole number between min and max.
  int16_t entier(int min = INT16_MIN, int max = INT16_MAX);
  // Four items: left, top, width, height, in pixels of a picture; the
  // width and height are not negative.
  QRect rectangle();
  QString texte();  // an item
  QString ligne();  // the whole next line

private:
  template <class Lecture>
  QString lit(Lecture lecture);
  platform::TextFile fichier_;
  QString repère_;
};

}  // namespace pradune::série
