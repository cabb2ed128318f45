#pragma once
// Rayures (kind 26): each word in large print, damaged by white stripes or
// stains; the eye thins the damage (free down to the block's help limit),
// the pen opens the answer box. A word written only after a wrong answer
// goes into the list "Echecs", and those words come back in a new pass
// until a pass ends without failure. Nothing is recorded.
#include "cadre.h"

#include "platform/controls.h"

namespace melkavi {

class Rayures : public CadreExercice {
public:
  Rayures();

  platform::PictureBox picMot{this, "picMot"};
  platform::Frame fraActions{this, "fraActions"};
  platform::Image imaBoutonOeil{this, "imaBoutonOeil", &fraActions};
  platform::Image imaBoutonStylo{this, "imaBoutonStylo", &fraActions};
  platform::Label lblInf{this, "lblInf", &fraActions};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép"), &fraActions};
  platform::Frame fraEchecs{this, "fraEchecs"};
  platform::ListBox lstEchecs{this, "lstEchecs", &fraEchecs};

  void picSuite_Click();
  void imaBoutonOeil_Click();
  void imaBoutonStylo_Click();
  void txtRép_KeyPress(int& KeyAscii);

  QStringList MotsJeu;
  int16_t NbMotsJeu = 0;
  int16_t LimiteAide = 0;
  int16_t TypeDéfaut = 0;
  int16_t Epaisseur = 0;
  int16_t NoMot = 0;
  int16_t EchecMot = 0;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override { return {&fraActions}; }
  void ouiMessage(int16_t état) override;
  void aprèsFermeture() override;
  std::pair<int, int> score() const override { return {NoMot, NbMotsJeu}; }

private:
  void DessineMot();
  void imprimeMot();
  void écrire();
  void motSuivant();
  void nouveauPassage();
  void montreBoutons(bool oui);
  QString mot() const { return MotsJeu.value(NoMot); }
};

} // namespace melkavi
