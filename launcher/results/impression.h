#pragma once
// Printing the viewer's texts on the default printer (a PDF file when the
// machine has none): one printer line per text line in Courier New 10,
// each page opening with an empty line and holding at most 60 text lines.
#include "common/impression.h"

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

using common::DocumentImprimé;
using common::Impression;

// Asks whether the printer is plugged in, then prints the text.
Impression ImprimeTexte(const QString& texte);

// After a printing abandoned: the form that printed is closed and the
// launcher goes back to its home page.
void QuitteVersAccueil(platform::Form& formulaire);

} // namespace vantelo::resultats
