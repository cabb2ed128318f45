// Stage H, the courtiers, played through its script on the fake clock:
// the search whose intruders turn over, the family of 7 on the pad, the
// last four courtiers written, the series of pairs, and the ordering.
#include "familletest.h"
#include "calcul.h"

#include <numeric>

namespace tables::test {
namespace {

// One letter for each card in order, from 0 to 13: 'B' is a courtier to be found and 'A' an
// intruder. Card 0 is a courtier and card 1 an intruder, which the test of the intruders relies
// on.
const QString kClé = QStringLiteral("BAABABBABABABA");

class CourtisansTest : public FamilleTest {
protected:
  Zozodu& ouvre() { return FamilleTest::ouvre(7); }
  // "28 = 7 x": the missing factor from the pad; `faux` a wrong key first.
  static void complète(Zozodu& z, int faux = 0) {
    // `faux` is the number of lines, counted from the first, that get a wrong key before the right
    // one. Pad keys are indexed from 0, so "21 = 7 x" needs 21 / 7 - 1 = 2, the key 3. Index 0 is
    // the key 1, which is wrong as long as no line asks for 7 itself.
    for (int q = 0; q < z.lstq1.ListCount(); ++q) {
      choisit(z, q);
      const QStringList t = z.lstq1.List(q).split(' ', Qt::SkipEmptyParts);
      if (q < faux)
        z.lblCalculette1_Click(0);
      z.lblCalculette1_Click(t[0].toInt() / 7 - 1);
    }
  }
  static void écrit(Zozodu& z, const QString& op) {
    // Reads the characters at 0 and 2, so the operation must be written with one-digit factors and
    // no spaces: "3x4" presses keys 2 and 3.
    z.lblCalculette1_Click(op[0].digitValue() - 1);
    z.lblCalculette1_Click(op[2].digitValue() - 1);
  }
  // Plays everything before the series without an error and stops at step 12, before the first
  // number is asked. The order matters: each `suivant` is only right once the exercise before it
  // is complete.
  void jusquÀLaSérie(Zozodu& z) {
    suivant(z, 2);
    cherche(z, kClé);
    suivant(z, 2);   // the verdict, then step 5
    complète(z);
    suivant(z);
    complète(z);
    suivant(z, 2);   // the verdict, then step 8
    // The pairs of 12, 18, 32 and 48; the arrow is needed after both operations of a number.
    for (const char* ops : {"3x4 4x3", "3x6 6x3", "4x8 8x4", "6x8 8x6"}) {
      for (const QString& op : QString::fromLatin1(ops).split(' '))
        écrit(z, op);
      suivant(z);
    }
  }
};

TEST_F(CourtisansTest, StageHPlayedRightEndsInTheOrderingAndIsDone) {
  Zozodu& z = ouvre();
  EXPECT_EQ(z.fra1.Caption(), " Les courtisans");
  suivant(z);
  EXPECT_EQ(z.pic1.Width(), 5820);
  suivant(z);
  EXPECT_EQ(z.picCartes1(13).Height(), 900);
  EXPECT_TRUE(z.picCartes1(13).Visible());
  cherche(z, kClé);
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\nTu as trouvé les courtisans.");
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 5");
  EXPECT_EQ(z.lstq1.List(0), "21 = 7 x");
  EXPECT_TRUE(z.picCartes1(3).Visible());
  // 60 pixels apart, closed up by 500 twips a card: they would run out
  // of the frame.
  EXPECT_EQ(z.picCartes1(1).Left() - z.picCartes1(0).Left(), 400);
  complète(z);
  EXPECT_EQ(z.lstq1.List(3), "56 = 7 x 8");
  suivant(z);
  complète(z);
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\nParfait. Maintenant, tu vas voir les autres courtisans.");
  suivant(z);
  écrit(z, "3x4");
  écrit(z, "4x3");
  EXPECT_EQ(z.lbl1.Caption(), "\n12, c'est fait.\n\nVoyons 18.");
  suivant(z);
  for (const char* op : {"3x6", "6x3"})
    écrit(z, op);
  suivant(z);
  for (const char* op : {"4x8", "8x4"})
    écrit(z, op);
  suivant(z);
  for (const char* op : {"6x8", "8x6"})
    écrit(z, op);
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\n\n\nVoilà un sans faute. C'est bien.");
  // Each number is asked for by the arrow, then both of its operations are picked from the list:
  // for 32, "8 x 4" and "4 x 8". The list is hidden once the last pair is found.
  for (int nombre : {32, 21, 48, 12, 56, 28, 18, 42}) {
    suivant(z);
    for (int l = 0; l < z.lstq1.ListCount(); ++l)
      if (produit(z.lstq1.List(l)) == nombre)
        choisit(z, l);
  }
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\n\nTu as terminé la liste d'opérations."));
  EXPECT_FALSE(z.lstq1.Visible());
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\nVoilà qui est parfait.\n\nTu en as fini avec les courtisans."));
  suivant(z);
  ASSERT_TRUE(z.fraClass.Visible());
  EXPECT_EQ(z.lblClassO(11).Caption(), "8 x 3");
  std::vector<int> ordre(12);
  std::iota(ordre.begin(), ordre.end(), 0);
  // Equal products may come out in either order here: the ordering accepts twins such as 3 x 8 and
  // 8 x 3 either way round.
  std::sort(ordre.begin(), ordre.end(), [&](int a, int b) {
    return produit(z.lblClassO(a).Caption()) < produit(z.lblClassO(b).Caption());
  });
  for (int i : ordre)
    z.lblClassO_Click(i);
  EXPECT_EQ(texts().back(), "Parfait.");
  z.imaSuiteClass_Click();
  EXPECT_EQ(lettreLEA(8), u'D');
  EXPECT_TRUE(z.fraDuBas.Visible());
}

TEST_F(CourtisansTest, AnIntruderTurnsOverAndCountsAtEachClickAndTheSearchIsLaidOutAgain) {
  Zozodu& z = ouvre();
  suivant(z, 2);
  // The intruder grows from 900 to 1305 and stays visible, so it can be clicked, and counted, a
  // second time.
  z.picCartes1_Click(1);
  z.picCartes1_Click(1);
  EXPECT_EQ(z.picCartes1(1).Height(), 1305);
  EXPECT_TRUE(z.picCartes1(1).Visible());
  cherche(z, kClé);
  EXPECT_TRUE(z.imaSuite1.Visible());
  z.picCartes1_Click(0);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Ce courtisan a déjà été trouvé.")});
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\nTu dois pouvoir faire mieux.\n\nRecommence cette recherche des courtisans.");
  EXPECT_FALSE(z.imaSuite1.Visible());
  // The replay puts the turned card back to its first height and place, which allows the same key
  // to be played again.
  EXPECT_EQ(z.picCartes1(1).Height(), 900);
  EXPECT_EQ(z.picCartes1(0).Top(), z.pic1.Top() + z.pic1.Height());
  cherche(z, kClé);
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\nTu as trouvé les courtisans.");
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 5");
}

TEST_F(CourtisansTest, OneErrorOnTheFamilyOfSevenReplaysOnlyTheExerciseWithoutPictures) {
  Zozodu& z = ouvre();
  suivant(z, 2);
  cherche(z, kClé);
  suivant(z, 2);
  // With the pictures shown an error gets the title "ERREUR" without a number, and leads on to the
  // next exercise all the same.
  complète(z, 1);
  EXPECT_EQ(texts(), QStringList{"Clique sur l'image de gauche pour avoir une aide."});
  EXPECT_EQ(titles(), QStringList{"ERREUR"});
  suivant(z);
  complète(z, 1);   // only the errors without pictures count
  EXPECT_EQ(texts().back(), "Et non...");
  EXPECT_EQ(titles().back(), "ERREUR No  1");
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\n1 petite erreur. Tu vas corriger cela bien vite.");
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 6");
  // The count starts again at each replay: these two errors end at No 2, not No 3. Two are enough
  // to go back to step 5, whereas one repeats step 6 only.
  complète(z, 2);
  EXPECT_EQ(titles().back(), "ERREUR No  2");
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\nIl n'y avait pourtant pas beaucoup de questions.\n\nTu vas revoir la famille du 7.");
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 5");
}

TEST_F(CourtisansTest, ASeriesWithErrorsIsReplayedFromItsFirstNumber) {
  Zozodu& z = ouvre();
  jusquÀLaSérie(z);
  EXPECT_EQ(z.Label1.Caption(), " 12");
  for (int nombre : {32, 21, 48, 12, 56, 28, 18, 42}) {
    suivant(z);
    // The only error of the series. It does not interrupt it: the remaining numbers are still
    // asked, and the verdict comes after the last.
    if (nombre == 21)
      choisit(z, 0);   // "8 x 4", not 21
    for (int l = 0; l < z.lstq1.ListCount(); ++l)
      if (produit(z.lstq1.List(l)) == nombre)
        choisit(z, l);
  }
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\n1 ou 2 erreurs, ce n'est pas grave.\n\nJe suis sûr que tu vas arranger cela.");
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 13");
  // The answers found in the first run are cleared from the list.
  EXPECT_EQ(z.lstRép1.List(0), "");
}

} // namespace
} // namespace tables::test
