#pragma once
// What several decoders need beside the contract: reading a program's data
// file item by item, the characters of an item read by position, and the
// number-from-text reading that the programs themselves use.
#include "results/travail.h"

#include "platform/files.h"

#include <QString>
#include <QStringList>

namespace vantelo::resultats::outilsA {

// The block made of these lines, each ended by FinLigne, and the closing
// rule of 65 "_".
QString Bloc(const QStringList& lignes, const TravailRésultats& travail);

// The character at a position (from 1) of an item, as a text of one
// character; a position outside the item gives the empty text, which
// matches no state letter.
QString Car(const QString& donnée, int position);
// True when the character at the position is exactly c.
inline bool Est(const QString& donnée, int position, QChar c) {
  return position >= 1 && position <= donnée.size() && donnée.at(position - 1) == c;
}
// True when the character at the position is one of the given ones.
bool EstParmi(const QString& donnée, int position, QStringView lettres);

// The number a text begins with, as the programs read it: blanks are
// passed over, then a sign, digits, a decimal point and an exponent are
// taken as far as they go; a text that begins with no number is 0.
double ValeurTexte(const QString& texte);

// The text with the accented letters of the old DOS code page turned into
// Windows ones.
QString VersAnsi(QString texte);

// A program's data file in the install folder, read from its start. A
// missing file throws platform::FileError (NotFound), a read past its end
// platform::FileError (PastEnd).
class FichierDonnées {
public:
  explicit FichierDonnées(const QString& nom);
  QString item() { return fichier_.readItem(); }
  // An item that holds a whole number (an empty item is 0); any other text
  // throws ÉchecDécodage.
  int nombre();
  void passe(int items = 1);
  QString ligne() { return fichier_.readLine(); }
  bool fini() const { return fichier_.eof(); }

private:
  platform::TextFile fichier_;
};

} // namespace vantelo::resultats::outilsA
