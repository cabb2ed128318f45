#pragma once
// The word-problems program's two series: where the pupil stands in the
// automatic mode and in each module, and the problems the pupil chose,
// named from the program's settings file. The two series differ only in
// their title and heading.
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanSarvin : public Décodeur {
public:
  BilanSarvin();
  QString Bilan(const Section& section, TravailRésultats& travail) const override;

protected:
  BilanSarvin(const char* titre, const char* entête);

private:
  QString titre_;
  QString entête_;
};

class BilanSarvin2 final : public BilanSarvin {
public:
  BilanSarvin2();
};

} // namespace vantelo::resultats
