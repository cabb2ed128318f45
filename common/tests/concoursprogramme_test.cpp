// A contest program's side: the entry at its start, the standing, the end
// step of an exercise with its points and messages.
#include "common/concours.h"

#include "testfolder.h"

#include <gtest/gtest.h>

namespace {

using common::CoupsConcours;
using common::IssueConcours;
using common::ÉtatConcours;

// Each test calls contest() before a program's entry, except the one that checks the entry without
// settings.
class ConcoursProgramme : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString classe() const { return dir_.root(); }
  // A contest of Ivrosa and Kerta as the launcher writes it; options in
  // the order score, name, warn, redo.
  void contest(const QByteArray& options = " 1/ 1/ 1/ 0/") {
    // The options text follows "Kerta/" directly, so it has to bring its own leading blank.
    dir_.write("ChoixProf.ccs", "1/de lecture/ 2/Ivrosa/Kerta/" + options + "\r\n");
  }
  testing_support::TestFolder dir_;
};

// The pupil is looked up by the whole name: MARIE is the second line, index 1, and not ANNE-MARIE
// at index 0, whose name ends the same way.
TEST_F(ConcoursProgramme, EntryFindsTheProgramsWordAndThePupilsOwnLine) {
  contest();
  dir_.write("Résultats.ccs", "ANNE-MARIE/12/\r\nMARIE/7/\r\nLUC/30/\r\n");
  ÉtatConcours é;
  // The launcher writes the word with its capital.
  ASSERT_TRUE(common::EntréeConcours(é, classe(), "MARIE", "kerta"));
  EXPECT_EQ(é.RangElèveConcours, 1);
  EXPECT_EQ(é.PointsElève, 7);
  // The entry finds the contest and the pupil but leaves this flag unset.
  EXPECT_FALSE(é.ParticipeConcours);
  // A word the contest does not list gives false, although the settings and the pupil's line are
  // there.
  EXPECT_FALSE(common::EntréeConcours(é, classe(), "MARIE", "dezude"));
}

TEST_F(ConcoursProgramme, MissingPointsFileIsCreatedEmptyAndThePupilGetsALineInMemory) {
  contest();
  ÉtatConcours é;
  ASSERT_TRUE(common::EntréeConcours(é, classe(), "ANN", "Kerta"));
  // The pupil's line exists in memory alone at this point; the file stays empty until points are
  // written.
  EXPECT_EQ(dir_.read("Résultats.ccs"), "");
  ASSERT_EQ(é.LignesConcours.size(), 1u);
  EXPECT_EQ(é.LignesConcours[0].nom, "ANN");
  EXPECT_EQ(common::AffInfoConcours(é, "ANN"),
            QString::fromUtf8("Pour le moment, il n'y a que toi à avoir commencé ce concours."));
}

// The entry turns the missing settings file into a plain false, where LitParamConcours throws, and
// it returns before it would create a points file.
TEST_F(ConcoursProgramme, NoSettingsFileMeansNoContest) {
  ÉtatConcours é;
  EXPECT_FALSE(common::EntréeConcours(é, classe(), "ANN", "Kerta"));
  EXPECT_FALSE(dir_.exists("Résultats.ccs"));
}

struct Standing {
  // Also becomes the gtest name of the case, so it may hold letters, digits and underscores but no
  // blank.
  const char* nom;
  const char* options;
  const char* points;
  const char* texte;
};

// WithParamInterface adds the parameter without a second testing::Test base, so the cases can use
// contest() and dir_ of the fixture.
class Standings : public ConcoursProgramme, public testing::WithParamInterface<Standing> {};

TEST_P(Standings, NameTheBestScoreAndItsHolder) {
  contest(GetParam().options);
  dir_.write("Résultats.ccs", GetParam().points);
  ÉtatConcours é;
  ASSERT_TRUE(common::EntréeConcours(é, classe(), "LEA", "Kerta"));
  EXPECT_EQ(common::AffInfoConcours(é, "LEA"), QString::fromUtf8(GetParam().texte));
}

// When LEA leads with 12 against 3, her own score is not repeated below. When the second option is
// 0, the holder's line stays empty, hence three line ends in a row. LEA has no line in the last
// two cases and counts as 0; with all scores at 0 the first line of the file is named as the
// holder.
INSTANTIATE_TEST_SUITE_P(
    ConcoursProgramme, Standings,
    testing::Values(
        Standing{"LeaderNamed", " 1/ 1/ 1/ 0/", "LUC/30/\r\nLEA/12/\r\n",
                 "Actuellement, le meilleur score est 30.\nIl est détenu par LUC.\n\nTon score est de 12."},
        Standing{"PupilLeads", " 1/ 1/ 1/ 0/", "LUC/3/\r\nLEA/12/\r\n",
                 "Actuellement, le meilleur score est 12.\nIl est détenu par toi."},
        Standing{"LeaderNotNamed", " 1/ 0/ 1/ 0/", "LUC/30/\r\n",
                 "Actuellement, le meilleur score est 30.\n\n\nTon score est de 0."},
        Standing{"BestZeroNamesTheFirstLine", " 1/ 1/ 1/ 0/", "LUC/0/\r\nZOE/0/\r\n",
                 "Actuellement, le meilleur score est 0.\nIl est détenu par LUC.\n\nTon score est de 0."}),
    [](const testing::TestParamInfo<Standing>& i) { return std::string(i.param.nom); });

struct Bilan {
  const char* nom;
  IssueConcours issue;
  // In order: right answers, answers in all, helps, level. Without helps the points are right x 20
  // / all x level, so {7, 7, 0, 3} gives 60 and {1, 20, 0, 1} gives 1. With more helps than right
  // answers the result is 0, not a negative number.
  CoupsConcours coups;
  int avant;       // the pupil's points before
  // The points of LUC, the other pupil, against whom the new total is compared.
  int record;
  const char* message;
  const char* fichier;
};

class Bilans : public ConcoursProgramme, public testing::WithParamInterface<Bilan> {};

TEST_P(Bilans, GiveTheirPointsAndMessage) {
  const Bilan& b = GetParam();
  contest();
  dir_.write("Résultats.ccs", "LUC/" + QByteArray::number(b.record) + "/\r\nLEA/" + QByteArray::number(b.avant) + "/\r\n");
  ÉtatConcours é;
  ASSERT_TRUE(common::EntréeConcours(é, classe(), "LEA", "Kerta"));
  // The standing comes between the entry and the end step. The test with two machines leaves this
  // call out and still gets its points written.
  common::AffInfoConcours(é, "LEA");
  EXPECT_EQ(common::BilanConcours(é, b.issue, b.coups, classe(), "LEA"), QString::fromUtf8(b.message));
  EXPECT_EQ(dir_.read("Résultats.ccs"), b.fichier);
}

// The record is judged on the new total: 10 + 60 = 70 stays below 100, 10 + 20 = 30 beats 20, and
// 0 against 0 is a tie. The sentence on multiplied points appears at level 3 and not at level 1. A
// total of 0 or 1 takes the singular and no full stop. A stopped or too short exercise leaves the
// file as it was.
INSTANTIATE_TEST_SUITE_P(
    ConcoursProgramme, Bilans,
    testing::Values(
        Bilan{"FaultlessAtLevel3", IssueConcours::Points, {7, 7, 0, 3}, 10, 100,
              "Pour le concours, tu as gagné  60 points\n sur les 20 possibles.Comme tu as travaillé au niveau  3"
              " les points gagnés ont été multipliés par  3.\nMaintenant, tu as donc  70 points.\n"
              "Tu n'as pas battu le record.",
              "LUC/100/\r\nLEA/70/\r\n"},
        Bilan{"MoreHelpsThanRightAnswers", IssueConcours::Points, {2, 5, 6, 1}, 0, 0,
              "Pour le concours, tu as gagné  0 point\n sur les 20 possibles.\nMaintenant, tu as donc  0 point\n"
              "Tu as égalé le record. Bravo!",
              "LUC/0/\r\nLEA/0/\r\n"},
        Bilan{"ATotalOfOneHasNoFullStop", IssueConcours::Points, {1, 20, 0, 1}, 0, 5,
              "Pour le concours, tu as gagné  1 point\n sur les 20 possibles.\nMaintenant, tu as donc  1 point\n"
              "Tu n'as pas battu le record.",
              "LUC/5/\r\nLEA/1/\r\n"},
        Bilan{"RecordBeaten", IssueConcours::Points, {4, 4, 0, 1}, 10, 20,
              "Pour le concours, tu as gagné  20 points\n sur les 20 possibles.\nMaintenant, tu as donc  30 points.\n"
              "Tu as battu le record. Bravo!",
              "LUC/20/\r\nLEA/30/\r\n"},
        Bilan{"Stopped", IssueConcours::Abandon, {4, 4, 0, 1}, 10, 20,
              "Tu as abandonné.\n\nTu n'as gagné aucun point pour le concours.", "LUC/20/\r\nLEA/10/\r\n"},
        Bilan{"TooShort", IssueConcours::TropCourt, {4, 4, 0, 1}, 10, 20,
              "Tu n'as pas assez fait d'exercices.\n\nTu ne marques aucun point au concours.",
              "LUC/20/\r\nLEA/10/\r\n"}),
    [](const testing::TestParamInfo<Bilan>& i) { return std::string(i.param.nom); });

TEST_F(ConcoursProgramme, TwoMachinesAddingToOneClassLoseNoPoints) {
  contest();
  dir_.write("Résultats.ccs", "LUC/5/\r\n");
  ÉtatConcours léa, luc;
  ASSERT_TRUE(common::EntréeConcours(léa, classe(), "LEA", "Kerta"));
  ASSERT_TRUE(common::EntréeConcours(luc, classe(), "LUC", "Kerta"));
  // Both started before either finished: each adds to the file as it is now.
  common::BilanConcours(luc, IssueConcours::Points, {4, 4, 0, 1}, classe(), "LUC");
  // LEA has no line in the file yet: 2 of 4 gives 10, and her line is added at the end.
  common::BilanConcours(léa, IssueConcours::Points, {2, 4, 0, 1}, classe(), "LEA");
  // 1 of 4 at level 2 gives 5 x 2 = 10, on top of the 5 + 20 = 25 already in the file, so LUC ends
  // at 35.
  common::BilanConcours(luc, IssueConcours::Points, {1, 4, 0, 2}, classe(), "LUC");
  EXPECT_EQ(dir_.read("Résultats.ccs"), "LUC/35/\r\nLEA/10/\r\n");
  // The total in memory follows the file after each end step.
  EXPECT_EQ(luc.PointsElève, 35);
}

TEST_F(ConcoursProgramme, ADamagedLineOrAHugeTotalSpoilsNoOtherLine) {
  contest();
  dir_.write("Résultats.ccs", "ZOE/12\r\nLEA/32760/\r\n");
  ÉtatConcours é;
  ASSERT_TRUE(common::EntréeConcours(é, classe(), "LEA", "Kerta"));
  // 20 x 9 = 180 added to 32760 passes the limit and is held at 32767. The line of ZOE, without
  // its closing slash, is written back as it was.
  common::BilanConcours(é, IssueConcours::Points, {4, 4, 0, 9}, classe(), "LEA");
  EXPECT_EQ(dir_.read("Résultats.ccs"), "ZOE/12\r\nLEA/32767/\r\n");
}

} // namespace
