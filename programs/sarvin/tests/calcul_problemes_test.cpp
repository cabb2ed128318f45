// Every way of every shipped problem of both series played through the calculation engine
// over many draws: each calculation typed as its operands joined by its sign
// (a conversion as its converted number) is accepted at its first Enter,
// and the last one gives the way's answer.
#include "calcul.h"
#include "lignes_justes.h"
#include "sarvin_fixture.h"

namespace sarvin::test {
namespace {

class ProblèmesJoués : public SarvinTest {};

TEST_F(ProblèmesJoués, ChaqueCalculJusteEstAcceptéAuPremierEssai) {
  platform::Random::Randomize(11);
  for (const auto& [série, modèle] : ProblèmesLivrés()) {
    const std::string code = modèle.CodePb.toStdString() + (série == 0 ? " (A)" : " (B)");
    for (int tirage = 0; tirage < 40; ++tirage) {
      Problème p = modèle;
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
              << code << " way " << w + 1 << ": " << ligne.toStdString() << " -> " << e.boîte.texte.toStdString();
          dernier = e.valeur;
        }
        EXPECT_NEAR(dernier, résultats[std::size_t(p.Calculs[std::size_t(w)].back().RangRésultat)], 0.0001) << code;
      }
    }
  }
}

} // namespace
} // namespace sarvin::test
