/*
 * Builds each results form as a local object for one modal showing, so its controls and state end
 * with it, and derives the signed-in pupil's file from the launcher's module state.
 */
#include "results/ouverture.h"

#include "depart0.h"
#include "pages.h"
#include "results/resultats.h"
#include "results/resultvt2.h"
#include "results/visionneur.h"

namespace vantelo {

void InscritPagesRésultats() {
  pages().Resultats = [] {
    Resultats viewer;
    viewer.ShowModal();
  };
}

void OuvreRésultVT2(const QStringList& légendes) {
  RésultVT2 résultats(légendes);
  résultats.ShowModal();
}

QString FichierDeLÉlèveConnecté() {
  const Module& m = module();
  const bool disquette = m.PréfixeLecteur == QLatin1String("a:");
  return resultats::FichierÉlève(disquette ? m.PréfixeLecteur : m.DossierClasse, m.NomElv);
}

} // namespace vantelo
