#pragma once
// Three programs whose pupils work through a list of texts, one state
// character per text, the titles read from each program's title file:
// story reconstitution (the texts rebuilt, from two title lists), text
// reconstitution (unfinished, or the rate of success) and the story text
// with clues (the state of each of 50 texts and the total of points).
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanYolgar final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanLomadri final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanVimtaro final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

} // namespace vantelo::resultats
