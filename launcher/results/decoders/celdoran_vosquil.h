#pragma once
// The sentence-transformation program ("Celdoran"), whose exercises are
// grouped in modules: the exercises done, module by module, with their
// rate of success; and the text-and-picture slice puzzle ("Vosquil"): the
// texts done.
#include "results/decoders/decodeur.h"
#include "results/decoders/vt2.h"

namespace vantelo::resultats {

// The sentence transformations' data: the module list and each module's
// exercises.
inline const QString kDonnéesCeldoran = QStringLiteral("DATA.cld");
// The slice puzzle's text list.
inline const QString kTextesVosquil = QStringLiteral("data.tra");

class BilanCeldoran final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanVosquil final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanVT2Celdoran final : public DécodeurVT2 {
public:
  void Bilan(RésultVT2& formulaire) const override;
};

class BilanVT2Vosquil final : public DécodeurVT2 {
public:
  void Bilan(RésultVT2& formulaire) const override;
};

} // namespace vantelo::resultats
