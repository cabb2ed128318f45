/*
 * Keeps the one program-wide state and queues the screen that follows, looking its factory up at
 * once but building the form only when its turn comes.
 */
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

void ensuiteMontre(Formulaire formulaire) {
  ensuite([fabrique = module().formulaires.at(formulaire)] { fabrique()->ShowModal(); });
}

void montreRésultats() { ensuiteMontre<Résultats>(); }

void montreMenu() { ensuiteMontre<Pradune2Départ>(); }

bool enregistre() {
  return common::enregistreRésultats([] { module().accueil->SauveRésult(); });
}

} // namespace pradune
