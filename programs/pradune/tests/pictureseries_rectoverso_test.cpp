// RectoVerso: the pictures' rows, a play and its limit, the judgement of
// the answer with its texts, help and penalties, the explanations, and the
// group written at once on a right answer.
#include "pictureseries_fixture.h"

#include "pictureseries/rectoverso.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;

namespace {

// Positions and sizes are in twips, 15 to the pixel, hence 20 × 15 = 300.
constexpr double kCôté = 300;  // each picture is 20 pixels square

// With the defaults, picture 1 alone must be turned, so a single click on it is the right answer.
// `légendes` may be shorter than the list of pictures.
struct Bloc {
  int n = 5;
  QList<int> àRetourner{0, 1, 0};
  int coups = 9;
  int face = 1;
  QString aide1 = QStringLiteral("aide un");
  QStringList légendes;
  QString explication = QStringLiteral("Explication");
  int nImages() const { return int(àRetourner.size()); }
};

class RectoVersoTest : public SérieTest {
protected:
  void SetUp() override {
    SérieTest::SetUp();
    planche("cartes.pdn", 200, 40);
  }

  // Builds the item as lines in a fixed order. Three pictures give three caption lines and three
  // explanation lines; a caption that is not set still takes an empty line, so the limit, the face
  // and the two helps after them keep their place.
  void item(const Bloc& b) {
    int r = 0;
    QStringList valeurs;
    // The number of pictures to turn is summed from the list itself, so the two cannot disagree:
    // {0, 1, 0} gives 1 and "0, 1, 0".
    for (int a : b.àRetourner) {
      r += a;
      valeurs << QString::number(a);
    }
    QString t =
        QString::fromUtf8("$RectoVerso%1\ncartes.pdn\n%2\n0, 0, 20, 20\n1\nRetourne.\n%3\n%4\n")
            .arg(b.n)
            .arg(b.nImages())
            .arg(r)
            .arg(valeurs.join(", "));
    for (int i = 0; i < b.nImages(); ++i)
      t += b.légendes.value(i) + QStringLiteral("\n");
    for (int i = 0; i < b.nImages(); ++i)
      t += (i == 0 ? b.explication : QStringLiteral("ligne %1").arg(i)) + QStringLiteral("\n");
    t += QStringLiteral("%1\n%2\n%3\naide deux\n").arg(b.coups).arg(b.face).arg(b.aide1);
    données(t);
  }
  // The group's first letter comes from the item number (64 + 5 = 69, 'E'), so the first letter of
  // `lettres` is ignored. The last two count from A = 0: in "ECCK" the C is a slow-down rate of 2
  // and the K is 10 credits. The item and the group must be in place before the form opens.
  std::unique_ptr<RectoVerso> joue(const Bloc& b, const QString& lettres = QStringLiteral("ECCK")) {
    item(b);
    groupe(14, QChar(64 + b.n) + lettres.mid(1));
    return ouvre<RectoVerso>();
  }
};

// The spare width is shared equally around the pictures of a row: two leave (9000 - 600) / 3 =
// 2800, three leave (9000 - 900) / 4 = 2025. Five pictures split into rows of three and two, with
// 725 above the first row and between the rows: 725 + 300 + 725 = 1750.
TEST_F(RectoVersoTest, PicturesLieInOneRowOrTwo) {
  const struct {
    int n;
    QList<double> lefts, tops;
  } cas[] = {
      {2, {2800, 5900}, {1238, 1238}},
      {5, {2025, 4350, 6675, 2800, 5900}, {725, 725, 725, 1750, 1750}},
  };
  for (const auto& c : cas) {
    Bloc b;
    b.àRetourner = QList<int>(c.n, 0);
    b.àRetourner[0] = 1;
    auto f = joue(b);
    ASSERT_DOUBLE_EQ(f->fraPions.Width(), 9000);
    for (int i = 0; i < c.n; ++i) {
      EXPECT_DOUBLE_EQ(f->picPions[i].Left(), c.lefts[i]) << c.n << " picture " << i;
      EXPECT_DOUBLE_EQ(f->picPions[i].Top(), c.tops[i]) << c.n << " picture " << i;
      EXPECT_DOUBLE_EQ(f->picPions[i].Width(), kCôté);
      EXPECT_TRUE(f->picPions[i].Visible());
    }
    EXPECT_FALSE(f->picPions[c.n].Visible());
  }
}

// Turning a picture back does not refund the play: the face returns to 0 while the count goes on
// to 2.
TEST_F(RectoVersoTest, EachClickIsAPlayAndTwoClicksBringTheFrontBack) {
  auto f = joue(Bloc{});
  f->picPions_Click(1);
  EXPECT_EQ(f->Face(1), 1);
  f->picPions_Click(1);
  EXPECT_EQ(f->Face(1), 0);
  EXPECT_EQ(f->NCoups(), 2);
  EXPECT_EQ(f->lblScore.Caption(), QString::fromUtf8("Coup(s) joué(s) :  2 sur  9"));
}

TEST_F(RectoVersoTest, APlayPastTheLimitTurnsNothingAndEndsTheItem) {
  for (int max : {3, 1}) {
    Bloc b;
    b.coups = max;
    auto f = joue(b, QStringLiteral("ECCK"));
    // The allowed plays all go to wrong pictures. With three, picture 0 is turned and picture 2 is
    // turned and turned back; with one, picture 0 alone is turned. The next click, on picture 1,
    // would be a good one, which shows that the limit blocks it.
    for (int i = 0; i < max; ++i)
      f->picPions_Click(i == 0 ? 0 : 2);  // pictures 0 and 2 should stay on their front
    f->picPions_Click(1);
    EXPECT_EQ(f->Face(1), 0) << max;
    EXPECT_EQ(f->lblFin.Caption(),
              QString::fromUtf8("\n\nTu as joué plus de ") + série::nombre(max) +
                  (max == 1 ? QStringLiteral(" coup.") : QStringLiteral(" coups.")) +
                  QString::fromUtf8(" Tu ne peux donc pas continuer."));
    EXPECT_FALSE(f->imaStop.Visible());
    EXPECT_TRUE(f->imaSuite.Visible());
    EXPECT_FALSE(f->imaAide.Visible());
    // Three plays leave picture 0 on its back: it and the missing picture 1
    // cost one credit and one point of slow-down each; one play, the same.
    EXPECT_EQ(f->NCrédits(), 8) << max;
    EXPECT_EQ(TauxRalentissement, 4) << max;
    f->imaSuite_Click();
    // Letters count from A = 0, so "EI" is the rate 4 and the 8 credits, while the first two
    // letters are as they were at the start.
    EXPECT_EQ(groupeDe(14), QStringLiteral("ECEI")) << "the item stays";
  }
}

// `erreurs` adds the pictures still to turn and those turned by mistake. It also settles which
// help is expected: the first for one error, the second for two.
struct Jugement {
  QList<int> àRetourner;
  QList<int> retournées;
  int erreurs;
  const char* texte;
  const char* aide;
};
void PrintTo(const Jugement& j, std::ostream* os) { *os << j.texte; }

class Jugements : public RectoVersoTest, public testing::WithParamInterface<Jugement> {};

// Starting from "ECCK", every error adds one to the rate and takes one credit. Two errors give 4
// and 8, so after leaving the group reads "ECEI"; the item letter does not move, as the item is
// still to be solved.
TEST_P(Jugements, AWrongAnswerSaysWhatIsMissingAndWhatIsTooMuch) {
  const Jugement& j = GetParam();
  Bloc b;
  b.àRetourner = j.àRetourner;
  auto f = joue(b, QStringLiteral("ECCK"));
  for (int i : j.retournées)
    f->picPions_Click(i);
  f->imaOk_Click();
  EXPECT_EQ(f->NErreurs(), j.erreurs);
  EXPECT_EQ(f->lblFin.Caption(), QString::fromUtf8(j.texte));
  EXPECT_EQ(TauxRalentissement, 2 + j.erreurs);
  EXPECT_EQ(f->NCrédits(), 10 - j.erreurs);
  EXPECT_FALSE(f->imaNon.Visible());
  EXPECT_DOUBLE_EQ(f->imaNon.Height(), 2055);
  EXPECT_TRUE(f->imaStop.Enabled());
  ASSERT_TRUE(f->imaAide.Visible());
  f->imaAide_Click();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8(j.aide));
  EXPECT_EQ(boxes().last().style, platform::vbOKOnly);
  f->imaStop_Click();
  EXPECT_EQ(groupeDe(14),
            QString(QStringLiteral("EC")) + QChar(67 + j.erreurs) + QChar(75 - j.erreurs));
}

// The third case has one picture missing and one too many, so both sentences appear and the errors
// add up to 2. In the last two, picture 1 is rightly turned and does not count. A text without the
// first sentence begins with five line breaks instead of four.
INSTANTIATE_TEST_SUITE_P(
    Réponses, Jugements,
    testing::Values(
        Jugement{{0, 1, 0}, {}, 1, "\n\n\n\n> Il faut que tu retournes  1 image.", "aide un"},
        Jugement{
            {1, 1, 0}, {}, 2, "\n\n\n\n> Il faut que tu retournes  2 images de plus.", "aide deux"},
        Jugement{
            {0, 1, 0},
            {2},
            2,
            "\n\n\n\n> Il faut que tu retournes  1 image.\n\n> Tu as retourné  1 image de trop.",
            "aide deux"},
        Jugement{
            {0, 1, 0}, {1, 0, 2}, 2, "\n\n\n\n\n> Tu as retourné  2 images de trop.", "aide deux"},
        Jugement{{0, 1, 0}, {1, 2}, 1, "\n\n\n\n\n> Tu as retourné  1 image de trop.", "aide un"}),
    testing_support::ParamName());

// Three missing pictures would take the rate from K = 10 to 13, and a right answer would take it
// from A = 0 below zero. The rate belongs to no form, so the first value is checked before the
// second form opens.
TEST_F(RectoVersoTest, TheRateStaysBetweenZeroAndTen) {
  Bloc b;
  b.àRetourner = {1, 1, 1};
  auto f = joue(b, QStringLiteral("ECKK"));
  f->imaOk_Click();
  EXPECT_EQ(TauxRalentissement, 10);
  b.àRetourner = {0, 1, 0};
  auto g = joue(b, QStringLiteral("ECAK"));
  g->picPions_Click(1);
  g->imaOk_Click();
  EXPECT_EQ(TauxRalentissement, 0);
}

// From "CBCK" to "DDBL" the item goes from 3 to 4, the second letter rises by two, the rate falls
// by one and the credits rise by one.
TEST_F(RectoVersoTest, ARightAnswerWritesTheGroupAtOnceAndShowsTheExplanations) {
  Bloc b;
  b.n = 3;
  b.àRetourner = {1, 0, 1};
  auto f = joue(b, QStringLiteral("CBCK"));
  f->picPions_Click(0);
  f->picPions_Click(2);
  f->imaOk_Click();
  EXPECT_EQ(groupeDe(14), QStringLiteral("DDBL"));
  EXPECT_EQ(read("CM1/LEA.res"), sauvé()) << "saved before the pupil leaves";
  EXPECT_TRUE(f->imaStop.Enabled());
  EXPECT_TRUE(f->imaSuite.Enabled());
  EXPECT_FALSE(f->imaAide.Visible());
  EXPECT_EQ(f->lblFin.Caption(),
            QString::fromUtf8("> Tu as retourné les bonnes images.\n\n"
                              "> Pour plus d'informations, clique sur le < ? > vert."));
  ASSERT_TRUE(f->imaPlusInfos.Visible());
  ASSERT_TRUE(f->lblQ.Visible());
  f->imaPlusInfos_Click();
  EXPECT_EQ(f->lblFin.Caption(), QStringLiteral("Explication\nligne 1\nligne 2\n"));
  EXPECT_FALSE(f->lblQ.Visible()) << "the pictures take the clue's place";
  EXPECT_DOUBLE_EQ(f->fraPions.Top(), 0);
  // Once the clue is hidden the pictures move to the top, and the answer frame must follow
  // directly below them.
  EXPECT_DOUBLE_EQ(f->fraRép.Top(), f->fraPions.Height());
  EXPECT_FALSE(f->fraPions.Enabled());
  // Calling the handler directly bypasses the disabled frame, so the handler itself has to ignore
  // the click.
  f->picPions_Click(1);
  EXPECT_EQ(f->NCoups(), 2) << "the pictures no longer answer";
  f->imaStop_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  // Leaving must not count the success a second time.
  EXPECT_EQ(groupeDe(14), QStringLiteral("DDBL"));
}

// A help of "w" and an explanation of 0, blanks around it allowed, mean that there is none.
// Pictures 1 and 2 still have their "ligne" texts here, so the first explanation alone decides.
TEST_F(RectoVersoTest, NoHelpNorExplanationWhenTheItemHasNone) {
  Bloc b;
  b.àRetourner = {0, 1, 0};
  b.aide1 = QStringLiteral("w");
  b.explication = QStringLiteral("  0 ");
  auto f = joue(b);
  f->imaOk_Click();
  EXPECT_FALSE(f->imaAide.Visible());
  auto g = joue(b);
  g->picPions_Click(1);
  g->imaOk_Click();
  EXPECT_EQ(g->lblFin.Caption(), QString::fromUtf8("> Tu as retourné la bonne image."));
  EXPECT_FALSE(g->imaPlusInfos.Visible());
}

TEST_F(RectoVersoTest, AWordPastTheFramesEdgeIsPulledBackInside) {
  Bloc b;
  b.légendes = {QStringLiteral("un"), QString(),
                QStringLiteral("un mot bien trop long pour tenir là")};
  auto f = joue(b);
  // Leaves 300 + 100 = 400 twips from the left of picture 2 to the frame's edge, too little for
  // its long caption, which must then end 200 twips before that edge. The caption of picture 0 has
  // room and stays aligned with its picture.
  f->fraPions.setWidth(f->picPions[2].Left() + kCôté + 100);
  f->picPions_Click(0);
  EXPECT_TRUE(f->lblPourClick.Visible());
  EXPECT_DOUBLE_EQ(f->lblPourClick.Left(), f->picPions[0].Left());
  EXPECT_DOUBLE_EQ(f->lblPourClick.Top(), f->picPions[0].Top() + kCôté);
  f->picPions_Click(2);
  EXPECT_DOUBLE_EQ(f->lblPourClick.Left(), f->fraPions.Width() - f->lblPourClick.Width() - 200);
}

// Items 4 and 5 are the two sides of the boundary.
TEST_F(RectoVersoTest, TheInformationButtonComesWithTheFirstFourItemsOnly) {
  for (int n : {4, 5}) {
    Bloc b;
    b.n = n;
    auto f = joue(b);
    EXPECT_EQ(f->imaInfo.Visible(), n < 5) << n;
  }
}

// The form object still exists after the refusal, so the test can ask it whether it is loaded.
TEST_F(RectoVersoTest, SevenPicturesHaveNoLayoutAndTheFormDoesNotOpen) {
  Bloc b;
  b.àRetourner = QList<int>(7, 0);
  auto f = joue(b);
  EXPECT_FALSE(f->isLoaded());
  EXPECT_EQ(boxes().last().style, platform::vbCritical);
}

}  // namespace
