#pragma once
// Where a pupil stands in the course: the choices of the greeting click by
// work mode, and what a module's end, a stop or a revision writes into the
// MELKAVI item (layout in items/melkavi.h).
#include "etat.h"

namespace melkavi {

struct Départ {
  enum Cas {
    Module,          // play module n from step s
    ToutFini,        // mode 0 or 1: every module is finished
    ImposéFini,      // mode 2: the imposed module is finished (offer to start it again)
    Reprendre,       // mode 3: a module begun earlier (offer to go on with it)
    Choisir,         // mode 3: the pupil chooses in the list
  } cas = Module;
  int16_t n = 1;
  int16_t s = 1;
  bool àSauver = false;   // the item changed: SauveRésult before going on
};

// The start by ParamClasse.ModeTravail; a module outside 1 ... NbModules
// (a damaged item) reads as not begun.
Départ choisitDépart(Etat& e);
// Mode 2, the pupil starts the finished imposed module again.
void recommenceImposé(Etat& e);
// Mode 3, the pupil chose module n in the list.
void choisitModuleLibre(Etat& e, int16_t n);

// Résultats: the item after a confirmed stop at NoEtape, at the end of the
// module, or at the end of the revision (its words leave the waiting
// words); then the waiting words of FautesElève. The message for the pupil.
QString bilanDeModule(Etat& e);

} // namespace melkavi
