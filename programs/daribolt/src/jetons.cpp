/*
 * Keeps the token counts within their column limits and judges what the pupil has laid out.
 * vérifie changes no tokens: it returns the messages and the step to pass to the next call, and an
 * empty consigne means no new instruction.
 */
#include "jetons.h"

#include "platform/files.h"

namespace daribolt {

// kAucune is refused first because compte would otherwise fall through to the hundreds.
bool Jetons::ajoute(Colonne c) {
  if (c == kAucune || compte(c) >= limite(c))
    return false;
  ++compte(c);
  return true;
}

bool Jetons::enlève(Colonne c) {
  if (c == kAucune || compte(c) <= 0)
    return false;
  --compte(c);
  return true;
}

QString consigneÉtape1(const QString& nombre) {
  return QStringLiteral("Etape 1/ 2 :\nFais apparaître  ") + nombre +
         QStringLiteral(" jetons en cliquant sur les boutons +.\nPour aller plus vite, tu peux aussi sélectionner "
                        "<Unités>, <Dizaines>, <Centaines> et utiliser les flèches du clavier. Valide en cliquant sur "
                        "< OK >.");
}

VérificationJetons vérifie(const Jetons& j, int16_t étape, const QString& nombre, double attendu,
                           const QString& texteOp) {
  VérificationJetons v;
  v.étape = étape;
  // Columns may hold up to 19 tokens during exchanges, but not at a check: 1 ten and 12 units make
  // 22 and are still refused.
  if (j.JetonsU > 9 || j.JetonsD > 9 || j.JetonsC > 9) {
    v.commentaire = QStringLiteral("Il ne doit pas y avoir plus de 9 éléments par colonne.");
    return v;
  }
  v.valeurMontrée = true;
  const int valeur = j.valeur();
  if (étape == 2) {
    if (valeur != attendu) {
      v.commentaire = platform::numberText(valeur) + QStringLiteral(" n'est pas juste.\nRecommence.");
      v.consigne = QStringLiteral("Refais apparaître  ") + nombre + QStringLiteral(" jetons.\n") + texteOp +
                   QStringLiteral("  ") + nombre + u'.';
    } else {
      v.commentaire = QStringLiteral("oui");
      v.terminé = true;
    }
    return v;
  }
  if (valeur == 0) {
    v.commentaire = QStringLiteral("Clique sur les + pour faire apparaître des jetons.");
  } else if (valeur == nombre.trimmed().toInt()) {
    v.commentaire = QStringLiteral("Exact\n") + texteOp + QStringLiteral("  ") + nombre + QStringLiteral(" et clique sur <OK>.");
    v.consigne = QStringLiteral("Etape 2/2 :\n") + texteOp + QStringLiteral("  ") + nombre +
                 QStringLiteral(".\nTu peux utiliser les flèches bleues et vertes pour faire passer des jetons d'une "
                                "colonne à une autre.");
    v.étape = 2;
  } else {
    v.commentaire = QStringLiteral("Il faut faire apparaître  ") + nombre + QStringLiteral(" jetons.");
  }
  return v;
}

} // namespace daribolt
