#pragma once
// CarMagiq, "Carré magique": a grid of numbers or letters in which one cell
// is to be found (sums and differences along rows, columns or groups, a
// digit code, coloured pairs, crossed words whose known letters are masked).
// The pupil types what belongs in that cell.
#include "riddles/epreuve.h"

#include "platform/controlarray.h"

namespace pradune {

class CarMagiq : public ÉpreuveTapée {
public:
  CarMagiq();

  platform::ControlArray<platform::Label> lblCase{this, "lblCase"};

  void Form_Activate() override;
  void lblCase_Click(int index);

  static const QString kSourisFâchée;

protected:
  QString RépAttendue() const override { return épreuve_.fiche.RépAttendue; }
  bool règleDeContenance() const override { return false; }
  void réponseJuste() override;
  void réponseFausse() override;
  // The answer box may grow to the width of the whole form, measured in its
  // own font.
  double gaucheZone() const override { return 0; }
  double largeurZone() const override { return Width(); }
  bool mesureDansSaPolice() const override { return true; }

private:
  void construitGrille();
  double taillePolice(double largeurCase);
  void remplitGrille();
  ÉpreuveCarré épreuve_;
};

} // namespace pradune
