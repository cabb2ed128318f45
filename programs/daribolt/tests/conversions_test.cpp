// Exercise 7's measures as plain code: the right answer of each kind, the
// draws (units, numbers without a 0, towards a smaller unit where the kind
// says so), the judging by exact decimal value, the unit names' file, the
// table's lines and the explanation's columns.
#include "conversions.h"

#include "paramname.h"

#include "platform/clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace daribolt::test {
namespace {

// Spares the tests the conversion from UTF-8 text. The call is qualified because the plain name
// would find this helper and not the function under test.
Conversion conversion(int16_t genre, int16_t départ, int16_t arrivée, const char* texte) {
  return daribolt::conversion(genre, départ, arrivée, QString::fromUtf8(texte));
}

// nom becomes part of the test's name, so it keeps to letters, digits and underscores. départ and
// arrivée are column numbers counted from 1 in the kind's list of units.
struct Cas {
  const char* nom;
  int16_t genre, départ, arrivée;
  const char* nombre;
  const char* attendu;
};
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class RéponseJusteTest : public testing::TestWithParam<Cas> {};

// The expected value is compared as text, so the comma, the zero before it and the absence of
// useless zeros are checked as well as the amount.
TEST_P(RéponseJusteTest, TheCommaMovesOnTheNumbersText) {
  const Cas& c = GetParam();
  EXPECT_EQ(conversion(c.genre, c.départ, c.arrivée, c.nombre).RépJuste, QString::fromUtf8(c.attendu));
}

// The shift is the distance between columns, times two for areas and three for volumes. From m2 to
// cm2, 4 to 6, it is four places and 3 gives 30000; from m3 to dam3 it is three places back and
// 7,5 gives 0,0075. In kind 5 column 3 has no unit but still counts, so 3 q give 300 kg.
INSTANTIATE_TEST_SUITE_P(
    Genres, RéponseJusteTest,
    testing::Values(Cas{"m_en_mm", 1, 1, 4, "7", "7000"}, Cas{"hg_en_g", 2, 2, 4, "35", "3500"},
                    Cas{"cl_en_ml", 3, 3, 4, "125", "1250"}, Cas{"km_en_m", 4, 1, 4, "8,1", "8100"},
                    Cas{"m_en_cm", 4, 4, 6, "2,5", "250"}, Cas{"virgule_sous_un", 4, 4, 5, "0,35", "3,5"},
                    Cas{"demi_m_en_cm", 4, 4, 6, "0,5", "50"}, Cas{"cm_en_m", 4, 6, 4, "125", "1,25"},
                    Cas{"zeros_devant", 4, 6, 4, "5", "0,05"}, Cas{"hm_en_m", 4, 2, 4, "12,5", "1250"},
                    Cas{"kg_en_t", 5, 4, 1, "1,25", "0,00125"}, Cas{"q_en_kg", 5, 2, 4, "3", "300"},
                    Cas{"hl_en_l", 6, 2, 4, "4,5", "450"}, Cas{"m2_en_cm2", 7, 4, 6, "3", "30000"},
                    Cas{"cm2_en_m2", 7, 6, 4, "25", "0,0025"}, Cas{"dm3_en_cm3", 8, 5, 6, "6", "6000"},
                    Cas{"m3_en_dam3", 8, 4, 3, "7,5", "0,0075"}),
    testing_support::ParamName());

// The first number holds the digits and the second how many stand after the comma: 5 with 3 is
// filled up to 0,005, and 120 with 2 gives 1,20, shortened to 1,2.
TEST(ConversionsTest, TheNumberIsWrittenWithItsCommaAndNoTrailingZero) {
  EXPECT_EQ(texteDécimalExact(7, 0), "7");
  EXPECT_EQ(texteDécimalExact(125, 1), "12,5");
  EXPECT_EQ(texteDécimalExact(35, 2), "0,35");
  EXPECT_EQ(texteDécimalExact(5, 3), "0,005");
  EXPECT_EQ(texteDécimalExact(120, 2), "1,2");
}

// The unit itself is never among its candidates. The cases of kinds 1 and 2 offer smaller units
// only, m in kind 4 reaches every other length, and the volumes go to a direct neighbour.
TEST(ConversionsTest, TheUnitsOfEachKindConvertOnlyWhereTheKindSays) {
  using V = std::vector<int16_t>;
  EXPECT_EQ(candidatsArrivée(1, 1), (V{2, 3, 4}));
  EXPECT_EQ(candidatsArrivée(2, 3), (V{4}));
  EXPECT_EQ(candidatsArrivée(5, 1), (V{2, 4}));   // t only to q or kg
  EXPECT_EQ(candidatsArrivée(5, 2), (V{4, 5}));   // q only to kg or hg
  EXPECT_EQ(candidatsArrivée(4, 4), (V{1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(candidatsArrivée(8, 1), (V{2}));
  EXPECT_EQ(candidatsArrivée(8, 4), (V{3, 5}));
  EXPECT_EQ(candidatsArrivée(7, 7), (V{5, 6}));
}

TEST(ConversionsTest, EveryDrawnItemFitsItsKind) {
  // A fixed seed makes the 3000 draws of each kind the same at every run, so a failure can be
  // repeated.
  platform::Random::Randomize(7);
  for (int16_t genre = 1; genre <= kNbGenres; ++genre) {
    std::set<int16_t> départs;
    for (int i = 0; i < 3000; ++i) {
      const Conversion c = tireConversion(genre);
      // Names the kind and the number in any failure below, which the loop would otherwise leave
      // unknown.
      SCOPED_TRACE(testing::Message() << "genre " << genre << " " << c.TexteNombre.toStdString());
      départs.insert(c.UnitéDépart);
      const auto candidats = candidatsArrivée(genre, c.UnitéDépart);
      ASSERT_NE(std::find(candidats.begin(), candidats.end(), c.UnitéArrivée), candidats.end());
      QString chiffres = c.TexteNombre;
      // Drops the 0 in front of the comma, the only one allowed; any zero still found is a fault
      // of the draw.
      if (chiffres.startsWith(QStringLiteral("0,")))
        chiffres.remove(0, 1);
      EXPECT_FALSE(chiffres.contains(u'0'));
      if (c.TexteNombre.startsWith(QStringLiteral("0,")))
        EXPECT_GT(c.Décalage, 0);
      if (genre <= 3)
        EXPECT_GT(c.UnitéArrivée, c.UnitéDépart);
      EXPECT_EQ(c.RépJuste, déplaceVirgule(c.TexteNombre, c.Décalage));
      // Nine characters, comma included, is the longest answer a draw may ask for.
      EXPECT_LE(c.RépJuste.size(), 9);
    }
    // A set counts a value as 0 or 1. Column 3 must turn up as a starting unit in each kind except
    // 5, where that column has no name.
    EXPECT_EQ(départs.count(3), genre == 5 ? 0u : 1u);
  }
}

TEST(ConversionsTest, TheDrawFollowsTheGeneratorsNumbers) {
  // Kind 4: first unit 1 + [7 × 0.5] = 4 (m), target the first of m's
  // candidates (km), category 1 of m's row, n = 1 + [9 × 0.5] = 5.
  platform::Random::setSequence({0.5f, 0.0f, 0.0f, 0.5f});
  const Conversion c = tireConversion(4);
  // The generator is shared, so its fixed numbers are withdrawn at once and cannot reach another
  // test.
  platform::Random::reset();
  EXPECT_EQ(c.UnitéDépart, 4);
  EXPECT_EQ(c.UnitéArrivée, 1);
  EXPECT_EQ(c.Catégorie, 1);
  EXPECT_EQ(c.TexteNombre, "5");
  // From column 4 to column 1 the comma moves three places to the left: 5 m make 0,005 km.
  EXPECT_EQ(c.RépJuste, "0,005");
}

// tapé is the pupil's text and attendu the stored answer; the first may use a point where the
// second has a comma.
struct Jugé {
  const char* nom;
  const char* tapé;
  const char* attendu;
  bool juste;
};
void PrintTo(const Jugé& j, std::ostream* os) { *os << j.nom; }

class JugementTest : public testing::TestWithParam<Jugé> {};

// No tolerance is allowed: for 0,00125 both 0.0012 and 0.0013 are wrong, while zeros that do not
// change the value are accepted.
TEST_P(JugementTest, AnAnswerIsRightByItsExactValue) {
  const Jugé& j = GetParam();
  EXPECT_EQ(conversionJuste(QString::fromUtf8(j.tapé), QString::fromUtf8(j.attendu)), j.juste);
}

// The odd texts fix how reading goes: blanks inside are skipped, and it stops at a second comma or
// at a letter, so "1.2,5" counts as 1,2 and "50x" as 50. Blanks alone are never right.
INSTANTIATE_TEST_SUITE_P(
    Réponses, JugementTest,
    testing::Values(Jugé{"entier", "8100", "8100", true}, Jugé{"blanc_dedans", "8 100", "8100", true},
                    Jugé{"zero_devant", "08100", "8100", true}, Jugé{"zero_apres_virgule", "8100.0", "8100", true},
                    Jugé{"cinq_virgule_zero", "5.0", "5", true}, Jugé{"virgule_cinq_pour_cinq", ".5", "5", false},
                    Jugé{"sans_zero_devant", ".125", "0,125", true}, Jugé{"arrondi_par_defaut", "0.0012", "0,00125", false},
                    Jugé{"arrondi_par_exces", "0.0013", "0,00125", false}, Jugé{"exact", "0.00125", "0,00125", true},
                    Jugé{"deux_virgules", "1.2,5", "1,2", true}, Jugé{"blancs_seuls", "   ", "5", false},
                    Jugé{"negatif", "-5", "5", false}, Jugé{"lettre_apres", "50x", "50", true}),
    testing_support::ParamName());

// Each test has its own temporary folder, removed with the fixture, so altered copies never touch
// the shipped file.
class NomsUnitésTest : public testing::Test {
protected:
  QTemporaryDir dossier;
  // Writes over the same name at each call, so only the latest content exists. The file is closed
  // when f goes out of scope, before the caller reads the returned path.
  QString écrit(const QByteArray& contenu) {
    const QString chemin = dossier.filePath(QStringLiteral("ListUnit.teb"));
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    return chemin;
  }
};

TEST_F(NomsUnitésTest, TheShippedFileNamesTheColumnsOfTheEightKinds) {
  const auto groupes = lisNomsUnités(QStringLiteral(SUITE_DIR "/ListUnit.teb"));
  // The result may hold nothing, so it is tested with ASSERT before anything looks inside.
  ASSERT_TRUE(groupes);
  ASSERT_EQ(groupes->size(), 8u);
  // Every row is filled up to ten names. The blank after "q" is kept in its place, so that kg
  // stays in column 4 and column numbers match the unit numbers.
  const std::vector<QStringList> attendus{
      {"m", "dm", "cm", "mm", "", "", "", "", "", ""},
      {"kg", "hg", "dag", "g", "", "", "", "", "", ""},
      {"l", "dl", "cl", "ml", "", "", "", "", "", ""},
      {"km", "hm", "dam", "m", "dm", "cm", "mm", "", "", ""},
      {"t", "q", "", "kg", "hg", "dag", "g", "dg", "cg", "mg"},
      {"m3", "hl", "dal", "l", "dl", "cl", "ml", "", "", ""},
      {"km2", "hm2", "dam2", "m2", "dm2", "cm2", "mm2", "", "", ""},
      {"km3", "hm3", "dam3", "m3", "dm3", "cm3", "mm3", "", "", ""}};
  EXPECT_EQ(*groupes, attendus);
}

TEST_F(NomsUnitésTest, AMissingShortOrHoledFileGivesNoNames) {
  EXPECT_FALSE(lisNomsUnités(dossier.filePath(QStringLiteral("absent.teb"))));
  QFile livré(QStringLiteral(SUITE_DIR "/ListUnit.teb"));
  ASSERT_TRUE(livré.open(QIODevice::ReadOnly));
  const QByteArray complet = livré.readAll();
  // Cut just before the last "km3", which removes the whole final kind.
  EXPECT_FALSE(lisNomsUnités(écrit(complet.left(complet.lastIndexOf("km3")))));
  QByteArray troué = complet;
  troué.replace("kg,hg,dag,g", "kg,,dag,g");
  EXPECT_FALSE(lisNomsUnités(écrit(troué)));
  // The complete content written by the same helper is accepted, so the two refusals above come
  // from the alterations and not from the way of writing.
  EXPECT_TRUE(lisNomsUnités(écrit(complet)));
}

TEST(TableauTest, AreasAndVolumesJoinTheColumnsOfOneUnit) {
  const auto aires = traitsTableau(7);
  // One frame for the headings, 15 vertical lines around 14 columns of 500, and 7 shorter lines
  // that split each area unit into its two columns.
  ASSERT_EQ(aires.size(), 1u + 15u + 7u);
  EXPECT_EQ(aires.front(), (Trait{300, 500, 300 + 14 * 500, 1000, 15, true}));
  EXPECT_EQ(aires[1], (Trait{300, 500, 300, 1500, 15}));
  EXPECT_EQ(aires[16], (Trait{800, 505, 800, 1000, 0}));
  EXPECT_EQ(aires.back(), (Trait{300 + 13 * 500, 505, 300 + 13 * 500, 1000, 0}));
  const auto volumes = traitsTableau(8);
  // Seven volume units of three columns need 22 vertical lines and two inner lines each, 14 in
  // all. The first two stand at 700 and 1100, one column of 400 apart.
  ASSERT_EQ(volumes.size(), 1u + 22u + 14u);
  EXPECT_EQ(volumes[23], (Trait{700, 505, 700, 1000, 0}));
  EXPECT_EQ(volumes[24], (Trait{1100, 505, 1100, 1000, 0}));
  EXPECT_EQ(traitsTableau(1).size(), 1u + 5u);
  EXPECT_DOUBLE_EQ(gaucheTitre(4, 1), 1400);
  EXPECT_DOUBLE_EQ(gaucheTitre(5, 2), 1950);
  EXPECT_DOUBLE_EQ(gaucheTitre(7, 1), 1336);
  EXPECT_DOUBLE_EQ(gaucheTitre(8, 0), 504);
}

// Columns here are those of the drawn table, so an area unit takes two and a volume unit three;
// départ and arrivée remain unit numbers.
struct Plan {
  const char* nom;
  int16_t genre, départ, arrivée;
  const char* nombre;
  std::vector<const char*> chiffres;
  std::vector<int> colonnesChiffres, colonnesZéros;
  const char* légendeRéponse;
  int colonneRéponse;
};
void PrintTo(const Plan& p, std::ostream* os) { *os << p.nom; }

class PlanExplicationTest : public testing::TestWithParam<Plan> {};

// Digits, zeros and the caption under the answer are compared separately, so a failure shows which
// of them went to the wrong column.
TEST_P(PlanExplicationTest, DigitsAndZerosGoToTheirColumns) {
  const Plan& p = GetParam();
  const PlanExplication plan = planExplication(p.genre, conversion(p.genre, p.départ, p.arrivée, p.nombre));
  QStringList chiffres;
  for (const char* c : p.chiffres)
    chiffres << QString::fromUtf8(c);
  EXPECT_EQ(plan.chiffres, chiffres);
  EXPECT_EQ(plan.colonnesChiffres, p.colonnesChiffres);
  EXPECT_EQ(plan.colonnesZéros, p.colonnesZéros);
  EXPECT_EQ(plan.légendeRéponse, QString::fromUtf8(p.légendeRéponse));
  EXPECT_EQ(plan.colonneRéponse, p.colonneRéponse);
}

// Zeros are listed in the order they are added, away from the digits: 5 cm in m puts 5 in column
// 6, then zeros in 5 and 4, the last one carrying the comma, which reads 0,05. For 3 m2 the digit
// stands in column 8, the right-hand one of its unit, and four zeros lead to column 12.
INSTANTIATE_TEST_SUITE_P(
    Exemples, PlanExplicationTest,
    testing::Values(Plan{"un_chiffre", 1, 1, 4, "7", {"7"}, {1}, {2, 3, 4}, "0", 4},
                    Plan{"vers_plus_grande", 4, 6, 4, "5", {"5"}, {6}, {5, 4}, "0,", 4},
                    Plan{"sous_un", 4, 4, 6, "0,5", {"0,", "5"}, {4, 5}, {6}, "0", 6},
                    Plan{"aire", 7, 4, 6, "3", {"3"}, {8}, {9, 10, 11, 12}, "0", 12},
                    Plan{"sans_zero", 4, 6, 4, "125", {"1", "2", "5"}, {4, 5, 6}, {}, "1,", 4},
                    Plan{"hm_en_m", 4, 2, 4, "12,5", {"1", "2,", "5"}, {1, 2, 3}, {4}, "0", 4}),
    testing_support::ParamName());

// Columns are counted from 1, and in kind 4 they lie 1000 apart, from 700 for km to 1700 for hm.
TEST(PlanExplicationTest, ALabelInAColumnStandsUnderItsHeading) {
  EXPECT_DOUBLE_EQ(gaucheColonne(4, 2), 1700);   // hm
  EXPECT_DOUBLE_EQ(gaucheColonne(4, 1), 700);    // km
  EXPECT_DOUBLE_EQ(gaucheColonne(7, 8), 3855);
  EXPECT_DOUBLE_EQ(gaucheColonne(8, 3), 1200);
}

} // namespace
} // namespace daribolt::test
