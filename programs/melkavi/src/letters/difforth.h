#pragma once
// DiffOrth, "Difficulté orthographique" (kind 1, observation): for each
// series, a yellow list of words; the pupil clicks those that hold the
// series' difficulty, which move to the green list. Nothing is recorded.
#include "exercicelettres.h"

namespace melkavi {

class DiffOrth : public ExerciceLettres {
public:
  DiffOrth();

  platform::ListBox lstMots{this, "lstMots"};
  platform::ListBox lstTrouvés{this, QString::fromUtf8("lstTrouvés")};

  void lstMots_Click();

  struct Série {
    QString difficulté;
    QStringList mots;
    QVector<int16_t> drapeaux;   // 1: the word holds the difficulty
  };
  QVector<Série> séries;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override {}
  int nbItems() const override { return int(séries.size()); }
  void montreItem() override;
  QString motDeItem() const override { return {}; }
  std::vector<platform::Control*> commandes() override { return {&lstMots, &lstTrouvés}; }
  std::pair<int, int> score() const override;

private:
  int trouvésDansSérie_ = 0;
};

} // namespace melkavi
