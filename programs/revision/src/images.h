#pragma once
// The pictures of the revision builder, cells of its sheet "imagesrev.bmp"
// in this order, each 480 twips square.
#include <QImage>

namespace revision {

enum class Image {
  Stop,       // imaStop
  Non,        // imaNon, the wrong answer
  Suite,      // imaSuite, start the part
  Retour,     // imaRetour, abandon
  Fin,        // imaFin, on to the leave choices
  VoirRés,    // ImaVoirRés, the work sheet
  PolPlus,    // imaPolPlus
  PolMoins,   // imaPolMoins
  DébDoc,     // ImaDébDoc, the sheet's first page
  FinDoc,     // imaFinDoc, its next page
  Imprime,    // imaImprime
  Fermer,     // imaFermer
  DoubleFl,   // imaDoubleFl, the score table's name column
  Ampoule,    // imaConseil, advice
  Info,       // the "?" of information
  Ok,         // imaOkCopier
  MiseEnPage, // the automatic layout of a pasted text
  // The players of exercises inside a text.
  Oui,        // imaOui, the right answer
  Prêt,       // imaPrêt, the first question after the reading
  SuiteQuestion, // imaSuiteSél and the other next pictures
  Colonnes,   // imaChangeListe, the columns of a list
};

// The picture; an empty one when the sheet cannot be read.
QImage image(Image quelle);

} // namespace revision
