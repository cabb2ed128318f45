// The dominoes riddles: the row enlarged from images3.pdn, the palettes of
// candidate halves, the two halves clicked in order.
#include "keysandpictures_fixture.h"

#include "keysandpictures/dominos.h"

#include "common/scaling.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;
using platform::QBColor;

namespace {

// Plays the domino riddles through their form: opens a riddle by its number, clicks candidate
// cells, then reads back the halves placed, the verdict, the tries left and the pixels painted.
// SetUp puts the images3 sheet in the test folder before a test opens its form, and the same drawn
// sheet serves as the reference for the colours. A riddle wants two cells in a given order, so
// most tests are short sequences of clicks where each result depends on the ones before. The later
// tests check the layout, from the columns of the palette to the enlargement, and the stop box.
class DominosTest : public ClavierTest {
protected:
  void SetUp() override {
    ClavierTest::SetUp();
    posePlanche(QStringLiteral("images3"));
  }
  // Riddles are numbered from 1 and the table from 0: riddle 13 is entry 12. The index is not
  // checked, so n must be at least 1.
  const ÉpreuveDominos& épreuve(int n) const { return épreuvesDominos()[n - 1]; }
  // The colour of a point of a palette cell, in pixels of the cell.
  QColor pointDeCase(int n, int cellule, QPoint p) const {
    const CaseImage c = casePalette(n, cellule);
    return feuilleDessinée(QStringLiteral("images3")).pixelColor(c.x1 + p.x(), c.y1 + p.y());
  }
  // The same point in an answer cell, enlarged.
  static QColor pointDeRéponse(platform::PictureBox& réponse, int agrandi, QPoint p) {
    // Point takes twips, 15 to a pixel. The half pixel aims at the middle of the enlarged block,
    // away from its edges: at factor 2, x = 9 gives 30 * 9.5 = 285 twips, the middle of pixels 18
    // and 19.
    return réponse.Point(agrandi * 15 * (p.x() + 0.5), agrandi * 15 * (p.y() + 0.5));
  }
};

TEST_F(DominosTest, TheSameCellTwiceBuildsTheFourthDominoAndThenClicksAreIgnored) {
  Dominos& forme = ouvre<Dominos>(13);
  clique(forme.picChoix(3));
  // One right half only moves the count on; SUITE waits for the second, even when both are the
  // same cell.
  EXPECT_EQ(forme.NbMoitiés, 1);
  EXPECT_FALSE(forme.picSuite.Visible());
  clique(forme.picChoix(3));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(épreuve(13).fiche.TexteTrouvé));
  EXPECT_EQ(forme.fraAppréci.BackColor(), QBColor(10));
  EXPECT_TRUE(forme.picSuite.Visible());
  EXPECT_FALSE(forme.picHelp.Visible());
  // The quarter square, south-west, in both answer cells.
  for (int moitié : {0, 1}) {
    EXPECT_EQ(pointDeRéponse(forme.picRép(moitié), 2, {9, 18}), pointDeCase(13, 3, {9, 18}));
    // The fixed black keeps the comparison above from passing on two blank cells.
    EXPECT_EQ(pointDeRéponse(forme.picRép(moitié), 2, {9, 18}), QColor(Qt::black));
  }
  // Cell 5 would be a wrong answer during play, so the ten tries left show that the click was not
  // judged.
  clique(forme.picChoix(5));
  EXPECT_EQ(module().EssaisRestants, 10);
  EXPECT_EQ(forme.lblAppréci.Caption(), message(épreuve(13).fiche.TexteTrouvé));
  clique(forme.picSuite);
  vérifieFin(1);
}

TEST_F(DominosTest, TheRightHalfFirstIsWrongAndDrawsNothing) {
  Dominos& forme = ouvre<Dominos>(1);
  // Taken before any click, as the colour the cell must still have after a refused half.
  const QColor blanc = forme.picRép(0).Point(600, 600);
  clique(forme.picChoix(4));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kPasLaRéponse));
  EXPECT_EQ(module().EssaisRestants, 9);
  EXPECT_EQ(forme.NbMoitiés, 0);
  EXPECT_EQ(forme.picRép(0).Point(600, 600), blanc);
  clique(forme.picChoix(3));
  EXPECT_FALSE(forme.fraAppréci.Visible());
  clique(forme.picChoix(3));
  EXPECT_TRUE(forme.fraAppréci.Visible());
  // The misses are counted across both halves: this is the first miss on the second half, yet it
  // gets the first hint, since cell 4 was already refused earlier.
  EXPECT_EQ(forme.lblAppréci.Caption(), message(épreuve(1).fiche.Piste1));
  EXPECT_EQ(forme.NbMoitiés, 1);
  clique(forme.picChoix(4));
  EXPECT_EQ(forme.NbMoitiés, 2);
}

TEST_F(DominosTest, FoundAfterTheTriesRanOutTheTextKeepsTheRedFrame) {
  // Opened with no tries left, so the very first miss brings up the help.
  Dominos& forme = ouvre<Dominos>(24, 0);
  clique(forme.picChoix(0));
  EXPECT_TRUE(forme.picHelp.Visible());
  clique(forme.picHelp);
  EXPECT_EQ(forme.lblAppréci.Caption(),
            message(QStringLiteral("Je t'ai déjà suffisamment aidé(e).")));
  clique(forme.picChoix(24));
  clique(forme.picChoix(5));
  // The same found text stands on colour 10 when tries remain, as in riddle 13.
  EXPECT_EQ(forme.fraAppréci.BackColor(), QBColor(12));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(épreuve(24).fiche.TexteTrouvé));
}

TEST_F(DominosTest, AWhiteFigureIsDrawnIntoItsAnswerCellAsItsCandidateShowsIt) {
  Dominos& forme = ouvre<Dominos>(19);
  clique(forme.picChoix(0));
  // Cell 42 is 3 * 12 + 6, hence column 6 of the sheet's fourth row.
  clique(forme.picChoix(42));
  // The white triangle of column 6 lies right of the middle, above it.
  const QPoint dansLeTriangle{21, 11};
  EXPECT_EQ(pointDeCase(19, 42, dansLeTriangle), QColor(Qt::white));
  EXPECT_EQ(pointDeRéponse(forme.picRép(1), 2, dansLeTriangle), QColor(Qt::white));
  EXPECT_EQ(forme.picChoix(42).Point(15 * 21.5, 15 * 11.5), QColor(Qt::white));
}

// dernière is the index of the last cell, not their number: 20 means 21 cells.
struct Palette {
  int épreuve, dernière, parColonne;
};
void PrintTo(const Palette& p, std::ostream* os) { *os << "riddle " << p.épreuve; }

class Palettes : public DominosTest, public testing::WithParamInterface<Palette> {};

TEST_P(Palettes, StandInColumnsThatTouchDownTheCandidateFrame) {
  const Palette& p = GetParam();
  Dominos& forme = ouvre<Dominos>(p.épreuve);
  EXPECT_EQ(forme.DernièreCase, p.dernière);
  EXPECT_TRUE(forme.picChoix.exists(p.dernière));
  EXPECT_FALSE(forme.picChoix.exists(p.dernière + 1));
  EXPECT_EQ(forme.fraChoix.Height(), forme.fraScore.Top());
  const platform::PictureBox& première = forme.picChoix(0);
  EXPECT_EQ(première.Width(), 420);
  EXPECT_EQ(première.Height(), 405);
  const platform::PictureBox& dernière = forme.picChoix(p.dernière);
  // The whole division gives the column of the last cell: 20 / 7 is 2, so 840 twips from the
  // first; 11 / 12 is 0, the same column; 47 / 12 is 3, so 1260 twips.
  EXPECT_EQ(dernière.Left(), première.Left() + (p.dernière / p.parColonne) * 420);
  EXPECT_LE(dernière.Top() + dernière.Height(), forme.fraChoix.Height());
  EXPECT_EQ(forme.picChoix(1).Left(), première.Left());
  // Strictly greater: cells of one column keep a gap between them, while the columns touch.
  EXPECT_GT(forme.picChoix(1).Top(), première.Top() + 405);
}

INSTANTIATE_TEST_SUITE_P(Riddles, Palettes,
                         testing::Values(Palette{1, 20, 7}, Palette{13, 11, 12},
                                         Palette{19, 47, 12}),
                         testing_support::ParamName());

TEST_F(DominosTest, TheRowAndTheAnswerCellsAreEnlargedByAWholeFactor) {
  EXPECT_EQ(Dominos::agrandissement(1), 2);
  EXPECT_EQ(Dominos::agrandissement(1.05), 2);
  EXPECT_EQ(Dominos::agrandissement(1.1), 2);
  EXPECT_EQ(Dominos::agrandissement(1.25), 2);
  // The step lies just above 1.25; a ratio of 2 still gives 3.
  EXPECT_EQ(Dominos::agrandissement(1.26), 3);
  EXPECT_EQ(Dominos::agrandissement(2), 3);
  EXPECT_EQ(Dominos::agrandissement(0.8), 1);

  Dominos& forme = ouvre<Dominos>(18);
  const CaseImage& r = épreuve(18).Rangée;
  EXPECT_EQ(forme.picImage.Width(), 2 * 15 * r.largeur());
  // The 30 twips, two pixels, are added to the height before doubling, so they count for 60 on the
  // form.
  EXPECT_EQ(forme.picImage.Height(), 2 * (15 * r.hauteur() + 30));
  EXPECT_EQ(forme.picRép(0).Left(), forme.picImage.Width() + 200);
  EXPECT_EQ(forme.picRép(0).Width(), forme.picImage.Height());
  EXPECT_EQ(forme.picRép(1).Left(), forme.picRép(0).Left() + forme.picRép(0).Width());
  EXPECT_TRUE(forme.picRép(1).Visible());
}

TEST_F(DominosTest, OnAScreenSmallerThanTheDesignTheRowStaysClearOfTheCandidates) {
  // That is 512 by 384 pixels, set before the form opens so that its layout is worked out for this
  // screen.
  platform::Screen::set(7680, 5760, 15);
  Dominos& forme = ouvre<Dominos>(2);
  EXPECT_EQ(forme.Agrandi, 1);
  EXPECT_LT(forme.picRép(1).Left() + forme.picRép(1).Width(), forme.fraChoix.Left());
}

TEST_F(DominosTest, TheStopBoxTakesTheCandidatesAwayUntilNon) {
  Dominos& forme = ouvre<Dominos>(3);
  clique(forme.picStop);
  // Cell 20 is the last of this palette, so the whole array must have been reached.
  EXPECT_FALSE(forme.picChoix(20).Enabled());
  clique(forme.picChoix(3));
  EXPECT_EQ(forme.NbMoitiés, 0);
  clique(forme.lblCmdBoxNon);
  clique(forme.picChoix(3));
  EXPECT_EQ(forme.NbMoitiés, 1);
}

} // namespace
