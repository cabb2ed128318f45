#pragma once
// What Nivatrel gives the story-text component's reconstruction game: the
// captions of its work modes, the class's values from ChoixProf.nvt, the
// presentation of a text, the start of the board with the pupil's points
// and the class record, the help topics, and the end of a text
// (AffRésultats): the results, the points and record, the PHTX item.
#include "histoires/phtx.h"

#include <QString>

namespace nivatrel {

// The PHTX item of a pupil who has none: 200 "*" and "§00".
QString avancementNeuf();

// The pupil's points in the class's series: 0 in another series, or when
// the item has no part of its own yet.
int16_t TotalPoints(const QString& item, const QString& série);

histoires::ÉtapesJeu étapesNivatrel();

// The class's values for the text just loaded (ChoixProf.nvt read again).
void réglagesDuJeu(histoires::PhTx& f);

// The end of a text by f.FinRaison: the mark, the points, the record, the
// save; returns the results text shown.
QString AffRésultats(histoires::PhTx& f);

// The results frame laid out as designed, on the screen's scale.
void placeRésultats(histoires::PhTx& f);

} // namespace nivatrel
