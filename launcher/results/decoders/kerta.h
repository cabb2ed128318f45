#pragma once
// The sentence-work program's section: the level reached in each of its
// exercises, then the exercises done with their theme and the moves
// succeeded out of the moves played, named from the program's exercise
// names and theme catalogue.
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanKerta final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

} // namespace vantelo::resultats
