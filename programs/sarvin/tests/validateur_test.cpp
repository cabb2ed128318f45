// The check of the shipped problems: the 120 problems of both series pass
// it over a few hundred draws each, their texts pass the spelling check, and
// a fixture that breaks each rule in turn is caught.
#include "sarvin_fixture.h"
#include "validateur.h"

#include "paramname.h"
#include "spelling.h"

#include <QRegularExpression>

namespace sarvin::test {
namespace {

// Runs the problem checker on the test folder's copies of the shipped files, which a test may
// therefore alter. An empty list of findings means that the problems passed.
class Validateur : public SarvinTest {
protected:
  Réglages réglages() {
    Réglages r;
    LitSystèmeSrn(r);
    return r;
  }
};

// The parameter is the series number, 0 for A and 1 for B, the same value that Réglages::Série
// takes.
class SérieLivrée : public Validateur, public testing::WithParamInterface<int16_t> {};

TEST_P(SérieLivrée, EveryShippedProblemPassesOverThreeHundredDraws) {
  // The numbers in the problems are drawn at random, so a fixed seed makes a failing draw come
  // back on the next run. TearDown resets the generator for the other tests.
  platform::Random::Randomize(7);
  const QStringList constats = ValideSérie(réglages(), GetParam(), 300);
  EXPECT_TRUE(constats.isEmpty()) << constats.join(u'\n').toStdString();
}

// The naming function labels the two runs A and B in the test names instead of by index.
INSTANTIATE_TEST_SUITE_P(Séries, SérieLivrée, testing::Values(int16_t(0), int16_t(1)),
                         [](const testing::TestParamInfo<int16_t>& i) { return i.param == 0 ? "A" : "B"; });

// The perimeter and area problems of both series show a picture in each
// phase's problem help; the others keep their text.
TEST_F(Validateur, ThePerimeterAndAreaProblemsHaveTheirHelpPicture) {
  QStringList avecImage;
  // Index 2 of a help zone is its width. A problem counts only with a picture name and a nonempty
  // zone in both phases, so one with a picture in a single phase would be missing from the list.
  for (const auto& [série, p] : ProblèmesLivrés())
    if (!p.ImageAide.isEmpty() && p.ZoneAidePb1[2] > 0 && p.ZoneAidePb2[2] > 0)
      avecImage << QStringLiteral("AB")[série] + p.CodePb;
  QStringList attendus;
  // The lists are compared in order, so these prefixes follow the order in which the problems
  // load: series A's modules first, then series B's. With eight problems a module, 24 codes are
  // expected.
  for (const char* série : {"APERI", "AAIRE", "BPERI"})
    for (int k = 1; k <= 8; ++k)
      attendus << QString::fromLatin1(série) + QString::number(k);
  EXPECT_EQ(avecImage, attendus);
}

TEST_F(Validateur, TheTextsOfTheProblemsAreSpeltRight) {
  // Without the dictionary the test is skipped rather than failed, because it couldn't tell a
  // right word from a wrong one.
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell fr_FR missing";
  QStringList textes;
  for (const auto& [série, p] : ProblèmesLivrés()) {
    textes << p.EnoncéDonn << p.Enoncé << p.TexteDonnée << p.TexteEtape << p.AideMots1 << p.AidePb1 << p.AideMots2
           << p.AidePb2;
    // The labels of the calculations are taken from the first entry of Calculs alone.
    for (const Calcul& c : p.Calculs[0])
      textes << c.LibelléCalcul;
  }
  // Units, and the names of the pupils of the problems.
  EXPECT_EQ(testing_support::misspeltFrenchWords(
                textes, {"km", "cm", "dm", "kg", "m²", "cm²", "dm²", "Léa", "Zoé", "Inès", "Sacha", "Nina", "Mila",
                         "Jade", "Léo", "Noé", "Yanis", "Élise", "Léna", "Chloé", "Lucas", "Sofia", "Hugo", "Adam",
                         "Paul", "Tom", "Marie", "Mamie", "Emma", "Jules", "Camille", "Mathis"}),
            QStringList{});
}

// A sound problem of the fixture, then one fault at a time.
const char kProblèmeSain[] =
    "TEST1DEB\r\n 1 \r\nLéa a des billes et en gagne.\r\n"
    " 6 , 2 , 2 \r\n\"les billes\", 4 ,\"les gains\", 4 ,\"le total\", 5 ,\"la couleur\", 7 ,\"le ciel\", 9 ,\"le sac\", 8\r\n"
    " 1 \r\nLéa a@   billes et en gagne@  .\r\n"
    " 2 , 0 , 1 , 20 , 60 \r\n 2 , 0 , 1 , 5 , 25 \r\n"
    " 5 \r\n\"Calculer le total\", 1 ,\"Inutile\", 4 ,\"Donnée\", 5 ,\"Absurde\", 6 ,\"Trop long\", 8\r\n"
    " 1 \r\n 2 \r\n 1 , 0 \r\n"
    " 1 \r\n\"billes\", 20 , 1 , 2 , 1 , 2 \r\n"
    " 0 , 0 \r\n 0 \r\n\"TEST2\", 4 ,\"TEST1\", 8 ,\"TEST1\", 12 \r\n\"\"\r\n"
    " 2 \r\n 2 \r\n 1 \r\nAjoute.\r\n 6 \r\n 1 \r\nAjoute encore.\r\n";

// One replacement made in the sound problem, and the finding it must cause. An empty avant changes
// nothing, and an empty constat means that no finding is expected.
struct Faute {
  const char* nom;
  const char* avant;
  const char* après;
  const char* constat;   // a part of the finding
  // Lets the test framework print a case by its name rather than as raw bytes.
  friend void PrintTo(const Faute& f, std::ostream* os) { *os << f.nom; }
};

class FixtureFautive : public Validateur, public testing::WithParamInterface<Faute> {};

TEST_P(FixtureFautive, IsCaught) {
  QString texte = QString::fromUtf8(kProblèmeSain);
  // The guard matters for the sound case: QString::replace with an empty search text would insert
  // the replacement throughout. A search text that no longer matches kProblèmeSain leaves the
  // problem sound, and a case that expects a finding then fails.
  if (GetParam().avant[0])
    texte.replace(QString::fromUtf8(GetParam().avant), QString::fromUtf8(GetParam().après));
  write("TEST.srn", platform::toCp1252(texte));
  QStringList constats;
  try {
    // Loading can itself refuse the text, as with the file cut short. The exception's text joins
    // the findings, so both kinds of refusal are checked in the same way below.
    const Problème p = ChargeProblème(QStringLiteral("TEST.srn"), QStringLiteral("TEST1"));
    // TEST2 is given as the code of the next problem and matches the first follower named in the
    // fixture; the case that writes TEST3 there breaks that match. The draws are repeated because
    // some faults depend on the numbers drawn.
    constats = ValideProblème(p, QStringLiteral("TEST2"), LitTablesConversion(), 300);
  } catch (const ProblèmeIllisible& e) {
    constats << e.texte();
  }
  const QString attendu = QString::fromUtf8(GetParam().constat);
  // A sound case must yield no finding at all, while a faulty one may yield others beside the
  // expected text.
  if (attendu.isEmpty())
    EXPECT_TRUE(constats.isEmpty()) << constats.join(u'\n').toStdString();
  else
    EXPECT_TRUE(constats.join(u'\n').contains(attendu)) << constats.join(u'\n').toStdString();
}

// Two cases expect no finding, the sound problem and the valid help picture, which guard against a
// checker that refuses too much. Others sit close to a limit: a help zone starting at 644 and 320
// wide ends at 964 and is accepted, while one starting at 700 ends at 1020 and falls outside the
// picture. Operand 21 fails because the one calculation stores its result in slot 20.
INSTANTIATE_TEST_SUITE_P(
    Cas, FixtureFautive,
    testing::Values(
        Faute{"sound", "", "", ""},
        Faute{"too few data", " 6 , 2 , 2 \r\n\"les billes\", 4 ,\"les gains\", 4 ,\"le total\", 5 ,\"la couleur\", 7 ,\"le ciel\", 9 ,\"le sac\", 8",
              " 4 , 2 , 2 \r\n\"les billes\", 4 ,\"les gains\", 4 ,\"le total\", 5 ,\"le ciel\", 9", "5 à 9 données"},
        Faute{"needed count", " 6 , 2 , 2 ", " 6 , 1 , 2 ", "données nécessaires"},
        Faute{"a number without its @", "en gagne@  .", "en gagne.", "un @ par nombre"},
        Faute{"no room for the number", "Léa a@   billes", "Léa a@ billes", "ne tient pas"},
        Faute{"a rule that never ends", " 2 , 0 , 1 , 5 , 25 ", " 2 , 0 , 50 , 5 , 25 ", "ne peut pas être tiré"},
        Faute{"too many steps", " 5 \r\n\"Calculer le total\"",
              " 16 \r\n\"a\",4,\"b\",4,\"c\",4,\"d\",4,\"e\",4,\"f\",4,\"g\",4,\"h\",4,\"i\",4,\"j\",4,\"k\",4,\r\n\"Calculer le total\"",
              "plus de 15 étapes"},
        Faute{"an operand naming nothing", "\"billes\", 20 , 1 , 2 , 1 , 2 ", "\"billes\", 20 , 1 , 2 , 1 , 3 ",
              "opérande 3"},
        Faute{"a later result", "\"billes\", 20 , 1 , 2 , 1 , 2 ", "\"billes\", 20 , 1 , 2 , 1 , 21 ", "opérande 21"},
        Faute{"a slot out of range", "\"billes\", 20 , 1 , 2 , 1 , 2 ", "\"billes\", 41 , 1 , 2 , 1 , 2 ",
              "case de résultat"},
        Faute{"an unknown table", " 0 , 0 \r\n 0 \r\n", " 9 , 0 \r\n 0 \r\n", "tableau de conversion 9"},
        Faute{"a negative result", "\"billes\", 20 , 1 , 2 , 1 , 2 ", "\"billes\", 20 , 2 , 2 , 2 , 1 ",
              "un calcul donne"},
        Faute{"a value of too many decimals", "\"billes\", 20 , 1 , 2 , 1 , 2 ", "\"billes\", 20 , 19 , 1 , 1 ",
              "un calcul donne"},
        Faute{"the next problem", "\"TEST2\", 4 ,", "\"TEST3\", 4 ,", "problèmes suivants"},
        Faute{"the least moves", "\"TEST2\", 4 ,", "\"TEST2\", 5 ,", "nombres de coups"},
        Faute{"bands that overlap", "\"TEST1\", 8 ,\"TEST1\", 12", "\"TEST1\", 6 ,\"TEST1\", 12", "nombres de coups"},
        Faute{"a missing help", " 2 \r\n 2 \r\n 1 \r\nAjoute.\r\n 6 \r\n 1 \r\nAjoute encore.\r\n",
              " 1 \r\n 2 \r\n 1 \r\nAjoute.\r\n", "aide pour le problème"},
        Faute{"a help picture", "\"\"\r\n 2 \r\n 2 \r\n 1 \r\nAjoute.\r\n",
              "\"figures.bmp\"\r\n 3 \r\n 2 \r\n 1 \r\nAjoute.\r\n 4 \r\n 1 , 644 , 0 , 320 , 130 \r\n", ""},
        Faute{"a help region out of its picture", "\"\"\r\n 2 \r\n 2 \r\n 1 \r\nAjoute.\r\n",
              "\"figures.bmp\"\r\n 3 \r\n 2 \r\n 1 \r\nAjoute.\r\n 4 \r\n 1 , 700 , 0 , 320 , 130 \r\n",
              "sort de l'image"},
        Faute{"a help picture that is not there", "\"\"\r\n 2 \r\n 2 \r\n 1 \r\nAjoute.\r\n",
              "\"absente.bmp\"\r\n 3 \r\n 2 \r\n 1 \r\nAjoute.\r\n 4 \r\n 1 , 0 , 0 , 320 , 130 \r\n",
              "introuvable ou illisible"},
        Faute{"a file cut short", " 2 \r\n 2 \r\n 1 \r\nAjoute.\r\n 6 \r\n 1 \r\nAjoute encore.\r\n", " 2 \r\n 2 \r\n",
              "s'arrête avant la fin"}),
    testing_support::ParamName());

TEST_F(Validateur, AProblemInAnotherFileThanItsCodeNamesIsCaught) {
  // Adds a second opening line for ADDI2 to the test folder's copy of a file that its code doesn't
  // lead to. One draw is enough, since the finding depends on the files and not on the numbers.
  write("ENONCE1.srn", read("ENONCE1.srn") + "ADDI2DEB\r\n");
  EXPECT_TRUE(ValideSérie(réglages(), 0, 1).contains(QString::fromUtf8("ADDI2 : dans ENONCE1.srn au lieu du fichier de son code.")));
}

} // namespace
} // namespace sarvin::test
