#pragma once
// Three small sections of the older programs: the phonetic decoding of
// damaged texts (the text under way and the texts decoded), the crosswords
// (grids filled and grids put back in order), and the revision builder,
// whose results are read in that program itself.
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanUstreni final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanPelintar final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

// A fixed text, without title or summary.
class BilanDoriruzi final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

} // namespace vantelo::resultats
