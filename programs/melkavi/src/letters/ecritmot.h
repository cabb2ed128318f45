#pragma once
// What the two letter exercises that have the whole word written share: the
// word in letter boxes (some hidden), its definition, and a yellow answer
// box whose Enter compares the trimmed text with the word (an empty answer
// does nothing). A word missed is recorded once.
#include "exercicelettres.h"

namespace melkavi {

class EcritMot : public ExerciceLettres {
public:
  EcritMot(const QString& nom, const QString& légende, const QString& consigne);

  platform::ControlArray<platform::Label> lblLet{this, "lblLet"};
  platform::Label lblDéf{this, QString::fromUtf8("lblDéf")};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép")};

  void txtRép_KeyPress(int& KeyAscii);

  QStringList mots;

protected:
  // The word's boxes as the item shows them.
  virtual void montreLettresDuMot() = 0;
  int nbItems() const override { return int(mots.size()); }
  void montreItem() override;
  QString motDeItem() const override { return mots.value(item_); }
  std::vector<platform::Control*> commandes() override { return avecLettres({&txtRép}, lblLet); }
  void aprèsFermeture() override;
};

} // namespace melkavi
