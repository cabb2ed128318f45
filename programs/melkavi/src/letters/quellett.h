#pragma once
// QuelLett, "Quelle lettre?" (kind 17, memory): the word is shown for a
// few seconds, then erased; the pupil types its letter at the place asked.
// After a wrong letter the word shows again. A word missed is recorded once.
#include "exercicelettres.h"

namespace melkavi {

class QuelLett : public ExerciceLettres {
public:
  QuelLett();

  platform::Label lblMot{this, "lblMot"};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép")};

  void txtRép_KeyPress(int& KeyAscii);

  float durée = 2;
  QStringList mots;
  QVector<int16_t> places;   // from 1
  bool affiche() const { return affiche_; }

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override {}
  int nbItems() const override { return int(mots.size()); }
  void montreItem() override;
  QString motDeItem() const override { return mots.value(item_); }
  std::vector<platform::Control*> commandes() override { return {&txtRép}; }
  void réessaie() override;

private:
  bool affiche_ = false;
};

} // namespace melkavi
