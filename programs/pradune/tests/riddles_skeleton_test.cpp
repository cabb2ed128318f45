// What every riddle form shares, shown on the question-and-answer form
// (riddle 5 expects 26): the answer frame and its containment rule, the hint
// schedule by the tries left, the last-try state, help, the stop box, SUITE
// and the answer box that follows the typed text.
#include "riddles_fixture.h"

#include "riddles/questrep.h"

#include "platform/surface.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;
using platform::QBColor;

namespace {

// Riddle 5 serves all these tests. f() needs an open form: forme_ is null until ouvre has run.
class Squelette : public ÉpreuveTest {
protected:
  QuestRép& f() { return static_cast<QuestRép&>(*forme_); }
  // Index 4 is riddle 5.
  const FicheÉpreuve& fiche() const { return épreuvesQuestRép()[4]; }
  // "13" does not contain 26, so it is always judged wrong and never falls under the containment
  // rule.
  void faux() { répond(f().txtRép, QStringLiteral("13")); }
};

// ---- the answer frame -------------------------------------------------------

struct Réponse {
  const char* tapé;
  enum { Juste, Contenue, Fausse } verdict;
};
void PrintTo(const Réponse& r, std::ostream* os) { *os << '"' << r.tapé << '"'; }

class CadreRéponse : public Squelette, public testing::WithParamInterface<Réponse> {};

TEST_P(CadreRéponse, JudgesTheTrimmedAnswerAndSparesAnAnswerThatHoldsTheExpectedOne) {
  QuestRép& forme = ouvre<QuestRép>(5);
  // Kept before the answer, because a contained answer must leave the frame's colour as it was.
  const QColor fondAvant = forme.fraAppréci.BackColor();
  répond(forme.txtRép, QString::fromUtf8(GetParam().tapé));
  switch (GetParam().verdict) {
  case Réponse::Juste:
    EXPECT_EQ(forme.lblAppréci.Caption(), message(fiche().TexteTrouvé));
    EXPECT_FALSE(forme.txtRép.Visible());
    EXPECT_TRUE(forme.picSuite.Visible());
    EXPECT_EQ(forme.fraAppréci.BackColor(), QBColor(11));
    EXPECT_EQ(forme.lblAppréci.ForeColor(), QBColor(1));
    EXPECT_EQ(module().EssaisRestants, 10);
    break;
  case Réponse::Contenue:
    EXPECT_EQ(forme.lblAppréci.Caption(),
              message("J'ai repéré la bonne réponse dans ce que tu as écrit.\n"
                      "N'écris que la bonne réponse."));
    EXPECT_EQ(module().EssaisRestants, 10);
    EXPECT_EQ(forme.fraAppréci.BackColor(), fondAvant);
    // The typed text stays in the box, blanks included, so that the pupil can correct it.
    EXPECT_EQ(forme.txtRép.Text(), QString::fromUtf8(GetParam().tapé));
    EXPECT_FALSE(forme.picSuite.Visible());
    break;
  case Réponse::Fausse:
    EXPECT_EQ(forme.lblAppréci.Caption(), message("Ce n'est pas la réponse que j'attends."));
    EXPECT_EQ(module().EssaisRestants, 9);
    EXPECT_TRUE(forme.txtRép.Visible());
    break;
  }
  EXPECT_TRUE(forme.fraAppréci.Visible());
}

// Only the ends are trimmed: "  26  " is right while "2 6" is wrong. "226" and "26 points" hold
// the answer and are spared. An empty or blank answer is a wrong one and costs a try.
INSTANTIATE_TEST_SUITE_P(
    Réponses, CadreRéponse,
    testing::Values(Réponse{"26", Réponse::Juste}, Réponse{"  26  ", Réponse::Juste},
                    Réponse{"226", Réponse::Contenue}, Réponse{"26 points", Réponse::Contenue},
                    Réponse{"2 6", Réponse::Fausse}, Réponse{"", Réponse::Fausse},
                    Réponse{"   ", Réponse::Fausse}, Réponse{"vingt-six", Réponse::Fausse}),
    testing_support::ParamName());

// ---- the hint schedule --------------------------------------------------------

// What the n-th wrong answer shows and leaves, from a given count of tries.
struct Calendrier {
  int essais;
  std::vector<std::pair<QString, int>> étapes;   // text shown, tries after
};

// Twelve wrong answers in a row: a refusal at 9 tries left, two hints at 8 and 7, encouragement
// from 6 down to 1, the third hint with the last try, then the last-try text for each further
// error while the count stays at 0.
std::vector<std::pair<QString, int>> depuisDix() {
  const FicheÉpreuve& f = épreuvesQuestRép()[4];
  std::vector<std::pair<QString, int>> é{{attendu::kPasLaRéponse, 9},
                                          {f.Piste1, 8},
                                          {f.Piste2, 7}};
  for (int reste = 6; reste >= 1; --reste)
    é.emplace_back(attendu::kEncouragement, reste);
  é.emplace_back(f.Piste3, 0);
  é.emplace_back(attendu::kToujoursPas, 0);
  é.emplace_back(attendu::kToujoursPas, 0);
  return é;
}

// Starting from 4, the first two hints are never shown: the text depends on the tries left, not on
// the number of errors made on this form.
std::vector<std::pair<QString, int>> depuisQuatre() {
  const FicheÉpreuve& f = épreuvesQuestRép()[4];
  return {{attendu::kEncouragement, 3}, {attendu::kEncouragement, 2},
          {attendu::kEncouragement, 1}, {f.Piste3, 0},
          {attendu::kToujoursPas, 0}};
}

void PrintTo(const Calendrier& c, std::ostream* os) { *os << "from " << c.essais << " tries"; }

class CalendrierDesPistes : public Squelette, public testing::WithParamInterface<Calendrier> {};

// Replays each schedule on a single form, because every step depends on the count left by the one
// before.
TEST_P(CalendrierDesPistes, FollowsTheTriesLeftThenStaysInTheLastTryState) {
  QuestRép& forme = ouvre<QuestRép>(5, GetParam().essais);
  int n = 0;
  for (const auto& [texte, après] : GetParam().étapes) {
    SCOPED_TRACE(++n);
    faux();
    EXPECT_EQ(forme.lblAppréci.Caption(), message(texte));
    EXPECT_EQ(module().EssaisRestants, après);
    // The last-try state is told by the text, not by the count. The error that brings the count to
    // 0 still shows the third hint in black on green without help; red, yellow and the help button
    // come with the next one. The label, however, says unlimited as soon as the count is 0.
    const bool dernier = texte == attendu::kToujoursPas;
    EXPECT_EQ(forme.picHelp.Visible(), dernier);
    EXPECT_EQ(forme.fraAppréci.BackColor(), dernier ? QBColor(12) : QColor(0, 255, 0));
    EXPECT_EQ(forme.lblAppréci.ForeColor(), dernier ? QBColor(14) : QColor(Qt::black));
    EXPECT_EQ(forme.lblNEssais.Caption(),
              après == 0 ? QStringLiteral("Nombre d'essais illimité")
                         : QStringLiteral("Nombre d'essais restants : ") + QString::number(après));
  }
}

INSTANTIATE_TEST_SUITE_P(Départs, CalendrierDesPistes,
                         testing::Values(Calendrier{10, depuisDix()},
                                         Calendrier{4, depuisQuatre()}),
                         testing_support::ParamName());

TEST_F(Squelette, ATryCountAboveTenGoesStraightToTheLastTryStateAndKeepsIt) {
  // 11 is outside the hint schedule, which starts at 10. The first error leads to the last-try
  // text and the help, and the count is not lowered.
  QuestRép& forme = ouvre<QuestRép>(5, 11);
  faux();
  EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kToujoursPas));
  EXPECT_EQ(module().EssaisRestants, 11);
  EXPECT_TRUE(forme.picHelp.Visible());
}

// ---- help, last try and found -----------------------------------------------

TEST_F(Squelette, HelpTurnsOnlyTheMessageMagentaAndTheNextWrongAnswerRedAgain) {
  // With 0 tries the first wrong answer gives the last-try state, the only one in which the
  // schedule shows the help button.
  QuestRép& forme = ouvre<QuestRép>(5, 0);
  faux();
  clique(forme.picHelp);
  EXPECT_EQ(forme.lblAppréci.Caption(), message(fiche().TexteSecours));
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(13));
  // The frame keeps its red while the label alone turns magenta, so the two colours have to be
  // read separately.
  EXPECT_EQ(forme.fraAppréci.BackColor(), QBColor(12));
  faux();
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(12));
}

// The riddle still ends as found, with outcome 1, but the count stays at 0. The help button and
// the red of the last-try state must both go away.
TEST_F(Squelette, ARightAnswerAfterTheTriesRanOutIsFoundForNoPoint) {
  QuestRép& forme = ouvre<QuestRép>(5, 0);
  faux();
  répond(forme.txtRép, "26");
  EXPECT_EQ(forme.lblAppréci.Caption(), message(fiche().TexteTrouvé));
  EXPECT_FALSE(forme.picHelp.Visible());
  EXPECT_EQ(forme.fraAppréci.BackColor(), QBColor(11));
  EXPECT_EQ(module().EssaisRestants, 0);
  clique(forme.picSuite);
  vérifieFin(1);
}

TEST_F(Squelette, ARiddleStartsWithTheTriesTheResultsScreenLeftAndShowsTheScore) {
  // Set before opening, as the form fills its labels from the module's state. NoJeu counts from 0,
  // so 14 is shown as game 15.
  module().NoJeu = 14;
  module().Points = 37;
  QuestRép& forme = ouvre<QuestRép>(5, 6);
  EXPECT_EQ(forme.lblNoJeu.Caption(), "Jeu No 15");
  EXPECT_EQ(forme.lblNPoints.Caption(), "Score : 37");
  EXPECT_EQ(forme.lblNEssais.Caption(), "Nombre d'essais restants : 6");
  EXPECT_EQ(forme.lblDonnées.Caption(), message("1   6   11   16   21   --"));
  EXPECT_TRUE(forme.lblDonnées.Visible());
  // The answer frame stays hidden until a first answer has been judged.
  EXPECT_FALSE(forme.fraAppréci.Visible());
}

// ---- the stop box -------------------------------------------------------------

TEST_F(Squelette, TheStopBoxStandsOnItsMarkAndKeepsTheAnswerUntilNon) {
  QuestRép& forme = ouvre<QuestRép>(5);
  // Typed without Enter, so the answer is still pending when the stop box opens.
  tape(forme.txtRép, "2");
  clique(forme.lblCmdBoxOui);   // hidden and inactive before the box opens
  EXPECT_TRUE(forme.isLoaded());
  forme.picStop_Click();
  EXPECT_TRUE(forme.fraBox.Visible());
  EXPECT_EQ(forme.fraBox.Left(), 0);
  // The box stands with its bottom edge on the top of lblBorneBas.
  EXPECT_EQ(forme.fraBox.Top(), forme.lblBorneBas.Top() - forme.fraBox.Height());
  EXPECT_EQ(forme.lblBox.Caption(), message("Es-tu sûr(e) de vouloir arrêter ?"));
  EXPECT_EQ(forme.fraBox.BackColor(), QBColor(9));
  EXPECT_EQ(forme.lblCmdBoxOui.Caption(), "OUI");
  EXPECT_EQ(forme.lblCmdBoxNon.Caption(), "NON");
  EXPECT_FALSE(forme.txtRép.Enabled());
  forme.lblCmdBoxNon_Click();
  EXPECT_FALSE(forme.fraBox.Visible());
  EXPECT_TRUE(forme.txtRép.Enabled());
  EXPECT_EQ(forme.txtRép.Text(), "2");
  // Completes the "2" typed before the box opened. The answer is right only if NON kept that text
  // and left the cursor after it.
  tape(forme.txtRép, "6");
  QTest::keyClick(forme.txtRép.widget(), Qt::Key_Return);
  EXPECT_EQ(forme.lblAppréci.Caption(), message(fiche().TexteTrouvé));
  // Calling the handler goes round the hidden label, so the form itself has to check that the box
  // is open; otherwise OUI would leave the riddle.
  forme.lblCmdBoxOui_Click();   // the box is closed: OUI does nothing
  EXPECT_TRUE(forme.isLoaded());
}

TEST_F(Squelette, NonGivesTheFocusBackToTheAnswerBox) {
  QuestRép& forme = ouvre<QuestRép>(5);
  // Gives the answer box the focus first, so that there is one to restore after the two clicks.
  // The keys are then sent to the window, not to the widget, as a key sent to the widget would
  // arrive whatever has the focus.
  forme.txtRép.SetFocus();
  clique(forme.picStop);
  clique(forme.lblCmdBoxNon);
  ASSERT_FALSE(forme.fraBox.Visible());
  // The keys typed next reach the box through the window.
  QTest::keyClick(forme.windowHandle(), Qt::Key_2);
  QTest::keyClick(forme.windowHandle(), Qt::Key_6);
  EXPECT_EQ(forme.txtRép.Text(), "26");
}

TEST_F(Squelette, OuiLeavesTheRiddleUnsolvedWithTheTriesLeft) {
  QuestRép& forme = ouvre<QuestRép>(5);
  // Two errors take the count from 10 to 8. Stopping must keep it there and report the riddle as
  // not found.
  faux();
  faux();
  clique(forme.picStop);
  clique(forme.lblCmdBoxOui);
  vérifieFin(0);
  EXPECT_EQ(module().EssaisRestants, 8);
}

TEST_F(Squelette, HoverLightsTheButtonsAndTheCommandsAndTheBoxResetsThem) {
  QuestRép& forme = ouvre<QuestRép>(5);
  forme.picStop.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(forme.picStop.BorderStyle(), 1);
  // A button does not go dark by itself: it is the move over the form around it that resets it. In
  // the same way, a move over the stop box resets both of its commands.
  forme.Form_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(forme.picStop.BorderStyle(), 0);
  forme.lblCmdBoxOui.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(forme.lblCmdBoxOui.ForeColor(), QBColor(12));
  forme.fraBox.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(forme.lblCmdBoxOui.ForeColor(), QBColor(9));
  EXPECT_EQ(forme.lblCmdBoxNon.ForeColor(), QBColor(9));
}

// ---- the answer box follows the typed text -------------------------------------

TEST_F(Squelette, TheAnswerBoxGrowsCentredUpToTheDataLabelThenKeepsASmallerFont) {
  QuestRép& forme = ouvre<QuestRép>(5);
  tape(forme.txtRép, "26");
  const double étroite = forme.txtRép.Width();
  // The middle of the box is compared with the middle of the data label, with a margin of 1 for
  // rounding.
  EXPECT_NEAR(forme.txtRép.Left() + étroite / 2,
              forme.lblDonnées.Left() + forme.lblDonnées.Width() / 2, 1);
  EXPECT_DOUBLE_EQ(forme.txtRép.FontSize(), 18);
  // With the "26" already there, 62 characters are too wide at 18 points. The box stops at the
  // label's width and left edge, and the font drops to 12.
  tape(forme.txtRép, QString(60, QLatin1Char('9')));
  EXPECT_DOUBLE_EQ(forme.txtRép.Width(), forme.lblDonnées.Width());
  EXPECT_DOUBLE_EQ(forme.txtRép.Left(), forme.lblDonnées.Left());
  EXPECT_DOUBLE_EQ(forme.txtRép.FontSize(), 12);
  forme.txtRép.setText("26");
  // End only moves the cursor, so the form gets a key while the text stays "26".
  QTest::keyClick(forme.txtRép.widget(), Qt::Key_End);
  // The width comes back to what it was at 18 points, but the font does not: once reduced to 12 it
  // stays there, even for a short text.
  EXPECT_NEAR(forme.txtRép.Width(), étroite, 1);
  EXPECT_DOUBLE_EQ(forme.txtRép.FontSize(), 12);
}

} // namespace
