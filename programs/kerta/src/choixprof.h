#pragma once
// ChoixProf.krt, the class's settings of Kerta's two story-text games: the
// text reconstruction before the "#", the crossing game after it.
#include "common/choixprof.h"

#include <cstdint>

namespace kerta {

struct RéglagesKerta {
  // The text reconstruction.
  int16_t PersoTx = 0;         // 1: the teacher's values replace each text's
  int16_t CréditsTx = 0;
  float TempsLectureTx = 0;    // seconds
  int16_t ValeurErreurTx = 0;  // credits
  float Entre2MotsTx = 0;      // tenths of a second
  int16_t TexteAvantTx = 0;
  int16_t PasMots23 = 0;
  int16_t PasMots45 = 0;
  // The crossing game.
  int16_t PersoTrav = 0;
  int16_t VitesseTrav = 0;
  int16_t DuréeTrav = 0;       // seconds
  int16_t EffaceMotsTrav = 0;
  int16_t TexteAvantTrav = 0;
};

inline constexpr char kLigneChoixProfParDéfaut[] = "0/0/0/0/0/0/0/0/0/0#0/0/0/0/0/0/0/0/0/0/";

// The table of fields that fills the settings.
common::ChoixProf choixProfKerta(RéglagesKerta& r);

// Reads the class's ChoixProf.krt into the settings; returns the line used.
QString ChargeChoixProf(const QString& dossierClasse, RéglagesKerta& r);

} // namespace kerta
