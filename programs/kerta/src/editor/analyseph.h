#pragma once
// The cutting of a sentence the teacher types into words, and its check
// against the length of a series sentence (10 to 20 words).
#include <QStringList>

#include <vector>

namespace kerta {

struct Découpage {
  // Each word with the sign that ended it, the last without the final mark.
  QStringList mots;
  std::vector<int> positions; // where each word starts, from 1
  bool tropLong = false;      // a 25th word ended: the cutting stopped there
  int NbMots() const { return int(mots.size()); }
};

// Cuts at ".", blank, ",", ":", ";", "?" and "!" (a blank before ":" is the
// sign " :"); a sign right after another is dropped; apostrophes and
// hyphens belong to the word.
Découpage découpePhrase(QString PhAnalysée);

// AnalysePh: cuts the sentence and holds it against the limits, with the
// messages and the too-short question (not asked when a variant is under
// test). True when the sentence is kept.
bool AnalysePh(const QString& PhAnalysée, bool VérifVariante, Découpage& d);

} // namespace kerta
