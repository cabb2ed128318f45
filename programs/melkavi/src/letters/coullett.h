#pragma once
// CoulLett, "Couleur des lettres" (kind 6, writing): the word in letter
// boxes, some letters hidden under a colour of their own everywhere they
// occur; from its definition the pupil writes the whole word.
#include "ecritmot.h"

namespace melkavi {

class CoulLett : public EcritMot {
public:
  CoulLett();

  QString lettres;           // the coloured letters
  QVector<int16_t> couleurs; // their standard colours

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override {}
  void montreLettresDuMot() override;
};

} // namespace melkavi
