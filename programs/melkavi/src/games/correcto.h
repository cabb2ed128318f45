#pragma once
// Correcto, "Correcto" (kind 31, isolatable as "CORRECTO"): for each pair
// of its block, the lexicon's example sentence of a word, then the same
// sentence cut into word labels with that word replaced by a look-alike;
// the pupil clicks the word that changed. A wrong click brings the correct
// sentence back. Nothing is recorded.
#include "cadrejeu.h"

#include "platform/controlarray.h"

namespace melkavi {

class Correcto : public CadreJeu {
public:
  Correcto();

  platform::Label lblPhJ{this, "lblPhJ"};
  platform::ControlArray<platform::Label> lblMot{this, "lblMot"};
  platform::PictureBox picBidon{this, "picBidon"};

  void lblSuite_Click() override;
  void lblMot_Click(int i);

  int16_t NbPaires() const { return int16_t(MotsJustes.size()); }
  QStringList MotsJustes, MotsChangés, Phrases;
  int16_t NoPaire = 0;
  int16_t Etape = 0;
  QStringList MotsPh;
  double XMot = 0, YMot = 0, XDépart = 0, YDépart = 0;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override;
  std::pair<int, int> score() const override { return {NoPaire, NbPaires()}; }

private:
  void PhraseChangée();
  void PlaceMots();
  void retireMots();
  double tailleMots_ = 0;   // the word labels' size on this screen
};

} // namespace melkavi
