#include "module.h"

#include "pradune1.h"
#include "pradune2depart.h"
#include "resultats.h"

#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <utility>

namespace pradune {

Module& module() {
  static Module m;
  return m;
}

void ensuite(std::function<void()> ouvre) { module().suivant = std::move(ouvre); }

bool ensuiteMontre(Formulaire formulaire) {
  const auto entrée = module().formulaires.find(formulaire);
  if (entrée == module().formulaires.end())
    return false;
  ensuite([fabrique = entrée->second] { fabrique()->ShowModal(); });
  return true;
}

void enchaîne() {
  while (module().suivant && !platform::endRequested())
    std::exchange(module().suivant, {})();
}

void montreRésultats() { ensuiteMontre<Résultats>(); }

void montreMenu() { ensuiteMontre<Pradune2Départ>(); }

bool enregistre() {
  try {
    common::retryingFloppy([] { module().accueil->SauveRésult(); });
    return true;
  } catch (const platform::FileError&) {
    platform::MsgBox(QString::fromUtf8("Tes résultats n'ont pas pu être enregistrés."),
                     platform::vbCritical, QStringLiteral("ERREUR"));
    return false;
  }
}

} // namespace pradune
