#include "module.h"

#include "pradune1.h"
#include "pradune2depart.h"
#include "resultats.h"

#include "common/sauvegarde.h"

namespace pradune {

Module& module() {
  static Module m;
  return m;
}

bool ensuiteMontre(Formulaire formulaire) {
  const auto entrée = module().formulaires.find(formulaire);
  if (entrée == module().formulaires.end())
    return false;
  ensuite([fabrique = entrée->second] { fabrique()->ShowModal(); });
  return true;
}

void montreRésultats() { ensuiteMontre<Résultats>(); }

void montreMenu() { ensuiteMontre<Pradune2Départ>(); }

bool enregistre() {
  return common::enregistreRésultats([] { module().accueil->SauveRésult(); });
}

} // namespace pradune
