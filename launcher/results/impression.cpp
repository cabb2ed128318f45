/*
 * Cuts a text into printer lines and prints them once the printer is ready; an abandoned printing
 * closes its form and returns home.
 */
#include "results/impression.h"

#include "depart2.h"

#include "platform/form.h"

namespace vantelo::resultats {

QStringList LignesImprimées(const QString& texte) {
  QStringList lignes;
  qsizetype début = 0;
  for (qsizetype cr = texte.indexOf(u'\r'); cr >= 0; cr = texte.indexOf(u'\r', début)) {
    lignes.append(texte.mid(début, cr - début));
    début = cr + 2;
    if (début >= texte.size())
      return lignes;
  }
  if (texte.size() - début >= 2)
    lignes.append(texte.mid(début));
  return lignes;
}

Impression ImprimeTexte(const QString& texte) {
  // Without a ready printer nothing is cut or sent, and the caller can keep its print request.
  if (!common::ImprimantePrête())
    return Impression::Annulée;
  return common::ImprimeLignes(LignesImprimées(texte));
}

void QuitteVersAccueil(platform::Form& formulaire) {
  formulaire.Unload();
  vantelo::RetourAccueil();
}

} // namespace vantelo::resultats
