#pragma once
// The self-dictation program's section: the dictation texts done, level by
// level, named from the program's title file, then the pupil's errors
// counted by kind, named from its data file.
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanFimbrel final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

} // namespace vantelo::resultats
