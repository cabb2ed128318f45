/*
 * Rewrites a class flag through the common routine, adding the launcher's own lock wait.
 */
#include "drapeauxclasse.h"

#include "depart0.h"

namespace vantelo::admin {

void ÉcritDrapeauClasse(const QString& dossierClasse, const QString& fichier, int valeur) {
  common::ÉcritDrapeauClasse(dossierClasse, fichier, valeur, module().AttenteVerrouMs);
}

} // namespace vantelo::admin
