#pragma once
// The mental-arithmetic program's table of levels in 26 operations of each
// kind with its points, and the two-player games program's games against
// the computer and opponents challenged.
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanIvrosa final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanSolbane final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

} // namespace vantelo::resultats
