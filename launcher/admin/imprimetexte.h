#pragma once
// Printing a text of the teacher's forms on the default printer (a PDF
// file when the machine has none), line for line, at most 60 lines a page,
// each page opening with an empty line and then the text's font. A printer
// error asks whether to try the failed step again.
#include <QString>
#include <QStringList>

namespace platform {
class Control;
}

namespace vantelo::admin {

// The lines a text prints as: it is cut at each carriage return, the line
// feed after it passed over; what follows the last one is a last line when
// it holds at least one character.
QStringList LignesDuTexte(const QString& texte);

// "Avez-vous pensé à brancher votre imprimante?" (OK, Cancel): false on Cancel.
bool ImprimantePrête();

enum class Impression {
  Faite,
  Abandonnée,   // the teacher gave up after a printer error
  Échouée,      // another failure stopped the printing
};

struct MiseEnPage {
  QString police;
  double taille = 10;
  QString marge;      // printed before every line
};

// Prints the lines as one document; a new page only when more lines follow
// the 60th. While it prints, `sablier` shows the hourglass. A document
// given up or stopped is abandoned: nothing of it is printed.
Impression ImprimeLignes(const QStringList& lignes, const MiseEnPage& page,
                         platform::Control* sablier = nullptr);

} // namespace vantelo::admin
