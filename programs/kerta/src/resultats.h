#pragma once
// Résultats, the form that closes every exercise of Kerta: it tells how the
// exercise ended and how many attempts succeeded, judges the work, raises
// the pupil's level in the exercise when the work deserves it, hands the
// class contest its points, records the exercise in the pupil's item, and
// offers another exercise, another program, or stopping.
#include "common/cadreconcours.h"

#include "platform/controls.h"

namespace kerta {

struct Module;

// The judgement of the exercise just ended, worked out on the module's
// counts (NbAides is reduced by 1000 for late answers, Niveau raised).
struct Jugement {
  QString rappel;            // lblRappelExer
  QString texte;             // lblAffRésult
  int modeConcours = 0;      // 0 no contest step, 1 abandoned, 2 too short, 4 points
  int16_t niveauConcours = 1; // the level the contest counts: the one played, before a rise
  bool enregistre = false;   // the exercise goes into the item
};
Jugement juge(Module& m);

// The sentences an exercise needs for a level rise.
int16_t MinPhrases(int16_t NoExercice);
// The grade: 11 for a faultless exercise without help.
int NoteExercice(int16_t réussis, int16_t aides, int16_t joués);

// Writes the level letter of the exercise and, while the item has room,
// its record; false when the item is full (the level letter is kept).
bool inscritTravail(Module& m);

class Résultats : public platform::Form {
public:
  Résultats();

  platform::Label lblRappelExer{this, "lblRappelExer"};
  platform::Label lblAffRésult{this, "lblAffRésult"};
  platform::Frame fraFinTrav{this, "fraFinTrav"};
  platform::Label lblCmdAutrTxt{this, "lblCmdAutrTxt", &fraFinTrav};
  platform::Label lblCmdAutrEx{this, "lblCmdAutrEx", &fraFinTrav};
  platform::Label lblCmdStop{this, "lblCmdStop", &fraFinTrav};
  common::CadreConcours concours;

  void Form_Activate() override;

  void lblCmdAutrTxt_Click();
  void lblCmdAutrEx_Click();
  void lblCmdStop_Click();

private:
  void PointsConcours(int mode, int16_t niveau);
  bool jugé_ = false;        // scaled, judged and recorded once per exercise
};

} // namespace kerta
