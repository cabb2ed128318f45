#pragma once
// DernLett, "La dernière lettre" (kind 7, writing): the word without its
// last letter, followed by "...", and a hint; the pupil types the last
// letter. A word missed is recorded once.
#include "exercicelettres.h"

namespace melkavi {

class DernLett : public ExerciceLettres {
public:
  DernLett();

  platform::Label lblMot{this, "lblMot"};
  platform::Label lblAide{this, "lblAide"};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép")};

  void txtRép_KeyPress(int& KeyAscii);

  QStringList mots, indices;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override {}
  int nbItems() const override { return int(mots.size()); }
  void montreItem() override;
  QString motDeItem() const override { return mots.value(item_); }
  std::vector<platform::Control*> commandes() override { return {&txtRép}; }
  void réessaie() override;
};

// The one key of an answer, put into the box; true when it is `attendue`.
// Keys other than letters and signs (Enter, Backspace ...) give nothing.
std::optional<bool> toucheUnique(platform::TextBox& réponse, int& KeyAscii, const QString& attendue);

} // namespace melkavi
