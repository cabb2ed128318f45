// Stage G, the king and the queen, played through its script on the fake
// clock: the picking of their operations, the writing on the pad, the
// series of eight cards, and the falling numbers.
#include "familletest.h"
#include "calcul.h"
#include "pilotechute.h"

namespace tables::test {
namespace {

// Plays the seventh stage from its opening to the letter it saves. The path is fixed: the seven
// operations of 24 and 36 are picked twice, then written on the pad, 36 before 24, then come a
// series of eight numbers and the falling numbers. Each count given to suivant() follows the
// script's screens, so a screen added or removed there shifts every later step. jusquÀLaSérie()
// and série() let a test join this path late.
class RoiReineTest : public FamilleTest {
protected:
  Zozodu& ouvre() { return FamilleTest::ouvre(6); }
  // Picks the lines whose product is one of `nombres`.
  static void choisitProduits(Zozodu& z, std::initializer_list<int> nombres) {
    // Comparing products picks both orders of the factors: 24 takes 4 x 6, 6 x 4, 3 x 8 and 8 x 3.
    for (int l = 0; l < z.lstq1.ListCount(); ++l)
      if (std::find(nombres.begin(), nombres.end(), produit(z.lstq1.List(l))) != nombres.end())
        choisit(z, l);
  }
  static void écrit(Zozodu& z, const QString& op) {
    // The keys count from 0 for the digit 1, so "4x9" presses keys 3 and 8. Both factors must be
    // single digits from 1 to 9.
    z.lblCalculette1_Click(op[0].digitValue() - 1);
    z.lblCalculette1_Click(op[2].digitValue() - 1);
  }
  // From the opening to the series of cards, without an error.
  void jusquÀLaSérie(Zozodu& z) {
    suivant(z, 3);
    choisitProduits(z, {24, 36});
    suivant(z);
    choisitProduits(z, {24, 36});
    suivant(z, 3);
    for (const char* op : {"6x6", "4x9", "9x4"})
      écrit(z, op);
    suivant(z);
    for (const char* op : {"4x6", "6x4", "8x3", "3x8"})
      écrit(z, op);
    suivant(z);
  }
  // Each turn moves on to the next number, then picks all its lines, so the numbers must stand in
  // the script's order. The right picks add up to 2+1+3+1+2+2+4+2 = 17, the score the tests
  // expect. A failed ASSERT leaves this helper only, not the test that called it.
  void série(Zozodu& z, int fauxAuRang = -1) {
    int rang = 0;
    for (int nombre : {40, 16, 36, 64, 54, 30, 24, 27}) {
      suivant(z);
      if (rang++ == fauxAuRang)
        choisit(z, 0);   // "3 x 9", the wrong card
      choisitProduits(z, {nombre});
      ASSERT_TRUE(z.imaSuite1.Visible()) << nombre;
    }
  }
};

TEST_F(RoiReineTest, StageGPlayedRightEndsInTheFallingNumbersAndIsDone) {
  Zozodu& z = ouvre();
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\nTu connais déjà la reine. Elle est carrée.\n\nElle fait partie aussi de "
                                                "la famille des 9."));
  suivant(z, 2);
  // The king stands on the queen's line.
  EXPECT_EQ(z.picCartes1(1).Top() + z.picCartes1(1).Height(), z.picCartes1(0).Top() + z.picCartes1(0).Height());
  suivant(z);
  EXPECT_EQ(z.lstq1.List(0), "6 x 5 ");
  choisitProduits(z, {24, 36});
  EXPECT_EQ(z.lstq1.List(5), "6 x 6 =  36");
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\n\nLes 7 ont été trouvées."));
  choisit(z, 5);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Opération déjà choisie.")});
  suivant(z);
  choisitProduits(z, {24, 36});
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\n\nCe sans faute te permet de continuer.");
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\nClique sur la flèche de droite pour continuer."));
  suivant(z);
  for (const char* op : {"6x6", "4x9", "9x4"})
    écrit(z, op);
  EXPECT_EQ(z.lbl1.Caption(), "\nLa reine, c'est fait.");
  suivant(z);
  for (const char* op : {"4x6", "6x4", "8x3", "3x8"})
    écrit(z, op);
  EXPECT_EQ(z.lbl1.Caption(), "\nLe roi, c'est fait aussi.");
  suivant(z);
  série(z);
  EXPECT_EQ(z.lblScore1.Caption(), " 17 /  17");
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\nVoilà qui est parfait."));
  suivant(z);
  ASSERT_TRUE(z.fraChuteN.Visible());
  Pilote p{z, {}};
  // Must be set before the next click, which plays the whole series and lets the pilot steer at
  // its pauses. The lambda refers to p, so p has to live as long as the series.
  pendantLesPauses([&] { p.opère(); });
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(z.lblInfoChuteN.Caption(), QString::fromUtf8("\nVoilà qui est parfait.\n\n"));
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(lettreLEA(7), u'D');
}

TEST_F(RoiReineTest, ThePadRefusesAnOperationWrittenTwiceAndCountsAWrongOne) {
  Zozodu& y = ouvre();
  suivant(y, 3);
  choisitProduits(y, {24, 36});
  suivant(y);
  choisitProduits(y, {24, 36});
  suivant(y, 3);
  écrit(y, "6x6");
  écrit(y, "6x6");
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Opération déjà écrite.")});
  // 6 x 4 belongs to the king, while the pad is still asking for the queen's 36. The repeated 6 x
  // 6 was refused without being counted, so this is error No 1.
  écrit(y, "6x4");
  EXPECT_EQ(texts().back(), "MAUVAIS CHOIX");
  EXPECT_EQ(titles().back(), "Erreur No  1");
  EXPECT_TRUE(y.picCartes1(1).Visible());
  EXPECT_EQ(y.lblAffCalculette1.Caption(), "");
}

TEST_F(RoiReineTest, ASeriesWithAnErrorIsReplayedAndAPickedLineIsRefused) {
  Zozodu& z = ouvre();
  jusquÀLaSérie(z);
  suivant(z);   // 40
  choisitProduits(z, {40});
  choisit(z, 4);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Réponse déjà fournie.")});
  choisit(z, 0);
  EXPECT_TRUE(z.picCartes1(1).Visible());
  EXPECT_EQ(z.lblScore1.Caption(), " 2 /  3");
  for (int nombre : {16, 36, 64, 54, 30, 24, 27}) {
    suivant(z);
    choisitProduits(z, {nombre});
  }
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\nQuelques petits réglages, et ce sera un sans faute."));
  EXPECT_EQ(z.lblScore1.Caption(), "0 / 0");
  série(z);
  EXPECT_EQ(z.Label1.Caption(), " 17");
}

TEST_F(RoiReineTest, AFallingSeriesWithThreeErrorsSaysSoAndLeadsBackIntoTheStage) {
  Zozodu& z = ouvre();
  jusquÀLaSérie(z);
  série(z);
  suivant(z, 2);
  // The pilot misses a rank when the errors so far equal its place in this list: rank 0 at no
  // error, rank 1 at one, rank 2 at two. That makes three errors, each followed by a right
  // landing.
  Pilote p{z, {0, 1, 2}};
  pendantLesPauses([&] { p.opère(); });
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(z.lblInfoChuteN.Caption(),
            QString::fromUtf8("\nLe roi et la reine te font bien des misères.\n\nRevenons un peu en arrière."));
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("Retour au roi et à la reine"));
  suivant(z);
  // Back at the picking, with seven operations to find: three for 36 and four for 24.
  EXPECT_EQ(z.Label1.Caption(), " 7");
  EXPECT_EQ(lettreLEA(7), u'C');
}

} // namespace
} // namespace tables::test
