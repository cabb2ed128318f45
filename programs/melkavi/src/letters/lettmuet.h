#pragma once
// LettMuet, "Lettre muette" (kind 12, observation): the word in letter
// boxes; the pupil clicks the letters that are not heard, which turn green.
// Nothing is recorded.
#include "exercicelettres.h"

namespace melkavi {

class LettMuet : public ExerciceLettres {
public:
  LettMuet();

  platform::ControlArray<platform::Label> lblLet{this, "lblLet"};

  void lblLet_Click(int i);

  QStringList mots, masques;   // "1" under each letter not heard

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override {}
  int nbItems() const override { return int(mots.size()); }
  void montreItem() override;
  QString motDeItem() const override { return mots.value(item_); }
  std::vector<platform::Control*> commandes() override;

private:
  int restantes_ = 0;
};

} // namespace melkavi
