#pragma once
// Five programs whose item holds one value: the next dezudegram, the
// level reached in the treasure wardrobe and in the castle adventure, the
// highest level of the mental-arithmetic maze, and the numeration program,
// whose results are only counted here.
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanDezude final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanDeduvud final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanTernab final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanRastelin final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanDaribolt final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

} // namespace vantelo::resultats
