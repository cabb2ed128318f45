#pragma once
// ChercDif, "Quelle est la difficulté?" (kind 19, observation): a word and
// two to four difficulties; the pupil clicks the main one. Nothing is
// recorded.
#include "exercicelettres.h"

namespace melkavi {

class ChercDif : public ExerciceLettres {
public:
  ChercDif();

  platform::Label lblMot{this, "lblMot"};
  platform::ControlArray<platform::Label> lblCmdChoix{this, "lblCmdChoix", nullptr, 4};

  void Form_MouseMove(int button, int shift, double x, double y) override;
  void lblCmdChoix_Click(int i);

  struct Mot {
    QString mot;
    QStringList difficultés;
    int16_t bonne = 1;   // from 1
  };
  QVector<Mot> mots;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override {}
  int nbItems() const override { return int(mots.size()); }
  void montreItem() override;
  QString motDeItem() const override { return mots.value(item_).mot; }
  std::vector<platform::Control*> commandes() override;
};

} // namespace melkavi
