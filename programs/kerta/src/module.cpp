/*
 * Holds the program's one shared state, created at the first call of module(), with short helpers
 * that name the next screen, save results and run waits.
 */
#include "module.h"

#include "fondecran.h"
#include "kerta1.h"

#include "common/routines.h"
#include "common/sauvegarde.h"

namespace kerta {

Module& module() {
  static Module m;
  return m;
}

void montreÉcran(int16_t code) {
  module().FeuilleSuivante = code;
  common::ensuiteMontre<FondEcran>();
}

bool enregistre() {
  return common::enregistreRésultats([] { module().accueil->SauveRésult(); });
}

} // namespace kerta

namespace kerta {

void attente(const float& zdélai) { common::attenteRéglable(zdélai, &module().FinAttente); }

} // namespace kerta
