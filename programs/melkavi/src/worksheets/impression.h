#pragma once
// The printing of a worksheet: plain text in the chosen font and size, a
// line wider than the page cut at a blank or a punctuation mark, a new page
// after a fixed number of lines.
#include "composition.h"

#include <QString>

namespace platform {
class Printer;
}

namespace melkavi::fiches {

// The measuring box of the screen: the width and the height of a text in
// twips, in the worksheet's font.
struct MesureÉcran {
  Mesure largeur;
  Mesure hauteur;
};

// "Avez-vous pensé à brancher votre imprimante ?" (OK, Cancel), titled
// "ATTENTION": false on Cancel.
bool ImprimantePrête();

// Prints the text (lines ended by CR LF, the last one may lack it) on the
// printer. A failure, or a run of characters with no break that is wider
// than the page, abandons the document (nothing of it is printed), shows
// its message and gives false.
bool ImprimeDoc(platform::Printer& imprimante, const QString& texte, const QString& police,
                int16_t taille, const MesureÉcran& écran);

} // namespace melkavi::fiches
