// The course form: the load and its check, the stage bar, the gate, stages
// A, B and K.
#include "etapes.h"
#include "tables_fixture.h"
#include "paramname.h"

#include "platform/surface.h"

namespace tables::test {
namespace {

using ZozoduTest = TablesTest;

// Twenty "A" stand for a pupil who has done nothing. The load itself turns the first into "B" and
// saves it, before any click.
TEST_F(ZozoduTest, ANewPupilHasStageAOpenAndSaved) {
  Zozodu& z = cours(A(20));
  EXPECT_EQ(read("résultats/CM1/LEA.res"), section("B" + A(19)));
  EXPECT_TRUE(z.lblEtapes(0).Enabled());
  EXPECT_EQ(z.lblEtapes(0).BackColor(), platform::QBColor(11));
  for (int i = 1; i < kNbEtapes; ++i)
    EXPECT_FALSE(z.lblEtapes(i).Enabled()) << i;
  EXPECT_TRUE(z.fraPréface.Visible());
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(ZozoduTest, AStageLeftUnfinishedMustBeRedoneFirst) {
  // The fourth letter is "C", which holds the pupil at stage D. The gate refuses even stage A,
  // done long before, and the refused click leaves the file as it was.
  Zozodu& z = cours("DDDC" + A(16));
  EXPECT_EQ(titles(), QStringList{"DUZAZE : ETAPE A REFAIRE"});
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Tu dois refaire l'étape D avant d'aller plus loin.")});
  // The stage to redo is counted from 1, while the buttons are indexed from 0: stage D is 4 here
  // and button 3 below.
  EXPECT_EQ(z.EtapeARefaire(), 4);
  EXPECT_EQ(z.lblEtapes(3).BackColor(), platform::QBColor(12));
  z.lblEtapes_Click(0);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Désolé, mais tu dois faire l'étape D avant d'aller plus loin."));
  EXPECT_TRUE(z.fraDuBas.Visible());
  EXPECT_FALSE(z.fraPrésentation.Visible());
  EXPECT_EQ(read("résultats/CM1/LEA.res"), section("DDDC" + A(16)));
}

TEST_F(ZozoduTest, TheTeachersUnlockOpensEveryStage) {
  // Same progress as in the test before, with only the unlock flag added: the box at the load
  // disappears and stage A opens.
  Zozodu& z = cours("DDDC" + A(16), false, true);
  EXPECT_TRUE(boxes().shown().empty());
  z.lblEtapes_Click(0);
  EXPECT_TRUE(z.fraPrésentation.Visible());
}

TEST_F(ZozoduTest, AnImposedStageEnablesAToJButNotK) {
  Zozodu& z = cours(A(20), true);
  // The loop leaves out the last index, which is K; it is checked apart because an imposed stage
  // does not enable it, even though the progress is the same blank one for all.
  for (int i = 0; i < kNbEtapes - 1; ++i)
    EXPECT_TRUE(z.lblEtapes(i).Enabled()) << i;
  EXPECT_FALSE(z.lblEtapes(10).Enabled());
}

// One button case: étape counts from 0, lettre is the progress letter, légende the whole expected
// text with its outer blanks.
struct CasLégende {
  const char* nom;
  int étape;
  QChar lettre;
  const char* légende;
};
void PrintTo(const CasLégende& c, std::ostream* os) { *os << c.nom; }
class Légendes : public testing::TestWithParam<CasLégende> {};

TEST_P(Légendes, NameTheStageAndItsState) {
  // The state passes through the colour: the letter gives a button, and the legend is worked out
  // from the button's colour, not from the letter. Letters that share a colour therefore share a
  // wording, as "B" and "G" do in the cases below.
  const Bouton b = boutonEtape(GetParam().étape, GetParam().lettre, false);
  EXPECT_EQ(légendeEtape(GetParam().étape, b.couleur), QString::fromUtf8(GetParam().légende));
}

INSTANTIATE_TEST_SUITE_P(Buttons, Légendes,
                         testing::Values(CasLégende{"B to redo", 1, u'C', " Les exclus  : à refaire "},
                                         CasLégende{"A open", 0, u'B', " Présentation  : à faire ou à continuer "},
                                         CasLégende{"court games under way", 8, u'G',
                                                    " Jeux à la cour du roi : à faire ou à continuer "},
                                         CasLégende{"C done", 2, u'D', " La cour du roi 24  : bien "},
                                         CasLégende{"K has no legend", 10, u'D', " Fin "}),
                         testing_support::ParamName());

TEST_F(ZozoduTest, StageAShowsTheTwentyFiveNumbersAndEndsDone) {
  Zozodu& z = cours("DDDDB" + A(15));
  z.lblEtapes_Click(0);
  // Opening a finished stage again keeps its own "D" but puts the next one back to "B": DDDDB
  // becomes DBDDB. Stages C to E are untouched.
  EXPECT_EQ(read("résultats/CM1/LEA.res"), section("DBDDB" + A(15)));
  // Four clicks go through the pages up to the coloured numbers; the fifth, further down, closes
  // the stage.
  for (int k = 0; k < 4; ++k)
    z.imaSuitePréface_Click();
  EXPECT_EQ(z.lblN(24).BackColor(), platform::QBColor(10));
  EXPECT_EQ(z.lblN(81).BackColor(), platform::QBColor(10));
  EXPECT_NE(z.lblN(22).BackColor(), platform::QBColor(10));
  // One-digit numbers are padded with a blank to two characters.
  EXPECT_EQ(z.lblN(7).Caption(), " 7");
  z.imaSuitePréface_Click();
  // The end of the stage leaves the same letters as its opening, and stage B's button now has the
  // colour of an open stage.
  EXPECT_EQ(read("résultats/CM1/LEA.res"), section("DBDDB" + A(15)));
  EXPECT_TRUE(z.fraDuBas.Visible());
  EXPECT_EQ(z.lblEtapes(1).BackColor(), platform::QBColor(11));
}

// The right answers of stage B's ten operations, in list order.
constexpr int kRéponses[] = {7, 5, 4, 9, 8, 8, 3, 4, 10, 2};

// fautes is the number of wrong answers given before the right ones; après is the first three
// progress letters expected at the end.
struct CasExclus {
  const char* nom;
  int fautes;
  const char* verdict;
  const char* après;
};
void PrintTo(const CasExclus& c, std::ostream* os) { *os << c.nom; }
class Exclus : public TablesTest, public testing::WithParamInterface<CasExclus> {};

TEST_P(Exclus, TheVerdictComesOnTheTenthRightAnswer) {
  Zozodu& z = cours("DB" + A(18));
  z.lblEtapes_Click(1);
  // The letter becomes "C" as soon as the stage is opened, so a pupil who leaves midway finds it
  // to be redone.
  EXPECT_EQ(read("résultats/CM1/LEA.res"), section("DC" + A(18)));
  z.imaSuiteExclus_Click();
  z.imaSuiteExclus_Click();
  ASSERT_EQ(z.lstQExclus.ListCount(), 10);
  for (int q = 0; q < 10; ++q) {
    // All the errors are made on the first operation, before its right answer; for the other nine
    // the loop does not run.
    for (int f = 0; q == 0 && f < GetParam().fautes; ++f) {
      z.lstQExclus.setListIndex(0);
      z.lblCalculetteExclus_Click(0);   // " 2": wrong for 14 = 2 x
    }
    z.lstQExclus.setListIndex(q);
    // Key k carries the number k + 2, so the answer 7 is key 5.
    z.lblCalculetteExclus_Click(kRéponses[q] - 2);
  }
  EXPECT_EQ(z.lstQExclus.List(0), " 14 = 2 x 7");
  EXPECT_EQ(z.lblExclus.Caption(), QString::fromUtf8(GetParam().verdict));
  // The 23 bytes skipped are the section's two heading lines: 7 + 2 for the first with its line
  // end, 12 + 2 for the second. The three letters read are those of stages A, B and C.
  EXPECT_EQ(read("résultats/CM1/LEA.res").mid(kAutreSection.size() + 23, 3), GetParam().après);
}

// Without error the stage becomes "D" and the next one opens. With two or three errors it stays
// "C" and stage C stays closed; only the advice changes between these two.
INSTANTIATE_TEST_SUITE_P(
    StageB, Exclus,
    testing::Values(CasExclus{"no error", 0, "\n\n\nTout cela est parfait.", "DDB"},
                    CasExclus{"two errors", 2,
                              "\n\n\nJe te suggère de recommencer <Les exclus>\npour pouvoir passer à la suite.", "DCA"},
                    CasExclus{"three errors", 3,
                              "\n\n\nIl vaudrait mieux que tu revoies les tables les plus simples.\n\n"
                              "Je te suggère d'aller dans les <104 opérations toutes prêtes>.",
                              "DCA"}),
    testing_support::ParamName());

TEST_F(ZozoduTest, StageBAsksForAnOperationFirstAndRefusesOneAnswered) {
  Zozodu& z = cours("DB" + A(18));
  z.lblEtapes_Click(1);
  z.imaSuiteExclus_Click();
  z.imaSuiteExclus_Click();
  // A key pressed with nothing selected asks for an operation and answers none.
  z.lblCalculetteExclus_Click(5);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Sélectionne d'abord une opération."));
  z.lstQExclus.setListIndex(0);
  z.lblCalculetteExclus_Click(5);
  // The refusal comes at the selection itself, not at the key. The row is not kept as selected,
  // which is why the next key asks for an operation again.
  z.lstQExclus.setListIndex(0);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Réponse déjà fournie.\n\nChoisis une autre opération."));
  z.lblCalculetteExclus_Click(5);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Sélectionne d'abord une opération."));
  // The second try has not added another answer to the line.
  EXPECT_EQ(z.lstQExclus.List(0), " 14 = 2 x 7");
}

TEST_F(ZozoduTest, StageKSaysAllIsDone) {
  // Ten stages are done and K is open. A single box is expected in all, so the load is silent and
  // the click alone both congratulates and turns K's "B" into "D".
  Zozodu& z = cours(QString(10, u'D') + "B" + A(9));
  z.lblEtapes_Click(10);
  EXPECT_EQ(titles(), QStringList{"TOUT EST FAIT."});
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Tu as tout fait.\n\nMais tu peux refaire l'étape que tu veux.")});
  EXPECT_EQ(read("résultats/CM1/LEA.res"), section(QString(11, u'D') + A(9)));
  EXPECT_EQ(z.lblEtapes(10).BackColor(), platform::QBColor(10));
  EXPECT_TRUE(z.fraDuBas.Visible());
}

TEST_F(ZozoduTest, AFileThatCannotBeRewrittenKeepsTheProgressInMemory) {
  Zozodu& z = cours("DD" + A(18));
  // The file is removed after the load, so the failure falls on the save made by the click and not
  // on the start.
  QFile::remove(path("résultats/CM1/LEA.res"));
  z.lblEtapes_Click(0);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Tes résultats n'ont pas pu être enregistrés.")});
  // Progress moves on in memory despite the failed save: stage B is back to "B" and stage C is
  // open, where the pupil began with DD followed by "A".
  EXPECT_EQ(z.ChaîneProgrès(), "DBB" + A(17));
}

} // namespace
} // namespace tables::test
