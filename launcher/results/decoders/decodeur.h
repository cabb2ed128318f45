#pragma once
// What a results decoder is: it turns one program's data item into a block
// of text for the viewer, and leaves that section's title and one-line
// summary in the working state (TravailRésultats::nouvelExercice, then
// publieBilan). A decoder that cannot read its item throws ÉchecDécodage;
// one whose data file is missing lets platform::FileError through.
#include "results/travail.h"

#include <QString>
#include <stdexcept>

namespace vantelo::resultats {

// One section handed to a decoder.
struct Section {
  QString élève;     // the pupil whose file it comes from
  QString clé;
  QString donnée;    // the data item, line 3 of the section
};

class Décodeur {
public:
  virtual ~Décodeur() = default;
  // The section's block.
  virtual QString Bilan(const Section& section, TravailRésultats& travail) const = 0;
};

// The item holds what the decoder cannot read (too short, a value out of
// range).
class ÉchecDécodage : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

inline constexpr QChar kTab = u'\t';

// The rule that closes a block: 65 times the character.
QString Règle(QChar trait = u'_');
// A number as its digits after a blank, or after "-" when negative.
QString TexteSigné(long long n);
// A title word padded with blanks to 12 characters (longer ones are kept).
QString TitreEx(const QString& mot);
// The code of the character at a position (from 1) of the item, as stored
// in the file, less the offset ("A" is 0 with the usual 65). A position
// past the end throws ÉchecDécodage.
int ValeurCaractère(const QString& donnée, int position, int décalage = 65);
// A value stored in a 16-bit whole number, as the programs keep their
// counts: rounded to the nearest, a half to the even neighbour; out of range
// (or not a number) throws ÉchecDécodage.
int Entier16(double valeur);

} // namespace vantelo::resultats
