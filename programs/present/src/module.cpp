/*
 * Keeps one shared state object, built on first use, and turns tense keys into numbers counted
 * from 1.
 */
#include "module.h"

#include "vazuriz1.h"

#include "common/ecrans.h"
#include "common/sauvegarde.h"
#include "platform/files.h"

namespace present {

const std::array<QString, kNbTemps> kTemps{kPrésent, QStringLiteral("FUTUR"), QStringLiteral("IMPARFAIT"),
                                           kPasséComposé, QStringLiteral("PASSE SIMPLE")};


// IMPARFAIT sits at index 2, so it gives 3; an unknown or empty key gives 0.
int numéroTemps(const QString& temps) {
  for (int i = 0; i < kNbTemps; ++i)
    if (kTemps[std::size_t(i)] == temps)
      return i + 1;
  return 0;
}

QString Module::NomDeLaClasse() const { return platform::fileNameOf(CheminClasse()); }

// Also nulls accueil, which enregistre's callback dereferences.
void Module::reset() {
  *this = Module{};
  common::oublieÉcranNommé();
}

Module& module() {
  static Module m;
  return m;
}

bool enregistre() {
  return common::enregistreRésultats([] { module().accueil->SauveRésult(); });
}

} // namespace present
