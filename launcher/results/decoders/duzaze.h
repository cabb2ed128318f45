#pragma once
// The times-tables course ("Duzaze", also played inside the mental-
// arithmetic program): one letter per stage of the course. The teacher
// reads the last stage reached, the pupil the state of each stage by name.
#include "results/decoders/decodeur.h"
#include "results/decoders/vt2.h"

namespace vantelo::resultats {

class BilanIvrosaZozodu final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanVT2IvrosaZozodu final : public DécodeurVT2 {
public:
  void Bilan(RésultVT2& formulaire) const override;
};

} // namespace vantelo::resultats
