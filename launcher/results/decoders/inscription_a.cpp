/*
 * Fills the decoder registry it is given, linking each program's key to a newly made decoder.
 */
#include "results/decoders/inscription_a.h"

#include "results/decoders/calculdefis.h"
#include "results/decoders/conjugaison.h"
#include "results/decoders/devinettes.h"
#include "results/decoders/fimbrel.h"
#include "results/decoders/geometrie.h"
#include "results/decoders/kerta.h"
#include "results/decoders/listestextes.h"
#include "results/decoders/orthographe.h"
#include "results/decoders/recreations.h"
#include "results/decoders/sarvin.h"
#include "results/decoders/valeurunique.h"

namespace vantelo::resultats {
namespace {

// D must be a Décodeur that can be built with no argument. The registry receives the object
// through a unique_ptr, so it is handed over and not kept here. The key is read as Latin-1.
template <class D>
void branche(RegistreDécodeurs& r, const char* clé) {
  r.inscrit(QString::fromLatin1(clé), std::make_unique<D>());
}

} // namespace

// A new decoder needs its header above and one line here. Keys are written out by hand and are not
// taken from the class name: BilanVazuriz goes under "VAZIRUV". Change a class name freely, but
// not a key.
void inscritA(RegistreDécodeurs& r) {
  branche<BilanFimbrel>(r, "FIMBREL");
  branche<BilanZiridi>(r, "ZIRIDI");
  branche<BilanDudoreva>(r, "DUDOREVA");
  branche<BilanBivola>(r, "BIVOLA");
  branche<BilanDezude>(r, "DEZUDE");
  branche<BilanDeduvud>(r, "DEDUVUD");
  branche<BilanTernab>(r, "TERNAB");
  branche<BilanRastelin>(r, "RASTELIN");
  branche<BilanDaribolt>(r, "DARIBOLT");
  branche<BilanIvrosa>(r, "IVROSA");
  branche<BilanSolbane>(r, "SOLBANE");
  branche<BilanSarvin>(r, "SARVIN");
  branche<BilanSarvin2>(r, "SARVIN2");
  branche<BilanHobrak>(r, "HOBRAK");
  branche<BilanGresk>(r, "GRESK");
  branche<BilanDrumelo>(r, "DRUMELO");
  branche<BilanVazuriz>(r, "VAZIRUV");
  branche<BilanZelpan>(r, "ZELPAN");
  branche<BilanMelkavi>(r, "MELKAVI");
  branche<BilanFalbeto>(r, "FALBETO");
  branche<BilanKerta>(r, "KERTA");
  branche<BilanTirlame>(r, "TIRLAME");
  branche<BilanWabeline>(r, "WABELINE");
  branche<BilanYolgar>(r, "YOLGAR");
  branche<BilanLomadri>(r, "LOMADRI");
  branche<BilanVimtaro>(r, "VIMTARO");
}

} // namespace vantelo::resultats
