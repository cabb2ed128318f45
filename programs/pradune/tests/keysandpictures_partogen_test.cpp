// The general-to-particular riddles: two steps, each with its drawing of
// images1.pdn and its question line; letters typed as capitals; wrong
// answers counted by step.
#include "keysandpictures_fixture.h"

#include "keysandpictures/partogen.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;
using platform::QBColor;

namespace {

// Plays the general-to-particular riddles through their form, typing answers and reading back the
// verdict, the tries left, the drawing and the question line. A riddle has two steps on one form:
// a right answer shows SUITE, and clicking it loads the second drawing and question. Tests of the
// second step get there by really answering the first, so they also depend on that path working.
// The tries belong to the module and last from one step to the next, while the hints follow the
// misses.
class PartOGénTest : public ClavierTest {
protected:
  void SetUp() override {
    ClavierTest::SetUp();
    posePlanche(QStringLiteral("images1"));
  }
  // Both numbers start at 1: étape(5, 2) reads entry 4 of the riddles and entry 1 of its steps.
  // Neither is checked.
  const ÉtapePartOGén& étape(int n, int e) const { return épreuvesPartOGén()[n - 1].étapes[e - 1]; }
  // Step 1 answered right and SUITE clicked.
  PartOGén& àLaDeuxièmeÉtape(int n, int essais = 10) {
    PartOGén& forme = ouvre<PartOGén>(n, essais);
    // A right answer costs no try, so the second step starts with all of essais.
    répond(forme.txtRép, étape(n, 1).fiche.RépAttendue);
    clique(forme.picSuite);
    return forme;
  }
};

TEST_F(PartOGénTest, ShowsTheStepsDrawingWithItsQuestionLineLevelWithItsMiddle) {
  PartOGén& forme = ouvre<PartOGén>(2);
  const CaseImage& dessin = étape(2, 1).Dessin;
  EXPECT_EQ(forme.Dessin1.Width(), 15 * dessin.largeur());
  EXPECT_EQ(forme.Dessin1.Height(), 15 * dessin.hauteur());
  EXPECT_EQ(forme.lblQ1.Caption(), QStringLiteral(">>> O - - - -"));
  // Tops and half heights are compared because the line and the drawing differ in height.
  EXPECT_EQ(forme.lblQ1.Top() + forme.lblQ1.Height() / 2,
            forme.Dessin1.Top() + forme.Dessin1.Height() / 2);
  const QImage& planche = feuilleDessinée(QStringLiteral("images1"));
  const QPoint milieu(dessin.largeur() / 2, dessin.hauteur() / 2);
  // The 7 twips land inside the 15 of the pixel, not on its edge: pixel 50 covers 750 to 764, and
  // 757 is read.
  EXPECT_EQ(forme.Dessin1.Point(15 * milieu.x() + 7, 15 * milieu.y() + 7),
            planche.pixelColor(dessin.x1 + milieu.x(), dessin.y1 + milieu.y()));
  EXPECT_TRUE(forme.txtRép.Visible());
  EXPECT_EQ(forme.txtRép.Text(), QString());
}

// The rifle is lower than the question line on a class's screen.
TEST_F(PartOGénTest, AShallowDrawingKeepsItsQuestionLineOnTheForm) {
  platform::Screen::set(1280 * 15, 1024 * 15, 15);
  PartOGén& forme = àLaDeuxièmeÉtape(5);
  EXPECT_EQ(forme.lblQ1.Caption(), QStringLiteral("ARME >>> - - - - -"));
  EXPECT_GE(forme.lblQ1.Top(), 0);
}

// Contenue is a text that holds the answer among other words: it gets its own message and costs no
// try, unlike Fausse.
struct Saisie {
  int épreuve, étape;
  const char* tapé;
  enum { Juste, Contenue, Fausse } verdict;
};
void PrintTo(const Saisie& s, std::ostream* os) { *os << '"' << s.tapé << '"'; }

class Saisies : public PartOGénTest, public testing::WithParamInterface<Saisie> {};

TEST_P(Saisies, AreTurnedIntoCapitalsAsTypedAndJudged) {
  const Saisie& s = GetParam();
  PartOGén& forme = s.étape == 1 ? ouvre<PartOGén>(s.épreuve) : àLaDeuxièmeÉtape(s.épreuve);
  const FicheÉpreuve& f = étape(s.épreuve, s.étape).fiche;
  répond(forme.txtRép, QString::fromUtf8(s.tapé));
  switch (s.verdict) {
  case Saisie::Juste:
    // The found text is compared bare, where the messages for other answers go through message().
    EXPECT_EQ(forme.lblAppréci.Caption(), f.TexteTrouvé);
    EXPECT_FALSE(forme.txtRép.Visible());
    EXPECT_TRUE(forme.picSuite.Visible());
    EXPECT_EQ(module().EssaisRestants, 10);
    break;
  case Saisie::Contenue:
    EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kContenance));
    EXPECT_EQ(module().EssaisRestants, 10);
    break;
  case Saisie::Fausse:
    EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kPasLaRéponse));
    EXPECT_EQ(module().EssaisRestants, 9);
    break;
  }
}

// Spaces around an answer are ignored and ê counts as E, but û is not turned into U, so "gûepe" is
// wrong where "guêpe" is right. Part of an answer is plainly wrong: ARME for ARMES costs a try.
INSTANTIATE_TEST_SUITE_P(
    Answers, Saisies,
    testing::Values(Saisie{1, 2, "requin", Saisie::Juste}, Saisie{8, 2, "guêpe", Saisie::Juste},
                    Saisie{8, 2, "gûepe", Saisie::Fausse}, Saisie{6, 1, "bâtiment", Saisie::Fausse},
                    Saisie{2, 1, "  outil ", Saisie::Juste},
                    Saisie{2, 1, "un outil", Saisie::Contenue},
                    Saisie{5, 1, "ARMES", Saisie::Juste}, Saisie{5, 1, "ARME", Saisie::Fausse}),
    testing_support::ParamName());

TEST_F(PartOGénTest, TypedLettersShowAsCapitals) {
  PartOGén& forme = ouvre<PartOGén>(8);
  tape(forme.txtRép, QString::fromUtf8("guêpeàç"));
  // ê and à lose their accents, but ç stays as typed, small letter included.
  EXPECT_EQ(forme.txtRép.Text(), QString::fromUtf8("GUEPEAç"));
}

TEST_F(PartOGénTest, EachWrongAnswerSpendsATryAndTheLastHintRepeats) {
  PartOGén& forme = ouvre<PartOGén>(3);
  const FicheÉpreuve& f = étape(3, 1).fiche;
  // The first miss gets the general message, the next three a hint each, and the fifth repeats the
  // last hint.
  const QString messages[] = {attendu::kPasLaRéponse, f.Piste1, f.Piste2, f.Piste3, f.Piste3};
  for (int i = 0; i < 5; ++i) {
    répond(forme.txtRép, QStringLiteral("ARBRE"));
    EXPECT_EQ(forme.lblAppréci.Caption(), message(messages[i])) << i;
    EXPECT_EQ(module().EssaisRestants, 9 - i) << i;
  }
  // The count stops at 3, the number of the last hint, though five answers were wrong.
  EXPECT_EQ(forme.NbErreurs, 3);
  // The hints are used up but five tries remain, so no help is offered yet.
  EXPECT_FALSE(forme.picHelp.Visible());
  EXPECT_EQ(forme.fraAppréci.BackColor(), QBColor(10));
}

TEST_F(PartOGénTest, TheHelpComesWithTheFourthMissOnceTheTriesAreUsedUp) {
  PartOGén& forme = ouvre<PartOGén>(4, 2);
  for (int i = 0; i < 3; ++i)
    répond(forme.txtRép, QStringLiteral("TABLE"));
  // Three misses on two tries: the count stops at 0 instead of going below.
  EXPECT_EQ(module().EssaisRestants, 0);
  EXPECT_EQ(forme.lblNEssais.Caption(), QStringLiteral("Nombre d'essais illimité"));
  EXPECT_FALSE(forme.picHelp.Visible());
  // The help needs both conditions: no tries left, and a miss that comes once the last hint has
  // been reached.
  répond(forme.txtRép, QStringLiteral("TABLE"));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(étape(4, 1).fiche.Piste3));
  EXPECT_TRUE(forme.picHelp.Visible());
  EXPECT_EQ(module().EssaisRestants, 0);
  clique(forme.picHelp);
  EXPECT_EQ(forme.lblAppréci.Caption(), épreuvesPartOGén()[3].TexteSecours);
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(13));
  // Found after the help: the found text keeps the help's colour.
  répond(forme.txtRép, QStringLiteral("MEUBLE"));
  EXPECT_EQ(forme.lblAppréci.Caption(), étape(4, 1).fiche.TexteTrouvé);
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(13));
}

TEST_F(PartOGénTest, SuiteOpensTheSecondStepAndOnlyItsSuiteEndsTheRiddle) {
  PartOGén& forme = àLaDeuxièmeÉtape(1);
  EXPECT_EQ(forme.NoÉtape, 2);
  // The first SUITE must not close the form, since the second step is played on it.
  EXPECT_TRUE(forme.isLoaded());
  EXPECT_FALSE(forme.fraAppréci.Visible());
  EXPECT_FALSE(forme.picSuite.Visible());
  EXPECT_EQ(forme.lblQ1.Caption(), QStringLiteral("POISSON >>> R - - - - N"));
  EXPECT_EQ(forme.Dessin1.Width(), 15 * étape(1, 2).Dessin.largeur());
  EXPECT_EQ(forme.txtRép.Text(), QString());
  EXPECT_TRUE(forme.txtRép.Visible());
  EXPECT_EQ(forme.lblNEssais.Caption(), QStringLiteral("Nombre d'essais restants : 10"));
  // The first step's answer is now wrong, which shows that the expected answer changed along with
  // the drawing.
  répond(forme.txtRép, QStringLiteral("POISSON"));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kPasLaRéponse));
  répond(forme.txtRép, QStringLiteral("REQUIN"));
  clique(forme.picSuite);
  vérifieFin(1);
  // Only the POISSON miss was paid for; the two right answers cost nothing.
  EXPECT_EQ(module().EssaisRestants, 9);
}

} // namespace
