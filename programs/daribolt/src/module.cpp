/*
 * Holds the program's one shared state object and the small helpers around it: clearing it, naming
 * the next screen before the waiting screen opens, saving the result and spacing a number's last
 * three digits.
 */
#include "module.h"

#include "fondecran.h"
#include "teba1.h"

#include "common/ecrans.h"
#include "common/sauvegarde.h"

#include <algorithm>

namespace daribolt {

Module& module() {
  static Module m;
  return m;
}

void Module::reset() {
  *this = Module{};
  common::oublieÉcranNommé();
}

void montreÉcran(int16_t code) {
  module().FormeSuivante = code;
  common::ensuiteMontre<FondEcran>();
}

bool enregistre() {
  return common::enregistreRésultats([] { module().accueil->SauveRésult(); });
}

void EspaceMilliers(QString& texte, int16_t niveau) {
  const QString t = texte.trimmed();
  texte = t.left(std::max(0, niveau - 1)) + u' ' + t.right(3);
}

} // namespace daribolt
