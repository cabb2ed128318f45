// MotsEnTas: the splitting of the text into words and slots and the slots'
// size by the number of tokens, the heap's layers, right and wrong
// placements, the clues and their cost, the rewriting of long words, the
// credits' bounds and their exhaustion, and the rates written on leaving.
#include "pictureseries_fixture.h"

#include "wordseries/motsentas.h"

#include "common/routines.h"
#include "platform/clock.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;

namespace {

// The text and its nature codes, one code per token in text order. A punctuation mark is a token
// too, so it needs its own code.
struct Texte {
  QString texte;
  QStringList natures;
};

// "le" n - 1 times and a full stop: n tokens.
Texte deLe(int n) {
  Texte t;
  // For n = 3 this gives "le le." with Dét, Dét, Pct: two words and the stop.
  for (int k = 0; k < n - 1; ++k) {
    t.texte += k ? QStringLiteral(" le") : QStringLiteral("le");
    t.natures << QString::fromUtf8("Dét");
  }
  t.texte += QStringLiteral(".");
  t.natures << QStringLiteral("Pct");
  return t;
}

// Ten tokens, "le" at 3 and 6.
const Texte kChat{QString::fromUtf8("Le chat voit le chien, le chien aboie."),
                  QString::fromUtf8("Dét Nom Vbe Dét Nom Pct Dét Nom Vbe Pct").split(' ')};

class MotsEnTasTest : public SérieTest {
protected:
  void SetUp() override {
    SérieTest::SetUp();
    // The picture file that every block written by item() names; it has to be there before a form
    // opens.
    planche("imamotsTas1.pdn", 40, 600);
  }
  // Writes the data block of text 1. The token count fills both %2 places, so every token is to be
  // placed. A récriture of 0 asks for no rewriting; otherwise it is the word length from which
  // rewriting starts. The helps begin with their number, then one "token, text" line each, tokens
  // counted from 0.
  void item(const Texte& t, int crédits = 10, int récriture = 0, const QString& aides = "0") {
    données(QString::fromUtf8("$MotsEnTas1\nimamotsTas1.pdn\n0, 0, 0, 0\n1\n%1\n%2\n%2\n%3\n"
                              "1\n0\n%4\n1\n%5\n%6\n")
                .arg(t.texte)
                .arg(t.natures.size())
                .arg(t.natures.join(", "))
                .arg(crédits)
                .arg(récriture)
                .arg(aides));
  }
  // The saved letters are set before the form opens, and the test must have called item() or
  // données() first. In the letters, the first gives the text number (A is 1) and the second the
  // running rate, as the character code less 65.
  std::unique_ptr<MotsEnTas> joue(const QString& lettres = QStringLiteral("AAAA")) {
    groupe(22, lettres);
    return ouvre<MotsEnTas>();
  }
  // Drags word `mot` and moves over slot `case_`.
  static void place(MotsEnTas& f, int mot, int case_) {
    f.lblmot_MouseDown(mot);
    f.Form_DragDrop(&f.lblMot(mot), 100, 100);
    // The move over the slot is what judges the placement; the drop merely leaves the word on the
    // background, still selected.
    f.lbl2Mot_MouseMove(case_);
  }
  // Opens the clue list of a slot and chooses a line.
  void indice(MotsEnTas& f, int case_, int ligne) {
    f.lbl2Mot_Click(case_);
    f.lstIndices.setListIndex(ligne);
  }
};

class TaillesDesCases : public MotsEnTasTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TaillesDesCases, EveryTokenHasAWordAndASlotSmallerByTheTokenCount) {
  const auto [jetons, réduction] = GetParam();
  item(deLe(jetons));
  auto f = joue();
  // NbMots is a global set by the splitting, so this also shows that the full stop was counted as
  // a token.
  ASSERT_EQ(common::NbMots, jetons);
  EXPECT_EQ(tas::réductionCases(jetons), réduction);
  for (int k = 0; k < jetons; ++k) {
    EXPECT_TRUE(f->lblMot(k).Caption().endsWith(' ')) << k;
    EXPECT_EQ(f->lbl2Mot(k).Caption(), f->lblMot(k).Caption()) << k;
    // The fewer the tokens, the larger the cut: 30 tokens take 10 off the word's font size, 51
    // take nothing off.
    EXPECT_DOUBLE_EQ(f->lbl2Mot(k).FontSize(), f->lblMot(k).FontSize() - réduction) << k;
  }
  EXPECT_GT(f->lbl2Mot(0).Left(), f->Width() / 2);
  EXPECT_FALSE(f->Occupé()) << "the heap fell by itself";
}

// The pairs sit on both sides of each step: 30 and 31, 40 and 41, 50 and 51.
INSTANTIATE_TEST_SUITE_P(Jetons, TaillesDesCases,
                         testing::Values(std::pair{30, 10}, std::pair{31, 6}, std::pair{40, 6},
                                         std::pair{41, 2}, std::pair{50, 2}, std::pair{51, 0}),
                         testing_support::ParamName());

TEST(MotsEnTasCouches, TheHeapRisesByTheLayerTable) {
  // Layers do not all hold the same number of words: 0 to 5 lie on the first, 6 to 10 on the next,
  // 11 to 16 on the third. From 61 on the layer stays at 9, so a long text cannot climb further.
  const std::pair<int, int> cas[] = {{0, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {16, 2},
                                     {17, 3}, {28, 4}, {29, 5}, {41, 7}, {51, 8}, {61, 9}, {100, 9}};
  for (const auto& [k, couche] : cas)
    EXPECT_EQ(tas::couche(k), couche) << k;
}

TEST_F(MotsEnTasTest, TheFirstSixWordsDrawnFallOntoTheBottomFrameAndTheNextOneHigher) {
  // Ten values: the slots' narrowing takes them all, then the heap draws
  // the tokens in text order.
  platform::Random::setSequence({0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f});
  item(kChat);
  auto f = joue();
  const double bas = f->fraDuBas.Top();
  const double H = f->lblMot(0).Height();
  // A word's bottom edge is its top plus its height. Tokens 0 to 5 rest on the frame, 6 to 9 one
  // word height above it, give or take 20 units.
  for (int k = 0; k < 10; ++k)
    EXPECT_NEAR(f->lblMot(k).Top() + f->lblMot(k).Height(), k < 6 ? bas : bas - H, 20) << k;
  // The sequence is shared by the whole program; left in place, it would feed the draws of later
  // tests.
  platform::Random::reset();
}

TEST_F(MotsEnTasTest, ARightPlacementShowsTheWordAndIdenticalTokensShareSlots) {
  item(kChat);
  auto f = joue();
  place(*f, 6, 3);  // the second "le " into the first one's slot
  EXPECT_FALSE(f->lblMot(6).Visible());
  EXPECT_EQ(f->lbl2Mot(3).ForeColor(), QColor(Qt::white));
  EXPECT_EQ(f->lbl2Mot(3).BackColor(), platform::QBColor(1));
  // A right placement earns one credit, from 10 to 11.
  EXPECT_EQ(f->Crédits(), 11);
  EXPECT_EQ(f->NPlacés(), 1);
  EXPECT_EQ(f->MotChoisi(), -1);
}

TEST_F(MotsEnTasTest, AWrongPlacementCostsTwoAndAWordLeftOnTheBackgroundStaysSelected) {
  item(kChat);
  auto f = joue();
  f->lblmot_MouseDown(1);
  f->Form_DragDrop(&f->lblMot(1), 2000, 2000);
  // Dropping away from the slots neither costs anything nor lets go of the word, so the next move
  // over a slot still judges it.
  EXPECT_EQ(f->MotChoisi(), 1);
  f->lbl2Mot_MouseMove(2);
  // "chat" over the slot of "voit": 10 less 2.
  EXPECT_EQ(f->Crédits(), 8);
  EXPECT_EQ(f->NErreurs(), 1);
  EXPECT_EQ(TauxRalentissement, 1);
  EXPECT_TRUE(f->lblMot(1).Visible());
  EXPECT_FALSE(f->imaHelp.Visible());
  place(*f, 1, 2);
  EXPECT_TRUE(f->imaHelp.Visible()) << "after the second error";
}

TEST_F(MotsEnTasTest, CluesTellTheLettersTheFirstLetterTheNatureAndTheSpecialHelp) {
  // Slots 0 to 4 are Le, chat, a, faim and the stop. Both helps name token 1, "chat", to show
  // which of two wins.
  item(Texte{QString::fromUtf8("Le chat a faim."), QString::fromUtf8("Dét Nom Vbe Nom Pct").split(' ')},
       20, 0, QString::fromUtf8("2\n1, un animal\n1, un autre"));
  auto f = joue();
  indice(*f, 2, 0);
  // The captions end with a blank, which must not be counted as a letter.
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Ce mot contient  1 lettre."));
  EXPECT_EQ(boxes().last().title, QString::fromUtf8("Indice"));
  indice(*f, 1, 0);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Ce mot contient  4 lettres."));
  indice(*f, 1, 1);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("La première lettre de ce mot est < c >."));
  indice(*f, 2, 2);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Ce mot est un < verbe >."));
  EXPECT_EQ(f->lstIndices.ListCount(), 3) << "no special help on this slot";
  // Four ordinary clues at one credit each take 20 down to 16; the special help that follows costs
  // two.
  EXPECT_EQ(f->Crédits(), 16);
  indice(*f, 1, 3);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("un animal")) << "the first help named";
  EXPECT_EQ(f->Crédits(), 14);
}

TEST_F(MotsEnTasTest, AClueWithNoCreditLeftEndsTheTextWithoutAClue) {
  item(kChat, 0);
  auto f = joue(QStringLiteral("AZFA"));
  indice(*f, 1, 0);
  EXPECT_EQ(boxes().last().title, QString::fromUtf8("Crédits épuisés"));
  EXPECT_FALSE(f->isLoaded());
  EXPECT_FALSE(common::écranNommé()) << "the series menu is not shown";
  // The text was not finished, so its number and rate must stay as they were.
  EXPECT_EQ(groupeDe(22), QStringLiteral("AZFA")) << "only the slow-down letter is written";
}

TEST_F(MotsEnTasTest, ALongWordMustBeRewrittenFromMemory) {
  item(kChat, 10, 4);
  auto f = joue();
  place(*f, 1, 1);  // "chat": four letters
  ASSERT_TRUE(f->fraEcrireMot.Visible());
  // The form stays busy until the rewriting is settled.
  EXPECT_TRUE(f->Occupé());
  int entrée = 13;
  f->txtEcrireMot.setText(QStringLiteral("   "));
  f->txtEcrireMot_KeyPress(entrée);
  EXPECT_TRUE(f->fraEcrireMot.Visible()) << "a blank text is not judged";
  f->ImaStopEcrire_Click();
  // The second blank before the sign is the one that ends every word's caption.
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("C'était < chat  >."));
  // Still 10, not the 11 that a right placement gives when no rewriting is asked.
  EXPECT_EQ(f->Crédits(), 10);
  f->txtEcrireMot.setText(QStringLiteral("chien"));
  // The key is set again because the handler takes the variable itself and may have changed it.
  entrée = 13;
  f->txtEcrireMot_KeyPress(entrée);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Non,  c'était < chat  >."));
  EXPECT_EQ(f->Crédits(), 9);
  EXPECT_FALSE(f->Occupé());
  place(*f, 0, 0);  // "le" is shorter than four letters
  EXPECT_FALSE(f->fraEcrireMot.Visible());
}

TEST_F(MotsEnTasTest, SeeingTheTextAgainCostsFiveAndHidesItsButton) {
  item(kChat);
  auto f = joue();
  place(*f, 1, 2);
  place(*f, 1, 2);
  ASSERT_TRUE(f->imaHelp.Visible());
  f->imaHelp_Click();
  // Two errors at 2 each bring 10 down to 6, and the text seen again takes 5 more.
  EXPECT_EQ(f->Crédits(), 1);
  EXPECT_EQ(f->lblTxtRevu.Caption(), "\n" + kChat.texte);
  // The wait runs inside the click, so the label is already hidden when the call returns.
  EXPECT_FALSE(f->lblTxtRevu.Visible()) << "after twice the reading time";
  EXPECT_FALSE(f->imaHelp.Visible());
  EXPECT_FALSE(f->Occupé());
}

// A word of the first column falls where the credits column stands: it
// comes down in front of it, so that the pupil can take it.
TEST_F(MotsEnTasTest, AHeapWordAtTheLeftEdgeFallsInFrontOfTheCreditsColumn) {
  item(kChat, 99);
  auto f = joue();
  // Without this overlap the loop below would prove nothing.
  ASSERT_LT(f->lblMot(0).Left(), f->lblCrédits(0).Left() + f->lblCrédits(0).Width());
  for (int k = 0; k < common::NbMots; ++k) {
    const platform::Control* dessus = sousLeCentre(f->lblMot(k));
    // Another heap word may well lie on top, so the check merely refuses the credits column.
    EXPECT_NE(dessus->Name(), "lblCrédits") << k;
  }
}

TEST_F(MotsEnTasTest, CreditsAreCappedAt99) {
  item(kChat, 150);
  auto f = joue();
  EXPECT_EQ(f->Crédits(), 99);
}

TEST(MotsEnTasTaux, TheTextRateIsFoldedIntoTheRunningRate) {
  // 18 tokens out of 20 without an error make 90 %.
  EXPECT_EQ(tas::tauxDuTexte(20, 2), 90);
  EXPECT_EQ(tas::tauxDuTexte(20, 30), 0) << "more errors than tokens";
  // At the first text there is no earlier rate to weigh, so the 40 is dropped.
  EXPECT_EQ(tas::tauxMoyen(1, 40, 90), 90);
  // Two earlier texts at 75 and this one at 90: (2 * 75 + 90) / 3 = 80.
  EXPECT_EQ(tas::tauxMoyen(3, 75, 90), 80);
}

TEST_F(MotsEnTasTest, TheFinishedTextWritesTheNextTextAndTheRate) {
  item(Texte{QStringLiteral("Bonjour."), {QStringLiteral("Aut"), QStringLiteral("Pct")}});
  auto f = joue(QStringLiteral("AAAA"));
  place(*f, 0, 0);
  place(*f, 1, 1);
  // The button shows once both tokens, the stop included, are in their slots.
  ASSERT_TRUE(f->imaSuite.Visible());
  f->imaSuite_Click();
  EXPECT_TRUE(revientAuMenu(*f));
  // B is text 2, and the rate of 100 is stored as the character 65 + 100.
  EXPECT_EQ(groupeDe(22), QString("B") + QChar(65 + 100) + "AA");
}

TEST_F(MotsEnTasTest, TheRateShowsFromTheSecondText) {
  // Written out by hand because item() makes a block for text 1, while the letter E below calls
  // for block 5.
  const QString b = QString::fromUtf8(
      "$MotsEnTas5\nimamotsTas1.pdn\n0, 0, 0, 0\n1\n%1\n10\n10\n%2\n1\n0\n10\n1\n0\n0\n")
                  .arg(kChat.texte, kChat.natures.join(", "));
  données(b);
  auto f = joue(QStringLiteral("EiAA"));  // text 5, running rate 40
  // The count is of the texts before this one, 5 - 1 = 4, and the 40 comes from the letter i, code
  // 105 less 65.
  EXPECT_EQ(f->lblEffIndice.Caption().toStdString(),
            "Taux de réussite dans les  4 textes faits :  40 %");
}

}  // namespace
