// Fenêtres: the hit test, the end of an item (all windows open, tries used
// up after a right or a wrong click), the texts that follow the windows
// opened, the counters' bounds, the clue, and what each way out leaves in
// the group.
#include "pictureseries_fixture.h"

#include "pictureseries/fenetres.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;

namespace {

// Windows of a 60 × 40-pixel scene, in pixels: left, top, width, height.
const QString kA = QStringLiteral("10, 10, 10, 10");  // twips 150..300
const QString kB = QStringLiteral("30, 10, 10, 10");  // twips 450..600
// Twips 225..375 across, so it shares 225..300 with kA and has 300..375 to itself.
const QString kChevauche = QStringLiteral("15, 10, 10, 10");

class FenêtresTest : public SérieTest {
protected:
  void SetUp() override {
    SérieTest::SetUp();
    // The scene takes the first 60 columns of the sheet; the patch the windows name starts at
    // column 60, inside the magenta half that begins at 50.
    planche("scene.pdn", 100, 40);
  }

  // Item n with these windows and tries, and clue lines (kind, then text).
  void item(int n, const QStringList& fenêtres, int coups,
            const QString& indice = QStringLiteral("1\nOuvre la fenêtre.")) {
    QString b = QString::fromUtf8("$fenêtre%1\nscene.pdn\n0, 0, 60, 40\n%2\n%3\n")
                    .arg(n)
                    .arg(indice)
                    .arg(fenêtres.size());
    for (const QString& f : fenêtres)
      b += f + QStringLiteral(", 60, 0, 10, 10, ") + f + QStringLiteral("\n");
    b += QString::number(coups) + QStringLiteral("\n");
    for (int k = 0; k < fenêtres.size(); ++k)
      b += QStringLiteral("bon%1\nfaux%1\naide%1\n").arg(k);
    données(b);
  }
  // The four letters hold the item, the windows opened in the series, the rate and the credits.
  // The item counts from A = 1, the others from A = 0: ECCK is item 5, 2 windows, rate 2 and 10
  // credits. Call item() first, since the form needs the data file when it opens.
  std::unique_ptr<Fenêtres> joue(const QString& lettres = QStringLiteral("ECCK")) {
    groupe(10, lettres);
    return ouvre<Fenêtres>();
  }
  // The default height of 200 lies inside 150..300, the rows shared by the windows above, so x
  // alone picks the target: 40 misses, 200 hits kA and 500 hits kB.
  static void clique(Fenêtres& f, double x, double y = 200, int bouton = platform::vbLeftButton) {
    f.picImage_MouseUp(bouton, 0, x, y);
  }
};

TEST_F(FenêtresTest, TheEdgeOfAWindowIsWrongAndAnyButtonIsATry) {
  item(5, {kA, kB}, 9);
  auto f = joue();
  clique(*f, 150);
  EXPECT_EQ(f->NErreurs(), 1) << "on the left edge";
  clique(*f, 300);
  EXPECT_EQ(f->NErreurs(), 2) << "on the right edge";
  clique(*f, 200, 150);
  EXPECT_EQ(f->NErreurs(), 3) << "on the top edge";
  // One twip inside the left and bottom edges is enough to open the window, and the right button
  // does it too. This fourth try joins the three misses.
  clique(*f, 151, 299, platform::vbRightButton);
  EXPECT_EQ(f->NFenOuvertes(), 1);
  EXPECT_EQ(f->NCoups(), 4);
}

TEST_F(FenêtresTest, WhereWindowsOverlapTheFirstListedOpens) {
  item(5, {kA, kChevauche}, 9);
  auto f = joue();
  // 280 lies in 150..300 and in 225..375. Had this click opened the second window, the next one at
  // 360 would land on an open window and the count would stay at 1.
  clique(*f, 280);  // inside both
  clique(*f, 360);  // inside the second only
  EXPECT_EQ(f->NFenOuvertes(), 2) << "the second window was still closed";
  EXPECT_EQ(f->NErreurs(), 0);
}

TEST_F(FenêtresTest, AnOpenWindowClickedAgainIsNeitherATryNorAMistake) {
  item(5, {kA, kB}, 9);
  auto f = joue();
  clique(*f, 200);
  clique(*f, 200);
  EXPECT_EQ(f->NCoups(), 1);
  EXPECT_EQ(f->NErreurs(), 0);
  EXPECT_EQ(f->NFenOuvertes(), 1);
}

TEST_F(FenêtresTest, StepTextsFollowTheWindowsAlreadyOpen) {
  item(5, {kA, kB}, 9);
  auto f = joue();
  clique(*f, 500);  // the second window first
  // The second window was opened, yet the text is number 0: the index is the number of windows
  // open before the click, not the window's place in the list. With one open, the mistake and the
  // help below both take index 1.
  EXPECT_EQ(f->lblInfos.Caption(), QStringLiteral("bon0"));
  EXPECT_EQ(f->fraInfos.Caption(), QStringLiteral("BONNE REPONSE"));
  clique(*f, 40);
  EXPECT_EQ(f->lblInfos.Caption(), QStringLiteral("faux1"));
  EXPECT_EQ(f->fraInfos.Caption(), QStringLiteral("ERREUR"));
  f->imaAide_Click();
  EXPECT_EQ(f->lblInfos.Caption(), QStringLiteral("aide1"));
}

struct Fin {
  int fenêtres;
  const char* texte;
};
void PrintTo(const Fin& c, std::ostream* os) {
  *os << c.fenêtres << (c.fenêtres == 1 ? " window" : " windows");
}
class FinDItem : public FenêtresTest, public testing::WithParamInterface<Fin> {};

TEST_P(FinDItem, TheLastWindowEndsTheItemEvenOnTheLastTry) {
  const QStringList fenêtres = GetParam().fenêtres == 1 ? QStringList{kA} : QStringList{kA, kB};
  // One try more than there are windows pays for the deliberate miss, so the last window opens on
  // the last try: miss, kA for 2 tries, or miss, kA, kB for 3.
  item(5, fenêtres, fenêtres.size() + 1);
  auto f = joue();
  EXPECT_FALSE(f->imaAide.Visible());
  clique(*f, 40);
  EXPECT_TRUE(f->imaAide.Visible()) << "help from the first mistake";
  clique(*f, 200);
  if (fenêtres.size() > 1)
    clique(*f, 500);
  EXPECT_TRUE(boxes().shown().empty()) << "no \"tries used up\" after the last window";
  EXPECT_EQ(f->lblInfos.Caption(), QString::fromUtf8(GetParam().texte));
  EXPECT_TRUE(f->imaSuite.Visible());
  EXPECT_FALSE(f->imaInfo.Visible());
  EXPECT_FALSE(f->imaAide.Visible());
  clique(*f, 40);
  EXPECT_EQ(f->NCoups(), fenêtres.size() + 1) << "the finished scene takes no click";
  EXPECT_TRUE(f->isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Fenêtres, FinDItem,
                         testing::Values(Fin{1, "Tu as ouvert la fenêtre qu'il fallait. Bravo!"},
                                         Fin{2,
                                             "Tu as ouvert les fenêtres qu'il fallait. Bravo!"}),
                         testing_support::ParamName());

TEST_F(FenêtresTest, TheInformationTextCountsWindowsAndTries) {
  const struct {
    QStringList fenêtres;
    int coups;
    const char* texte;
  } cas[] = {{{kA}, 1, " 1 fenêtre à ouvrir\n\nen  1 coup maximum."},
             {{kA, kB}, 3, " 2 fenêtres à ouvrir\n\nen  3 coups maximum."}};
  for (const auto& c : cas) {
    item(5, c.fenêtres, c.coups);
    auto f = joue();
    f->imaInfo_Click();
    EXPECT_EQ(f->lblInfos.Caption(), QString::fromUtf8(c.texte));
    EXPECT_EQ(f->fraInfos.Caption(), QStringLiteral("Informations"));
  }
}

TEST_F(FenêtresTest, TheMessageFrameMovesAboveTheBottomFrameOnceAskedFor) {
  item(5, {kA, kB}, 9);
  auto f = joue();
  clique(*f, 40);
  EXPECT_DOUBLE_EQ(f->fraInfos.Top(), 2880);
  f->imaInfo_Click();
  clique(*f, 40);
  EXPECT_DOUBLE_EQ(f->fraInfos.Top(), f->fraDuBas.Top() - f->fraInfos.Height());
  EXPECT_DOUBLE_EQ(f->fraInfos.Left(), f->Width() - f->fraInfos.Width() - 200);
}

TEST_F(FenêtresTest, ARightClickOnTheLastTryWithAWindowClosedLeavesTheItem) {
  item(5, {kA, kB}, 1);
  auto f = joue(QStringLiteral("ECCK"));
  clique(*f, 200);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Tu as épuisé les coups permis."));
  EXPECT_EQ(boxes().last().style, platform::vbOKOnly);
  EXPECT_TRUE(revientAuMenu(*f));
  // C to B takes the rate from 2 to 1, and K to L the credits from 10 to 11. The window just
  // opened is not added to the second letter, because the item is left unfinished.
  EXPECT_EQ(groupeDe(10), QStringLiteral("ECBL")) << "item and windows kept, credit won, rate down";
  EXPECT_EQ(read("CM1/LEA.res"), sauvé());
}

TEST_F(FenêtresTest, AWrongClickOnTheLastTryShrinksTheSceneAwayWithoutAMessage) {
  item(5, {kA, kB}, 2);
  auto f = joue(QStringLiteral("ECCK"));
  clique(*f, 40);
  EXPECT_TRUE(f->isLoaded()) << "a try is left";
  EXPECT_DOUBLE_EQ(f->imaNon.Height(), 1935) << "the refusal picture is whole again";
  EXPECT_TRUE(f->picImage.Visible());
  EXPECT_TRUE(f->imaStop.Enabled());
  clique(*f, 40);
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_FALSE(f->picImage.Visible());
  EXPECT_FALSE(f->fraDuBas.Visible());
  EXPECT_FALSE(f->fraInfos.Visible());
  EXPECT_TRUE(revientAuMenu(*f));
  // Two mistakes: rate 2 + 2 = 4 (E), credits 10 - 2 = 8 (I).
  EXPECT_EQ(groupeDe(10), QStringLiteral("ECEI"));
}

TEST_F(FenêtresTest, TheRateStaysBetweenZeroAndTen) {
  item(5, {kA, kB}, 9);
  auto f = joue(QStringLiteral("ECKK"));
  clique(*f, 40);
  // The rate is read before the next form opens, because it is not a member of the form: the next
  // opening replaces it with the rate of its own group.
  EXPECT_EQ(TauxRalentissement, 10);
  EXPECT_EQ(f->NCrédits(), 9);
  auto g = joue(QStringLiteral("ECAK"));
  clique(*g, 200);
  EXPECT_EQ(TauxRalentissement, 0);
  EXPECT_EQ(g->lblTauxRalentis.Caption(), QStringLiteral(" Taux de ralentissement :  0 / 10 "));
}

TEST_F(FenêtresTest, ALongClueGetsASmallerFont) {
  for (int longueur : {80, 81}) {
    item(5, {kA}, 3, QStringLiteral("1\n") + QString(longueur, u'x'));
    auto f = joue();
    // The limit is measured without the "Indice : " put in front: 80 characters keep 15.75
    // although the caption has 89, and 81 get 11.75.
    EXPECT_DOUBLE_EQ(f->lblIndice.FontSize(), longueur > 80 ? 15.75 - 4 : 15.75) << longueur;
    EXPECT_TRUE(f->lblIndice.Visible());
    EXPECT_EQ(f->lblIndice.Caption(), QStringLiteral("Indice : ") + QString(longueur, u'x'));
  }
}

TEST_F(FenêtresTest, APictureClueOrNoClueAtAll) {
  item(5, {kA}, 3, QStringLiteral("2\n60, 0, 20, 10"));
  auto f = joue();
  EXPECT_TRUE(f->imaIndice.Visible());
  EXPECT_DOUBLE_EQ(f->imaIndice.Width(), 300);
  EXPECT_DOUBLE_EQ(f->imaIndice.Left(), 300);
  EXPECT_DOUBLE_EQ(f->imaIndice.Top(), f->lblTitre.Top() + f->lblTitre.Height());
  // Kind 3 has no line of its own after it, so the next line is already the window count. A reader
  // that skipped a line here would lose that count, and the size checked at the end would show it.
  item(5, {kA}, 3, QStringLiteral("3"));
  auto g = joue();
  EXPECT_TRUE(g->isLoaded()) << "the window count follows the kind at once";
  EXPECT_FALSE(g->imaIndice.Visible());
  EXPECT_FALSE(g->lblIndice.Visible());
  EXPECT_EQ(g->bloc().fenêtres.size(), 1u);
}

TEST_F(FenêtresTest, StopKeepsTheItemAndItsWindowsButSavesRateAndCredits) {
  item(5, {kA, kB}, 9);
  auto f = joue(QStringLiteral("ECCK"));
  clique(*f, 40);
  clique(*f, 40);
  f->imaStop_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  EXPECT_EQ(groupeDe(10), QStringLiteral("ECEI"));
  EXPECT_EQ(read("CM1/LEA.res"), sauvé());
}

TEST_F(FenêtresTest, StopAfterTheLastWindowReplaysTheItemWithTheCreditsItWon) {
  item(5, {kA}, 3);
  auto f = joue(QStringLiteral("ECCK"));
  clique(*f, 200);
  // The item is finished, but Stop instead of Next leaves the item letter and the window count as
  // they were; rate 1 (B) and 11 credits (L) are kept all the same.
  f->imaStop_Click();
  EXPECT_EQ(groupeDe(10), QStringLiteral("ECBL"));
}

TEST_F(FenêtresTest, NextMovesTheSeriesOnWithTheWindowsOpened) {
  item(5, {kA, kB}, 9);
  auto f = joue(QStringLiteral("ECCK"));
  clique(*f, 200);
  clique(*f, 500);
  EXPECT_EQ(f->lblNFenOuv.Caption(),
            QString::fromUtf8(" Nombre de fenêtres ouvertes :  4 sur  58 "));
  f->imaSuite_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  // Item 5 becomes 6 (F), windows 2 + 2 = 4 (E), rate 2 - 2 = 0 (A), credits 10 + 2 = 12 (M). The
  // caption already counts the 4 windows before Next is clicked.
  EXPECT_EQ(groupeDe(10), QStringLiteral("FEAM"));
  EXPECT_EQ(read("CM1/LEA.res"), sauvé());
}

TEST_F(FenêtresTest, ThePupilsLineAndTheScore) {
  item(5, {kA}, 3);
  auto f = joue();
  EXPECT_EQ(f->lblNom.Caption(), QString::fromUtf8("LEA  -   Fenêtre  -  Jeu No  5"));
  EXPECT_EQ(f->lblScore.Caption(), QString::fromUtf8("Coup(s) joué(s) :  0 sur  3"));
  EXPECT_DOUBLE_EQ(f->lblScore.Left(), f->lblNom.Left() + f->lblNom.Width() + 500);
}

}  // namespace
