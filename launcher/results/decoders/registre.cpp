/*
 * Fills and searches the table that leads from a results key to its decoder; suite() builds the
 * complete registry once, and readers then look decoders up in it.
 */
#include "results/decoders/registre.h"

#include "results/decoders/inscription_a.h"
#include "results/decoders/inscription_b.h"
#include "results/decoders/pradune.h"

#include <algorithm>
#include <stdexcept>

namespace vantelo::resultats {

// Takes ownership of the decoder. Registering a key a second time replaces and destroys the
// earlier decoder.
void RegistreDécodeurs::inscrit(const QString& clé, std::unique_ptr<Décodeur> décodeur) {
  const bool connue = std::any_of(kClésConnues.begin(), kClésConnues.end(),
                                  [&](const CléConnue& c) { return clé == QLatin1String(c.clé); });
  if (!connue)
    throw std::invalid_argument("clé de résultats inconnue : " + clé.toStdString());
  décodeurs_[clé] = std::move(décodeur);
}

// The registry keeps ownership: the pointer must not be deleted and lasts only as long as the
// entry.
const Décodeur* RegistreDécodeurs::décodeur(const QString& clé) const {
  const auto trouvé = décodeurs_.find(clé);
  return trouvé == décodeurs_.end() ? nullptr : trouvé->second.get();
}

const RegistreDécodeurs& RegistreDécodeurs::suite() {
  // Built on the first call and shared by later ones; being const, it accepts no further
  // registrations.
  static const RegistreDécodeurs registre = [] {
    RegistreDécodeurs r;
    r.inscrit(QStringLiteral("PRADUNE"), std::make_unique<BilanPradune>());
    inscritA(r);
    inscritB(r);
    return r;
  }();
  return registre;
}

} // namespace vantelo::resultats
