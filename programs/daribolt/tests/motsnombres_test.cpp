// The numbers of exercise 4 in digits and in words: the shipped word file,
// the written forms of chosen draws, and many draws at every level read
// back by a small reader of French number words; the template.
#include "motsnombres.h"

#include "lecturenombres.h"

#include "paramname.h"
#include "spelling.h"

#include "platform/clock.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

// QString lives in the global namespace, where GoogleTest's argument-dependent lookup finds this
// overload; inside daribolt::test it would be missed and failures would not print the text this
// way.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace daribolt::test {
namespace {

// SUITE_DIR must be a macro holding a string literal, since it is joined to the file name by
// simple adjacency.
const QString kFichier = QStringLiteral(SUITE_DIR "/NbEnLett.teb");

// The shipped file is read once, at the first call. The static object lives to the end of the run,
// so the reference stays valid for each generator built on it.
const TablesMots& tables() {
  static const TablesMots t = *lisTablesMots(kFichier);
  return t;
}

TEST(NbEnLett, HoldsTheThirtyWordsTheWritersJoin) {
  const std::optional<TablesMots> t = lisTablesMots(kFichier);
  ASSERT_TRUE(t);
  const std::array<QString, 10> unités{"zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"};
  // The second table starts at ten, so its index is the digit that follows 1, 7 or 9 tens: 0 gives
  // dix, 1 gives onze.
  const std::array<QString, 10> onze{"dix",      "onze",  "douze",    "treize",   "quatorze",
                                     "quinze",   "seize", "dix-sept", "dix-huit", "dix-neuf"};
  // Here the index is the tens digit; 0 and 1 have no word of their own. Entry 7 ends with a space
  // and entry 9 with a hyphen because 70 to 79 and 90 to 99 go on with a word of the second table.
  // These endings are part of the data and must not be trimmed.
  const std::array<QString, 10> dizaines{"",         "",          "vingt",     "trente",       "quarante",
                                         "cinquante", "soixante", "soixante ", "quatre-vingt", "quatre-vingt-"};
  EXPECT_EQ(t->TabUnités, unités);
  EXPECT_EQ(t->TabOnzeDixNeuf, onze);
  EXPECT_EQ(t->TabDizaines, dizaines);
  // The skip comes after the comparisons, so the words are checked even on a machine without the
  // dictionary.
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "no French dictionary";
  QStringList mots;
  for (const auto* table : {&t->TabUnités, &t->TabOnzeDixNeuf, &t->TabDizaines})
    mots << QStringList(table->begin(), table->end());
  EXPECT_EQ(testing_support::misspeltFrenchWords(mots), QStringList{});
}

class FichierMotsTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dossier_.isValid()); }
  // Each call overwrites the same file. The QFile is closed, and its buffer written out, when f
  // goes out of scope, so the reader that gets the returned path sees the whole contents.
  QString écrit(const QByteArray& contenu) {
    const QString chemin = dossier_.filePath("NbEnLett.teb");
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    return chemin;
  }
  QTemporaryDir dossier_;
};

// The files are bytes in a one-byte encoding, where \xe9 is é. The refused ones are a missing
// file, an empty one, a single short line, and a complete one with a hole in place of deux.
TEST_F(FichierMotsTest, AMissingShortOrHoledFileGivesNoTables) {
  EXPECT_FALSE(lisTablesMots(dossier_.filePath("absent.teb")));
  EXPECT_FALSE(lisTablesMots(écrit("")));
  EXPECT_FALSE(lisTablesMots(écrit("z\xe9ro,un,deux\r\n")));
  EXPECT_FALSE(lisTablesMots(écrit("z\xe9ro,un,,trois,quatre,cinq,six,sept,huit,neuf\r\n"
                                   "dix,onze,douze,treize,quatorze,quinze,seize,dix-sept,dix-huit,dix-neuf\r\n"
                                   "\"\",,vingt,trente,quarante,cinquante,soixante,\"soixante \",quatre-vingt,q\r\n")));
  // The same three lines with deux in place are accepted. The empty first two entries of the tens
  // are therefore no hole, and the odd last word q passes, so the words themselves are not
  // checked.
  EXPECT_TRUE(lisTablesMots(écrit("z\xe9ro,un,deux,trois,quatre,cinq,six,sept,huit,neuf\r\n"
                                  "dix,onze,douze,treize,quatorze,quinze,seize,dix-sept,dix-huit,dix-neuf\r\n"
                                  "\"\",,vingt,trente,quarante,cinquante,soixante,\"soixante \",quatre-vingt,q\r\n")));
}

struct Écriture {
  const char* nom;
  int16_t niveau;
  // The draws in the exact order TirNbre asks for them; one too many or too few would shift the
  // ones that follow.
  std::vector<Tirage> tirages;
  const char* chiffres;
  const char* lettres;   // displayed
  // GoogleTest finds this friend through the type and prints the case's name instead of its raw
  // bytes.
  friend void PrintTo(const Écriture& c, std::ostream* os) { *os << c.nom; }
};

class ÉcritureTest : public testing::TestWithParam<Écriture> {
protected:
  // The sequence is set on the generator shared by the whole program, so it is taken away after
  // each case, failed ones included.
  void TearDown() override { platform::Random::reset(); }
};

TEST_P(ÉcritureTest, WritesTheNumberInDigitsAndWords) {
  const Écriture& e = GetParam();
  // The draws are put in place before TirNbre, which consumes them.
  rejoue(e.tirages);
  TirageÉcriture g(tables());
  g.Niveau = e.niveau;
  g.TirNbre();
  EXPECT_EQ(g.NbreEnChiffres, QString::fromUtf8(e.chiffres));
  EXPECT_EQ(formeAffichée(g.NbreEnLettres), QString::fromUtf8(e.lettres));
}

// The draws: the hundreds (1 of 3, of 4 at level 3, then the digit − 1 of
// 9), the tens (1 of 3 then the digit − 1 of 9), and the units (1 of 3 then
// the digit − 2 of 8, or the digit of 10 after 1, 7 and 9 tens).
constexpr Tirage kSans{0, 3}, kOui{1, 3};
// rejoue aims at the middle of a slice, so rounding cannot push a draw into its neighbour: for 8,
// {7, 9} gives 7.5 / 9, about 0.833, and nine times that, cut down, is 7, to which the program
// adds 1.
Tirage chiffre(int c) { return {c - 1, 9}; }
// For 5, {3, 8} gives 3.5 / 8 = 0.4375; eight times that is 3.5, cut down to 3, plus 2. The digit
// 1 cannot come this way, so 21 or 81 is not drawn.
Tirage unité(int u) { return {u - 2, 8}; }

// A group without tens draws no units. In 200 080 312 the millions take {1, 4}, chiffre(2), kSans;
// the thousands kSans, kOui, chiffre(8), kSans; the last group {1, 4}, chiffre(3), kOui,
// chiffre(1), {2, 10}. At level 5 the first draw picks the last decimal place: 0 the thousandths,
// 1 the hundredths, 2 the tenths.
const Écriture kÉcritures[] = {
    {"Eighty", 1, {kSans, kOui, chiffre(8), kSans}, "80", "quatre-vingts"},
    {"TwoHundredEighty", 1, {kOui, chiffre(2), kOui, chiffre(8), kSans}, "280", "deux-cent-quatre-vingts"},
    {"TwoHundred", 1, {kOui, chiffre(2), kSans}, "200", "deux-cents"},
    {"SeventyOne", 1, {kSans, kOui, chiffre(7), {1, 10}}, "71", "soixante et onze"},
    {"NinetyOne", 1, {kSans, kOui, chiffre(9), {1, 10}}, "91", "quatre-vingt-onze"},
    {"Seventy", 1, {kSans, kOui, chiffre(7), {0, 10}}, "70", "soixante-dix"},
    {"NinetySeven", 1, {kSans, kOui, chiffre(9), {7, 10}}, "97", "quatre-vingt-dix-sept"},
    {"Ten", 1, {kSans, kOui, chiffre(1), {0, 10}}, "10", "dix"},
    {"HundredFortyFive", 1, {kOui, chiffre(1), kOui, chiffre(4), kOui, unité(5)}, "145", "cent-quarante-cinq"},
    {"EightyThousand", 2, {kSans, kOui, chiffre(8), kSans, kSans, kSans}, "80 000", "quatre-vingt-mille"},
    {"TwoHundredThousand", 2, {kOui, chiffre(2), kSans, kSans, kSans}, "200 000", "deux-cent-mille"},
    {"TwentyFiveThousandThirty", 2, {kSans, kOui, chiffre(2), kOui, unité(5), kSans, kOui, chiffre(3), kSans},
     "25 030", "vingt-cinq-mille-trente"},
    {"TwoHundredMillion", 3, {{1, 4}, chiffre(2), kSans, kSans, kSans, kSans, kSans}, "200 000 000",
     "deux-cents millions"},
    {"TwoHundredMillionEightyThousand", 3,
     {{1, 4}, chiffre(2), kSans, kSans, kOui, chiffre(8), kSans, {1, 4}, chiffre(3), kOui, chiffre(1), {2, 10}},
     "200 080 312", "deux-cents millions quatre-vingt-mille-trois-cent-douze"},
    {"ThirtyMilliardFortyTwo", 4,
     {kSans, kOui, chiffre(3), kSans, kSans, kSans, kSans, kSans, kSans, kOui, chiffre(4), kOui, unité(2)},
     "30 000 000 042", "trente milliards quarante-deux"},
    {"FiveHundredths", 5, {{1, 3}, {1, 3}, kOui, unité(5)}, "0.05", "zéro unité et cinq centièmes"},
    {"TwelveThousandths", 5, {{0, 3}, {0, 3}, kSans, kOui, chiffre(1), {2, 10}}, "0.012",
     "zéro unité et douze millièmes"},
    {"TwoUnitsTwelve", 5, {{1, 3}, {2, 3}, kOui, unité(2), kOui, unité(3)}, "2.03",
     "deux unités et trois centièmes"},
    {"ThreeTenths", 5, {{2, 3}, {0, 2}, kOui, unité(3)}, "0.3", "zéro unité et trois dixièmes"},
    {"EightyTwoHundredths", 5, {{1, 3}, {0, 3}, kOui, chiffre(8), kOui, unité(2)}, "0.82",
     "zéro unité et quatre-vingt-deux centièmes"},
};
INSTANTIATE_TEST_SUITE_P(Nombres, ÉcritureTest, testing::ValuesIn(kÉcritures), testing_support::ParamName());

// ---- many draws, read back --------------------------------------------------

struct Niveau {
  const char* nom;
  int16_t niveau;
  // Both bounds are included. Level 5 leaves them at 0 because its decimals are checked without
  // them.
  long long min, max;
  friend void PrintTo(const Niveau& c, std::ostream* os) { *os << c.nom; }
};

class TiragesTest : public testing::TestWithParam<Niveau> {};

// The value of the digits, the decimals as a whole number of thousandths.
long long valeurChiffres(const QString& chiffres) { return QString(chiffres).remove(u' ').toLongLong(); }

// Each draw's words are turned back into a number by lit, which shares no code with the writers,
// and compared with the digits. The seed depends on the level, so a failure comes back at the next
// run.
TEST_P(TiragesTest, TheWordsOfEveryDrawGiveItsDigitsAndTheRulesHold) {
  const Niveau& n = GetParam();
  platform::Random::Randomize(n.niveau * 17.0);
  TirageÉcriture g(tables());
  g.Niveau = n.niveau;
  // One to three digits without a leading 0, then groups of exactly three after a space: 25 030
  // fits, 025 030 does not.
  const QRegularExpression groupes(QStringLiteral("^[1-9]\\d{0,2}( \\d{3})*$"));
  for (int i = 0; i < 3000; ++i) {
    g.TirNbre();
    const QString mots = formeAffichée(g.NbreEnLettres);
    SCOPED_TRACE(g.NbreEnChiffres.toStdString() + " " + mots.toStdString());
    if (n.niveau == 5) {
      // A whole part of one digit that is never 1, then one to three decimals of which the last is
      // not 0, so 0.05 fits and 0.50 does not.
      ASSERT_TRUE(QRegularExpression(QStringLiteral("^[02-9]\\.\\d{0,2}[1-9]$")).match(g.NbreEnChiffres).hasMatch());
      // The first " et " is the one between the units and the decimals. A later one may belong to
      // the decimals, as in soixante et onze, so the search must start from the left.
      const qsizetype et = mots.indexOf(QStringLiteral(" et "));
      ASSERT_GT(et, 0);
      EXPECT_EQ(lit(mots.left(et)), g.NbreEnChiffres.left(1).toLongLong());
      QString décimales = mots.mid(et + 4);
      // lit does not know the names of the decimal places and would answer -1, so the last word is
      // cut off first.
      décimales.remove(QRegularExpression(QStringLiteral(" (dixième|centième|millième)s?$")));
      // The decimals are read as a whole number: 012 after the point is 12, and the words say
      // douze.
      EXPECT_EQ(lit(décimales), g.NbreEnChiffres.mid(2).toLongLong());
      // The rules below are about whole numbers in groups of three and do not apply to decimals.
      continue;
    }
    ASSERT_TRUE(groupes.match(g.NbreEnChiffres).hasMatch());
    const long long v = valeurChiffres(g.NbreEnChiffres);
    EXPECT_EQ(lit(mots), v);
    EXPECT_GE(v, n.min);
    EXPECT_LE(v, n.max);
    // Each turn looks at the last group of three, then drops it: 200 080 312 gives 312, then 80,
    // then 200. A group without tens has no units either, so 01 to 09 cannot end one.
    for (long long reste = v; reste > 0; reste /= 1000)
      EXPECT_FALSE(reste % 100 >= 1 && reste % 100 <= 9) << "a group ending 01 to 09";
    // After 2 to 6 or 8 tens the units are drawn from 2 up, so there is no 21 or 81. 71 and 91 are
    // allowed, their last digit being drawn among ten.
    if (n.niveau == 1) {
      EXPECT_FALSE(v % 100 == 21 || v % 100 == 31 || v % 100 == 41 || v % 100 == 51 || v % 100 == 61 ||
                   v % 100 == 81);
    }
    if (n.niveau >= 3) {
      // The limit of 80 characters is on the stored words, not on their displayed form.
      EXPECT_LE(g.NbreEnLettres.size(), 80);
    }
  }
  platform::Random::reset();
}

INSTANTIATE_TEST_SUITE_P(Niveaux, TiragesTest,
                         testing::Values(Niveau{"Level1", 1, 10, 999}, Niveau{"Level2", 2, 10000, 999999},
                                         Niveau{"Level3", 3, 10000000, 999999999},
                                         Niveau{"Level4", 4, 10000000000LL, 999999999999LL},
                                         Niveau{"Level5", 5, 0, 0}),
                         testing_support::ParamName());

// The counts of answers are set by hand before each draw, in place of a pupil's play, to lead the
// generator from stage to stage.
TEST(ProgressionContrôlée, StagesFollowTheRateAndTwoDrawsInARowDiffer) {
  platform::Random::Randomize(3.0);
  TirageÉcriture g(tables());
  g.ProgressionContrôlée = 1;
  QString avant;
  // Sets the counts, draws, and checks that the words differ from those of the draw before. toInt
  // is enough here since these numbers stay below 100 and so have no space between groups.
  auto tire = [&g, &avant](int joués, int réussis) {
    g.NbCoupsJoués = int16_t(joués);
    g.NbCoupsRéussis = int16_t(réussis);
    g.TirNbre();
    EXPECT_NE(g.NbreEnLettres, avant);
    avant = g.NbreEnLettres;
    return g.NbreEnChiffres.toInt();
  };
  // Before seven answers have been given the first stage holds, with the numbers 10 to 19.
  for (int i = 0; i < 7; ++i) {
    const int v = tire(i, i);
    EXPECT_TRUE(v >= 10 && v <= 19) << v;
  }
  // Seven answers, five right: below 80 %, the stage stays.
  EXPECT_LE(tire(7, 5), 19);
  // 5 / 7 is 0.714, cut to 71.
  EXPECT_EQ(g.TauxRéussiteTexte, "71 %");
  EXPECT_EQ(g.Palier, 1);
  // Fourteen answers, twelve right: 85 %, numbers of 12 to 29.
  int v = tire(14, 12);
  // 12 / 14 is 0.857: above 80 %, so the stage goes up by one and palierFranchi tells it after
  // this same draw.
  EXPECT_EQ(g.Palier, 2);
  EXPECT_TRUE(g.palierFranchi);
  EXPECT_EQ(g.TauxRéussiteTexte, "85 %");
  // The first turn checks the draw that passed the stage. The others are made at 15 answers,
  // between two multiples of seven, and the stage stays at 2 although 13 out of 15 is also above
  // 80 %.
  for (int i = 0; i < 50; ++i, v = tire(15, 13))
    EXPECT_TRUE(v >= 12 && v <= 29) << v;
  // Eight more perfect counts, from 21 to 70, are more than the four stages left, so this also
  // checks that the stage stops at 6.
  for (int joués = 21; joués <= 70; joués += 7)
    tire(joués, joués);
  EXPECT_EQ(g.Palier, 6);
  for (int i = 0; i < 200; ++i) {
    v = tire(71, 71);
    EXPECT_TRUE(v >= 30 && v <= 99) << v;
  }
  EXPECT_EQ(g.TauxRéussiteTexte, "100 %");
  platform::Random::reset();
}

// The rate is cut, not rounded: 6 / 7 is 0.857 and gives 85. Below ten it is filled with a 0 to
// two digits, and a full rate takes three.
TEST(TexteTaux, TruncatesTheRateToTwoDigits) {
  EXPECT_EQ(texteTaux(6.0f / 7), "85 %");
  EXPECT_EQ(texteTaux(0), "00 %");
  EXPECT_EQ(texteTaux(0.5f), "50 %");
  EXPECT_EQ(texteTaux(1), "100 %");
}

struct CasGabarit {
  const char* nom;
  int16_t niveau;
  const char* chiffres;
  const char* gabarit;
  const char* aide;
  const char* aide2;
  friend void PrintTo(const CasGabarit& c, std::ostream* os) { *os << c.nom; }
};

class GabaritTest : public testing::TestWithParam<CasGabarit> {};

// The template puts a dash for each digit and keeps the spaces between groups. In 25 000 the caret
// of the help line falls under that space, with MILLE below it; the second help text holds the
// group names alone.
TEST_P(GabaritTest, OneDashADigitAndTheGroupNames) {
  const CasGabarit& c = GetParam();
  const Gabarit g = gabaritecriture(c.niveau, QString::fromUtf8(c.chiffres));
  EXPECT_EQ(g.txtGabarit, QString::fromUtf8(c.gabarit));
  EXPECT_EQ(g.txtAide, QString::fromUtf8(c.aide));
  EXPECT_EQ(g.txtAide2, QString::fromUtf8(c.aide2));
}

// 2.012 becomes "-,---": the point of the digits is shown as a comma, and the caret falls under
// the last decimal. 42 is too short for level 2, so the three texts are empty rather than wrong.
INSTANTIATE_TEST_SUITE_P(
    Nombres, GabaritTest,
    testing::Values(CasGabarit{"TwoDigits", 1, "45", "--", "", ""},
                    CasGabarit{"TwentyFiveThousand", 2, "25 000", "-- ---", "  ^\r\nMILLE", "MILLE"},
                    CasGabarit{"Millions", 3, "102 000 150", "--- --- ---", "   ^   ^", "  MILLIONS    MILLE"},
                    CasGabarit{"Milliards", 4, "30 000 000 042", "-- --- --- ---", "  ^   ^   ^",
                               "MILLIARDS  MILLIONS   MILLE"},
                    CasGabarit{"Thousandths", 5, "2.012", "-,---", "    ^", "  millièmes"},
                    CasGabarit{"OtherLength", 2, "42", "", "", ""}),
    testing_support::ParamName());

} // namespace
} // namespace daribolt::test
