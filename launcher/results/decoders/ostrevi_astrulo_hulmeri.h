#pragma once
// Three games of the newer group: the find-the-tense game ("Ostrevi",
// also inside the conjugation program) and its thirteen levels, the
// right-question investigation ("Astrulo") and its step reached, and the
// door-opening questions ("Hulmeri") and the state of each door.
#include "results/decoders/decodeur.h"
#include "results/decoders/vt2.h"

namespace vantelo::resultats {

// The door list of the door game.
inline const QString kPortesHulmeri = QStringLiteral("titres.hlm");

class BilanVazurizOstrevi final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanAstrulo final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanHulmeri final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanVT2VazurizOstrevi final : public DécodeurVT2 {
public:
  void Bilan(RésultVT2& formulaire) const override;
};

class BilanVT2Astrulo final : public DécodeurVT2 {
public:
  void Bilan(RésultVT2& formulaire) const override;
};

class BilanVT2Hulmeri final : public DécodeurVT2 {
public:
  void Bilan(RésultVT2& formulaire) const override;
};

} // namespace vantelo::resultats
