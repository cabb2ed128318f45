#pragma once
// The program-wide state of Nivatrel: set by the start form, read by the
// game steps and the teacher's area; reset by the tests.
#include "choixprof.h"

#include "common/startform.h"

#include <QString>
#include <cstdint>

namespace nivatrel {

struct Etat {
  common::StartState départ;   // systeme.gen, the start record, the leave mode
  QString CheminClasse;        // the class folder
  QString NomDeClasse;         // its last component
  ChoixNvt choix;              // ChoixProf.nvt as last read or written
  int16_t ModeEnseignant = 0;  // 1: started by a settings record
  int16_t SujetInfos = 0;      // the information topic to show

  void reset() { *this = Etat{}; }
};

Etat& état();

} // namespace nivatrel
