#pragma once
// MoExplos, "Le mot explosé" (kind 20, isolatable as "MOT EXPLOSE"): each
// word is flashed, then explodes onto tiles in two rows across the screen;
// the pupil rebuilds it by clicking its letters in order. A wrong tile says
// so and offers to see the word again. Nothing is recorded.
#include "cadre.h"

#include "platform/controlarray.h"

#include <QPointF>
#include <vector>

namespace melkavi {

// The tiles' places for a word of n letters, tiles W × H, over `largeur`:
// the first row holds half the letters (one more when n is odd) from the
// margin to the other margin, the second lies two tile heights lower, under
// the gaps of the first (odd n) or under its tiles. A word of one or two
// letters has its first row centred.
std::vector<QPointF> placeTuiles(int n, double W, double H, double haut, double largeur);

class MoExplos : public CadreExercice {
public:
  MoExplos();

  platform::Label lblAffMot{this, "lblAffMot"};
  platform::ControlArray<platform::Label> lblLetRép{this, QString::fromUtf8("lblLetRép")};
  platform::ControlArray<platform::Label> lblLetExpl{this, "lblLetExpl"};
  platform::Image imaRevoir{this, "imaRevoir"};
  platform::Label lblInf{this, "lblInf"};

  void Form_MouseMove(int button, int shift, double x, double y) override;
  void picSuite_Click();
  void lblLetExpl_Click(int k);
  void imaRevoir_Click();

  QStringList MotsJeu;
  float DuréeAffichage = 1;
  int16_t NoMot = 0;
  int16_t PosLettre = 1;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override { return {&imaRevoir}; }
  std::pair<int, int> score() const override { return {NoMot, int(MotsJeu.size())}; }

private:
  void ExploseMot();
  void consigne(const QString& texte, int encre, int fond);
  bool occupé_ = false;   // a flash or the pause after a word
};

} // namespace melkavi
