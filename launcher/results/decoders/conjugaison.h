#pragma once
// The conjugation program (each exercise of its five groups: to do, not
// done or done with its mark, named from its settings file) and the
// proportionality program (the modules finished in each category of its
// catalogue).
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanVazuriz final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanZelpan final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

} // namespace vantelo::resultats
