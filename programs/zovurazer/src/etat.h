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
  QString CodeEnseignant;      // item 1 of systeme.gen
  QString CheminClasse;        // the class folder
  QString ClasseActive;        // the class name
  ChoixTrav choix;             // ChoixProf.trv as last read
  int16_t ModeParamètres = 0;  // 1: started by a settings record
  int16_t NoInfo = 0;          // the information topic to show
  int NbEssaisCode = 0;        // wrong teacher's codes this run

  void reset() { *this = Etat{}; }
};

Etat& état();

} // namespace zovurazer
