#pragma once
// The program-wide state of the times-tables course: set by the start form,
// read by the course form and the teacher's area; reset by the tests.
#include "common/startform.h"

#include <QString>
#include <cstdint>

namespace tables {

struct Etat {
  common::StartState départ;   // systeme.gen, the start record, the leave mode
  QString CheminClasse;        // the class folder
  QString ClasseActive;        // the class name, the last element of its path
  int16_t EtapeImposée = 0;    // 1: the teacher imposes a stage
  int16_t NoEtapeImposée = 0;  // its index in the teacher's stage list
  QString NomEtapeImposée;     // its name
  int16_t DéverrouZozodu = 0;  // 1: every stage open for the teacher's tests, never stored
  int16_t ModeParamètres = 0;  // 1: started by a settings record
  int16_t ChoixInfos = 0;      // the information page to show

  void reset() { *this = Etat{}; }
};

Etat& état();

} // namespace tables
