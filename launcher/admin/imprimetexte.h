#pragma once
// Printing a text of the teacher's forms on the default printer (a PDF
// file when the machine has none), line for line, through the suite's
// printing routine.
#include "common/impression.h"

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

using common::ImprimantePrête;
using common::Impression;
using common::MiseEnPage;

// Prints the lines as one document; a new page only when more lines follow
// the 60th. While it prints, `sablier` shows the hourglass. A document
// given up or stopped is abandoned: nothing of it is printed.
Impression ImprimeLignes(const QStringList& lignes, const MiseEnPage& page,
                         platform::Control* sablier = nullptr);

} // namespace vantelo::admin
