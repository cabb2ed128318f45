#pragma once
// The key dispatch of the results viewer: the table of every results key
// the viewer knows, in the order in which a section's key is compared
// with them, and the decoders that are plugged in for them. A key of the
// table whose decoder is not there, like a key outside the table, adds
// nothing to the viewer's text.
#include "results/decoders/decodeur.h"

#include <QString>
#include <array>
#include <map>
#include <memory>

namespace vantelo::resultats {

struct CléConnue {
  const char* clé;
  const char* décodeur;   // the name of its decoder
};

inline constexpr std::array<CléConnue, 42> kClésConnues{{
    {"DEDUVUD", "BilanDeduvud"},
    {"FIMBREL", "BilanFimbrel"},
    {"ASTRULO", "BilanAstrulo"},
    {"IVROSA", "BilanIvrosa"},
    {"IvrosaZozodu", "BilanIvrosaZozodu"},
    {"DUDOREVA", "BilanDudoreva"},
    {"DEZUDE", "BilanDezude"},
    {"BIVOLA", "BilanBivola"},
    {"ZIRIDI", "BilanZiridi"},
    {"SOLBANE", "BilanSolbane"},
    {"HOBRAK", "BilanHobrak"},
    {"TERNAB", "BilanTernab"},
    {"HULMERI", "BilanHulmeri"},
    {"PRADUNE", "BilanPradune"},
    {"GRESK", "BilanGresk"},
    {"DARIBOLT", "BilanDaribolt"},
    {"DRUMELO", "BilanDrumelo"},
    {"DRUMELOGLIMORAY", "BilanDrumeloGlimoray"},
    {"FALBETO", "BilanFalbeto"},
    {"FALBETOTTLIRE", "BilanFalbetoTtLire"},
    {"FALBETO212", "BilanFalbeto212"},
    {"MELKAVI", "BilanMelkavi"},
    {"RASTELIN", "BilanRastelin"},
    {"KERTA", "BilanKerta"},
    {"PHTRAV", "BilanPhTrav"},
    {"PHTX", "BilanPhTx"},
    {"KAMBLET", "BilanKamblet"},
    {"SARVIN", "BilanSarvin"},
    {"SARVIN2", "BilanSarvin2"},
    {"VAZIRUV", "BilanVazuriz"},
    {"ZELPAN", "BilanZelpan"},
    {"VIMTARO", "BilanVimtaro"},
    {"YOLGAR", "BilanYolgar"},
    {"ZARURORA", "BilanDoriruzi"},
    {"VAZURIZOSTREVI", "BilanVazurizOstrevi"},
    {"VOSQUIL", "BilanVosquil"},
    {"LOMADRI", "BilanLomadri"},
    {"CELDORAN", "BilanCeldoran"},
    {"WABELINE", "BilanWabeline"},
    {"PELINTAR", "BilanPelintar"},
    {"TIRLAME", "BilanTirlame"},
    {"USTRENI", "BilanUstreni"},
}};

class RegistreDécodeurs {
public:
  // Plugs in the decoder of a key of the table (a key outside it is a
  // fault of the program: std::invalid_argument).
  void inscrit(const QString& clé, std::unique_ptr<Décodeur> décodeur);
  // The decoder of a key, compared exactly, letter case and accents
  // included; nullptr when there is none.
  const Décodeur* décodeur(const QString& clé) const;

  // Every decoder of the suite.
  static const RegistreDécodeurs& suite();

private:
  std::map<QString, std::unique_ptr<Décodeur>> décodeurs_;
};

} // namespace vantelo::resultats
