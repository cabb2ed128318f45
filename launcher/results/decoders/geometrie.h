#pragma once
// The geometry games (the module reached in each recorded work mode, with
// its chapter, and the levels of the imposed-level mode) and the world-tour
// game (the countries visited, the one being visited and the game to play
// there). Both name what they show from tables of their own.
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanTirlame final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

// An item it cannot read is said in a box ("Désolé!"): the section is
// counted with no summary and gives an empty block.
class BilanWabeline final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

} // namespace vantelo::resultats
