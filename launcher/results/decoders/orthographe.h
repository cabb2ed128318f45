#pragma once
// The spelling course (the pupil's place in each of its work modes, with
// the module titles of its title file) and spelling in sentences (each
// exercise unfinished, passed or to redo, named from its exercise file).
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanMelkavi final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanFalbeto final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

} // namespace vantelo::resultats
