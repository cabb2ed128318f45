// The puzzles: grids cut from images4.pdn, the shuffled candidates, the
// missing piece and the rebuild in reading order.
#include "keysandpictures_fixture.h"

#include "keysandpictures/puzzle.h"

#include "platform/clock.h"

using namespace pradune;
using namespace pradune::test;
using platform::QBColor;

namespace {

// The fixture checks pieces by colour: one pixel of the drawn sheet is compared with the same
// pixel of the box on the form, so no expected colour is written in the tests.
class PuzzleTest : public ClavierTest {
protected:
  void SetUp() override {
    ClavierTest::SetUp();
    posePlanche(QStringLiteral("images4"));
  }
  // Some tests fix the random sequence, which belongs to the platform and not to a form; without
  // the reset it would carry over into the next test.
  void TearDown() override {
    ClavierTest::TearDown();
    platform::Random::reset();
  }
  // Puzzles are numbered from 1, as in ouvre, while the table starts at 0.
  const ÉpreuvePuzzle& épreuve(int n) const { return épreuvesPuzzle()[n - 1]; }
  // A pixel well inside piece k, as the sheet has it (the pieces of the
  // tests are whole pixels a side).
  static constexpr int kPixel = 20;
  // Sheet positions are in twips, 15 to a pixel. Piece k lies in column k % côté and row k / côté:
  // in a 4 x 4 grid, piece 6 is in column 2, row 1, so its sample is taken 2 and 1 piece sizes
  // from the picture's corner, plus 20 pixels each way.
  QColor milieuDeLaPièce(const Puzzle& forme, int n, int k) const {
    const ÉpreuvePuzzle& e = épreuve(n);
    const int côté = e.Côté;
    const int x = (e.XImage + (k % côté) * forme.TailleSource) / 15 + kPixel;
    const int y = (e.YImage + (k / côté) * forme.TailleSource) / 15 + kPixel;
    return feuilleDessinée(QStringLiteral("images4")).pixelColor(x, y);
  }
  // The same pixel on the screen, where a piece is drawn at its sheet size.
  static QColor milieu(platform::PictureBox& boîte) {
    // Point takes twips: 15 * 20 + 7 = 307 falls in the middle of pixel 20, away from its edges.
    return boîte.Point(15 * kPixel + 7, 15 * kPixel + 7);
  }
};

TEST_F(PuzzleTest, CutsThePictureIntoAGridAndItsShuffledCandidates) {
  for (int n : {1, 5}) {
    Puzzle& forme = ouvre<Puzzle>(n);
    const int côté = épreuve(n).Côté;
    const double cellule = 3900.0 / côté;
    EXPECT_FALSE(forme.picChoix.exists(côté * côté)) << n;
    // Two candidates at the same place would merge in the set, so a full count shows that none
    // covers another exactly.
    QSet<std::pair<int, int>> places;
    for (int k = 0; k < côté * côté; ++k) {
      platform::PictureBox& choix = forme.picChoix(k);
      EXPECT_TRUE(choix.Visible()) << k;
      EXPECT_EQ(choix.Width(), cellule);
      EXPECT_GE(choix.Left(), forme.Width() / 2);
      places.insert({int(choix.Left()), int(choix.Top())});
      EXPECT_EQ(forme.picImage(k).Left(), (k % côté) * cellule);
      EXPECT_EQ(forme.picImage(k).Top(), (k / côté) * cellule);
    }
    EXPECT_EQ(places.size(), côté * côté) << n;
  }
}

TEST_F(PuzzleTest, OnlyTheCandidateOfTheYellowCellIsTheMissingPiece) {
  platform::Random::setSequence({0.3f, 0.9f, 0.1f, 0.6f, 0.55f});
  Puzzle& forme = ouvre<Puzzle>(10);     // 4 x 4, the top-left picture
  const int manquante = forme.CaseManquante;
  EXPECT_EQ(milieu(forme.picImage(manquante)), QBColor(14));
  for (int k = 0; k < 16; ++k) {
    // The index of a candidate is its piece number; the shuffle changes only where it stands.
    EXPECT_EQ(milieu(forme.picChoix(k)), milieuDeLaPièce(forme, 10, k)) << k;
    if (k != manquante)
      EXPECT_EQ(milieu(forme.picImage(k)), milieuDeLaPièce(forme, 10, k)) << k;
  }
  // The modulo keeps the neighbour inside the grid: with piece 15 missing, piece 0 is clicked.
  clique(forme.picChoix((manquante + 1) % 16));
  EXPECT_EQ(forme.lblAppréci.Caption(), textesPuzzle(0).Manqué);
  EXPECT_EQ(module().EssaisRestants, 9);
  clique(forme.picChoix(manquante));
  EXPECT_EQ(forme.lblAppréci.Caption(), textesPuzzle(0).Trouvé);
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(10));
  EXPECT_TRUE(forme.picSuite.Visible());
  EXPECT_EQ(milieu(forme.picImage(manquante)), milieuDeLaPièce(forme, 10, manquante));
  EXPECT_EQ(forme.picImage(0).BorderStyle(), 0);
  // The candidates still answer: the right one again, a wrong one at a cost.
  clique(forme.picChoix(manquante));
  EXPECT_EQ(forme.lblAppréci.Caption(), textesPuzzle(0).Trouvé);
  clique(forme.picChoix((manquante + 2) % 16));
  EXPECT_EQ(module().EssaisRestants, 8);
  clique(forme.picSuite);
  vérifieFin(1);
}

// On a large screen a cell is seldom a whole number of pixels: each piece of
// the found picture still fills its box to the last column and row, so the
// picture shows no seam.
TEST_F(PuzzleTest, TheFoundPictureShowsNoSeamOnALargeScreen) {
  platform::Screen::set(19200, 15360, 15);
  int essayées = 0;
  for (int n = 1; n <= int(épreuvesPuzzle().size()); ++n) {
    // Rebuilt puzzles are left out, since a single click would not complete them, and so are cells
    // of whole pixels: 7800 twips are 520 pixels, which 4 divides into 130, while 3 gives 173.33
    // and is kept.
    if (épreuve(n).SansModèle != 0 || 7800 % (15 * épreuve(n).Côté) == 0)
      continue;
    ++essayées;
    Puzzle& forme = ouvre<Puzzle>(n);
    clique(forme.picChoix(forme.CaseManquante));
    for (int k = 0; k < épreuve(n).Côté * épreuve(n).Côté; ++k) {
      const QImage vue = forme.picImage(k).widget()->grab().toImage();
      // A seam would leave the last column or row entirely white; one pixel of another colour in
      // each is enough.
      bool colonne = false, rangée = false;
      for (int y = 0; y < vue.height(); ++y)
        colonne |= vue.pixelColor(vue.width() - 1, y) != QColor(Qt::white);
      for (int x = 0; x < vue.width(); ++x)
        rangée |= vue.pixelColor(x, vue.height() - 1) != QColor(Qt::white);
      EXPECT_TRUE(colonne && rangée) << "puzzle " << n << ", piece " << k;
    }
    forme.Unload();
  }
  // Without this check the test would pass even if the loop had skipped every puzzle.
  EXPECT_GT(essayées, 0);
}

TEST_F(PuzzleTest, TheShuffleEndsWhateverTheGeneratorGives) {
  // With nothing but zeros drawn, a shuffle that drew again until it met a free place could run
  // forever.
  platform::Random::setSequence({0.0f});
  Puzzle& forme = ouvre<Puzzle>(12);     // 6 x 6
  QSet<std::pair<int, int>> places;
  for (int k = 0; k < 36; ++k)
    places.insert({int(forme.picChoix(k).Left()), int(forme.picChoix(k).Top())});
  EXPECT_EQ(places.size(), 36);
}

TEST_F(PuzzleTest, TheRebuildTakesThePiecesInReadingOrder) {
  Puzzle& forme = ouvre<Puzzle>(7);      // 3 x 3, rebuilt
  EXPECT_EQ(milieu(forme.picImage(0)), QColor(Qt::white));
  clique(forme.picChoix(1));
  EXPECT_EQ(forme.lblAppréci.Caption(), textesPuzzle(1).Manqué);
  EXPECT_EQ(module().EssaisRestants, 9);
  clique(forme.picChoix(0));
  EXPECT_FALSE(forme.fraAppréci.Visible());
  EXPECT_EQ(milieu(forme.picImage(0)), milieuDeLaPièce(forme, 7, 0));
  // Piece 0 is already placed and piece 1 is expected, so the same click now costs a try.
  clique(forme.picChoix(0));
  EXPECT_EQ(module().EssaisRestants, 8);
  for (int k = 1; k < 8; ++k)
    clique(forme.picChoix(k));
  EXPECT_FALSE(forme.picSuite.Visible());
  clique(forme.picChoix(8));
  EXPECT_EQ(forme.lblAppréci.Caption(), textesPuzzle(1).Trouvé);
  EXPECT_TRUE(forme.picSuite.Visible());
  // Once the picture is complete no piece is expected, so even the last one counts as wrong,
  // unlike the missing piece, which can be clicked again for free.
  clique(forme.picChoix(8));
  EXPECT_EQ(forme.lblAppréci.Caption(), textesPuzzle(1).Manqué);
  EXPECT_EQ(module().EssaisRestants, 7);
}

TEST_F(PuzzleTest, WithNoTryLeftAWrongPieceInsistsOnRedUntilARightOne) {
  // The second argument is the number of tries: the first wrong piece uses up the only one.
  Puzzle& forme = ouvre<Puzzle>(13, 1);  // 2 x 2, rebuilt
  clique(forme.picChoix(3));
  EXPECT_EQ(module().EssaisRestants, 0);
  EXPECT_EQ(forme.lblAppréci.Caption(), textesPuzzle(1).Insistance);
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(12));
  EXPECT_EQ(forme.lblNEssais.Caption(), QStringLiteral("Nombre d'essais illimité"));
  // A further mistake leaves the count at 0 instead of taking it below.
  clique(forme.picChoix(2));
  EXPECT_EQ(module().EssaisRestants, 0);
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(12));
  // Neither wrong piece was placed, so the rebuild still starts from piece 0.
  for (int k = 0; k < 4; ++k)
    clique(forme.picChoix(k));
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(10));
}

TEST_F(PuzzleTest, TheStopBoxTakesThePiecesAwayUntilNon) {
  Puzzle& forme = ouvre<Puzzle>(6);
  clique(forme.picStop);
  EXPECT_FALSE(forme.picChoix(3).Enabled());
  EXPECT_FALSE(forme.picImage(3).Enabled());
  // The same click is made before and after Non, so the change in NbPosées can come only from the
  // stop box.
  clique(forme.picChoix(0));
  EXPECT_EQ(forme.NbPosées, 0);
  clique(forme.lblCmdBoxNon);
  clique(forme.picChoix(0));
  EXPECT_EQ(forme.NbPosées, 1);
  EXPECT_FALSE(forme.picHelp.Visible());
}

} // namespace
