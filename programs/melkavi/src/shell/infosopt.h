#pragma once
// InfosOpt, "Infos et Options", which every exercise form opens from its
// Infos picture: where the pupil stands (module, title, level, the steps
// with the current one marked), the module's words with their definitions
// where the exercise does not give them away, and the pupil's difficulties
// (the waiting words). It changes nothing the exercise uses.
#include "platform/controls.h"

#include <cstdint>

namespace melkavi {

class InfosOpt : public platform::Form {
public:
  InfosOpt();

  platform::Label lblModule{this, "lblModule"};
  platform::ListBox lstEtapes{this, "lstEtapes"};
  platform::ListBox lstMots{this, "lstMots"};
  platform::Label lblDéf{this, "lblDéf"};
  platform::CommandButton cmdVoirMots{this, "cmdVoirMots"};
  platform::CommandButton cmdVoirDifficultés{this, "cmdVoirDifficultés"};
  platform::CommandButton cmdRetour{this, "cmdRetour"};

  void Form_Load() override;
  void cmdVoirMots_Click();
  void cmdVoirDifficultés_Click();
  void lstMots_Click();

private:
  bool motsDuModule_ = false;
};

// The name InfosOpt gives a kind of step ("Cascade", "Tri des mots" ...).
QString nomDÉtape(int16_t kind);
// False for the kinds whose exercise the word list would give away.
bool motsVisibles(int16_t kind);

} // namespace melkavi
