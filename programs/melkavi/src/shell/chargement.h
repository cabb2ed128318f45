#pragma once
// The module loader's reading: the module's section and the lexicon
// entries of its words.
#include "etat.h"

namespace melkavi {

// Sets NoModule, FichierModule, NoFichierModule and EnTêteModule for module n.
void choisitModule(Etat& e, int16_t n);
// Reads the section of EnTêteModule from FichierModule. False when the file,
// the section or its head is missing (nothing is changed then); true and
// nothing read when FichierModule is empty. A revision module comes with
// no text, no green words and no picture.
bool Chargement(Etat& e);
// The definition and example of each of MotsModule from the lexicon. False
// when a word has no entry (its lines stay empty).
bool Défin_Ph(Etat& e);

} // namespace melkavi
