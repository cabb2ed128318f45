// The grid riddles: the grid built from its pattern and texts, typed
// capitals, exact answers without the containment notice, the crossed
// words written in once found, the penalty of a click on the grid and the
// answer box that may grow to the width of the form.
#include "riddles_fixture.h"

#include "riddles/carmagiq.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;
using platform::QBColor;

namespace {

// The other suites of these grids derive from this fixture, so the helpers below act on whichever
// form the last call of ouvre left in forme_.
class Carré : public ÉpreuveTest {
protected:
  // The cast is unchecked: forme_ must already hold a CarMagiq, so a test calls ouvre<CarMagiq>
  // before f() or légendes().
  CarMagiq& f() { return static_cast<CarMagiq&>(*forme_); }
  QStringList légendes() {
    // Places are read in index order. A hidden one becomes ".", while a visible cell without text
    // keeps its own caption, so a hole in the pattern and the cell to be answered stay distinct.
    QStringList l;
    for (int k = 0; k < f().lblCase.Count(); ++k)
      l << (f().lblCase(k).Visible() ? f().lblCase(k).Caption() : QStringLiteral("."));
    return l;
  }
};

struct Grille {
  int épreuve;
  // Width and height of a cell alike, as the cells are square.
  double côté;          // twips, from the answer box's top and the rows
  QStringList cases;    // captions, "." for an empty place
};
// GoogleTest finds PrintTo through the namespace of its argument, so it must stay beside Grille;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const Grille& g, std::ostream* os) { *os << "riddle " << g.épreuve; }

// Carré is already a test fixture, so only the parameter interface is added; TestWithParam would
// bring in a second testing::Test base.
class GrillesCarMagiq : public Carré, public testing::WithParamInterface<Grille> {};

TEST_P(GrillesCarMagiq, ShowTheirCellsCentredFromTheTopOfTheForm) {
  const Grille& g = GetParam();
  CarMagiq& forme = ouvre<CarMagiq>(g.épreuve);
  EXPECT_EQ(légendes(), g.cases);
  const ÉpreuveCarré& e = épreuvesCarMagiq()[g.épreuve - 1];
  // The floor comes before the halving, so a half twip can remain: riddle 1 has three columns of
  // 855, and 9600 - 2565 = 7035 gives a margin of 3517.5.
  const double marge = std::floor(9600 - e.NbColonnes * g.côté) / 2;
  // The pattern holds one character for each place, row by row, so its last index is the bottom
  // right cell.
  const int dernière = int(e.MotifCases.size()) - 1;
  EXPECT_DOUBLE_EQ(forme.lblCase(0).Width(), g.côté);
  EXPECT_DOUBLE_EQ(forme.lblCase(0).Left(), marge);
  EXPECT_DOUBLE_EQ(forme.lblCase(0).Top(), 0);
  EXPECT_DOUBLE_EQ(forme.lblCase(dernière).Left(), marge + (e.NbColonnes - 1) * g.côté);
  EXPECT_DOUBLE_EQ(forme.lblCase(dernière).Top(), (e.NbLignes - 1) * g.côté);
  EXPECT_LE(forme.lblCase(0).FontSize(), 72);
  EXPECT_TRUE(forme.txtRép.Visible());
}

// Empty parts are kept by split: the comma that ends "8,2," yields the ninth, empty caption of
// riddle 1.
QStringList cases(const char* texte) { return QString::fromUtf8(texte).split(u','); }

INSTANTIATE_TEST_SUITE_P(
    Grilles, GrillesCarMagiq,
    testing::Values(
        Grille{1, 855, cases("1,5,6,4,7,11,8,2,")},
        Grille{6, 645, cases("0,1,4,5,7,V,R,O,A,B,7,1,5,0,4,,,,,")},
        Grille{8, 1290, cases("7,8,6,8,8, ,5,7")},
        Grille{7, 855, cases("7,.,7,.,.,.,.,.,.,1,.,., ,.,.,7,1,8,8,.,.,.,8,.,.,.,.")},
        Grille{10, 510, cases(".,.,C,.,.,.,.,.,H,.,.,.,.,.,*,.,.,.,C,*,?,I,S,*,.,.,*,T,*,.")},
        Grille{13, 360, cases(".,.,.,.,.,*,.,.,*,?,*,*,*,*,*,*,A,.,.,I,.,S,.,T,C,.,.,C,.,I,.,A,"
                              "I,.,C,H,A,L,*,T,L,.,.,*,.,.,.,.,*,.,.,.,.,.,.,.")}),
    testing_support::ParamName());

TEST_F(Carré, TypedLettersBecomeCapitalsAndTheAnswerMustBeExact) {
  for (const char* e : {"e", "é", "è", "ê"}) {
    // The form is opened anew for each letter, because a found answer hides the box.
    CarMagiq& forme = ouvre<CarMagiq>(9);
    tape(forme.txtRép, QString::fromUtf8(e));
    EXPECT_EQ(forme.txtRép.Text(), "E");
    QTest::keyClick(forme.txtRép.widget(), Qt::Key_Return);
    EXPECT_EQ(forme.lblAppréci.Caption(), épreuvesCarMagiq()[8].fiche.TexteTrouvé) << e;
  }
  // Lower case is enough here too, as the capitals are made while typing.
  CarMagiq& forme = ouvre<CarMagiq>(6);
  répond(forme.txtRép, "bravo");
  EXPECT_EQ(forme.lblAppréci.Caption(), épreuvesCarMagiq()[5].fiche.TexteTrouvé);
}

struct Essai {
  const char* tapé;
  bool juste;
};
void PrintTo(const Essai& e, std::ostream* os) { *os << '"' << e.tapé << '"'; }

class RéponsesCarMagiq : public Carré, public testing::WithParamInterface<Essai> {};

// "10." and "=10" both contain the right answer, yet they get the ordinary refusal and cost one of
// the ten tries.
TEST_P(RéponsesCarMagiq, HaveNoContainmentNotice) {
  CarMagiq& forme = ouvre<CarMagiq>(1);
  répond(forme.txtRép, QString::fromUtf8(GetParam().tapé));
  if (GetParam().juste) {
    EXPECT_EQ(forme.lblAppréci.Caption(), épreuvesCarMagiq()[0].fiche.TexteTrouvé);
    EXPECT_EQ(module().EssaisRestants, 10);
  } else {
    EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kPasLaRéponse));
    EXPECT_EQ(module().EssaisRestants, 9);
  }
}

// Blanks around the answer are dropped, but the comparison is by text and not by value, so "01" is
// wrong. An empty answer costs a try as well.
INSTANTIATE_TEST_SUITE_P(Essais, RéponsesCarMagiq,
                         testing::Values(Essai{"10", true}, Essai{"  10 ", true},
                                         Essai{"10.", false}, Essai{"=10", false},
                                         Essai{"", false}, Essai{"01", false}),
                         testing_support::ParamName());

TEST_F(Carré, TheCrossedWordsAreWrittenInOnceTheLetterIsFound) {
  CarMagiq& forme = ouvre<CarMagiq>(10);
  // Place 20 is row 3, column 2 of the six-column grid, where CHERE and CERISE cross and the "?"
  // stands.
  EXPECT_EQ(forme.lblCase(20).BackColor(), QBColor(14));
  répond(forme.txtRép, "r");
  EXPECT_EQ(légendes(), cases(".,.,C,.,.,.,.,.,H,.,.,.,.,.,E,.,.,.,C,E,R,I,S,E,.,.,E,T,E,."));
  EXPECT_EQ(forme.lblCase(20).BackColor(), QBColor(12));
  EXPECT_FALSE(forme.txtRép.Visible());
  EXPECT_TRUE(forme.picSuite.Visible());
}

TEST_F(Carré, TheCellsOfTheColouredRiddleTakeTheirColours) {
  CarMagiq& forme = ouvre<CarMagiq>(8);
  // Each colour marks two cells, the pairs whose sums make the rule of this riddle.
  const int couleurs[] = {11, 13, 11, 10, 10, 12, 12, 13};
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(forme.lblCase(k).BackColor(), QBColor(couleurs[k])) << k;
}

TEST_F(Carré, AClickOnTheGridCostsATryAtAnyMomentButNeverBelowZero) {
  CarMagiq& forme = ouvre<CarMagiq>(1, 2);
  répond(forme.txtRép, "10");
  // The answer is already found at this point, yet the click still takes the tries from 2 to 1.
  clique(forme.lblCase(4));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kSourisFâchée));
  EXPECT_EQ(module().EssaisRestants, 1);
  forme.picStop_Click();
  // Direct calls reach the handler whatever state the stop request has left the cells in. The
  // first takes 1 to 0, the second finds 0 and leaves it there.
  forme.lblCase_Click(0);
  forme.lblCase_Click(0);
  EXPECT_EQ(module().EssaisRestants, 0);
  EXPECT_EQ(forme.lblNEssais.Caption(), "Nombre d'essais illimité");
}

TEST_F(Carré, ARiddleStoppedWithSixTriesOpensAgainWithSix) {
  CarMagiq& forme = ouvre<CarMagiq>(7, 6);
  forme.picStop_Click();
  forme.lblCmdBoxOui_Click();
  vérifieFin(0);
  // The count left in the module by the stopped form is handed to the next opening, which must
  // show the same 6.
  EXPECT_EQ(ouvre<CarMagiq>(7, module().EssaisRestants).lblNEssais.Caption(),
            "Nombre d'essais restants : 6");
}

TEST_F(Carré, ARightAnswerInTheLastTryStateKeepsTheRedFrame) {
  // Opening with 0 tries puts the form straight into its last state, where one wrong answer brings
  // up the help picture.
  ouvre<CarMagiq>(7, 0);
  répond(f().txtRép, "2");
  EXPECT_TRUE(f().picHelp.Visible());
  répond(f().txtRép, "1");
  EXPECT_EQ(f().lblAppréci.Caption(), épreuvesCarMagiq()[6].fiche.TexteTrouvé);
  // Finding the answer hides the help but does not restore the frame's colours.
  EXPECT_EQ(f().fraAppréci.BackColor(), QBColor(12));
  EXPECT_EQ(f().lblAppréci.ForeColor(), QBColor(14));
  EXPECT_FALSE(f().picHelp.Visible());
}

TEST_F(Carré, HelpShowsItsTextWithoutALineFeed) {
  CarMagiq& forme = ouvre<CarMagiq>(1, 0);
  répond(forme.txtRép, "9");
  forme.picHelp_Click();
  // The bare text is compared, without the message() that wraps the expected refusals.
  EXPECT_EQ(forme.lblAppréci.Caption(), "Ecris 10 et presse la touche ENTREE.");
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(13));
}

TEST_F(Carré, ALongAnswerIsCappedAtTheFormWidthInASmallerFont) {
  CarMagiq& forme = ouvre<CarMagiq>(6);
  tape(forme.txtRép, "ABC");
  // A short answer leaves the box centred on 4800, half the form's width, within one twip.
  EXPECT_NEAR(forme.txtRép.Left() + forme.txtRép.Width() / 2, 4800, 1);
  // Eighty wide letters exceed what fits, so the width stops at 9600, the left edge at 0 and the
  // font drops to 12.
  tape(forme.txtRép, QString(80, QLatin1Char('M')));
  EXPECT_DOUBLE_EQ(forme.txtRép.Width(), 9600);
  EXPECT_DOUBLE_EQ(forme.txtRép.Left(), 0);
  EXPECT_DOUBLE_EQ(forme.txtRép.FontSize(), 12);
}

} // namespace
