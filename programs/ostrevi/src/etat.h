#pragma once
// The program-wide state of the find-the-tense program: set by the start
// form, read by the game, the information page and the teacher's area;
// reset by the tests.
#include "choixprof.h"

#include "common/startform.h"

#include <cstdint>

namespace ostrevi {

class Form1;

struct Etat {
  common::StartState départ;   // systeme.gen, the start record, the leave mode
  QString CheminClasse;        // the class folder, the pupil's or the settings record's
  ChoixOstrevi choix;          // choixprof.otv as last read or saved
  int16_t PageInfos = 0;       // the information page to show, 1 to 3
  Form1* accueil = nullptr;    // the start form, under every other screen

  void reset() { *this = Etat{}; }
};

Etat& état();

} // namespace ostrevi
