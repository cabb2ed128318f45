// Exercise 2's counters help: the token columns and their limits, the
// exchanges offered and made (with their pauses on the fake clock, and
// clicks that come during a pause), the check of both steps, the keys.
#include "exercice_fixture.h"
#include "jetons.h"
#include "teba3.h"

#include <QTimer>

namespace daribolt::test {
namespace {

// Tests the token help from the bare rules up to the form. The first tests work on Jetons values
// and on vérifie alone; the fixture then opens Teba3, gives a wrong answer to bring up the help
// frame, and plays the pupil's clicks and keys through the form's handlers. The form's jetons
// member holds the counts, and the visible labels must agree with it. This helper takes hundreds,
// tens, units as a number is read, while the braces fill the structure units first, so the order
// is reversed here.
Jetons jetons(int h, int t, int u) { return Jetons{int16_t(u), int16_t(t), int16_t(h)}; }

TEST(Jetons, TheColumnsKeepTheirLimitsAndTheExchangesNeverPassThem) {
  Jetons j = jetons(9, 19, 19);
  EXPECT_FALSE(j.ajoute(kCentaines));
  EXPECT_FALSE(j.ajoute(kDizaines));
  EXPECT_FALSE(j.ajoute(kUnités));
  EXPECT_FALSE(j.ajoute(kAucune));
  EXPECT_FALSE(jetons(0, 0, 0).enlève(kUnités) || Jetons{}.enlève(kCentaines));
  // An exchange is offered only if the receiving column can hold the result. With 19 tens a
  // twentieth would pass the limit; with 18 it lands exactly on 19.
  EXPECT_FALSE(jetons(0, 19, 10).offre10U());
  EXPECT_TRUE(jetons(0, 18, 10).offre10U());
  EXPECT_FALSE(jetons(9, 10, 0).offre10d());
  EXPECT_TRUE(jetons(8, 10, 0).offre10d());
  // Changing a ten into units adds ten at once: 10 units would become 20, over 19. The next line
  // is the same case for a hundred changed into tens.
  EXPECT_FALSE(jetons(0, 1, 10).offre1D());
  EXPECT_FALSE(jetons(1, 10, 0).offre1c());
}

TEST(Jetons, TheChecksOfBothSteps) {
  const QString op = QStringLiteral(" Enlève 1 dizaine à");
  // 1 hundred, 14 tens and 7 units make 247, neither 305 nor 295, yet the message is about the
  // columns: the limit of 9 is checked before the value, in both steps.
  EXPECT_EQ(vérifie(jetons(1, 14, 7), 1, "305", 295, op).commentaire,
            "Il ne doit pas y avoir plus de 9 éléments par colonne.");
  EXPECT_EQ(vérifie(jetons(1, 14, 7), 2, "305", 295, op).commentaire,
            "Il ne doit pas y avoir plus de 9 éléments par colonne.");
  EXPECT_EQ(vérifie(Jetons{}, 1, "305", 295, op).commentaire, "Clique sur les + pour faire apparaître des jetons.");
  EXPECT_EQ(vérifie(jetons(3, 0, 4), 1, "305", 295, op).commentaire, "Il faut faire apparaître  305 jetons.");
  const VérificationJetons exact = vérifie(jetons(3, 0, 5), 1, "305", 295, op);
  EXPECT_EQ(exact.commentaire, "Exact\n Enlève 1 dizaine à  305 et clique sur <OK>.");
  EXPECT_EQ(exact.consigne, "Etape 2/2 :\n Enlève 1 dizaine à  305.\nTu peux utiliser les flèches bleues et vertes "
                            "pour faire passer des jetons d'une colonne à une autre.");
  EXPECT_EQ(exact.étape, 2);
  // No tokens is a different case in each step: the first step asks for clicks, the second judges
  // 0 as a wrong answer and stays at step 2.
  const VérificationJetons rien = vérifie(Jetons{}, 2, "305", 295, op);
  EXPECT_EQ(rien.commentaire, " 0 n'est pas juste.\nRecommence.");
  EXPECT_EQ(rien.consigne, "Refais apparaître  305 jetons.\n Enlève 1 dizaine à  305.");
  EXPECT_EQ(rien.étape, 2);
  // 2 hundreds, 9 tens and 5 units make 295, the expected result passed as the fourth argument.
  EXPECT_TRUE(vérifie(jetons(2, 9, 5), 2, "305", 295, op).terminé);
}

class AideJetonsTest : public ExerciceTest<Teba3> {
protected:
  // Level 1, the question given, one wrong answer: the help offers the tokens.
  Teba3& aide(double nombre, int opération) {
    Teba3& t = exercice(1, "ADDITION", "Entiers de 3 chiffres");
    t.lstChoixOp.setListIndex(2);
    t.lstChoixOp_Click();
    // Replaces the form's own question so that the numbers are known; AffQuestion must follow to
    // display it before the answer is typed.
    t.q = question(nombre, int16_t(opération));
    t.AffQuestion();
    t.txtRép.setText("1");
    // The key handler takes its key by reference, so a variable is needed rather than a literal.
    int entrée = 13;
    t.txtRép_KeyPress(entrée);
    t.picAide_Click();
    return t;
  }
  // Goes through the plus handlers instead of writing the counts, so the labels and the exchange
  // arrows are brought up to date as they are for a pupil.
  static void pose(Teba3& t, int h, int d, int u) {
    for (int i = 0; i < h; ++i)
      t.plus_Click(kCentaines);
    for (int i = 0; i < d; ++i)
      t.plus_Click(kDizaines);
    for (int i = 0; i < u; ++i)
      t.plus_Click(kUnités);
  }
  static int montrés(const platform::ControlArray<platform::Label>& p) {
    int n = 0;
    for (int i = p.LBound(); i <= p.UBound(); ++i)
      n += p(i).Visible();
    return n;
  }
};

TEST_F(AideJetonsTest, BeforeTheReminderTheHelpShowsTheExample) {
  Teba3& t = exercice(1, "ADDITION");
  t.lstChoixOp.setListIndex(0);
  t.lstChoixOp_Click();
  t.picAide_Click();
  EXPECT_FALSE(t.fraAide.Visible());
  EXPECT_EQ(t.lblAide.Caption(), exempleAide(1));
}

TEST_F(AideJetonsTest, UnderTheMouseASignHasABorderAndItsPartnerNone) {
  Teba3& t = aide(305, 9);
  ASSERT_TRUE(t.fraAide.Visible());
  t.lblDPLus.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(t.lblDPLus.BorderStyle(), 1);
  t.lblDMoins.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(t.lblDMoins.BorderStyle(), 1);
  EXPECT_EQ(t.lblDPLus.BorderStyle(), 0);
  t.lblCPlus.MouseMove(0, 0, 10, 10);
  // The column heading clears the border of its own column's signs only; the frame behind them,
  // further down, clears the hundreds sign too.
  t.lblDizaines.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(t.lblDMoins.BorderStyle(), 0);
  EXPECT_EQ(t.lblCPlus.BorderStyle(), 1);   // another column's sign keeps its own
  t.fraAide.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(t.lblCPlus.BorderStyle(), 0);
}

TEST_F(AideJetonsTest, ThreeHundredAndFiveLessATenThroughAnExchange) {
  Teba3& t = aide(305, 9);
  ASSERT_TRUE(t.fraAide.Visible());
  EXPECT_FALSE(t.picAide.Visible());
  EXPECT_EQ(t.lblConsigne.Caption(), consigneÉtape1("305"));
  pose(t, 3, 0, 5);
  t.imaAideOK_Click();
  EXPECT_EQ(t.Etape, 2);
  EXPECT_EQ(t.lblNbreTrouvé.Caption(), " 305");
  ASSERT_TRUE(t.ima1c.Visible());
  // There are no tens to take from, so a hundred is changed first: 3, 0, 5 becomes 2, 10, 5, still
  // 305. Removing one ten then leaves 2, 9, 5, which is 295.
  t.ima1c_Click();
  EXPECT_EQ(t.jetons.JetonsC, 2);
  EXPECT_EQ(t.jetons.JetonsD, 10);
  EXPECT_EQ(montrés(t.lblD), 10);
  t.moins_Click(kDizaines);
  t.imaAideOK_Click();
  EXPECT_EQ(texts().last(), "Retiens bien ce nombre.\n\nTu vas devoir le récrire.");
  EXPECT_FALSE(t.fraAide.Visible());
  EXPECT_TRUE(t.picAide.Visible());
  EXPECT_TRUE(t.lblComm.Caption().isEmpty());
  EXPECT_EQ(montrés(t.lblC) + montrés(t.lblD) + montrés(t.lblU), 0);
}

TEST_F(AideJetonsTest, OneHundredAndNinetyNineAndOneTakesTwoExchanges) {
  Teba3& t = aide(199, 0);
  pose(t, 1, 9, 9);
  t.imaAideOK_Click();
  // 1, 9, 10 is already worth 200, but ten units in a column are refused, so the step is not
  // finished until both exchanges are made.
  t.plus_Click(kUnités);
  t.imaAideOK_Click();
  EXPECT_EQ(t.lblComm.Caption(), "Il ne doit pas y avoir plus de 9 éléments par colonne.");
  EXPECT_EQ(t.Etape, 2);
  ASSERT_TRUE(t.ima10U.Visible());
  t.ima10U_Click();
  EXPECT_EQ(t.jetons.JetonsU, 0);
  EXPECT_EQ(t.jetons.JetonsD, 10);
  EXPECT_FALSE(t.ima10U.Visible());
  // The first exchange gives 1, 10, 0, which makes the second one possible; it ends at 2, 0, 0.
  ASSERT_TRUE(t.ima10d.Visible());
  t.ima10d_Click();
  EXPECT_EQ(t.jetons.valeur(), 200);
  EXPECT_EQ(montrés(t.lblC), 2);
  t.imaAideOK_Click();
  EXPECT_FALSE(t.fraAide.Visible());
}

TEST_F(AideJetonsTest, ClicksDuringAnExchangesPausesChangeNothing) {
  Teba3& t = aide(446, 1);
  pose(t, 0, 0, 10);
  // Queued before the exchange starts, so the clicks arrive while it is pausing. Had they counted,
  // the units would not be 0 or the tens would not be 1.
  QTimer::singleShot(0, [&t] {
    t.ima10U_Click();
    t.plus_Click(kUnités);
    t.moins_Click(kDizaines);
  });
  t.ima10U_Click();
  EXPECT_EQ(t.jetons.JetonsU, 0);
  EXPECT_EQ(t.jetons.JetonsD, 1);
  EXPECT_EQ(t.lblD(0).BackColor(), platform::QBColor(9));   // after its blinks
}

TEST_F(AideJetonsTest, TheArrowKeysActOnTheChosenColumn) {
  Teba3& t = aide(446, 1);
  int haut = 38, bas = 40;
  // No column has been chosen yet, so the arrow key has nothing to act on and the total stays 0.
  t.Form_KeyUp(haut, 0);
  EXPECT_EQ(t.jetons.valeur(), 0);
  t.colonne_Click(kDizaines);
  EXPECT_EQ(t.lblDizaines.BackColor(), platform::QBColor(12));
  EXPECT_EQ(t.lblUnité.BackColor(), platform::QBColor(4));
  // Two presses more than the column can hold: the count stops at 19 and the extra ones are
  // ignored.
  for (int i = 0; i < 21; ++i) {
    int k = 38;
    t.Form_KeyUp(k, 0);
  }
  EXPECT_EQ(t.jetons.JetonsD, 19);
  t.Form_KeyUp(bas, 0);
  EXPECT_EQ(t.jetons.JetonsD, 18);
  EXPECT_EQ(montrés(t.lblD), 18);
  EXPECT_TRUE(t.lblD(12).Caption().isEmpty());   // tokens 10 to 19 show no number
}

} // namespace
} // namespace daribolt::test
