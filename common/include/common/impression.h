#pragma once
// Printing a text on the default printer (a PDF file when the machine has
// none), as every teacher's area of the suite does: the question
// "Avez-vous pensé à brancher votre imprimante?" first, then one document
// whose failed steps may be taken again ("ERREUR D'IMPRIMANTE"); a document
// given up is abandoned, so nothing of it is printed.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Printer;
}

namespace common {

// "Avez-vous pensé à brancher votre imprimante?" (OK, Cancel), titled
// "IMPRESSION": false on Cancel.
bool ImprimantePrête();

enum class Impression {
  Faite,
  Annulée,      // the user was not ready: nothing printed
  Abandonnée,   // the user gave up after a printer error
  Échouée,      // another failure stopped the printing
};

// One document on the default printer. A printer step that fails asks the
// user whether to try it again; a user who gives up abandons the document.
class DocumentImprimé {
public:
  static Impression imprime(const std::function<void(DocumentImprimé&)>& contenu);

  platform::Printer& imprimante() const { return imprimante_; }
  void Print(const QString& texte = {}, bool resteSurLaLigne = false);
  void NewPage();

private:
  explicit DocumentImprimé(platform::Printer& imprimante) : imprimante_(imprimante) {}
  void étape(const std::function<void()>& action);
  platform::Printer& imprimante_;
};

struct MiseEnPage {
  QString police = QStringLiteral("courier new");
  double taille = 10;
  QString marge;      // printed before every line
};

// Prints the lines in black, at most 60 a page, each page opening with an
// empty line and then the page's font; a new page only when more lines
// follow the 60th.
Impression ImprimeLignes(const QStringList& lignes, const MiseEnPage& page = {});

} // namespace common
