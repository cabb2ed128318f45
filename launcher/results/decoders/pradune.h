#pragma once
// The logic-games program's section: where the pupil stands on the
// 167-question board, the points won and a performance figure, and the
// game reached in each of the seven further series that was started.
#include "results/decoders/decodeur.h"

namespace vantelo::resultats {

class BilanPradune final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

} // namespace vantelo::resultats
