// The odd-one-out riddles: the grid laid out from its cell string, the
// click judged by caption or by position, the style changes, the stop box
// that disables the cells, and a grid that no longer answers once found.
#include "riddles_fixture.h"

#include "riddles/intrus.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;
using platform::QBColor;

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class Odd : public ÉpreuveTest {};

// A riddle and the side n of its square grid.
struct Taille {
  int épreuve, n;
};
void PrintTo(const Taille& t, std::ostream* os) { *os << "riddle " << t.épreuve; }

class GrillesIntrus : public Odd, public testing::WithParamInterface<Taille> {};

// Cells are numbered row by row: with n = 3, cell 5 stands in column 5 % 3 = 2 and row 5 / 3 = 1.
// Each is placed from cell 0 by whole cell sizes, which leaves no room for a gap.
TEST_P(GrillesIntrus, LayOutNByNCellsWithoutGapsAndHideTheOthers) {
  Intrus& forme = ouvre<Intrus>(GetParam().épreuve);
  const int n = GetParam().n;
  const double w = forme.lblCases(0).Width(), h = forme.lblCases(0).Height();
  // The space left over by n cells is shared equally between both sides, so the grid is centred
  // across the form.
  EXPECT_DOUBLE_EQ(forme.lblCases(0).Left(), (forme.Width() - n * w) / 2);
  // The form has the same kNbCases cells for every riddle. Those from n * n on must be hidden, so
  // a grid of side 3 shows cells 0 to 8.
  for (int k = 0; k < Intrus::kNbCases; ++k) {
    EXPECT_EQ(forme.lblCases(k).Visible(), k < n * n) << k;
    if (k < n * n) {
      EXPECT_DOUBLE_EQ(forme.lblCases(k).Left(), forme.lblCases(0).Left() + (k % n) * w) << k;
      EXPECT_DOUBLE_EQ(forme.lblCases(k).Top(), forme.lblCases(0).Top() + (k / n) * h) << k;
    }
  }
}

// Only riddle 11 has side 2; nine riddles have side 3 and the other fifteen side 4. The sizes are
// written out here so that the form's table is not checked against itself.
std::vector<Taille> tailles() {
  std::vector<Taille> t;
  for (int e = 1; e <= 25; ++e)
    t.push_back({e, e == 11 ? 2 : (e <= 3 || e == 6 || e == 12 || e == 13 || e == 14 ||
                                   e == 16 || e == 21) ? 3 : 4});
  return t;
}
INSTANTIATE_TEST_SUITE_P(Tailles, GrillesIntrus, testing::ValuesIn(tailles()),
                         testing_support::ParamName());

TEST_F(Odd, OnAScreenWithDifferentRatiosColumnsAndRowsFollowTheirOwnScale) {
  // Set before opening, as the layout depends on it. The width ratio is 2 and the height ratio
  // 1.5, so a square cell of 855 becomes 1710 by 1282.5. With equal ratios, a mix-up of the two
  // axes would go unseen.
  platform::Screen::set(19200, 10800, 15);
  Intrus& forme = ouvre<Intrus>(4);
  EXPECT_DOUBLE_EQ(forme.lblCases(1).Left() - forme.lblCases(0).Left(), forme.lblCases(0).Width());
  // The grid of riddle 4 has side 4, so cell 4 is the first of the second row.
  EXPECT_DOUBLE_EQ(forme.lblCases(4).Top() - forme.lblCases(0).Top(), forme.lblCases(0).Height());
  EXPECT_DOUBLE_EQ(forme.lblCases(0).Width(), 855 * 2);
  EXPECT_DOUBLE_EQ(forme.lblCases(0).Height(), 855 * 1.5);
}

// Which cells of a riddle are right.
struct Justes {
  int épreuve;
  std::vector<int> cases;
};
void PrintTo(const Justes& j, std::ostream* os) { *os << "riddle " << j.épreuve; }

class CasesJustes : public Odd, public testing::WithParamInterface<Justes> {};

// Clicks every cell of the grid, not just the right ones, so a wrong cell taken as right fails
// too.
TEST_P(CasesJustes, AreEveryCellOfTheCharacterOrTheOneCellOfThePosition) {
  const Justes& j = GetParam();
  const ÉpreuveIntrus& e = épreuvesIntrus()[j.épreuve - 1];
  for (int k = 0; k < e.N * e.N; ++k) {
    SCOPED_TRACE(k);
    // A new form for each cell: a found riddle stops answering and a wrong click uses a try, so
    // one click would spoil the next. ouvre also puts the tries back to 10.
    Intrus& forme = ouvre<Intrus>(j.épreuve);
    forme.lblCases_Click(k);
    const bool juste = std::find(j.cases.begin(), j.cases.end(), k) != j.cases.end();
    EXPECT_EQ(forme.picSuite.Visible(), juste);
    // On this form the found text stands as it is in the table, while the refusal starts with a
    // line break.
    EXPECT_EQ(forme.lblAppréci.Caption(),
              juste ? e.fiche.TexteTrouvé : message(attendu::kPasLaRéponse));
    EXPECT_EQ(module().EssaisRestants, juste ? 10 : 9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CasesJustes,
    testing::Values(Justes{1, {5}}, Justes{5, {12}}, Justes{6, {5, 6}}, Justes{7, {0, 13}},
                    Justes{12, {5}}, Justes{13, {7}}, Justes{14, {6}}, Justes{15, {1, 6}},
                    Justes{16, {6, 7, 8}}, Justes{21, {1, 3}}, Justes{22, {2, 9, 14}},
                    Justes{23, {8}}, Justes{25, {0, 1}}),
    testing_support::ParamName());

// Cell 12 is the right one of this riddle. The comparison depends on case, so a capital M anywhere
// in the 16 cells would make the grid wrong.
TEST_F(Odd, TheFifthRiddleHoldsASmallMAndNoCapitalM) {
  Intrus& forme = ouvre<Intrus>(5);
  EXPECT_EQ(forme.lblCases(12).Caption(), "m");
  for (int k = 0; k < 16; ++k)
    EXPECT_NE(forme.lblCases(k).Caption(), "M");
}

TEST_F(Odd, TheStyleRiddlesChangeOneCell) {
  // ouvre destroys the previous form, so a reference to it must not be kept; the second check of
  // each pair goes through forme_ to read the form just opened.
  EXPECT_TRUE(ouvre<Intrus>(2).lblCases(3).FontItalic());
  EXPECT_FALSE(static_cast<Intrus&>(*forme_).lblCases(4).FontItalic());
  // Riddle 3 works the other way round: the cell that differs is the one that is not bold.
  EXPECT_FALSE(ouvre<Intrus>(3).lblCases(2).FontBold());
  EXPECT_TRUE(static_cast<Intrus&>(*forme_).lblCases(1).FontBold());
  Intrus& forme = ouvre<Intrus>(4);
  EXPECT_DOUBLE_EQ(forme.lblCases(7).FontSize(), forme.lblCases(6).FontSize() - 12);
}

TEST_F(Odd, CellsTakeTheirCaptionsAndColoursAndTheEmptyCellStaysEmpty) {
  Intrus& forme = ouvre<Intrus>(23);
  EXPECT_EQ(forme.lblCases(0).Caption(), "A");
  EXPECT_EQ(forme.lblCases(0).BackColor(), QBColor(14));
  EXPECT_EQ(forme.lblCases(11).Caption(), "");
  EXPECT_EQ(forme.lblCases(11).BackColor(), QBColor(8));
  // The empty cell is still a cell of the grid: a click on it is judged as a wrong answer and
  // costs a try.
  forme.lblCases_Click(11);
  EXPECT_EQ(module().EssaisRestants, 9);
}

TEST_F(Odd, OnceFoundTheGridNoLongerAnswersAndSuiteEndsTheRiddle) {
  Intrus& forme = ouvre<Intrus>(1);
  forme.lblCases_Click(5);
  // Cell 0 is wrong and would cost a try and replace the text if the grid still answered.
  forme.lblCases_Click(0);
  EXPECT_EQ(module().EssaisRestants, 10);
  EXPECT_EQ(forme.lblAppréci.Caption(), épreuvesIntrus()[0].fiche.TexteTrouvé);
  clique(forme.picSuite);
  vérifieFin(1);
}

// The clicks go through the widget, because a disabled widget drops the mouse event, whereas
// calling lblCases_Click directly would go round the Enabled state. The same click after NON costs
// a try, which proves that it reaches the cell.
TEST_F(Odd, WhileTheStopBoxIsOpenNoCellReactsAndNonBringsThemBack) {
  Intrus& forme = ouvre<Intrus>(1);
  forme.picStop_Click();
  for (int k = 0; k < Intrus::kNbCases; ++k)
    EXPECT_FALSE(forme.lblCases(k).Enabled()) << k;
  clique(forme.lblCases(0));
  EXPECT_EQ(module().EssaisRestants, 10);
  forme.lblCmdBoxNon_Click();
  clique(forme.lblCases(0));
  EXPECT_EQ(module().EssaisRestants, 9);
}

// Here "right" means the correct cell, not the mouse button.
TEST_F(Odd, ARightClickAfterTheLastTryShowsTheFoundTextYellowOnRed) {
  // With no try left, one wrong click is enough to reach the last-try state, where help is
  // offered.
  Intrus& forme = ouvre<Intrus>(9, 0);
  forme.lblCases_Click(0);
  forme.picHelp_Click();
  EXPECT_EQ(forme.lblAppréci.Caption(), "Clique sur la case E. J'espère que tu comprendras pourquoi.");
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(13));
  // A second wrong click comes after the help, then the correct cell 15. The found text keeps the
  // red and yellow of the last-try state instead of the magenta of the help.
  forme.lblCases_Click(0);
  forme.lblCases_Click(15);
  EXPECT_EQ(forme.lblAppréci.Caption(), épreuvesIntrus()[8].fiche.TexteTrouvé);
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(12));
  EXPECT_EQ(forme.lblAppréci.ForeColor(), QBColor(14));
}

} // namespace
