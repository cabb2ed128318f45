#pragma once
// The vanishing-words program ("Zirovane lettres"): the text reached in
// the normal progression and, for the pupil, the texts to do again and
// those succeeded, with their titles.
#include "results/decoders/decodeur.h"
#include "results/decoders/vt2.h"

namespace vantelo::resultats {

inline const QString kTextesZirovane = QStringLiteral("textes212.flb");

class BilanFalbeto212 final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanVT2Falbeto212 final : public DécodeurVT2 {
public:
  void Bilan(RésultVT2& formulaire) const override;
};

} // namespace vantelo::resultats
