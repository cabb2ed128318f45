// The mental-calculation kind's calculator and templates: the result the
// pupil will be asked for, written as the players read it, and every
// operation or template refused with what the teacher is told.
#include "calcul.h"

#include "paramname.h"

#include "platform/clock.h"
#include "platform/messagebox.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace revision::test {
namespace {

// The last two fields default to empty, so a declined case needs only its name, operation and
// outcome.
struct CasCalcul {
  const char* nom;
  const char* opération;
  Calcul::Issue issue;
  const char* attendu = "";   // the result, or the message of a refusal
  const char* titre = "";
};
// Failures then name the case, as in "TwoThirds", instead of dumping its pointers.
void PrintTo(const CasCalcul& c, std::ostream* os) { *os << c.nom; }

class CalculTest : public ::testing::TestWithParam<CasCalcul> {};

TEST_P(CalculTest, ResultOrMessage) {
  const CasCalcul& c = GetParam();
  const Calcul r = CalculeOpération(QString::fromUtf8(c.opération));
  // Asserted, because the switch below follows the expected outcome: with another one, its checks
  // would only add misleading failures.
  ASSERT_EQ(r.issue, c.issue) << r.message.toStdString();
  switch (c.issue) {
  case Calcul::Accepté:
    EXPECT_EQ(r.résultat, QString::fromUtf8(c.attendu));
    break;
  // Declined means the operation may be sound but the teacher has to work it out: the message is
  // the same for each, so the table doesn't hold it, and no result may be left behind.
  case Calcul::Décliné:
    EXPECT_EQ(r.message, QString::fromUtf8("Ecrivez vous-même le résultat dans la fenêtre violette."));
    EXPECT_EQ(r.style, platform::vbOKOnly | platform::vbInformation);
    EXPECT_TRUE(r.résultat.isEmpty());
    break;
  // A refusal has its own message and title, and no icon, unlike the information shown when
  // declining.
  case Calcul::Refusé:
    EXPECT_EQ(r.message, QString::fromUtf8(c.attendu));
    EXPECT_EQ(r.titre, QString::fromUtf8(c.titre));
    EXPECT_EQ(r.style, platform::vbOKOnly);
    break;
  }
}

// One-letter names keep the rows of the table short.
constexpr auto A = Calcul::Accepté, D = Calcul::Décliné, R = Calcul::Refusé;

// Results from 0 up have a space where the minus would stand (" 13"), but those between 0 and 1
// start with "0." and have none; 2 / 3 stops at seven digits. Eleven terms pass and twelve are
// refused. Mixtures such as 3 + 4 * 5 are declined, while 8 + 5 - 3 gives 10. A divisor that is
// missing, or a group worth 0 as in 8 / (2 - 2), counts as a division by zero, and a group alone
// counts as having no sign.
INSTANTIATE_TEST_SUITE_P(
    Opérations, CalculTest,
    ::testing::Values(
        CasCalcul{"Sum", "8 + 5", A, " 13"}, CasCalcul{"LongSum", "6 + 7 + 3 + 5", A, " 21"},
        CasCalcul{"Difference", "100 - 45", A, " 55"}, CasCalcul{"Product", "7 * 8", A, " 56"},
        CasCalcul{"Quotient", "63 / 9", A, " 7"}, CasCalcul{"TimesAsX", "3 x 4", A, " 12"},
        CasCalcul{"DivideAsColon", "12 : 4", A, " 3"}, CasCalcul{"GroupFirst", "( 5 + 2 ) * 3", A, " 21"},
        CasCalcul{"GroupLast", "3 * (5 + 2)", A, " 21"}, CasCalcul{"GroupDivided", "(10 - 4) / 2", A, " 3"},
        CasCalcul{"DividedByGroup", "100 / (2 + 3)", A, " 20"},
        CasCalcul{"TwoGroups", "(1 + 2) * (3 + 1)", A, " 12"}, CasCalcul{"Quarter", "1 / 4", A, "0.25"},
        CasCalcul{"TwoAndAHalf", "10 / 4", A, " 2.5"}, CasCalcul{"TwoThirds", "2 / 3", A, "0.6666667"},
        CasCalcul{"Zero", "5 - 5", A, " 0"}, CasCalcul{"Negative", "5 - 8", A, "-3"},
        CasCalcul{"LeadingPlus", "+5", A, " 5"}, CasCalcul{"LeadingMinus", "-5", A, "-5"},
        CasCalcul{"Decimal", "2.5 * 4", A, " 10"},
        CasCalcul{"ElevenTerms", "1+1+1+1+1+1+1+1+1+1+1", A, " 11"},
        // Mixtures whose first sign alone would give a wrong answer get
        // their arithmetic value.
        CasCalcul{"SumWithOneSubtraction", "8 + 5 - 3", A, " 10"},
        CasCalcul{"SubtractionThenSum", "8 - 5 + 3", A, " 6"},
        CasCalcul{"ProductWithOneDivision", "6 * 4 / 3", A, " 8"},
        CasCalcul{"SumOfGroupAndNumbers", "2 + (3 + 4) + 1", A, " 10"},
        CasCalcul{"TimesAfterPlus", "3 + 4 * 5", D}, CasCalcul{"TwoTimes", "2 * 3 * 4", D},
        CasCalcul{"TwoMinus", "10 - 2 - 3", D}, CasCalcul{"DivideThenPlus", "8 / 2 + 1", D},
        CasCalcul{"MixtureAfterTheGroup", "(5 + 2) * 3 - 1", D},
        CasCalcul{"GroupInsideAMixture", "2 * (3 + 4) - 1", D},
        CasCalcul{"MixtureInsideTheGroup", "(3 + 4 * 5) * 2", D},
        CasCalcul{"TwelveTerms", "1+1+1+1+1+1+1+1+1+1+1+1", R, "Cette opération est trop compliquée.", "ATTENTION"},
        CasCalcul{"LoneNumber", "12", R, "Il n'y a pas de signe opératoire. ", "E R R E U R"},
        CasCalcul{"LoneGroup", "(5 + 2)", R, "Il n'y a pas de signe opératoire. ", "E R R E U R"},
        CasCalcul{"NoOpening", "5 + 2)", R, "Il manque une parenthèse.", "PARENTHESE MANQUANTE"},
        CasCalcul{"NoClosing", "(5 + 2", R, "Il manque une parenthèse.", "PARENTHESE MANQUANTE"},
        CasCalcul{"Nested", "((2 + 3) * 4)", R, "Il manque une parenthèse.", "PARENTHESE MANQUANTE"},
        CasCalcul{"ClosingFirst", ") 5 + 2 (", R, "Il manque une parenthèse.", "PARENTHESE MANQUANTE"},
        CasCalcul{"ByZero", "8 / 0", R, "Une division par zéro est impossible.", "E R R E U R"},
        CasCalcul{"ByNothing", "8 /", R, "Une division par zéro est impossible.", "E R R E U R"},
        CasCalcul{"ByAGroupOfZero", "8 / (2 - 2)", R, "Une division par zéro est impossible.", "E R R E U R"},
        CasCalcul{"NumberBeforeGroup", "2 (3 + 4)", R, "Il manque un signe opératoire entre deux nombres.",
                  "E R R E U R"}),
    testing_support::ParamName());

// ---- templates ----------------------------------------------------------------------

class ModèleTest : public ::testing::Test {
protected:
  // The sequences belong to the shared generator, so they must not outlast the test that sets
  // them.
  void TearDown() override { platform::Random::reset(); }
  // Each example ends with a line break; without SkipEmptyParts the list would have an empty entry
  // too many at its end.
  static QStringList lignes(const ExemplesCalcul& e) { return e.exemples.split(u'\n', Qt::SkipEmptyParts); }
};

TEST_F(ModèleTest, TwelveAdditionsAndTheirTitle) {
  // With 0.5, 20 # 30 has 11 steps and gives step 5, so 25; 60 # 100 has 41 and gives step 20, so
  // 80. The one value serves for all the draws, hence twelve equal lines.
  platform::Random::setSequence({0.5f});
  const ExemplesCalcul e = ExemplesModèle(QStringLiteral("20 # 30 + 60 # 100 # 12"));
  ASSERT_TRUE(e.accepté) << e.message.toStdString();
  // The two spaces before 12 are expected: the number brings its own leading one.
  EXPECT_EQ(e.titre, QStringLiteral("Exemples de  12 opérations. Si elles vous conviennent, cliquez sur OK."));
  EXPECT_EQ(e.style, platform::vbOKCancel | platform::vbInformation);
  EXPECT_EQ(e.exemples, QStringLiteral(" 25+ 80\n").repeated(12));
}

TEST_F(ModèleTest, DecimalsFollowTheMorePreciseBound) {
  // The values go in pairs, one for each term. 0.25 of 1001 hundredths is step 250, so 12.5, and
  // 0.25 of 41 tenths is step 10, so 6; zeros at the end aren't written. 0.999 gives step 999, so
  // 19.99 and not 20, while the second term does reach its maximum of 9.
  platform::Random::setSequence({0.25f, 0.25f, 0.0f, 0.0f, 0.999f, 0.999f});
  const ExemplesCalcul e = ExemplesModèle(QStringLiteral("10.00 # 20.00 - 5.0 # 9.0 # 3"));
  ASSERT_TRUE(e.accepté);
  EXPECT_EQ(lignes(e), (QStringList{" 12.5- 6", " 10- 5", " 19.99- 9"}));
}

// Drawn with the real generator: every number within its bounds, on the
// grid of its decimals.
TEST_F(ModèleTest, DrawsKeepToTheirBounds) {
  struct Cas {
    const char* modèle;
    QList<std::pair<double, double>> bornes;
    // Decimals allowed by the finest bound of the template: 0.05 sets 2 for the last one, though
    // 3.4 # 3.5 has only one.
    int décimales;
  };
  for (const Cas& c : {Cas{"1 # 8 + 1 # 8 + 1 # 8 + 1 # 8 # 300", {{1, 8}, {1, 8}, {1, 8}, {1, 8}}, 0},
                       Cas{"2 # 15 * 11 # 11 # 300", {{2, 15}, {11, 11}}, 0},
                       Cas{"7 # 7 * 3 # 9 # 300", {{7, 7}, {3, 9}}, 0},
                       Cas{"100 # 500 / 100 # 100 # 300", {{100, 500}, {100, 100}}, 0},
                       Cas{"3.4 # 3.5 + 0.05 # 0.1 # 300", {{3.4, 3.5}, {0.05, 0.1}}, 2}}) {
    // Seeded again before each template, so no template depends on how many draws the one before
    // it made.
    platform::Random::Randomize(7);
    const ExemplesCalcul e = ExemplesModèle(QString::fromUtf8(c.modèle));
    ASSERT_TRUE(e.accepté) << c.modèle;
    const QStringList ls = lignes(e);
    ASSERT_EQ(ls.size(), 300) << c.modèle;
    QSet<QString> vus;
    for (const QString& l : ls) {
      const QStringList termes = l.split(QRegularExpression(QStringLiteral("[-+*/]")));
      ASSERT_EQ(termes.size(), c.bornes.size()) << l.toStdString();
      for (qsizetype k = 0; k < termes.size(); ++k) {
        const double v = termes[k].toDouble();
        // The small margin absorbs the rounding of decimals: a bound such as 3.4 has no exact
        // binary form.
        EXPECT_GE(v, c.bornes[k].first - 1e-6) << l.toStdString();
        EXPECT_LE(v, c.bornes[k].second + 1e-6) << l.toStdString();
        // Moves the last decimal allowed to the units, where a number on the grid is whole: 0.07
        // becomes 7, give or take a rounding error, so it's compared with a tolerance.
        const double grille = v * std::pow(10, c.décimales);
        EXPECT_NEAR(grille, std::round(grille), 1e-3) << l.toStdString();
        vus << termes[k];
      }
    }
    EXPECT_GT(vus.size(), 1) << c.modèle;
  }
}

struct RefusModèle {
  const char* nom;
  const char* modèle;
  const char* message;
  const char* titre;
  // Added to vbOKOnly to make the expected style; 0 stands for a message without an icon.
  int icône;
};
void PrintTo(const RefusModèle& r, std::ostream* os) { *os << r.nom; }

class RefusModèleTest : public ::testing::TestWithParam<RefusModèle> {};

TEST_P(RefusModèleTest, TheMessage) {
  const RefusModèle& r = GetParam();
  const ExemplesCalcul e = ExemplesModèle(QString::fromUtf8(r.modèle));
  EXPECT_FALSE(e.accepté);
  // A refused template must not leave some examples behind, or they could be shown beside the
  // message.
  EXPECT_TRUE(e.exemples.isEmpty());
  EXPECT_EQ(e.message, QString::fromUtf8(r.message));
  EXPECT_EQ(e.titre, QString::fromUtf8(r.titre));
  EXPECT_EQ(e.style, platform::vbOKOnly | r.icône);
}

// A template needs one # more than it has terms: two for each term's bounds and its follower would
// be too many, so 20 # 30 + 60 # 100 # 12 has three. A count left out is read as 0. A difference
// is judged on its worst case: 5 # 20 - 3 # 9 could give 5 - 9 = -4. A divisor whose range merely
// includes 0 is refused here, whereas TirageOpérations draws such a divisor again.
INSTANTIATE_TEST_SUITE_P(
    Modèles, RefusModèleTest,
    ::testing::Values(
        RefusModèle{"NoSign", "20 # 30 # 12", "Aucun signe opératoire n'a été écrit.", "", platform::vbCritical},
        RefusModèle{"PlusAndMinus", "20 # 30 + 6 # 9 - 1 # 2 # 5", "Impossible de traiter cette opération.",
                    "SIGNES OPERATOIRES INCOMPATIBLES", platform::vbCritical},
        RefusModèle{"TwoMinus", "20 # 30 - 6 # 9 - 1 # 2 # 5", "Impossible de traiter cette opération.",
                    "SIGNES OPERATOIRES INCOMPATIBLES", platform::vbCritical},
        RefusModèle{"DivideBeforeTimes", "20 # 30 / 6 # 9 * 1 # 2 # 5", "Impossible de traiter cette opération.",
                    "SIGNES OPERATOIRES INCOMPATIBLES", platform::vbCritical},
        RefusModèle{"FiveTerms", "1 # 8 + 1 # 8 + 1 # 8 + 1 # 8 + 1 # 8 # 10",
                    "Plus de 4 nombres à additionner mentalement me semble un maximum.", "",
                    platform::vbExclamation},
        RefusModèle{"NoOperation", "20 # 30 + 60 # 100 # 0", "Le nombre d'opérations est  0.", "IMPOSSIBLE", 0},
        RefusModèle{"NoCount", "20 # 30 + 60 # 100 #", "Le nombre d'opérations est  0.", "IMPOSSIBLE", 0},
        RefusModèle{"MaximumBelowMinimum", "30 # 20 + 1 # 5 # 3", "30  doit être un minimum et  20  un maximum.",
                    "", platform::vbCritical},
        RefusModèle{"NegativeDifference", "5 # 20 - 3 # 9 # 8",
                    "5  est inférieur à  9 . Cela risque de créer des soustractions avec résultat négatif.", "",
                    platform::vbCritical},
        RefusModèle{"DecimalDivisor", "100 # 500 / 2.5 # 5 # 10",
                    "Un diviseur décimal n'est pas conseillé dans une opération de calcul mental.", "",
                    platform::vbExclamation},
        RefusModèle{"DivisorMayBeZero", "10 # 20 / 0 # 2 # 5",
                    "Le diviseur ne doit pas pouvoir être égal à 0 : une division par zéro est impossible.", "",
                    platform::vbCritical},
        RefusModèle{"SeparatorsMissing", "20 + 30 # 12", "Opération impossible à interpréter", "",
                    platform::vbCritical},
        RefusModèle{"OneSeparatorTooMany", "20 # 30 + 60 # 100 # 12 # 5", "Opération impossible à interpréter", "",
                    platform::vbCritical},
        RefusModèle{"SeparatorsOutOfOrder", "20 + 30 # 60 # 100 # 12", "Opération impossible à interpréter", "",
                    platform::vbCritical},
        RefusModèle{"EmptyBound", " # 30 + 60 # 100 # 12", "Opération impossible à interpréter", "",
                    platform::vbCritical},
        RefusModèle{"CountTooLarge", "20 # 30 + 60 # 100 # 40000", "Opération impossible à interpréter", "",
                    platform::vbCritical}),
    testing_support::ParamName());

} // namespace
} // namespace revision::test
