#pragma once
// The end of a crossing in Zovurazer: the results text, the seconds left
// added to the pupil's points, the class record, the text's state in the
// PHTRAV item, and the records rewritten after a win.
#include <QString>

namespace histoires {
class PhTx;
}

namespace zovurazer {

// Shows the results of the game that FinRaison ended (1 stopped, 2 every
// word found, 3 time out) and saves them; returns the text shown.
QString AffRésultats(histoires::PhTx& f);

} // namespace zovurazer
