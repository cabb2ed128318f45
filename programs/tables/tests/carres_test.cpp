// Stage F, the square cousins, played through its script on the fake
// clock: the two searches, the multiplications written on the pad, the
// red numbers, and the ordering.
#include "familletest.h"
#include "calcul.h"

#include <numeric>

namespace tables::test {
namespace {

// Drives one form through a fixed chain of moves and reads its captions, boxes and messages after
// each. The form keeps the step reached, so each call relies on those before it: one suivant more
// or fewer would put the later answers on another step. Errors send the play back to an earlier
// step, a loop that the first test never enters and the other two follow.
class CarrésTest : public FamilleTest {
protected:
  Zozodu& ouvre() { return FamilleTest::ouvre(5); }
  // Writes a multiplication of each line "27 = " on the pad, the larger
  // factor first.
  static void écritTout(Zozodu& z) {
    for (int q = 0; q < z.lstq1.ListCount(); ++q) {
      const int n = z.lstq1.List(q).section('=', 0, 0).toInt();
      int a = 9;
      // Stops at the largest digit that divides n and leaves at least 3: 27 gives 9 and 3, while
      // 12 passes over 6, which would leave 2, and stops at 4. The line must start with a number
      // of 3 or more; below that, a would reach 0 and be the divisor.
      while (n % a != 0 || n / a < 3)
        --a;
      choisit(z, q);
      // Key i of the pad writes the digit i + 1.
      z.lblCalculette1_Click(a - 1);
      z.lblCalculette1_Click(n / a - 1);
    }
  }
};

TEST_F(CarrésTest, StageFPlayedRightEndsInTheOrderingAndIsDone) {
  Zozodu& z = ouvre();
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\nLa reine est carrée.\n\nElle a des petits cousins, carrés comme "
                                                "elle."));
  suivant(z, 2);
  EXPECT_EQ(z.pic1.Width(), 10080);
  suivant(z);
  cherche(z, QStringLiteral("BBABAABABAA"));
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\nVoilà qui est parfait.\n\n"));
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\n\nRefais la même chose, mais juste avec les numéros."));
  // The frame grew for the wide band of step 2: the row goes on in a
  // second one only where the frame ends.
  for (int i = 0; i < 11; ++i)
    EXPECT_LE(z.picCartes1(i).Left() + z.picCartes1(i).Width(), z.fra1.Width()) << i;
  z.picCartes1_Click(1);
  EXPECT_EQ(z.picCartes1(1).Height(), 1350);
  EXPECT_TRUE(z.picCartes1(1).Visible());
  cherche(z, QStringLiteral("BABBAABBAAA"));
  EXPECT_EQ(z.picCartes1(0).Height(), 1350);
  EXPECT_TRUE(z.imaSuite1.Visible());
  suivant(z, 3);   // steps 6 to 8
  EXPECT_EQ(z.lstq1.List(0), "64 = ");
  écritTout(z);
  EXPECT_EQ(z.lstq1.List(2), "63 = 9x7");
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\n\n\nTout est juste.");
  suivant(z, 2);   // step 10 moves on to 12
  EXPECT_EQ(z.Label1.Caption(), " 12");
  EXPECT_EQ(z.lstq1.List(2), "27 = ");
  écritTout(z);
  // écritTout typed 9 before 3 here, so the expected text does not simply follow the order of the
  // keys.
  EXPECT_EQ(z.lstq1.List(2), "27 = 3x9");
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\n\n\nVoilà un sans faute."));
  // One round per number, in the order the stage asks for them. A line that is no product gives -1
  // and so matches none.
  for (int nombre : {25, 64, 16, 81, 49}) {
    suivant(z);
    for (int l = 0; l < z.lstq1.ListCount(); ++l)
      if (produit(z.lstq1.List(l)) == nombre)
        choisit(z, l);
  }
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 25");
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\nVoilà qui est parfait."));
  suivant(z);
  ASSERT_TRUE(z.fraClass.Visible());
  std::vector<int> ordre(10);
  std::iota(ordre.begin(), ordre.end(), 0);
  // Sorts the indices, not the captions, because the click needs the box's index. Boxes of equal
  // product may come out in either order.
  std::sort(ordre.begin(), ordre.end(), [&](int a, int b) {
    return produit(z.lblClassO(a).Caption()) < produit(z.lblClassO(b).Caption());
  });
  for (int i : ordre)
    z.lblClassO_Click(i);
  z.imaSuiteClass_Click();
  EXPECT_EQ(lettreLEA(6), u'D');
}

TEST_F(CarrésTest, ASearchWithOneErrorIsPlayedAgainAndWithThreeTheStageEnds) {
  Zozodu& z = ouvre();
  suivant(z, 3);
  cherche(z, QStringLiteral("BBABAABABAA"), 1);
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\nTu dois pouvoir faire mieux.\n\n");
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\n\nRecommence la recherche des carrés.");
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 3");
  cherche(z, QStringLiteral("BBABAABABAA"), 3);
  suivant(z, 2);
  EXPECT_FALSE(z.fra1.Visible());
  EXPECT_EQ(lettreLEA(6), u'C');
}

TEST_F(CarrésTest, AWrongMultiplicationCountsAndTheExerciseIsReplayed) {
  Zozodu& z = ouvre();
  suivant(z, 3);
  cherche(z, QStringLiteral("BBABAABABAA"));
  suivant(z, 2);
  cherche(z, QStringLiteral("BABBAABBAAA"));
  suivant(z, 3);
  // No line is selected yet: this key brings a message but no error, since the wrong product below
  // is still number 1.
  z.lblCalculette1_Click(0);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Sélectionne d'abord une opération.")});
  choisit(z, 0);   // 64
  z.lblCalculette1_Click(7);
  EXPECT_EQ(z.lblAffCalculette1.Caption(), "8x");
  z.lblCalculette1_Click(6);
  EXPECT_EQ(texts().back(), "MAUVAIS CHOIX");
  EXPECT_EQ(titles().back(), "Erreur No  1");
  écritTout(z);
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\n\n\nUne ou deux erreurs, ça peut s'arranger.");
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 8");
  EXPECT_EQ(z.lstq1.List(0), "64 = ");
}

} // namespace
} // namespace tables::test
