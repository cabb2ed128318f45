// MotsFaceTrous: the mask's moves at the grid's edges, the quarter turn and
// the turning over with the orientation marker, the letters under the holes,
// and the settlement of the checks, the typed answer and the stop.
#include "pictureseries_fixture.h"

#include "wordseries/motsfacetrous.h"

#include "platform/messagebox.h"

using namespace pradune;
using namespace pradune::test;

namespace {

// A test writes the data file first, through item() or données(), then opens the form with joue(),
// which selects item 12 of group 26. From there it calls the form's own event handlers and reads
// the state back, so the data must be in place before joue().
class MotsFaceTrousTest : public SérieTest {
protected:
  // Item 12: a 5 × 5 grid A..Y and a 3 × 3 mask with one hole at its top
  // right; "H" lies under the hole one row down.
  void item(const QString& motif = QStringLiteral("112111111"), int colonnes = 3, int lignes = 3,
            int saisie = 0, const QString& mot = QStringLiteral("H")) {
    // The two-string arg fills %3 and %4 in one pass once %1 and %2 are gone, which leaves %5 for
    // saisie; a new placeholder must keep this order. In the motif, read row by row, 1 is a closed
    // cell and 2 a hole.
    données(QString::fromUtf8("$MotsFaceTrous12\n5\n5\nABCDE\nFGHIJ\nKLMNO\nPQRST\nUVWXY\n%1\n%2\n%3\n3\n"
                              "1111111\n1\nQuelle lettre?\n0, 0, 0, 0\n%4\n3\n5\n0, 0, 0, 0\n%5\n")
                .arg(colonnes)
                .arg(lignes)
                .arg(motif, mot)
                .arg(saisie));
  }
  std::unique_ptr<MotsFaceTrous> joue() {
    // L is the twelfth letter, hence item 12; the last two letters count from A as zero, so F
    // gives 5 and Z gives 25.
    groupe(26, QStringLiteral("LAFZ"));  // item 12, rate 5, 25 credits
    auto f = ouvre<MotsFaceTrous>();
    f->picBoutons_Click(0);
    return f;
  }
  static void touche(MotsFaceTrous& f, int code) { f.Form_KeyUp(code, 0); }
};

TEST(MotsFaceTrousCache, AQuarterTurnIsAnticlockwiseAndFourComeBack) {
  const QString coinHautDroit = QStringLiteral("002000000");
  // The hole at row 0, column 2 goes to row 0, column 0: with a side of 3, cell (r, c) lands on (2
  // - c, r).
  EXPECT_EQ(trous::quartDeTour(coinHautDroit, 3), QStringLiteral("200000000"));
  QString m = QStringLiteral("120201112");
  for (int k = 0; k < 4; ++k)
    m = trous::quartDeTour(m, 3);
  EXPECT_EQ(m, QStringLiteral("120201112"));
  // Rows stay in place and columns reverse: 1200 over 0102 becomes 0021 over 2010.
  EXPECT_EQ(trous::retourne(QStringLiteral("12000102"), 4, 2), QStringLiteral("00212010"));
}

// The buttons frame stands on the bottom frame, as wide as it: the
// pupil's line and the count of moves under it stay in sight.
TEST_F(MotsFaceTrousTest, TheButtonsFrameStandsAboveTheBottomFrame) {
  platform::Screen::set(19200, 15360, 15);
  item();
  auto f = joue();
  EXPECT_DOUBLE_EQ(f->fraBoutons.Top() + f->fraBoutons.Height(), f->fraDuBas.Top());
  EXPECT_DOUBLE_EQ(f->fraBoutons.Width(), f->fraDuBas.Width());
  EXPECT_EQ(sousLeCentre(f->lblNom), &f->lblNom);
  EXPECT_EQ(sousLeCentre(f->lblScore), &f->lblScore);
}

TEST_F(MotsFaceTrousTest, MovesAreRefusedAtTheEdgesAndNotCounted) {
  item();
  auto f = joue();
  touche(*f, 37);  // left
  touche(*f, 38);  // up
  EXPECT_EQ(f->NDéplacements(), 0);
  EXPECT_EQ(f->origine(), 0);
  touche(*f, 39);
  touche(*f, 39);
  // origine is the grid index of the mask's top left cell, row × 5 + column; a mask 3 wide on 5
  // columns stops at column 2.
  EXPECT_EQ(f->origine(), 2);
  touche(*f, 39);
  EXPECT_EQ(f->origine(), 2) << "the mask touches the right edge";
  touche(*f, 40);
  touche(*f, 40);
  touche(*f, 40);
  EXPECT_EQ(f->origine(), 12) << "and the bottom edge";
  // Eight presses, of which left, up, the third right and the third down were refused.
  EXPECT_EQ(f->NDéplacements(), 4);
  // The hole, two columns right of origin 12, lies on cell 14 and reads 2; closed cell 12 reads 1,
  // and cell 0, now outside the mask, reads 0.
  EXPECT_EQ(f->EtatCases()[14], 2);
  EXPECT_EQ(f->EtatCases()[12], 1);
  EXPECT_EQ(f->EtatCases()[0], 0);
}

TEST_F(MotsFaceTrousTest, TheQuarterTurnMovesTheHoleAndTheMarker) {
  item();
  auto f = joue();
  f->picBoutons_Click(5);
  EXPECT_EQ(f->motif(), QStringLiteral("211111111"));
  EXPECT_EQ(f->Orientation(), 1);
  const double W = f->shaRond.Width();
  // The mask is still at origin 0, so cell 10 is its bottom left corner; the marker is centred on
  // that cell's left side and starts at its lower edge.
  EXPECT_DOUBLE_EQ(f->shaRond.Left(), f->lblTx(10).Left() - W / 2);
  EXPECT_DOUBLE_EQ(f->shaRond.Top(), f->lblTx(10).Top() + f->lblTx(0).Height());
  for (int k = 0; k < 3; ++k)
    f->picBoutons_Click(5);
  EXPECT_EQ(f->motif(), QStringLiteral("112111111"));
  EXPECT_EQ(f->Orientation(), 0);
  f->picBoutons_Click(6);
  f->picBoutons_Click(6);
  EXPECT_EQ(f->Orientation(), 0) << "turning over twice";
  // Four quarter turns and two turnings over: both count as moves, even though the mask ends as it
  // began.
  EXPECT_EQ(f->NDéplacements(), 6);
}

TEST_F(MotsFaceTrousTest, AMaskThatIsNotSquareHasNoQuarterTurn) {
  // A quarter turn would make this mask 2 × 4, so button 5 is hidden. Turning over keeps the
  // shape: 1112 over 1111 becomes 2111 over 1111.
  item(QStringLiteral("11121111"), 4, 2);
  auto f = joue();
  EXPECT_FALSE(f->picBoutons(5).Visible());
  f->picBoutons_Click(6);
  EXPECT_EQ(f->motif(), QStringLiteral("21111111"));
  EXPECT_EQ(f->Orientation(), 3);
}

TEST_F(MotsFaceTrousTest, AWonItemSettlesItsChecksAndActions) {
  item();
  auto f = joue();
  // Twelve counted moves that leave the mask at its origin, with the hole on C.
  for (int k = 0; k < 6; ++k) {
    touche(*f, 39);
    touche(*f, 37);
  }
  f->imaVoir_Click();  // "C": wrong
  EXPECT_EQ(boxes().shown().size(), 0u);
  EXPECT_FALSE(f->fraFin.Visible()) << "play goes on";
  touche(*f, 40);  // 13 counted actions
  f->imaVoir_Click();
  EXPECT_EQ(f->lblFin.Caption(), QString::fromUtf8("Tu as trouvé\n< H >.\nBravo!"));
  // The total is 28, so the group's last letter runs past Z: 65 + 28 is the character ]. The rate
  // stays at 5 while the item goes from L to M.
  EXPECT_EQ(f->NCrédits(), 25 + 7 - 2 - 2);
  EXPECT_EQ(groupeDe(26), QString("MA") + QChar(65 + 5) + QChar(65 + 28));
  EXPECT_EQ(read("CM1/LEA.res"), sauvé());
  EXPECT_FALSE(f->fraBoutons.Enabled());
  f->imaSuite_Click();
  EXPECT_TRUE(revientAuMenu(*f));
}

TEST_F(MotsFaceTrousTest, TheFourthWrongCheckOfThreeEndsTheItem) {
  item();
  auto f = joue();
  // The mask does not move in this test, so the hole stays on C and each check is wrong.
  for (int k = 0; k < 3; ++k) {
    f->imaVoir_Click();
    EXPECT_FALSE(f->fraFin.Visible()) << k;
  }
  f->imaVoir_Click();
  EXPECT_EQ(f->lblFin.Caption(), QString::fromUtf8("Tu as épuisé les coups permis."));
  // Four wrong checks at one credit each, 25 - 4. In the group below, the rate of 10 reads K and
  // the 21 credits read V.
  EXPECT_EQ(f->NCrédits(), 21);
  EXPECT_EQ(groupeDe(26), QString("LA") + QChar(65 + 10) + QChar(65 + 21))
      << "the item stays, the rate rose by 5";
}

TEST_F(MotsFaceTrousTest, TheTypedAnswerIsTrimmedAndItsCaseCounts) {
  // Unlike the block of item(), this one has two holes, at columns 1 and 2 of the mask's top row,
  // and its final 1 asks for a typed answer.
  données(QString::fromUtf8("$MotsFaceTrous12\n5\n5\nABCDE\nFGHiJ\nKLMNO\nPQRST\nUVWXY\n3\n3\n"
                            "122111111\n3\n1111111\n0\n\n0, 0, 0, 0\nHi\n3\n5\n0, 0, 0, 0\n1\n"));
  auto f = joue();
  // The two moves bring the origin to 6, so the holes lie on cells 7 and 8.
  touche(*f, 40);
  touche(*f, 39);  // the holes on "Hi"
  f->imaVoir_Click();
  ASSERT_TRUE(f->txtRép.Visible());
  int entrée = 13;
  f->txtRép.setText(QStringLiteral("  "));
  f->txtRép_KeyPress(entrée);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Tu n'as rien écrit."));
  f->txtRép.setText(QStringLiteral("HI"));
  // The variable is set to 13, the Enter key, before each call, so a call does not depend on what
  // the previous one left in it.
  entrée = 13;
  f->txtRép_KeyPress(entrée);
  EXPECT_EQ(f->lblFin.Caption(), QString::fromUtf8("E R R E U R\n\nAttention aux majuscules"));
  // One credit lost in all, 25 - 1: the wrong case was charged, the blank answer before it was
  // not.
  EXPECT_EQ(f->NCrédits(), 24);
  f->txtRép.setText(QStringLiteral(" Hi "));
  entrée = 13;
  f->txtRép_KeyPress(entrée);
  EXPECT_EQ(f->NCrédits(), 24 + 1 + 7 - 1);
  EXPECT_EQ(groupeDe(26).left(1), QStringLiteral("M"));
}

TEST_F(MotsFaceTrousTest, AStopBeforeAnyActionKeepsCreditsRateAndItem) {
  item();
  auto f = joue();
  // The click on button 0 made by joue() does not count as an action here: the group keeps its
  // four letters.
  f->imaStop_Click();
  EXPECT_EQ(f->lblFin.Caption(), QString::fromUtf8("Tu arrêtes."));
  EXPECT_EQ(groupeDe(26), QStringLiteral("LAFZ"));
  EXPECT_TRUE(f->imaSuite.Enabled());
}

}  // namespace
