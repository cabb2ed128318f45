// Every way of every shipped problem played through the calculation engine
// over many draws: each calculation typed as its operands joined by its sign
// (a conversion as its converted number) is accepted at its first Enter,
// and the last one gives the way's answer.
#include "calcul.h"
#include "reglages.h"
#include "sarvin_fixture.h"

namespace sarvin::test {
namespace {

// The line a pupil who knows the way types for a calculation.
QString LigneJuste(const Calcul& c, const std::vector<float>& opérandes, float attendu) {
  if (EstConversion(c.TypeCalcul))
    return TexteNombre(attendu);
  auto o = [&](std::size_t i) { return TexteNombre(i < opérandes.size() ? opérandes[i] : 0.f).trimmed(); };
  static const std::map<int, const char*> facteur = {{9, "x3.14"}, {10, "x2"},   {11, "x4"},    {12, ":3.14"},
                                                     {13, ":2"},   {14, ":4"},   {15, "x100"},  {16, ":100"},
                                                     {17, "x1000"}, {18, ":1000"}, {19, ":3"}};
  switch (c.TypeCalcul) {
  case 2: return o(0) + u'-' + o(1);
  case 3: return o(0) + u'x' + o(1);
  case 4: return o(0) + u':' + o(1);
  case 1: case 5: case 6: case 7: case 8: {
    QStringList termes;
    for (std::size_t i = 0; i < opérandes.size(); ++i)
      termes << o(i);
    return termes.join(u'+');
  }
  default: return o(0) + QString::fromUtf8(facteur.at(c.TypeCalcul));
  }
}

class ProblèmesJoués : public SarvinTest {};

TEST_F(ProblèmesJoués, ChaqueCalculJusteEstAcceptéAuPremierEssai) {
  Réglages r;
  LitSystèmeSrn(r);
  platform::Random::Randomize(11);
  for (int m = 1; m <= kNbModules; ++m)
    for (int k = 1; k <= kProblèmesParModule; ++k) {
      const QString code = r.CodeProblème[m][k];
      for (int tirage = 0; tirage < 40; ++tirage) {
        Problème p = ChargeDonnées(code, r);
        const Tirage t = CréEnoncé(p);
        for (int w = 0; w < p.NbFaçons(); ++w) {
          const auto résultats = RésultatsFaçon(p, w, t.Valeur);
          CalculEnCours calcul{0, 0, t.Valeur, {}};
          for (const Calcul& c : p.Calculs[std::size_t(w)])
            calcul.RésultatsFaçon.push_back(résultats[std::size_t(c.RangRésultat)]);
          float dernier = 0;
          for (const Calcul& c : p.Calculs[std::size_t(w)]) {
            std::vector<float> opérandes;
            for (int16_t o : c.Opérande)
              opérandes.push_back(o > 19 ? résultats[std::size_t(o)] : t.Valeur[std::size_t(o - 1)]);
            calcul.TypeCalcul = c.TypeCalcul;
            calcul.Attendu = résultats[std::size_t(c.RangRésultat)];
            const QString ligne = LigneJuste(c, opérandes, calcul.Attendu);
            const Examen e = AnalyseCalcul(ligne, calcul);
            ASSERT_EQ(e.fin, Examen::Fin::Acceptée)
                << code.toStdString() << " way " << w + 1 << ": " << ligne.toStdString() << " -> "
                << e.boîte.texte.toStdString();
            dernier = e.valeur;
          }
          EXPECT_NEAR(dernier, résultats[std::size_t(p.Calculs[std::size_t(w)].back().RangRésultat)], 0.0001)
              << code.toStdString();
        }
      }
    }
}

} // namespace
} // namespace sarvin::test
