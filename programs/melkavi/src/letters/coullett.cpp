/*
 * Loads coloured letters and words, then masks those letters in the boxes of the current word; the
 * writing itself is left to EcritMot.
 */
#include "coullett.h"

#include "platform/appearance.h"

namespace melkavi {

CoulLett::CoulLett()
    : EcritMot(QStringLiteral("CoulLett"), QStringLiteral("Couleur des lettres"),
               QString::fromUtf8("Retrouve le mot grâce à sa définition et écris-le. Valide avec ENTREE.")) {}

bool CoulLett::ChargeJeu(platform::TextFile& bloc) {
  const int k = bloc.readInteger();
  if (k < 1 || k > 4)
    return false;
  lettres.clear();
  couleurs.clear();
  for (int i = 0; i < k; ++i) {
    const QString lettre = bloc.readItem();
    const int couleur = bloc.readInteger();
    // Exactly one character per item keeps lettres and couleurs in step, as a position in one is
    // used in the other; 0 to 15 is the range QBColor takes.
    if (lettre.size() != 1 || couleur < 0 || couleur > 15)
      return false;
    lettres += lettre;
    couleurs << int16_t(couleur);
  }
  const int n = bloc.readInteger();
  if (n < 1 || n > 30)
    return false;
  mots.clear();
  for (int i = 0; i < n; ++i) {
    mots << bloc.readItem();
    if (mots.back().isEmpty() || mots.back().size() > kLettresMax)
      return false;
  }
  return true;
}

void CoulLett::montreLettresDuMot() {
  const QString& mot = mots[item_];
  montreLettres(lblLet, mot);
  for (int i = 0; i < mot.size(); ++i) {
    // With "ae" and colours 12 and 9, "table" loses box 1 to colour 12 and box 4 to colour 9. Case
    // counts, and a letter listed twice takes its first colour.
    const qsizetype c = lettres.indexOf(mot[i]);
    if (c >= 0) {
      lblLet(i).setCaption(QString());
      lblLet(i).setBackColor(platform::QBColor(couleurs[c]));
    }
  }
}

} // namespace melkavi
