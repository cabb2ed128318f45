#pragma once
// The recreation games program (the level reached in each of its six
// games), the themed word games program (themes in progress and finished,
// named from its catalogue) and the operation-reconstruction puzzles (the
// best score at each level of each operation).
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanHobrak final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanGresk final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanDrumelo final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

} // namespace vantelo::resultats
