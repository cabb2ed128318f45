#pragma once
// The program-wide state of the crossing game: set by the start form, read by
// the game and the teacher's area; reset by the tests.
#include "choixprof.h"

#include "common/startform.h"

#include <QString>
#include <cstdint>

namespace zovurazer {

struct Etat {
  common::StartState départ;   // systeme.gen, the start record, the leave mode
  QString CheminClasse;        // the class folder
  QString ClasseActive;        // the class name
  ChoixTrav choix;             // ChoixProf.trv as last read
  int16_t NoInfo = 0;          // the information topic to show

  void reset() { *this = Etat{}; }
};

Etat& état();

} // namespace zovurazer
