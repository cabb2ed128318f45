/*
 * Checks the two text files that a contest keeps in a class folder: ChoixProf.ccs, one line of
 * settings, and Résultats.ccs, one line of points per pupil. The fixture's folder stands for the
 * class; a test writes or reads raw bytes there and compares them with what the common functions
 * give or leave. Two parameterised suites hand single lines straight to the parsers, with no file
 * in between. The ranking and point tests go through the points file, because its line order
 * decides ties and lines of other pupils must come through unchanged.
 */
#include "common/concours.h"

#include "platform/files.h"
#include "testfolder.h"
#include "paramname.h"

#include <gtest/gtest.h>

using common::ParamConcours;
using common::ScoreConcours;

namespace {

class Concours : public testing::Test {
protected:
  // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on without
  // its folder.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString classe() const { return dir_.root(); }
  testing_support::TestFolder dir_;
};

// Sets the name and the programs and leaves the options at their defaults, which the first
// expected line below shows as 1, 0, 1, 0.
ParamConcours calculMental() {
  ParamConcours p;
  p.nom = QStringLiteral("de calcul mental");
  p.logiciels = {QStringLiteral("Ivrosa"), QStringLiteral("Kerta")};
  return p;
}

TEST_F(Concours, SettingsFileHoldsOneLineWithBlanksBeforeTheNumbers) {
  common::ÉcritParamConcours(classe(), calculMental());
  EXPECT_EQ(dir_.read("ChoixProf.ccs"), "1/de calcul mental/ 2/Ivrosa/Kerta/ 1/ 0/ 1/ 0/\r\n");

  ParamConcours p = calculMental();
  // An empty name still keeps its field: the line begins with "1//", so the count stays the third
  // field. The é must come out as the one byte E9, not as the two bytes of UTF-8.
  p.nom.clear();
  p.logiciels = {QString::fromUtf8("présent")};
  p.options = {false, true, false, true};
  common::ÉcritParamConcours(classe(), p);
  EXPECT_EQ(dir_.read("ChoixProf.ccs"), "1// 1/pr\xe9sent/ 0/ 1/ 0/ 1/\r\n");
  EXPECT_EQ(common::LitParamConcours(classe()), p);
}

// One settings line and what the parser must make of it. The texts are UTF-8 and are converted in
// the test.
struct LigneLue {
  const char* ligne;
  const char* nom;
  QStringList logiciels;
  // An empty {} here means the default options, true, false, true, false, which is what a line
  // that never reaches its options must give.
  common::OptionsConcours options;
  // False when the line ends before its last field or when its count is refused.
  bool complet;
};
// gtest finds this by argument-dependent lookup and prints the line itself instead of the bytes of
// the struct.
void PrintTo(const LigneLue& c, std::ostream* os) { *os << c.ligne; }

class ParamLines : public testing::TestWithParam<LigneLue> {};

TEST_P(ParamLines, AreReadFieldByField) {
  const LigneLue& c = GetParam();
  const ParamConcours p = common::AnalyseParamConcours(QString::fromUtf8(c.ligne));
  EXPECT_EQ(p.nom, QString::fromUtf8(c.nom));
  EXPECT_EQ(p.logiciels, c.logiciels);
  EXPECT_EQ(p.options, c.options);
  EXPECT_EQ(p.complet, c.complet);
}

// In the short line the count says 2 but one word follows: Ivrosa is kept, the options stay at
// their defaults and complet is false. After a refused count nothing more is read: the four 1s
// behind -3 do not reach the options.
INSTANTIATE_TEST_SUITE_P(
    Concours, ParamLines,
    testing::Values(
        LigneLue{"1/de lecture/ 1/Gresk/ 0/ 1/ 0/ 1/", "de lecture", {"Gresk"}, {false, true, false, true}, true},
        // Text after the last "/" is not a field.
        LigneLue{"1/d'/ 1/Kerta/ 1/ 0/ 1/ 0/reste", "d'", {"Kerta"}, {}, true},
        // A line cut short keeps what it holds.
        LigneLue{"1/de/ 2/Ivrosa/", "de", {"Ivrosa"}, {}, false},
        LigneLue{"", "", {}, {}, false},
        // A count that cannot be right names no program.
        LigneLue{"1/x/ 99/a/b/", "x", {}, {}, false},
        LigneLue{"1/x/-3/ 1/ 1/ 1/ 1/", "x", {}, {}, false}),
    testing_support::ParamName());

// A missing file is an error of its own kind, NotFound, whereas a damaged line is no error and
// comes back with complet false.
TEST_F(Concours, MissingSettingsFileMeansNoContest) {
  EXPECT_EQ(testing_support::fileErrorKindOf([&] { common::LitParamConcours(classe()); }),
            platform::FileErrorKind::NotFound);
}

struct LignePoints {
  const char* ligne;
  // Empty when the line must be passed over, which differs from a score of 0.
  std::optional<ScoreConcours> score;
};
void PrintTo(const LignePoints& c, std::ostream* os) { *os << c.ligne; }

class PointsLines : public testing::TestWithParam<LignePoints> {};

TEST_P(PointsLines, AreReadOrPassedOver) {
  EXPECT_EQ(common::AnalyseScoreConcours(QString::fromUtf8(GetParam().ligne)), GetParam().score);
}

// 99999 is held at 32767, the largest signed 16-bit number. Points that are missing or not a
// number make the whole line no score rather than 0, and so does a name that is empty or "..".
INSTANTIATE_TEST_SUITE_P(
    Concours, PointsLines,
    testing::Values(LignePoints{"LEA/12/", ScoreConcours{"LEA", 12}},
                    LignePoints{"LEA/0/", ScoreConcours{"LEA", 0}},
                    LignePoints{"LEA/12", ScoreConcours{"LEA", 12}},      // closing "/" lost
                    LignePoints{"LEA/99999/", ScoreConcours{"LEA", 32767}},
                    LignePoints{"LEA", std::nullopt},
                    LignePoints{"/12/", std::nullopt},
                    LignePoints{"LEA/abc/", std::nullopt},
                    LignePoints{"LEA//", std::nullopt},
                    LignePoints{"../12/", std::nullopt}),
    testing_support::ParamName());

// The word without a slash and the blank line drop out, leaving six pupils. LEA stands before ANA
// and ZOE before TOM because their lines come first in the file, so the sort has to be stable.
// Pupils with 0 points are ranked too.
TEST_F(Concours, RankingKeepsFileOrderForEqualPointsAndSkipsDamagedLines) {
  dir_.write("Résultats.ccs", "ZOE/5/\r\nLEA/12/\r\ngarbage\r\nTOM/5/\r\nMAX/0/\r\n\r\nANA/12/\r\nIDA/0/\r\n");
  const auto rang = common::Classement(common::LitScoresConcours(classe()));
  QStringList entrées;
  // The place comes from the index, so pupils with equal points get successive places, 1 and 2 for
  // the two scores of 12.
  for (std::size_t i = 0; i < rang.size(); ++i)
    entrées << common::EntréeClassement(int(i) + 1, rang[i]);
  EXPECT_EQ(entrées, QStringList({"1 - LEA  :  12", "2 - ANA  :  12", "3 - ZOE  :  5", "4 - TOM  :  5",
                                  "5 - MAX  :  0", "6 - IDA  :  0"}));
}

TEST_F(Concours, PointsGoToTheExactNameAndOtherLinesStay) {
  dir_.write("Résultats.ccs", "JOANN/7/\r\nANNE/3/\r\n");
  // ANN is found neither inside JOANN nor at the start of ANNE, so she gets a new last line with 4
  // points.
  EXPECT_EQ(common::AjoutePointsConcours(classe(), "ANN", 4), 4);
  EXPECT_EQ(common::AjoutePointsConcours(classe(), "ANNE", 2), 5);
  EXPECT_EQ(dir_.read("Résultats.ccs"), "JOANN/7/\r\nANNE/5/\r\nANN/4/\r\n");
  // 7 + 40000 is above the limit, so the total is held at 32767, the same limit the parser
  // applies.
  EXPECT_EQ(common::AjoutePointsConcours(classe(), "JOANN", 40000), 32767);
  EXPECT_THROW(common::AjoutePointsConcours(classe(), "../X", 1), std::invalid_argument);
}

// Unlike the settings, the points file may be absent: the first points create it. The É is written
// as the single byte C9.
TEST_F(Concours, MissingPointsFileIsCreatedWithThePupilsLine) {
  EXPECT_EQ(common::AjoutePointsConcours(classe(), QString::fromUtf8("CHLOÉ"), 3), 3);
  EXPECT_EQ(dir_.read("Résultats.ccs"), "CHLO\xc9/3/\r\n");
}

// The launcher writes each program's word as the contest list gives it; a
// program finds itself by its own word under the one rule of comparison.
TEST_F(Concours, EachProgramFindsItsWordAsTheLauncherWroteIt) {
  ParamConcours écrit;
  // The words come from the program's own table, so a change to its entries or their order changes
  // the line expected below.
  for (const common::LogicielConcours& l : common::kLogicielsConcours)
    écrit.logiciels << QString::fromUtf8(l.mot);
  common::ÉcritParamConcours(classe(), écrit);
  EXPECT_EQ(dir_.read("ChoixProf.ccs"), "1// 12/deduvud/Fimbrel/Ivrosa/Bivola/dezude/Ternab/Gresk/Falbeto/"
                                        "Rastelin/Kerta/pr\xe9sent/Yolgar/ 1/ 0/ 1/ 0/\r\n");
  const ParamConcours lu = common::LitParamConcours(classe());
  for (const char* mot : {"kerta", "Kerta", "KERTA", "deduvud", "fimbrel", "présent", "Présent", "yolgar"})
    EXPECT_TRUE(lu.participe(QString::fromUtf8(mot))) << mot;
  // Accents count, a part of a word is no match, and an empty word finds nothing.
  for (const char* mot : {"present", "kert", "pradune", ""})
    EXPECT_FALSE(lu.participe(QString::fromUtf8(mot))) << mot;
}

} // namespace
