#pragma once
// Three programs that keep one progress mark per theme or grid, named from
// a data file of the program: the riddle-decoding program (with the theme
// in progress, the riddle to find and the score), the text crosswords and
// the vocabulary themes.
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanZiridi final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanDudoreva final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanBivola final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

} // namespace vantelo::resultats
