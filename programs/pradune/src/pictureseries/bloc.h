#pragma once
// What the series forms read and write outside themselves: their group of
// four letters in the progress string (the item unit's, named here as the
// forms use it), and the block of one item in a series data file.
//
// An item's block follows its marker line, the game's marker word followed
// at once by the item number ("$fenêtre12"); the marker must be the whole
// line, letter case counting, so that item 1 never finds the line of item 12.
#include "items/pradune.h"
#include "platform/files.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace pradune::série {

using items::pradune::écritItem;
using items::pradune::écritValeur;
using items::pradune::kValeurMax;
using items::pradune::kValeurMin;
using items::pradune::numéroItem;
using items::pradune::valeur;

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
