#pragma once
// GénParti, "Du général au particulier" (kind 18): for each clue, a general
// word ("Indice : aliment"), the pupil clicks in a yellow list of the
// module's words the one word that belongs to it; a word found is blanked
// out. After a wrong choice a help frame can show the clue's help line.
// Nothing is recorded.
#include "cadrejeu.h"

namespace melkavi {

class GénParti : public CadreJeu {
public:
  GénParti();

  platform::Label lblIndice{this, "lblIndice"};
  platform::ListBox lstMots{this, "lstMots"};
  platform::Frame fraAide{this, "fraAide"};
  platform::PictureBox picAide{this, "picAide", &fraAide};
  platform::Label lblAide{this, "lblAide", &fraAide};

  void lblSuite_Click() override;
  void lstMots_Click();
  void picAide_Click();

  QStringList Réponses, Indices, Aides;
  int16_t NbTrouvés = 0;
  int16_t NbIndices() const { return int16_t(Réponses.size()); }

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override { return {&fraAide, &lstMots}; }
  void ouiMessage(int16_t état) override;
  std::pair<int, int> score() const override { return {NbTrouvés, NbIndices()}; }

private:
  void montreIndice();
  bool enPause_ = false;   // the pause before the next clue
};

} // namespace melkavi
