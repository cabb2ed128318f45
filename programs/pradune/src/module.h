#pragma once
// Pradune's program-wide state, shared by the start form, the series menu,
// the riddle board, the riddle and series forms and the results screen, and
// the way these screens follow one another over the start form.
#include "formulaires.h"

#include "common/ecrans.h"
#include "common/startform.h"

#include <cstdint>
#include <functional>
#include <map>

namespace pradune {

class Pradune1;

// The program's section of the pupil's results file.
inline constexpr char kClé[] = "PRADUNE";

struct Module {
  // The start record, the results path and the data item ChaîneProgrès,
  // as the start steps leave them (layout in progres.h).
  common::StartState départ;

  int16_t NoJeu = 0;             // board questions done: the index of the next one, 0 to 167
  int16_t NoÉnigme = 0;          // the riddle within its riddle form, from 1
  int16_t Trouvé = 0;            // 1: the last board question was found; 0: stopped
  int16_t Points = 0;            // points won on the board
  // Tries left on the current question, which are also the points at
  // stake; 0 or less: unlimited tries for no point.
  int16_t EssaisRestants = 10;
  int16_t TotalQuestions = 412;  // the whole program: 167 on the board, 35 in each series
  int16_t SuiteExiste = 0;       // 1: the series follow the board
  int16_t NoInfo = 0;            // topic of the information screen, 1 to 4

  // Set by the series menu each time it loads, for the series forms: the
  // games of each series, and the credit of those that give one to start.
  std::map<Formulaire, int16_t> NbJeux;
  std::map<Formulaire, int16_t> CréditDépart;

  TableFormulaires formulaires = formulairesDuProgramme();
  Pradune1* accueil = nullptr;   // the start form, under every other screen

  void reset() {
    *this = Module{};
    common::oublieÉcranNommé();
  }
};

Module& module();

// ---- one screen after another --------------------------------------------
//
// Each screen over the start form closes itself and names the screen that
// follows it (the screen queue of common/ecrans.h).

using common::enchaîne;
using common::ensuite;
using common::ensuiteMontre;
// Names a riddle or series form.
void ensuiteMontre(Formulaire formulaire);

// What a riddle form calls once it has set Trouvé and closed itself.
void montreRésultats();
// What a series form calls once it has written its group back, saved and
// closed itself.
void montreMenu();

// Rewrites the pupil's section from ChaîneProgrès (common::enregistreRésultats).
bool enregistre();

} // namespace pradune
