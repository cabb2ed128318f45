#pragma once
// The mini-problems ("Kamblet", also a module of the word-problems
// program): which problems the pupil has done, module by module, with the
// modules' titles and the problems' codes of the mini-problems data file.
#include "results/decoders/decodeur.h"
#include "results/decoders/vt2.h"

namespace vantelo::resultats {

inline const QString kDonnéesKamblet = QStringLiteral("DataKamblet.srn");

class BilanKamblet final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanVT2Kamblet final : public DécodeurVT2 {
public:
  void Bilan(RésultVT2& formulaire) const override;
};

} // namespace vantelo::resultats
