#pragma once
// LetManqu, "Lettre manquante" (kind 4, writing): the word in letter boxes
// with some letters missing; from its definition the pupil writes the
// whole word.
#include "ecritmot.h"

namespace melkavi {

class LetManqu : public EcritMot {
public:
  LetManqu();

  QStringList formes;   // a form shows "_" for each missing letter

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override {}
  void montreLettresDuMot() override { montreLettres(lblLet, formes[item_]); }
};

} // namespace melkavi
