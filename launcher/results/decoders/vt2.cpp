/*
 * Keeps the form's decoders by their line number in kProgrammesVT2; inscrit fills the registry,
 * décodeur looks a line up, and suite shares one instance filled by inscritB.
 */
#include "results/decoders/vt2.h"

#include "results/decoders/inscription_b.h"

#include <stdexcept>
#include <string>

namespace vantelo::resultats {

void RegistreVT2::inscrit(int ligne, std::unique_ptr<DécodeurVT2> décodeur) {
  if (ligne < 0 || ligne >= int(kProgrammesVT2.size()) || !kProgrammesVT2[ligne].décodeur)
    throw std::invalid_argument("ligne sans décodeur : " + std::to_string(ligne));
  // A second decoder for the same line replaces and destroys the first.
  décodeurs_[ligne] = std::move(décodeur);
}

const DécodeurVT2* RegistreVT2::décodeur(int ligne) const {
  const auto trouvé = décodeurs_.find(ligne);
  // The registry keeps ownership; the caller must not delete the pointer.
  return trouvé == décodeurs_.end() ? nullptr : trouvé->second.get();
}

const RegistreVT2& RegistreVT2::suite() {
  // Built on the first call, then shared by later ones.
  static const RegistreVT2 registre = [] {
    RegistreVT2 r;
    inscritB(r);
    return r;
  }();
  return registre;
}

} // namespace vantelo::resultats
