// Labyrinthe: the pawn's moves from each entry side, bumps, the hidden
// barrier; then the form: the exploration pass, the letters and the exit of
// the exit pass, the password, the scoring, the closing of the maze when
// the credits run out, the help picture, the scale and the stops.
#include "pictureseries_fixture.h"

#include "pictureseries/labyrinthe.h"

#include "formaudit.h"
#include "platform/keys.h"
#include "paramname.h"

#include <QTest>

using namespace pradune;
using namespace pradune::test;

namespace {

constexpr int G = platform::vbKeyLeft, H = platform::vbKeyUp, D = platform::vbKeyRight,
              B = platform::vbKeyDown;

// Three columns, two rows:   (0,0)-(1,0)-(2,0)
//                              |           |
//                            (0,1)-(1,1) (2,1)
struct Plan {
  int type = 1;
  QPoint entrée{0, 0};
  // Column 3 lies one past the last column, 2: an exit on the right is given as the margin cell
  // outside, whereas an exit at the top is given as a cell of row 0.
  QPoint sortie{3, 1};
  // One cell for each character of motPasse. The block holds no count of its own, so a test that
  // changes the password's length must change this list too.
  QList<QPoint> lettres{{1, 0}, {2, 1}};
  QString motPasse = QStringLiteral("ok");
  int crédits = 10;
  int référence = 5;
  int points = 5;
};

// Builds the block straight in memory for the model's tests; item() writes the same walls as text
// for the form. Changing the plan means changing both.
BlocLaby bloc(const Plan& p) {
  BlocLaby b;
  b.TypeLaby = int16_t(p.type);
  b.NColonnes = 3;
  b.NLignes = 2;
  // One character per column for the walls between row 0 and row 1, where 0 is an opening: columns
  // 0 and 2 let the pawn through, column 1 is walled. The texts hold inner walls only.
  b.LignesMursH = {QStringLiteral("010")};
  // One text per row for the walls between neighbouring columns. "01" opens the way between
  // columns 0 and 1 of row 1 and closes it between 1 and 2.
  b.LignesMursV = {QStringLiteral("00"), QStringLiteral("01")};
  b.ColEntrée = int16_t(p.entrée.x());
  b.LigEntrée = int16_t(p.entrée.y());
  b.ColSortie = int16_t(p.sortie.x());
  b.LigSortie = int16_t(p.sortie.y());
  return b;
}

QPoint après(Dédale& d, std::initializer_list<int> touches) {
  for (int t : touches)
    d.touche(t);
  return d.pion();
}

// ---- the model ----------------------------------------------------------------------

TEST(Dédale, FromTheLeftOnlyRightEntersAndThePawnNeverGoesBackOut) {
  Dédale d(bloc(Plan{}));
  EXPECT_EQ(d.pion(), QPoint(-1, 0));
  for (int t : {H, B, G})
    EXPECT_EQ(d.touche(t).pas, Dédale::Pas::Refusé);
  EXPECT_EQ(d.côtéEntrée(), kGauche);
  EXPECT_EQ(d.touche(D).pas, Dédale::Pas::Avancé);
  EXPECT_EQ(d.pion(), QPoint(0, 0));
  EXPECT_EQ(d.côtéEntrée(), kDedans);
  EXPECT_EQ(d.touche(G).pas, Dédale::Pas::Refusé);
}

TEST(Dédale, FromAboveOnlyDownEnters) {
  Plan p;
  // Row 0 away from column 0: the pawn starts above, at row -1. In the corner (0, 0) of the
  // default plan the left side wins.
  p.entrée = {1, 0};
  Dédale d(bloc(p));
  EXPECT_EQ(d.pion(), QPoint(1, -1));
  for (int t : {H, G, D})
    EXPECT_EQ(d.touche(t).pas, Dédale::Pas::Refusé);
  EXPECT_EQ(après(d, {B}), QPoint(1, 0));
}

TEST(Dédale, FromBelowThePawnMayStepOutAgainAndBumpIntoTheMarginsWalls) {
  Plan p;
  // Row 1 is the last row, so the entry is from below and the pawn starts at row 2. From this side
  // the opening works in both directions, unlike the left entry.
  p.entrée = {1, 1};
  Dédale d(bloc(p));
  EXPECT_EQ(d.pion(), QPoint(1, 2));
  EXPECT_EQ(d.touche(B).pas, Dédale::Pas::Refusé);
  EXPECT_EQ(après(d, {H}), QPoint(1, 1));
  EXPECT_EQ(après(d, {B}), QPoint(1, 2));
  EXPECT_EQ(d.touche(B).pas, Dédale::Pas::Refusé);
  // Row 2 is the margin under the maze. It has walls between its columns, so this sideways move
  // bumps and marks the wall as discovered.
  const Dédale::Déplacement bosse = d.touche(G);
  EXPECT_EQ(bosse.pas, Dédale::Pas::Cogné);
  EXPECT_EQ(d.mursV(1, 2), kDécouvert);
  EXPECT_EQ(d.touche(G).pas, Dédale::Pas::Cogné) << "a discovered wall bumps again";
  EXPECT_EQ(après(d, {H}), QPoint(1, 1));
}

TEST(Dédale, TheRightExitIsAMarginCellBeyondTheOpening) {
  Dédale d(bloc(Plan{}));
  EXPECT_EQ(après(d, {D, D, D, B, D}), QPoint(3, 1));
  EXPECT_EQ(d.sortie(), QPoint(3, 1));
  EXPECT_EQ(d.touche(D).pas, Dédale::Pas::Refusé);
  EXPECT_EQ(d.touche(H).pas, Dédale::Pas::Cogné);
  EXPECT_EQ(d.touche(B).pas, Dédale::Pas::Cogné);
}

TEST(Dédale, AHiddenBarrierLetsThePawnThroughSidewaysOnly) {
  Plan p;
  p.type = kLabyTypeBarrière;
  Dédale d(bloc(p));
  EXPECT_EQ(d.mursV(3, 1), kBarrière);
  EXPECT_EQ(après(d, {D, D, D, B, D}), QPoint(3, 1));
  // Row 0 names a top exit, so the barrier is now in the wall above column 1. The pawn stands
  // under it after two moves, and up is refused.
  p.sortie = {1, 0};
  Dédale haut(bloc(p));
  EXPECT_EQ(haut.mursH(1, 0), kBarrière);
  après(haut, {D, D});
  EXPECT_EQ(haut.touche(H).pas, Dédale::Pas::Refusé);
}

TEST(Dédale, EveryZeroOfAWallTextIsOneOpening) {
  Dédale d(bloc(Plan{}));
  // mursH(c, l) is the wall above row l, so row 1 holds the values of "010"; mursV(c, l) is the
  // wall to the left of column c. Walls start as not discovered, while openings are marked as such
  // from the first.
  EXPECT_EQ(d.mursH(0, 1), kOuverture);
  EXPECT_EQ(d.mursH(1, 1), kNonDécouvert);
  EXPECT_EQ(d.mursH(2, 1), kOuverture);
  EXPECT_EQ(d.mursV(1, 0), kOuverture);
  EXPECT_EQ(d.mursV(2, 1), kNonDécouvert);
  EXPECT_EQ(d.mursH(0, 0), kBord);
  EXPECT_EQ(d.mursV(0, 0), kOuverture) << "the entry";
  EXPECT_EQ(d.mursV(3, 1), kOuverture) << "the exit";
  // Vertical walls run from column 0 to column 3, the right border. Column 4 has none, and the
  // answer is an empty optional.
  EXPECT_FALSE(d.mursV(4, 0).has_value());
}

// ---- the form -----------------------------------------------------------------------

class LabyrintheTest : public SérieTest {
protected:
  void SetUp() override {
    SérieTest::SetUp();
    planche("imaLaby1.pdn", 40, 20);
  }
  void item(int n, const Plan& p) {
    // The same walls as in bloc(), in text form. The password and its capitals go into a single
    // arg() call, so a place marker inside the first could not be filled by the second.
    QString t = QString::fromUtf8("$Laby%1\n%2\n3\n2\n010\n00\n01\n4\n%3, %4\n%5, %6\n%7\n%8\n")
                    .arg(n)
                    .arg(p.type)
                    .arg(p.entrée.x())
                    .arg(p.entrée.y())
                    .arg(p.sortie.x())
                    .arg(p.sortie.y())
                    .arg(p.motPasse, p.motPasse.toUpper());
    for (const QPoint& l : p.lettres)
      t += QStringLiteral("%1, %2\n").arg(l.x()).arg(l.y());
    t += QString::fromUtf8(
             "1\nUn mot pour dire oui.\n%1\n2\nimaLaby1.pdn, 0, 0, 20, 10\n%2\n%3\n 12\n")
             .arg(p.crédits)
             .arg(p.référence)
             .arg(p.points);
    données(t);
  }
  // The item number comes from the first letter, A being 1, so the file holds the maze that the
  // group asks for. The second letter is the pass, A to explore and B to get out; the third is the
  // points, from A = 0.
  std::unique_ptr<Labyrinthe> joue(const QString& lettres, const Plan& p = Plan{}) {
    item(lettres.at(0).unicode() - 64, p);
    groupe(30, lettres);
    return ouvre<Labyrinthe>();
  }
  static void touches(Labyrinthe& f, std::initializer_list<int> ts) {
    for (int t : ts)
      f.picL_KeyDown(t);
  }
  static void tape(Labyrinthe& f, const QString& mot) {
    f.txtMotPasse.setText(mot);
    int k = platform::vbKeyReturn;
    f.txtMotPasse_KeyPress(k);
  }
  static int créditsVisibles(const Labyrinthe& f) {
    int n = 0;
    for (int i = 0; i < kNbCrédits; ++i)
      n += f.lblCrédits[i].Visible();
    return n;
  }
};

TEST_F(LabyrintheTest, TheFirstItemOpensWithTheMessageOfItsPass) {
  auto f = joue(QStringLiteral("AAAA"));
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_TRUE(boxes().last().text.startsWith(
      QString::fromUtf8("Tu vas commencer <Labyrinthe> qui contient 35 jeux.\n\n")));
  auto g = joue(QStringLiteral("ABAA"));
  EXPECT_TRUE(boxes().last().text.startsWith(QString::fromUtf8("Tu as commencé <Labyrinthe>.")));
  EXPECT_EQ(g->lblTitre.Caption(), QStringLiteral("    Labyrinthe    \nIl faut en sortir."));
  EXPECT_TRUE(g->imaHelp.Visible());
  EXPECT_EQ(g->lblNPts.Caption(), QString::fromUtf8("Aucun point n'a encore été gagné."));
}

TEST_F(LabyrintheTest, ExplorationCountsNothingAndShowsTheMazeAtTheExit) {
  auto f = joue(QStringLiteral("EACA"));
  EXPECT_EQ(f->lblCréditsAuDépart.Caption(),
            QString::fromUtf8("Exploration : aucun point ne sera gagné ni perdu."));
  EXPECT_EQ(créditsVisibles(*f), 0);
  EXPECT_FALSE(f->imaHelp.Visible());
  // From (0, 0) down, right, then into the wall between (1, 1) and (2, 1). In the exit pass that
  // bump would cost a credit and the four key presses would be counted.
  touches(*f, {D, B, D, D});  // a bump on the way
  EXPECT_EQ(f->NCoups(), 0);
  touches(*f, {G, H, D, D, B, D});
  EXPECT_FALSE(f->picL.Enabled());
  EXPECT_TRUE(f->fraFin.Visible());
  EXPECT_EQ(f->lblFin.Caption(),
            QString::fromUtf8("\n\nTu as exploré le labyrinthe. \nObserve-le bien car, "
                              "maintenant, il va falloir en sortir pour de bon."));
  // Reaching the exit turns pass A into B for the same maze and saves at once. The 2 points (C)
  // are untouched, and the Next button has nothing more to write.
  EXPECT_EQ(groupeDe(30), QStringLiteral("EBCA"));
  EXPECT_EQ(read("CM1/LEA.res"), sauvé());
  const QByteArray fichier = read("CM1/LEA.res");
  f->imaSuite_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  EXPECT_EQ(read("CM1/LEA.res"), fichier);
}

TEST_F(LabyrintheTest, AnExitReachedWithALetterMissingLetsPlayGoOn) {
  Plan p;
  // The first letter lies in (0, 1), a side cell that the direct walk misses. The second is on the
  // way, and picking it up gives 2 credits, from 10 to 12.
  p.lettres = {{0, 1}, {2, 1}};
  p.référence = 11;
  auto f = joue(QStringLiteral("EBCA"), p);
  EXPECT_EQ(f->NCrédits(), 10);
  EXPECT_EQ(créditsVisibles(*f), 10);
  touches(*f, {D, D, D, B});
  EXPECT_EQ(f->NCrédits(), 12) << "a letter picked up";
  EXPECT_DOUBLE_EQ(f->txtlett[1].Top(), 0);
  touches(*f, {D});
  EXPECT_EQ(f->EtatSortie(), 1);
  EXPECT_TRUE(f->lblSortie.Visible());
  EXPECT_EQ(f->lblSortie.Caption(),
            QString::fromUtf8("Tu es arrivé(e) à la sortie du labyrinthe.\nMais "
                              "tu n'as pas récupéré toutes les lettres du mot de passe."));
  touches(*f, {G});
  EXPECT_FALSE(f->lblSortie.Visible());
  // Back for the letter in (0, 1), then out again: these 9 presses after the first 6 make 15, and
  // the second arrival leads to the password.
  touches(*f, {H, G, G, B, H, D, D, B, D});
  EXPECT_EQ(f->EtatSortie(), 0);
  EXPECT_FALSE(f->picL.Enabled());
  EXPECT_EQ(f->lblFin.Caption(),
            QString::fromUtf8("Ecris le mot de passe pour lever la barrière."));
  EXPECT_EQ(f->NCoups(), 15);
}

TEST_F(LabyrintheTest, TwoLettersInOneCellArePickedUpOnTwoVisits) {
  Plan p;
  p.lettres = {{1, 0}, {1, 0}};
  auto f = joue(QStringLiteral("EBCA"), p);
  touches(*f, {D, D});
  EXPECT_DOUBLE_EQ(f->txtlett[0].Top(), 0);
  EXPECT_GT(f->txtlett[1].Top(), 0);
  // Going out of the cell and back counts as a new visit. A top of 0 means that the letter has
  // moved to the margin row.
  touches(*f, {G, D});
  EXPECT_DOUBLE_EQ(f->txtlett[1].Top(), 0);
  // Side by side in the margin, in the order picked up: both stay readable.
  EXPECT_LE(f->txtlett[0].Left() + f->txtlett[0].Width(), f->txtlett[1].Left());
}

TEST_F(LabyrintheTest, BumpsCostACreditAndTheCountStopsAt99) {
  Plan p;
  p.crédits = 99;
  auto f = joue(QStringLiteral("EBCA"), p);
  touches(*f, {D, D});
  EXPECT_EQ(f->NCrédits(), 99) << "a letter picked up with 99 credits";
  // Below (1, 0) stands a wall. Had the pick-up brought the count to 101, two bumps would leave
  // 99; the 97 shows that the cap applies at once.
  touches(*f, {B, B});
  EXPECT_EQ(f->NCrédits(), 97) << "two bumps into one wall";
  touches(*f, {D, B});
  EXPECT_EQ(f->NCrédits(), 99);
  // Bumps count as key presses too: 2 moves, 2 bumps, 2 moves.
  EXPECT_EQ(f->lblCoupsJoués.Caption(), QString::fromUtf8("Coups joués :  6"));
}

TEST_F(LabyrintheTest, APasswordMayDifferInCaseAndSurroundingBlanks) {
  auto f = joue(QStringLiteral("EBCA"));
  touches(*f, {D, D, D, B, D});
  // 10 plus 2 for each of the two letters. The wrong password then costs 1 and the right one gives
  // 2: 14, 13, 15.
  EXPECT_EQ(f->NCrédits(), 14);
  tape(*f, QStringLiteral("ko"));
  EXPECT_EQ(f->lblFin.Caption(), QString::fromUtf8("Ce n'est pas le bon mot de passe."));
  EXPECT_EQ(f->NCrédits(), 13);
  EXPECT_TRUE(f->picIndice.Visible()) << "the second clue";
  EXPECT_FALSE(f->imaSuite.Visible());
  tape(*f, QStringLiteral("  Ok "));
  EXPECT_EQ(f->lblFin.Caption(), QString::fromUtf8("La barrière est levée.\n\nVive la liberté!"));
  EXPECT_EQ(f->NCrédits(), 15);
  EXPECT_FALSE(f->txtMotPasse.Enabled());
  EXPECT_TRUE(f->imaSuite.Visible());
}

// The maze's reference and prize, the points held before, then the message and the total expected.
// The rows state results in full rather than compute them, so the rounding is pinned too: a prize
// of 2 against reference 4 pays 1.
struct Score {
  int référence;
  int points;
  int avant;
  const char* message;
  int après;
};
void PrintTo(const Score& s, std::ostream* os) { *os << s.message; }

class Scores : public LabyrintheTest, public testing::WithParamInterface<Score> {};

// The walk takes 5 key presses; the reference decides the share.
TEST_P(Scores, ThePointsFollowTheKeyPressesAgainstTheReference) {
  const Score& s = GetParam();
  Plan p;
  p.référence = s.référence;
  p.points = s.points;
  auto f = joue(QStringLiteral("EB") + QChar(65 + s.avant) + QStringLiteral("A"), p);
  touches(*f, {D, D, D, B, D});
  tape(*f, QStringLiteral("ok"));
  f->imaSuite_Click();
  EXPECT_EQ(f->lblFin.Caption(), QString::fromUtf8(s.message));
  EXPECT_EQ(f->NPoints(), s.après);
  EXPECT_TRUE(f->imaJuste.Visible());
  EXPECT_TRUE(f->imaStop.Enabled());
  // The next maze starts with its exploration pass, A, and the points are stored as 65 + total: 7
  // gives H.
  EXPECT_EQ(groupeDe(30), QStringLiteral("FA") + QChar(65 + s.après) + QStringLiteral("A"));
  EXPECT_EQ(read("CM1/LEA.res"), sauvé());
  f->imaSuite_Click();
  EXPECT_TRUE(revientAuMenu(*f));
}

// The last row loses 2 points out of 0: the message names the loss, but the total stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Labyrinthe, Scores,
    testing::Values(
        Score{5, 5, 2, "Tu viens de gagner  5 points.\n\nTu en auras donc  7 en tout.", 7},
        Score{4, 5, 2, "Tu viens de gagner  4 points.\n\nTu en auras donc  6 en tout.", 6},
        Score{4, 2, 2, "Tu viens de gagner 1 point.\n\nTu en auras donc  3 en tout.", 3},
        Score{3, 2, 2, "Tu viens de perdre  0 point.\n\nIl t'en restera donc  2.", 2},
        Score{6, 5, 4, "Tu viens de perdre  2 points.\n\nIl t'en restera donc  2.", 2},
        Score{1, 5, 3, "Tu viens de perdre  0 point.\n\nIl t'en restera donc  3.", 3},
        Score{6, 5, 0, "Tu viens de perdre  2 points.\n\nIl t'en restera donc  0.", 0}),
    testing_support::ParamName());

struct Dépense {
  const char* nom;
  std::function<void(LabyrintheTest&, Labyrinthe&)> action;
};
void PrintTo(const Dépense& d, std::ostream* os) { *os << d.nom; }

class Dépenses : public LabyrintheTest, public testing::WithParamInterface<Dépense> {};

// With 0 credits at the start, the first cost ends the maze, be it a bump, the help or a wrong
// password. The empty password leaves no letter to pick up, so the walk to the exit earns no
// credit that could pay for the mistake.
TEST_P(Dépenses, TheLastCreditSpentClosesTheMaze) {
  Plan p;
  p.crédits = 0;
  p.lettres = {};
  p.motPasse = QString();
  auto f = joue(QStringLiteral("EBHA"), p);
  GetParam().action(*this, *f);
  EXPECT_EQ(f->codeFin(), Labyrinthe::kTerminé);
  EXPECT_FALSE(f->picL.Visible());
  EXPECT_TRUE(f->fraFin.Visible());
  EXPECT_EQ(f->lblFin.Caption(),
            QString::fromUtf8("Le labyrinthe s'est refermé\n\ncar tu as épuisé tous tes "
                              "crédits.\n\nTu perds  5 points."));
  EXPECT_TRUE(f->imaSuite.Visible());
  // H is 7 points; the maze's 5 come off, leaving 2 (C). The Stop below then takes no further
  // point, though stopping an exit pass still in progress costs one.
  EXPECT_EQ(groupeDe(30), QStringLiteral("EBCA")) << "same item and pass, the maze's points off";
  EXPECT_EQ(read("CM1/LEA.res"), sauvé());
  f->imaStop_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  EXPECT_EQ(groupeDe(30), QStringLiteral("EBCA"));
}

INSTANTIATE_TEST_SUITE_P(Labyrinthe, Dépenses,
                         testing::Values(Dépense{"bump",
                                                 [](LabyrintheTest&, Labyrinthe& f) {
                                                   for (int k : {D, D, B})
                                                     f.picL_KeyDown(k);
                                                 }},
                                         Dépense{"help", [](LabyrintheTest&,
                                                            Labyrinthe& f) { f.imaHelp_Click(); }},
                                         Dépense{"password", [](LabyrintheTest&, Labyrinthe& f) {
                                                   for (int k : {D, D, D, B, D})
                                                     f.picL_KeyDown(k);
                                                   f.txtMotPasse.setText(QStringLiteral("faux"));
                                                   int entrée = platform::vbKeyReturn;
                                                   f.txtMotPasse_KeyPress(entrée);
                                                 }}),
                         testing_support::ParamName());

TEST_F(LabyrintheTest, TheHelpPictureCostsACreditAndHoldsTheKeysWhileShown) {
  auto f = joue(QStringLiteral("EBCA"));
  f->imaHelp_Click();
  EXPECT_TRUE(f->picHelp.Visible());
  EXPECT_EQ(f->NCrédits(), 9);
  touches(*f, {D});
  EXPECT_EQ(f->dédale().pion(), QPoint(-1, 0));
  EXPECT_EQ(f->NCoups(), 0);
  f->picHelp_Click();
  EXPECT_FALSE(f->picHelp.Visible());
  touches(*f, {D});
  EXPECT_EQ(f->dédale().pion(), QPoint(0, 0));
}

TEST_F(LabyrintheTest, TheScaleStaysBetweenTwoAndFiveAndGoesWithTheFirstKey) {
  auto f = joue(QStringLiteral("EACA"));
  // A cell is 120 twips times the scale: 480 at scale 4, 600 at scale 5.
  EXPECT_DOUBLE_EQ(f->TailleCase(), 480);
  f->ImaPlusMoins_MouseDown(platform::vbLeftButton);
  EXPECT_EQ(f->Echelle(), 5);
  EXPECT_DOUBLE_EQ(f->TailleCase(), 600);
  EXPECT_TRUE(f->txtlett[0].Visible()) << "a change of scale shows the letters";
  // The letter is in column 1, but the picture starts with a margin column, hence two whole cells,
  // then a quarter of a cell inside.
  EXPECT_DOUBLE_EQ(f->txtlett[0].Left(), 600 / 4 + 600 * 2);
  f->ImaPlusMoins_MouseDown(platform::vbLeftButton);
  EXPECT_EQ(f->Echelle(), 5);
  for (int i = 0; i < 4; ++i)
    f->ImaPlusMoins_MouseDown(platform::vbRightButton);
  EXPECT_EQ(f->Echelle(), 2);
  // Left is refused at this entry, yet the key still takes the scale buttons away.
  touches(*f, {G});
  EXPECT_FALSE(f->imaPlusMoins.Visible());
}

TEST_F(LabyrintheTest, AScannerMazeShowsItsScannerFromTheFirstKeyOfTheExitPass) {
  Plan p;
  p.type = kLabyTypeScanner;
  auto f = joue(QStringLiteral("EBCA"), p);
  EXPECT_FALSE(f->fraScanner.Visible());
  touches(*f, {D});
  EXPECT_TRUE(f->fraScanner.Visible());
  EXPECT_FALSE(f->lblTitre.Visible());
  EXPECT_DOUBLE_EQ(f->fraScanner.Left(), f->Width() - f->fraScanner.Width());
  // At (0, 0): the left side is the entry, open; the top is the border.
  EXPECT_EQ(f->picScanner.Point(200, 600), platform::QBColor(9));
  EXPECT_EQ(f->picScanner.Point(600, 200), platform::QBColor(15));
}

TEST_F(LabyrintheTest, StoppingTheExitPassCostsAPointButNeverBelowZero) {
  for (const auto& [lettres, après] : {std::pair{QStringLiteral("ABAA"), QStringLiteral("ABAA")},
                                       {QStringLiteral("EBDA"), QStringLiteral("EBCA")}}) {
    auto f = joue(lettres);
    touches(*f, {D});
    f->imaStop_Click();
    EXPECT_TRUE(revientAuMenu(*f));
    EXPECT_EQ(groupeDe(30), après);
    EXPECT_EQ(read("CM1/LEA.res"), sauvé());
  }
  auto g = joue(QStringLiteral("EADA"));
  const QByteArray fichier = read("CM1/LEA.res");
  g->imaStop_Click();
  EXPECT_EQ(groupeDe(30), QStringLiteral("EADA")) << "a stop while exploring writes nothing";
  EXPECT_EQ(read("CM1/LEA.res"), fichier);
}

TEST_F(LabyrintheTest, ArrowKeysReachTheMazeThroughItsPicture) {
  auto f = joue(QStringLiteral("EBCA"));
  // Real key events go through the widget, where touches() calls the handler: this shows that the
  // arrows reach the picture and that a press counts once.
  QTest::keyClick(f->picL.widget(), Qt::Key_Right);
  QTest::keyClick(f->picL.widget(), Qt::Key_Right);
  EXPECT_EQ(f->dédale().pion(), QPoint(1, 0));
  EXPECT_EQ(f->NCoups(), 2);
}

// The 35 mazes the build ships, in both passes, on the screens of a class:
// the maze whole above the bottom frame, each letter of the exit pass in
// its cell, and the form passing the audit.
TEST_F(LabyrintheTest, EveryShippedMazeShowsWholeOnTheScreensOfAClass) {
  // SetUp has drawn its own sheet under a name that the shipped pattern also matches; it goes
  // before the copy so that the real picture can take its place.
  QFile::remove(path("imaLaby1.pdn"));
  copieLesFichiersLivrés({QStringLiteral("dataPraduneSuite.pdn"), QStringLiteral("imaLaby*.pdn")});
  const testing_support::AuditException jauge{
      QStringLiteral("lblCrédits"), QStringLiteral("a gauge of 100 rows: its numbers are smaller than their rows")};
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    for (int n = 1; n <= 35; ++n)
      for (const QChar passe : {QChar('A'), QChar('B')}) {
        SCOPED_TRACE(testing::Message() << "maze " << n << passe.toLatin1() << ", " << largeur << " x "
                                        << hauteur);
        // The code goes on past Z: maze 26 is Z, 27 is [ and 35 is c.
        groupe(30, QString(QChar(64 + n)) + passe + QStringLiteral("AA"));
        auto f = ouvre<Labyrinthe>();
        ASSERT_TRUE(f->isLoaded());
        const platform::PictureBox& laby = f->picL;
        EXPECT_GE(laby.Left(), 0);
        EXPECT_LE(laby.Left() + laby.Width(), f->Width());
        EXPECT_LE(laby.Top() + laby.Height(), f->fraDuBas.Top());
        for (int i = 0; !f->exploration() && i < f->bloc().MotPasse.size(); ++i) {
          const platform::TextBox& lettre = f->txtlett[i];
          EXPECT_TRUE(lettre.Visible()) << "letter " << i;
          EXPECT_LE(lettre.Left() + lettre.Width(), laby.Width()) << "letter " << i;
          EXPECT_LE(lettre.Top() + lettre.Height(), laby.Height()) << "letter " << i;
        }
        EXPECT_EQ(testing_support::auditForm(*f, f->exploration() ? std::vector<testing_support::AuditException>{}
                                                                  : std::vector{jauge}),
                  testing_support::AuditFindings{});
      }
  }
}

TEST_F(LabyrintheTest, AnEntryOnNoBorderKeepsTheFormClosed) {
  Plan p;
  // Row 5 of a two-row maze, in column 1: neither the left, the top nor the bottom border, so the
  // pawn has no side to start from.
  p.entrée = {1, 5};
  auto f = joue(QStringLiteral("EACA"), p);
  EXPECT_FALSE(f->isLoaded());
  EXPECT_EQ(boxes().last().style, platform::vbCritical);
}

}  // namespace
