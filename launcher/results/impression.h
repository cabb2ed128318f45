#pragma once
// Printing the viewer's texts on the default printer (a PDF file when the
// machine has none): one printer line per text line in Courier New 10,
// each page opening with an empty line and holding at most 60 text lines.
// A printer error offers to take the failed step again.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Form;
class Printer;
}

namespace vantelo::resultats {

// The lines a text prints as: it is cut at each carriage return and the
// character after it (the line feed) is passed over; what follows the last
// one prints only when it has two characters or more.
QStringList LignesImprimées(const QString& texte);

// One document on the default printer. Each printer step that fails asks
// the user whether to try it again; a user who gives up abandons the
// whole document.
class DocumentImprimé {
public:
  // Prints the document and sends it; false when the user gave up, and
  // nothing of it is printed then.
  static bool imprime(const std::function<void(DocumentImprimé&)>& contenu);

  platform::Printer& imprimante() const { return imprimante_; }
  void Print(const QString& texte = {}, bool resteSurLaLigne = false);
  void NewPage();

private:
  explicit DocumentImprimé(platform::Printer& imprimante) : imprimante_(imprimante) {}
  void étape(const std::function<void()>& action);
  platform::Printer& imprimante_;
};

enum class Impression {
  Faite,
  Annulée,      // the user was not ready: nothing printed
  Abandonnée,   // the user gave up after a printer error
};

// Asks whether the printer is plugged in, then prints the text.
Impression ImprimeTexte(const QString& texte);

// After a printing abandoned: the form that printed is closed and the
// launcher goes back to its home page.
void QuitteVersAccueil(platform::Form& formulaire);

} // namespace vantelo::resultats
