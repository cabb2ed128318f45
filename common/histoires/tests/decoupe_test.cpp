/*
 * Runs DécoupePh over short French sentences and compares its tokens, and its counts of tokens two
 * to five characters long, with a table. Each row of the table becomes a test named after it. The
 * rows fix the rules at the edges: leading and double blanks, marks, a missing final mark, an
 * empty text.
 */
#include "histoires/decoupe.h"

#include "paramname.h"

#include <gtest/gtest.h>

namespace histoires {
namespace {

struct CasDécoupe {
  const char* nom;
  const char* texte;
  std::vector<const char*> jetons;
  std::array<int, 4> longueurs;   // NbMots2 .. NbMots5
  friend void PrintTo(const CasDécoupe& c, std::ostream* os) { *os << c.nom; }
};

class Découpe : public ::testing::TestWithParam<CasDécoupe> {};

TEST_P(Découpe, JetonsEtComptes) {
  const CasDécoupe& c = GetParam();
  const Découpage d = DécoupePh(QString::fromUtf8(c.texte));
  // Tokens are numbered from 1: slot 0 holds an empty string, so an empty text gives a list of one
  // element and a count of 0.
  QStringList attendus{QString()};
  for (const char* j : c.jetons)
    attendus.append(QString::fromUtf8(j));
  EXPECT_EQ(d.MotsTexte, attendus);
  EXPECT_EQ(d.NbMotsTexte, int(c.jetons.size()));
  EXPECT_EQ((std::array<int, 4>{d.NbMots2, d.NbMots3, d.NbMots4, d.NbMots5}), c.longueurs);
}

// A blank kept in a token counts in its length: " :" makes the second token of two characters in
// "Il dit : oui.". A last word that no blank or mark closes, like "dort" in SansMarqueFinale, is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Règles, Découpe,
    ::testing::Values(
        CasDécoupe{"PhraseSimple", "Le chat dort.", {"Le", "chat", "dort", "."}, {1, 0, 2, 0}},
        CasDécoupe{"SansMarqueFinale", "Le chat dort", {"Le", "chat"}, {1, 0, 1, 0}},
        CasDécoupe{"BlancAuDébut", " Le chat.", {"Le", "chat", "."}, {1, 0, 1, 0}},
        CasDécoupe{"MarqueAuDébut", ",Le chat.", {"Le", "chat", "."}, {1, 0, 1, 0}},
        CasDécoupe{"DeuxBlancs", "Le  chat.", {"Le", "chat", "."}, {1, 0, 1, 0}},
        CasDécoupe{"DeuxPointsAprèsBlanc", "Il dit : oui.", {"Il", "dit", " :", "oui", "."}, {2, 2, 0, 0}},
        CasDécoupe{"PointDInterrogationAprèsBlanc", "Tu viens ?", {"Tu", "viens"}, {1, 0, 0, 1}},
        CasDécoupe{"VirguleCollée", "Oui, non.", {"Oui", ",", "non", "."}, {0, 2, 0, 0}},
        CasDécoupe{"PointsDeSuspension", "Et puis...", {"Et", "puis", "."}, {1, 0, 1, 0}},
        CasDécoupe{"ApostropheEtTrait", "L'arc-en-ciel brille!", {"L'arc-en-ciel", "brille", "!"}, {0, 0, 0, 0}},
        CasDécoupe{"Vide", "", {}, {0, 0, 0, 0}}),
    testing_support::ParamName());

} // namespace
} // namespace histoires
