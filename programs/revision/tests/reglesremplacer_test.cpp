#include "reglesremplacer.h"

#include "paramname.h"

#include <gtest/gtest.h>

namespace revision {
namespace {

struct CasEléments {
  const char* nom;
  const char* texte;
  QStringList éléments;
  friend void PrintTo(const CasEléments& c, std::ostream* os) { *os << c.nom; }
};

class ElémentsRETest : public ::testing::TestWithParam<CasEléments> {};

TEST_P(ElémentsRETest, EachClosingParenthesisTakesWhatFollowsTheLastOpening) {
  EXPECT_EQ(ElémentsRE(QString::fromUtf8(GetParam().texte)), GetParam().éléments);
}

INSTANTIATE_TEST_SUITE_P(
    Textes, ElémentsRETest,
    ::testing::Values(CasEléments{"DeuxEléments", "Le chat (mange) (la souris).", {"mange", "la souris"}},
                      CasEléments{"FermanteSansOuvrante", "Le chat) mange (la souris", {"Le chat"}},
                      CasEléments{"Imbriquées", "((a))", {"a", "a)"}},
                      CasEléments{"Vide", "()", {""}},
                      CasEléments{"SansParenthèse", "Le chat mange.", {}}),
    testing_support::ParamName());

TEST(RefusRETest, TheChecksComeInTheirOrder) {
  const QString texte = QStringLiteral("Le vent (souffle) et (bouge).");
  const QStringList deux{"souffle", "bouge"}, un{"souffle"};
  EXPECT_EQ(RefusRE(QStringLiteral("Le vent souffle."), deux, deux), QString::fromUtf8("Il n'y a aucune parenthèse."));
  EXPECT_EQ(RefusRE(QStringLiteral("Le vent (souffle."), deux, deux), QString::fromUtf8("Vérifiez vos parenthèses."));
  EXPECT_EQ(RefusRE(texte, {}, {}), QString::fromUtf8("Il n'y a aucun mot dans la liste violette."));
  EXPECT_EQ(RefusRE(texte, deux, {}), QString::fromUtf8("Il n'y a aucun mot dans la liste blanche."));
  EXPECT_EQ(RefusRE(texte, un, un), QString::fromUtf8("Le nombre de mots de la liste violette ne correspond pas "
                                                      "aux nombres de parenthèses."));
  EXPECT_EQ(RefusRE(texte, deux, un), QString::fromUtf8("Le nombre de mots de la liste blanche ne correspond pas "
                                                        "aux nombres de parenthèses."));
  EXPECT_EQ(RefusRE(texte, deux, deux), QString());
}

TEST(RéponseIdentiqueRETest, OnlyTheSameRankCounts) {
  EXPECT_TRUE(RéponseIdentiqueRE({"a", "b"}, {"x", "b"}));
  EXPECT_FALSE(RéponseIdentiqueRE({"a", "b"}, {"b", "a"}));
  EXPECT_FALSE(RéponseIdentiqueRE({"Vent"}, {"vent"}));
}

TEST(MarqueRETest, AMarkAfterAnElementIsGluedToIt) {
  EXPECT_EQ(MarqueRE(QStringLiteral("Le vent (souffle).")), QStringLiteral("Le vent (souffle)&."));
  EXPECT_EQ(MarqueRE(QStringLiteral("(souffle), et")), QStringLiteral("(souffle)&, et"));
  EXPECT_EQ(MarqueRE(QStringLiteral("Le vent (souffle) .")), QStringLiteral("Le vent (souffle)&."));
  EXPECT_EQ(MarqueRE(QStringLiteral("(souffle) , et (a)")), QStringLiteral("(souffle) , et (a)"));
  EXPECT_EQ(MarqueRE(QStringLiteral("(a) b")), QStringLiteral("(a) b"));
}

} // namespace
} // namespace revision
