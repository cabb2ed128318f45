/*
 * Fills two registries with decoder objects, one entry per program. The section registry is keyed
 * by a text key, the form registry by a line number in kProgrammesVT2. Two overloads of the
 * inscrit template hide that difference, so both inscritB functions read as plain tables. Each
 * entry hands the registry a freshly built decoder through a unique_ptr.
 */
#include "results/decoders/inscription_b.h"

#include "results/decoders/celdoran_vosquil.h"
#include "results/decoders/duzaze.h"
#include "results/decoders/glimoray.h"
#include "results/decoders/kamblet.h"
#include "results/decoders/ostrevi_astrulo_hulmeri.h"
#include "results/decoders/radozed.h"
#include "results/decoders/registre.h"
#include "results/decoders/ustreni_pelintar_zarurora.h"
#include "results/decoders/vt2.h"
#include "results/decoders/zirovane.h"
#include "results/decoders/zovurazer_nivatrel_brisvane.h"

#include "items/zarurora.h"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace vantelo::resultats {
namespace {

// The line of the pupil's form whose decoder has this name.
int ligneVT2(const char* décodeur) {
  // Lines without a decoder hold a null name, which must be tested before strcmp. The first
  // matching line wins.
  for (int ligne = 0; ligne < int(kProgrammesVT2.size()); ++ligne)
    if (kProgrammesVT2[ligne].décodeur && std::strcmp(kProgrammesVT2[ligne].décodeur, décodeur) == 0)
      return ligne;
  // A name absent from the table stops the registration here, so a renamed decoder must be changed
  // in both places.
  throw std::invalid_argument(std::string("décodeur sans ligne : ") + décodeur);
}

template <class D>
void inscrit(RegistreDécodeurs& r, const char* clé) {
  // The key is read as Latin-1: an accented letter in a UTF-8 source would become two characters.
  r.inscrit(QString::fromLatin1(clé), std::make_unique<D>());
}

template <class D>
void inscrit(RegistreVT2& r, const char* décodeur) {
  r.inscrit(ligneVT2(décodeur), std::make_unique<D>());
}

} // namespace

void inscritB(RegistreDécodeurs& r) {
  inscrit<BilanUstreni>(r, "USTRENI");
  inscrit<BilanPelintar>(r, "PELINTAR");
  inscrit<BilanDoriruzi>(r, items::zarurora::kClé);
  inscrit<BilanIvrosaZozodu>(r, "IvrosaZozodu");
  inscrit<BilanKamblet>(r, "KAMBLET");
  inscrit<BilanDrumeloGlimoray>(r, "DRUMELOGLIMORAY");
  inscrit<BilanFalbeto212>(r, "FALBETO212");
  inscrit<BilanPhTrav>(r, "PHTRAV");
  inscrit<BilanPhTx>(r, "PHTX");
  inscrit<BilanFalbetoTtLire>(r, "FALBETOTTLIRE");
  inscrit<BilanVazurizOstrevi>(r, "VAZURIZOSTREVI");
  inscrit<BilanAstrulo>(r, "ASTRULO");
  inscrit<BilanHulmeri>(r, "HULMERI");
  inscrit<BilanCeldoran>(r, "CELDORAN");
  inscrit<BilanVosquil>(r, "VOSQUIL");
}

// The strings must equal the names in kProgrammesVT2 letter for letter. Radozed is registered only
// here, while Ustreni, Pelintar and Doriruzi are registered only by key.
void inscritB(RegistreVT2& r) {
  inscrit<BilanVT2IvrosaZozodu>(r, "BilanVT2IvrosaZozodu");
  inscrit<BilanVT2Kamblet>(r, "BilanVT2Kamblet");
  inscrit<BilanVT2DrumeloGlimoray>(r, "BilanVT2DrumeloGlimoray");
  inscrit<BilanVT2Radozed>(r, "BilanVT2Radozed");
  inscrit<BilanVT2FalbetoTtLire>(r, "BilanVT2FalbetoTtLire");
  inscrit<BilanVT2Falbeto212>(r, "BilanVT2Falbeto212");
  inscrit<BilanVT2PhTrav>(r, "BilanVT2PhTrav");
  inscrit<BilanVT2PhTx>(r, "BilanVT2PhTx");
  inscrit<BilanVT2VazurizOstrevi>(r, "BilanVT2VazurizOstrevi");
  inscrit<BilanVT2Astrulo>(r, "BilanVT2Astrulo");
  inscrit<BilanVT2Hulmeri>(r, "BilanVT2Hulmeri");
  inscrit<BilanVT2Celdoran>(r, "BilanVT2Celdoran");
  inscrit<BilanVT2Vosquil>(r, "BilanVT2Vosquil");
}

} // namespace vantelo::resultats
