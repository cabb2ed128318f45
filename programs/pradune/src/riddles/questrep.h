#pragma once
// QuestRép, "Une question - Une réponse": the board's first case, where the
// persona gives his name and waits for the pupil's, and seven sequences of
// digits, letters or numbers whose missing part the pupil types.
#include "riddles/epreuve.h"

namespace pradune {

class QuestRép : public ÉpreuveÀDonnées {
public:
  QuestRép();

  void Form_Activate() override;

protected:
  QString RépAttendue() const override { return fiche_.RépAttendue; }
  // The first riddle is found by the pupil's name anywhere in the answer.
  bool règleDeContenance() const override { return numéro_ != 1; }
  bool estJuste(const QString& réponse) const override;
  void réponseJuste() override;
  void réponseFausse() override;

private:
  int numéro_ = 1;
  FicheÉpreuve fiche_;
};

} // namespace pradune
