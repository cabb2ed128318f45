// The teacher's deletions of pupils' work sheets and resume records.
#include "effacement.h"
#include "revision_fixture.h"

namespace revision::test {
namespace {

// Gives each test a pupil, LEA, whose sheet holds three results, one a line and the oldest first.
class EffacementTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    write("résultats/CM1/LEA.rrp", "un\r\ndeux\r\ntrois\r\n");
  }
};

// The ticks follow the lines of the sheet, oldest first; reste is what the file must hold
// afterwards and textes the boxes shown, in order.
struct Choix {
  const char* cas;
  QList<bool> sélection;
  QByteArray reste;
  QStringList textes;
};
void PrintTo(const Choix& c, std::ostream* os) { *os << c.cas; }

class AnciensResultatsTest : public EffacementTest, public ::testing::WithParamInterface<Choix> {};

TEST_P(AnciensResultatsTest, OnlyTheOldestInARowGo) {
  const Choix& c = GetParam();
  // A yes is made ready for every case, but a refused selection never asks: its single box is the
  // advice and the sheet stays whole.
  boxes().answer(platform::vbYes);
  SupprimeAnciensRésultats(classe() + "\\LEA.rrp", c.sélection);
  EXPECT_EQ(read("résultats/CM1/LEA.rrp"), c.reste);
  EXPECT_EQ(texts(), c.textes);
}

// Shown when the ticked results do not form an unbroken run from the oldest, which includes
// ticking none.
const QString kPasLesAnciens = QString::fromUtf8("Sélectionnez bien les plus anciens résultats.");

// A run must start at the first line: {true, true, false} removes two and leaves "trois", while
// {true, false, true} removes nothing, not even the first. The question has its own wording for
// one result and gives the number for more.
INSTANTIATE_TEST_SUITE_P(
    Selections, AnciensResultatsTest,
    ::testing::Values(
        Choix{"TheOldest", {true, false, false}, "deux\r\ntrois\r\n",
              {QString::fromUtf8("Souhaitez-vous bien supprimer le plus ancien résultat?"),
               QString::fromUtf8("Résultats supprimés")}},
        Choix{"TheTwoOldest", {true, true, false}, "trois\r\n",
              {QString::fromUtf8("Souhaitez-vous bien supprimer les  2 plus anciens résultats?"),
               QString::fromUtf8("Résultats supprimés")}},
        Choix{"All", {true, true, true}, "",
              {QString::fromUtf8("Souhaitez-vous bien supprimer les  3 plus anciens résultats?"),
               QString::fromUtf8("Résultats supprimés")}},
        Choix{"TheSecondAlone", {false, true, false}, "un\r\ndeux\r\ntrois\r\n", {kPasLesAnciens}},
        Choix{"TheFirstAndTheThird", {true, false, true}, "un\r\ndeux\r\ntrois\r\n", {kPasLesAnciens}},
        Choix{"None", {false, false, false}, "un\r\ndeux\r\ntrois\r\n", {kPasLesAnciens}}),
    [](const auto& info) { return std::string(info.param.cas); });

TEST_F(EffacementTest, NoKeepsTheSheets) {
  boxes().answer(platform::vbNo);
  // A no returns false and leaves the sheet as it was, although the selection itself is valid.
  EXPECT_FALSE(SupprimeAnciensRésultats(classe() + "\\LEA.rrp", {true, false, false}));
  EXPECT_EQ(read("résultats/CM1/LEA.rrp"), "un\r\ndeux\r\ntrois\r\n");
}

TEST_F(EffacementTest, AllPupilsLoseTheirWorkFilesOnly) {
  write("résultats/CM1/LEA.rex", "encours/Calcul/ 2 \r\n");
  write("résultats/CM1/TOM.rrp", "un\r\n");
  // Set to 1 so that the 0 checked at the end shows that the deletion also forgets the resume
  // record.
  état().RepriseExiste = 1;
  const QStringList élèves = ElèvesAvecRésultats();
  // LEA has two work files but counts as one pupil.
  EXPECT_EQ(élèves.size(), 2);
  boxes().answer(platform::vbNo);
  EXPECT_FALSE(EffaceTousLesRésultats(élèves));
  EXPECT_TRUE(exists("résultats/CM1/TOM.rrp"));
  boxes().answer(platform::vbYes);
  EXPECT_TRUE(EffaceTousLesRésultats(élèves));
  for (const char* f : {"LEA.rrp", "LEA.rex", "TOM.rrp"})
    EXPECT_FALSE(exists(QString("résultats/CM1/") + f)) << f;
  // The .res file is not one of the work files and must outlive the deletion of the .rrp and .rex
  // files.
  EXPECT_TRUE(exists("résultats/CM1/LEA.res"));
  EXPECT_EQ(état().RepriseExiste, 0);
  // The question is the first box and the confirmation the last, whatever was shown in between.
  EXPECT_EQ(texts()[0], QString::fromUtf8("Voulez-vous vraiment effacer les résultats de TOUS les élèves de < CM1 >?"
                                          "\n\nSi vous cliquez sur < O U I > ces résultats seront détruits de "
                                          "façon irrémédiable.\n\n"));
  EXPECT_EQ(texts().back(), QString::fromUtf8("Résultats détruits."));
}

TEST_F(EffacementTest, ChosenPupilsAreToldOnlyWhenTheirSheetsWent) {
  write("résultats/CM1/TOM.rrp", "un\r\n");
  boxes().answer(platform::vbYes);
  // ZOE is ticked but has no sheet, so the question counts 2 pupils and only LEA is reported as
  // destroyed. TOM has a sheet but is not ticked, so his stays.
  EXPECT_TRUE(EffaceRésultatsChoisis({"LEA", "ZOE", "TOM"}, {true, true, false}));
  EXPECT_EQ(texts(), (QStringList{QString::fromUtf8("Etes-vous sûr(e) de vouloir effacer les résultats  des  2 "
                                                    "élèves sélectionnés?"),
                                  QString::fromUtf8("LEA détruit")}));
  EXPECT_TRUE(exists("résultats/CM1/TOM.rrp"));
  boxes().clearShown();
  EXPECT_FALSE(EffaceRésultatsChoisis({"TOM"}, {false}));
  // With nobody ticked the call returns false after a warning. That box is not cleared, which is
  // why the next question is at index 1.
  EXPECT_EQ(titles(), QStringList{"PAS DE SELECTION"});
  boxes().answer(platform::vbYes);
  EXPECT_TRUE(EffaceRésultatsChoisis({"TOM"}, {true}));
  EXPECT_EQ(texts()[1], QString::fromUtf8("Etes-vous sûr(e) de vouloir effacer les résultats  de l'élève sélectionné ?"));
  // Both sheets written here are gone by now, so no pupil is left to list.
  EXPECT_TRUE(ElèvesAvecRésultats().isEmpty());
}

} // namespace
} // namespace revision::test
