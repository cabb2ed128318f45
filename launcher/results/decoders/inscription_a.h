#pragma once
// Plugs the decoders of the older programs' sections (self-dictation,
// riddles, single values, mental arithmetic, word problems, recreations,
// conjugation, spelling, sentence work, geometry, text lists) into a
// registry.
#include "results/decoders/registre.h"

namespace vantelo::resultats {

void inscritA(RegistreDécodeurs& r);

} // namespace vantelo::resultats
