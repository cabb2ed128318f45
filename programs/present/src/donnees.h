#pragma once
// The three files the program ships and reads: the series catalogue
// "systeme.pre", the sentences "datatout.pre" and the conjugations
// "verbconj.pre". Items end at a comma or the line's end, blanks around them
// dropped; keys are compared exactly. Every reader checks what it reads: a
// missing file, key or verb, or a count past the end of the file, throws
// DonnéesIllisibles with the French message for the screen.
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace present {

inline const QString kCatalogue = QStringLiteral("systeme.pre");
inline const QString kPhrases = QStringLiteral("datatout.pre");
inline const QString kConjugaisons = QStringLiteral("verbconj.pre");

class DonnéesIllisibles : public std::runtime_error {
public:
  explicit DonnéesIllisibles(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString message() const { return QString::fromStdString(what()); }
};

// The series titles of a tense, converted (ListeSéries).
QStringList ListeSéries(const QString& temps);
// The title of series k of a tense, as read (LitTitreSérie).
QString LitTitreSérie(const QString& temps, int k);

// One series block of datatout.pre: its rule lines, converted, and its
// sentence lines as read.
struct Série {
  QStringList règles;
  QStringList phrases;
};
// The block "<tense><k>" of the file at `chemin` (ChargeSérie); the
// exercise needs 20 sentence lines.
Série ChargeSérie(const QString& chemin, const QString& temps, int k);

// The six forms of a verb in a tense, converted (LitConjugaison).
QStringList LitConjugaison(const QString& temps, const QString& verbe);

// The verbs of the present block, converted, in file order.
QStringList VerbesÉtudiés();

// A sentence line split: "verb/sentence/answer/codes/".
struct LignePhrase {
  QString VerbeClé;      // field 1 as read: the key into verbconj.pre
  QString Verbe;         // field 1 converted
  QString Phrase;        // field 2 converted, with "$"
  QString Réponse;       // field 3 converted
  QString Codes;         // field 4
  int NbPositions = 0;   // the answer's length + 1
  QStringList TabCodes;  // code k at index k − 1
};
// Splits a line of a tense: the count is two digits for the passé composé,
// one for the others. Throws DonnéesIllisibles for a line that does not
// hold four fields, one "$", a count of the answer's length + 1 and its
// codes.
LignePhrase LitPhrase(const QString& ligne, const QString& temps);

// The words of a sentence as the exercise shows them: each keeps the
// separator that ends it ("." and "," with a blank after); the word with
// "$" is cut in two, its beginning, then "$", the rest and "---" (the
// place of the answer box). Text after the last separator is left out.
QStringList DécoupeTexte(const QString& phrase);

} // namespace present
