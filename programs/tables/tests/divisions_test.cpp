// Stage J, the divisions for the pros: the draw, the keys of the boxes, a
// leg played to its end, a wrong key, the time bar.
#include "divisions.h"
#include "tables_fixture.h"
#include "paramname.h"

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/messagebox.h"

namespace tables::test {
namespace {

// The seed is fixed, so the 2000 draws are the same at each run; they go round the seven divisors
// more than 280 times. The upper bound is the largest case possible, 9 x 9 + 8 = 89.
TEST(TireDivision, FollowsTheDivisorCycleAndKeepsTheDividendAndRemainderInRange) {
  platform::Random::reset();
  platform::Random::Randomize(7);
  int16_t diviseur = 9;
  for (int k = 0; k < 2000; ++k) {
    const Division d = TireDivision(diviseur);
    // The divisor goes up by one at each draw and returns to 3 after 9, so starting from 9 makes
    // the first draw a division by 3.
    ASSERT_EQ(d.Diviseur, diviseur == 9 ? 3 : diviseur + 1);
    ASSERT_GE(d.Dividende, 12);
    ASSERT_LE(d.Dividende, 89);
    ASSERT_LT(d.Reste, d.Diviseur);
    ASSERT_GE(d.Quotient, 3);
    ASSERT_LE(d.Quotient, 9);
    ASSERT_EQ(d.Dividende, d.Quotient * d.Diviseur + d.Reste);
    diviseur = d.Diviseur;
  }
}

// `min` and `max` are the digits the box accepts, and an empty `chiffre` means that the key gives
// no digit there.
struct CasTouche {
  const char* nom;
  int touche, min, max;
  std::optional<int> chiffre;
};
// GoogleTest finds this overload through the type's namespace and prints the case by its name
// instead of its bytes.
void PrintTo(const CasTouche& c, std::ostream* os) { *os << c.nom; }
class Touches : public testing::TestWithParam<CasTouche> {};

TEST_P(Touches, GiveTheirDigitInTheBoxsRange) {
  EXPECT_EQ(chiffreTouche(GetParam().touche, GetParam().min, GetParam().max), GetParam().chiffre);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Touches,
    testing::Values(CasTouche{"keypad 7", platform::vbKeyNumpad0 + 7, 3, 9, 7},
                    CasTouche{"top row 7", '7', 3, 9, 7},
                    CasTouche{"keypad 2 below the quotients", platform::vbKeyNumpad0 + 2, 3, 9, std::nullopt},
                    CasTouche{"keypad 0 a remainder", platform::vbKeyNumpad0, 0, 8, 0},
                    CasTouche{"top row 0 a remainder", '0', 0, 8, 0},
                    CasTouche{"keypad 9 above the remainders", platform::vbKeyNumpad0 + 9, 0, 8, std::nullopt},
                    CasTouche{"a letter", 'A', 0, 9, std::nullopt},
                    CasTouche{"Enter", platform::vbKeyReturn, 0, 9, std::nullopt}),
    testing_support::ParamName());

class DivisionsTest : public TablesTest {
protected:
  Zozodu& stageJ(const QString& lettre) {
    Zozodu& z = cours(QString(9, u'D') + lettre + A(10));
    z.lblEtapes_Click(9);
    z.imaSuiteDiv_Click();
    return z;
  }
  // The right keys of the division shown, from the top row.
  static void répond(Zozodu& z) {
    // The caption is read again at each call because every division is different; split at the
    // spaces, the dividend is word 0 and the divisor word 3. The quotient must go first, since the
    // remainder box is disabled until then. For 40 by 6 the keys are '6' and '4'.
    const QStringList l = z.lblDiv.Caption().split(u' ', Qt::SkipEmptyParts);
    const int dividende = l[0].toInt(), diviseur = l[3].toInt();
    z.txtRépDiv2_KeyDown('0' + dividende / diviseur);
    z.txtResteDiv_KeyDown('0' + dividende % diviseur);
  }
};

TEST_F(DivisionsTest, ALegDoneMarksLetterTenAndNoKeepsItForNextTime) {
  Zozodu& z = stageJ(QStringLiteral("B"));
  EXPECT_EQ(z.lblMancheDiv.Caption(), "Manche No 1/6");
  EXPECT_EQ(z.fraDiv.Caption(), QString::fromUtf8("Modèle de division pour les pros : 40 = ( 6 x 6 ) + 4"));
  // The answer is set beforehand, because the question comes up inside the last `répond` of the
  // leg.
  boxes().answer(platform::vbNo);
  for (int k = 0; k < 5; ++k)
    répond(z);
  EXPECT_EQ(titles(), QStringList{"MANCHE SUIVANTE ?"});
  EXPECT_EQ(read("résultats/CM1/LEA.res"), section(QString(9, u'D') + "E" + A(10)));
  EXPECT_FALSE(z.fraDiv.Visible());
  EXPECT_TRUE(z.fraDuBas.Visible());
  // Refusing the next leg has still recorded the first one as done, so coming back opens the
  // second, now with the time bar.
  z.lblEtapes_Click(9);
  z.imaSuiteDiv_Click();
  EXPECT_EQ(z.lblMancheDiv.Caption(), "Manche No 2/6");
  EXPECT_TRUE(z.lblMinuterie.Visible());
}

TEST_F(DivisionsTest, TheLastLegEndsTheStageAndOpensTheEnd) {
  Zozodu& z = stageJ(QStringLiteral("I"));
  // This last leg takes twenty divisions, against five for the first.
  for (int k = 0; k < 20; ++k)
    répond(z);
  EXPECT_EQ(titles(), QStringList{"TOUT EST FAIT"});
  EXPECT_EQ(read("résultats/CM1/LEA.res"), section(QString(10, u'D') + "B" + A(9)));
  EXPECT_TRUE(z.lblEtapes(10).Enabled());
}

TEST_F(DivisionsTest, AWrongKeyRestartsTheLegAndOtherKeysDoNothing) {
  Zozodu& z = stageJ(QStringLiteral("B"));
  répond(z);
  // Neither a letter nor a 1, which is below the smallest quotient, counts as an error.
  z.txtRépDiv2_KeyDown('A');
  z.txtRépDiv2_KeyDown(platform::vbKeyNumpad0 + 1);
  EXPECT_TRUE(boxes().shown().empty());
  const QStringList l = z.lblDiv.Caption().split(u' ', Qt::SkipEmptyParts);
  const int q = l[0].toInt() / l[3].toInt();
  // The wrong digit has to stay between 3 and 9 to be judged at all: one more than the quotient,
  // or 8 when it is 9.
  z.txtRépDiv2_KeyDown(platform::vbKeyNumpad0 + (q == 9 ? 8 : q + 1));
  EXPECT_EQ(titles(), QStringList{"ERREUR"});
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Hélas! Il faut que tu recommences!\n\nMais la prochaine fois sera la bonne.")});
  EXPECT_FALSE(z.lblScDiv.Visible());
  EXPECT_TRUE(z.txtRépDiv2.Enabled());
  EXPECT_FALSE(z.txtResteDiv.Enabled());
  for (int k = 0; k < 5; ++k)
    répond(z);   // the whole leg again
  EXPECT_EQ(titles().last(), "MANCHE SUIVANTE ?");
}

TEST_F(DivisionsTest, TheTimeBarRunsOutBetweenAnswersAndStartsFromItsLoadedWidthAtEachEntry) {
  Zozodu& z = stageJ(QStringLiteral("E"));
  const double pleine = z.lblMinuterie.Width();
  EXPECT_TRUE(z.minuterie.Enabled());
  ASSERT_TRUE(z.minuterie.fire());
  EXPECT_EQ(z.lblMinuterie.Width(), pleine - 300);
  répond(z);
  // A right answer sets the bar from its full width, not from what the tick had left of it.
  EXPECT_EQ(z.lblMinuterie.Width(), pleine * 24 / 25);
  // The timer is fired by hand until the message appears; the loop also stops if the timer no
  // longer fires.
  while (boxes().shown().empty() && z.minuterie.fire()) {
  }
  EXPECT_EQ(texts(), QStringList{"Trop tard. Il faut que tu recommences."});
  EXPECT_EQ(z.lblMinuterie.Width(), pleine);
  z.imaretour_Click();
  z.fraDiv.setVisible(false);
  z.lblEtapes_Click(9);
  EXPECT_EQ(z.lblMinuterie.Width(), pleine);
}

} // namespace
} // namespace tables::test
