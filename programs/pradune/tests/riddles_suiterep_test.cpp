// The answer-sequence riddles: four questions in one answer box, letters
// turned into capitals as they are typed, hints counted per question, and
// SUITE that moves on before it ends the riddle.
#include "riddles_fixture.h"

#include "riddles/suiterep.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;
using platform::QBColor;

namespace {

class Suite : public ÉpreuveTest {
protected:
  // Riddles count from 1, as for ouvre, but questions count from 0: question(1, 1) is the second
  // question of the first riddle. Neither number is checked here, so callers must stay within the
  // table.
  const FicheÉpreuve& question(int épreuve, int k) {
    return épreuvesSuiteRép()[épreuve - 1].questions[k];
  }
};

TEST_F(Suite, LettersBecomeCapitalsAsTheyAreTyped) {
  SuiteRép& forme = ouvre<SuiteRép>(1);
  EXPECT_EQ(forme.lblDonnées.Caption(), message("AB"));
  // The accents go as well as the lower case, and the text is read before any answer is given, so
  // the change comes from typing itself.
  tape(forme.txtRép, QString::fromUtf8("éèêàz"));
  EXPECT_EQ(forme.txtRép.Text(), "EEEAZ");
  répond(forme.txtRép, "cd");
  EXPECT_EQ(forme.lblAppréci.Caption(), message(question(1, 0).TexteTrouvé));
  EXPECT_EQ(forme.fraAppréci.BackColor(), QBColor(14));
  EXPECT_EQ(forme.lblAppréci.ForeColor(), QBColor(1));
  EXPECT_FALSE(forme.txtRép.Visible());
  EXPECT_TRUE(forme.picSuite.Visible());
}

TEST_F(Suite, EachQuestionHasItsOwnHintsAndEveryWrongAnswerCostsATry) {
  SuiteRép& forme = ouvre<SuiteRép>(1);
  répond(forme.txtRép, "CD");
  forme.picSuite_Click();
  // This answer gets the kContenance message and leaves the ten tries whole, unlike IJH below.
  répond(forme.txtRép, "HIJK");
  EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kContenance));
  EXPECT_EQ(module().EssaisRestants, 10);
  const FicheÉpreuve& q = question(1, 1);
  // One entry per wrong answer in a row: the three hints, the encouragement, then the same last
  // message however often the pupil fails.
  const QString attendus[] = {q.Piste1, q.Piste2, q.Piste3, attendu::kEncouragement,
                              attendu::kToujoursPas, attendu::kToujoursPas};
  int essais = 10;
  for (const QString& texte : attendus) {
    répond(forme.txtRép, "IJH");
    EXPECT_EQ(forme.lblAppréci.Caption(), message(texte));
    EXPECT_EQ(module().EssaisRestants, --essais);
    // The help picture comes with the fifth wrong answer and stays for the sixth, when 4 tries are
    // left.
    EXPECT_EQ(forme.picHelp.Visible(), texte == attendu::kToujoursPas);
  }
  EXPECT_EQ(forme.fraAppréci.BackColor(), QBColor(12));
  EXPECT_EQ(forme.lblAppréci.ForeColor(), QBColor(14));
  forme.picHelp_Click();
  // The help text belongs to the whole riddle, not to the question, and is compared without
  // message().
  EXPECT_EQ(forme.lblAppréci.Caption(), épreuvesSuiteRép()[0].TexteSecours);
}

TEST_F(Suite, SuiteShowsTheNextQuestionWithAFreshCountAndColours) {
  SuiteRép& forme = ouvre<SuiteRép>(1);
  // Five errors are enough to bring out the help picture, so the last check of this test proves
  // that SUITE put it away again.
  for (int i = 0; i < 5; ++i)
    répond(forme.txtRép, "X");
  répond(forme.txtRép, "CD");
  forme.picSuite_Click();
  EXPECT_EQ(forme.NoQuestion, 1);
  EXPECT_EQ(forme.NbErreurs, 0);
  EXPECT_FALSE(forme.fraAppréci.Visible());
  EXPECT_EQ(forme.fraAppréci.BackColor(), QBColor(10));
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(10));
  EXPECT_EQ(forme.lblAppréci.ForeColor(), QBColor(1));
  EXPECT_EQ(forme.lblDonnées.Caption(), message("ABCD      EFG"));
  // A right answer hides the box, so SUITE has to show it again, emptied of the old answer.
  EXPECT_TRUE(forme.txtRép.Visible());
  EXPECT_TRUE(forme.txtRép.Text().isEmpty());
  // The sixth error since opening, but the first on this question: it draws the first hint again.
  répond(forme.txtRép, "X");
  EXPECT_EQ(forme.lblAppréci.Caption(), message(question(1, 1).Piste1));
  EXPECT_FALSE(forme.picHelp.Visible());
}

class ChaînesEntières : public Suite, public testing::WithParamInterface<int> {};

TEST_P(ChaînesEntières, AreFoundOnlyAfterTheFourthAnswerAndSuite) {
  SuiteRép& forme = ouvre<SuiteRép>(GetParam());
  for (const FicheÉpreuve& q : épreuvesSuiteRép()[GetParam() - 1].questions) {
    EXPECT_EQ(forme.lblDonnées.Caption(), message(q.Données));
    // Checked at the start of each turn, so SUITE after the first three answers must leave the
    // form open.
    EXPECT_TRUE(forme.isLoaded());
    // Lower case sends each expected answer through the conversion to capitals.
    répond(forme.txtRép, q.RépAttendue.toLower());
    EXPECT_EQ(forme.lblAppréci.Caption(), message(q.TexteTrouvé));
    forme.picSuite_Click();
  }
  vérifieFin(1);
  EXPECT_EQ(module().EssaisRestants, 10);
}

INSTANTIATE_TEST_SUITE_P(Épreuves, ChaînesEntières, testing::Values(1, 2),
                         testing_support::ParamName());

TEST_F(Suite, TenWrongAnswersOverTheQuestionsLeaveNoPointToWin) {
  SuiteRép& forme = ouvre<SuiteRép>(2);
  // Six errors here and five on the next question make eleven for ten tries: the count runs across
  // questions and must stop at 0, not reach -1.
  for (int i = 0; i < 6; ++i)
    répond(forme.txtRép, "7");
  répond(forme.txtRép, "6");
  forme.picSuite_Click();
  for (int i = 0; i < 5; ++i)
    répond(forme.txtRép, "11");
  EXPECT_EQ(module().EssaisRestants, 0);
  EXPECT_EQ(forme.lblNEssais.Caption(), "Nombre d'essais illimité");
}

TEST_F(Suite, OuiEndsTheWholeRiddleEvenAfterSomeQuestionsWereFound) {
  SuiteRép& forme = ouvre<SuiteRép>(2);
  répond(forme.txtRép, "6");
  forme.picSuite_Click();
  forme.picStop_Click();
  // The answer box is locked while the question whether to stop awaits its Oui.
  EXPECT_FALSE(forme.txtRép.Enabled());
  forme.lblCmdBoxOui_Click();
  // The end is checked with 0, where four right answers give 1: the question already found earns
  // nothing.
  vérifieFin(0);
}

} // namespace
