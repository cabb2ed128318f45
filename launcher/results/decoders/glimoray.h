#pragma once
// The ideogram operations game ("Glimoray", also played inside the
// operation-reconstruction program): the operations done in the normal
// progression, and how many of each level's twenty-five.
#include "results/decoders/decodeur.h"
#include "results/decoders/vt2.h"

namespace vantelo::resultats {

class BilanDrumeloGlimoray final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanVT2DrumeloGlimoray final : public DécodeurVT2 {
public:
  void Bilan(RésultVT2& formulaire) const override;
};

} // namespace vantelo::resultats
