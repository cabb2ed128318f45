// The drill shows the help: the advice below a first wrong answer or the
// end of the time, the explanation behind the answer after the second wrong
// answer; a custom operation gets neither.
#include "ivrosa_fixture.h"

#include "travail.h"

namespace ivrosa::test {
namespace {

// The tests keep the form in a local variable, so it is gone before the fixture is torn down. The
// operation's number must be in the state before Show, which draws the first question.
class DrillAide : public IvrosaTest {
protected:
  void SetUp() override {
    IvrosaTest::SetUp();
    élèveLEA();
    état().choix.SansJeu = 1;
    état().Vitesse = 1;
  }
  static QString faux(const Travail& t) { return S(t.question().résultat + 100).trimmed(); }
};

TEST_F(DrillAide, AdviceThenExplanationInTheSmallerFont) {
  état().NoOpération = 55;
  Travail t;
  t.Show();
  // A wrong answer keeps the same question, so the operand read here still serves for the
  // explanation after the second one.
  const float a = t.question().opérandes[0];
  t.AnalyseRéponse(faux(t));
  EXPECT_EQ(t.lblApprécie.Caption(), QString::fromUtf8("Non, redonne ta réponse. ( Tu as tout ton temps.)\n"
                                                       "Un conseil : multiplier par 4, c'est multiplier par 2 et "
                                                       "encore par 2."));
  EXPECT_EQ(t.lblApprécie.FontSize(), 10);
  t.AnalyseRéponse(faux(t));
  // With a = 7, a2 is 14 and r is 28. S puts a blank before each number, so the expected text has
  // two blanks wherever the words around it already end with one.
  const QString a2 = S(2 * a), r = S(4 * a);
  EXPECT_EQ(t.lblApprécie.Caption(), "LA REPONSE EST : " + r + QString::fromUtf8(". Je l'explique :\npour multiplier ") +
                                         S(a) + QString::fromUtf8(" par 4, multiplie-le par 2 , ce qui donne ") + a2 +
                                         "\npuis multiplie " + a2 + QString::fromUtf8(" encore par 2, ce qui donne ") + r);
}

TEST_F(DrillAide, TheTimeRunOutGivesTheAdviceToo) {
  état().NoOpération = 62;
  Travail t;
  t.Show();
  while (t.minuterie1.Enabled())
    t.minuterie1_Timer();
  EXPECT_EQ(t.lblApprécie.Caption(), QString::fromUtf8("Trop tard. Donne ta réponse. ( Tu as tout ton temps.)\n"
                                                       "Un conseil : pour multiplier ce nombre par 10, il suffit "
                                                       "d'écrire un zéro\nà droite de ce nombre, comme dans 10."));
  // The end of the time is not counted as a try: two wrong answers are still needed before the
  // answer is shown.
  t.AnalyseRéponse(faux(t));
  t.AnalyseRéponse(faux(t));
  EXPECT_EQ(t.lblApprécie.Caption(), "\n\nLA REPONSE EST : " + S(t.question().résultat))
      << "an operation with no explanation shows the answer alone";
  // The answer alone is shown at 14, against 10 for the advice in the test above, so the size has
  // to be set again for each text.
  EXPECT_EQ(t.lblApprécie.FontSize(), 14);
}

TEST_F(DrillAide, ACustomOperationGetsNoHelpFromTheLastBuiltInOperation) {
  // Operation 55 has both an advice and an explanation, as the first test shows, so a leak from it
  // into the custom operation would be seen.
  état().NoOpération = 55;
  Etat& e = état();
  e.NomOpSM = QStringLiteral("Doubles");
  e.GenreOpSM = 2;
  e.NbOpérandesSM = 2;
  e.ParamOpSM = QStringLiteral("0/2/20/2/0/2/2/1/0/10/");
  e.choix.EtatSurMesure = 5;
  Travail t;
  t.Show();
  // If the custom branch were not taken, the checks below would judge the wrong operation, so the
  // test stops here.
  ASSERT_EQ(e.EnSurMesure, 1);
  t.AnalyseRéponse(faux(t));
  // The two line breaks in front belong to the texts without help; those with an advice start on
  // the first line.
  EXPECT_EQ(t.lblApprécie.Caption(), QString::fromUtf8("\n\nNon, redonne ta réponse. ( Tu as tout ton temps.)"));
  t.AnalyseRéponse(faux(t));
  EXPECT_TRUE(t.lblApprécie.Caption().startsWith("\n\nLA REPONSE EST : ")) << t.lblApprécie.Caption().toStdString();
  EXPECT_FALSE(t.lblApprécie.Caption().contains("explique"));
}

} // namespace
} // namespace ivrosa::test
