/*
 * Loads words paired with their forms with gaps, and leaves the showing and judging to EcritMot.
 */
#include "letmanqu.h"

namespace melkavi {

LetManqu::LetManqu()
    : EcritMot(QStringLiteral("LetManqu"), QStringLiteral("Lettre manquante"),
               QStringLiteral("Ecris le mot en entier. Valide avec ENTREE.")) {}

bool LetManqu::ChargeJeu(platform::TextFile& bloc) {
  const int n = bloc.readInteger();
  if (n < 1 || n > 30)
    return false;
  mots.clear();
  formes.clear();
  for (int i = 0; i < n; ++i) {
    mots << bloc.readItem();
    formes << bloc.readItem();
    // Word and form must have equal lengths because they fill the same boxes in turn, and a form
    // without "_" would show the answer.
    if (formes.back().size() != mots.back().size() || !formes.back().contains(u'_') || mots.back().size() > kLettresMax)
      return false;
  }
  return true;
}

} // namespace melkavi
