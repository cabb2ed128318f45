// Stages D and E, the guards of Five and the cousins of Nine, played
// through their scripts on the fake clock: the right road to the falling
// numbers and the stage done, and each verdict's way back.
#include "familletest.h"
#include "calcul.h"
#include "pilotechute.h"

#include "platform/keys.h"

namespace tables::test {
namespace {

// Plays two stages by calling the form's click handlers directly, with no window shown. The
// helpers build on each other: répondsPad and paires answer one screen, série chains the numbers,
// and jusquÀLÉtape10 and jusquÀLaChute bring the form to a late step, so a test can begin its own
// errors there. The state lives in the form, so the calls must follow the stage's order: one arrow
// click too many or too few and the next helper acts on the wrong step. Progress is read back as
// LEA's letters, C once a stage is opened and D once it is done.
class GardesTest : public FamilleTest {
protected:
  // Answers each division question "40 = 5 x" on the pad; `faux` lines
  // get a wrong key first.
  static void répondsPad(Zozodu& z, int faux = 0) {
    // The answer is computed from the line itself, so the helper serves steps 8 and 10 alike: "40
    // = 5 x" splits into 40, =, 5, x, and 40 / 5 gives 8. `faux` counts the lines missed, from the
    // top.
    for (int q = 0; q < z.lstq1.ListCount(); ++q) {
      const QStringList t = z.lstq1.List(q).split(' ', Qt::SkipEmptyParts);
      const int réponse = t[0].toInt() / t[2].toInt();
      if (q < faux) {
        choisit(z, q);
        // Keys are numbered from 0 and carry 1 to 9, so index `réponse` is the key one too high.
        // For 9 that index would run past the key marked 9, and key 0, marked 1, is taken instead.
        z.lblCalculette1_Click(réponse == 9 ? 0 : réponse);
      }
      // The line is chosen again after a wrong key, since a key pressed with no line selected only
      // brings a message.
      choisit(z, q);
      z.lblCalculette1_Click(réponse - 1);
    }
  }
  // For the number of the series, clicks the two operations that give it;
  // `faux` clicks a wrong line first.
  static void paires(Zozodu& z, int nombre, bool faux = false) {
    // One wrong click is enough: the first line whose product differs from `nombre` is chosen,
    // then the loop stops so that a single error is counted.
    if (faux)
      for (int l = 0; l < z.lstq1.ListCount(); ++l)
        if (produit(z.lstq1.List(l)) != nombre) {
          choisit(z, l);
          break;
        }
    for (int l = 0; l < z.lstq1.ListCount(); ++l)
      if (produit(z.lstq1.List(l)) == nombre)
        choisit(z, l);
  }
  // Each number takes one arrow click to show it, then its pair of operations. The arrow has to be
  // back before the next turn; a failed ASSERT leaves this helper only, not the test that called
  // it. With the default rank of -1 no number gets a wrong click.
  void série(Zozodu& z, const std::vector<int>& nombres, int fauxAuRang = -1) {
    for (std::size_t k = 0; k < nombres.size(); ++k) {
      suivant(z);
      paires(z, nombres[k], int(k) == fauxAuRang);
      ASSERT_TRUE(z.imaSuite1.Visible()) << k;
    }
  }
  // From the opening to the questions of step 10, without an error.
  void jusquÀLÉtape10(Zozodu& z, const QString& clé) {
    // Three clicks lead from the opening text past the rule and the picture to the cards, where
    // the arrow is hidden until the search is over.
    suivant(z, 3);
    cherche(z, clé);
    suivant(z, 3);   // the verdict, then steps 6 and 7 (4 skipped 5)
    suivant(z);      // step 8
    répondsPad(z);
    suivant(z);
  }
  // From the opening to the falling numbers without an error.
  void jusquÀLaChute(Zozodu& z, const QString& clé, const std::vector<int>& nombres) {
    jusquÀLÉtape10(z, clé);
    // Step 10 asks its own divisions on the same pad; the first arrow click inside série then
    // leaves the verdict for the first number.
    répondsPad(z);
    série(z, nombres);
    suivant(z);      // the verdict of the series
    EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("Voilà qui est parfait."));
    suivant(z);      // the falling numbers
  }
};

// One letter per card, in card order: B marks a member, A an intruder. Stage D has 11 cards, with
// members at 0, 3, 4, 7, 8 and 10.
const QString kCléD = QStringLiteral("BAABBAABBAB");
const std::vector<int> kSérieD{30, 15, 45, 35, 20, 40};
const QString kCléE = QStringLiteral("ABABABAAABABA");
// The series of stage E is not limited to multiples of 9: 40 and 35 come back among the cousins.
const std::vector<int> kSérieE{54, 27, 72, 40, 63, 45, 35};

TEST_F(GardesTest, StageDPlayedRightEndsInTheFallingNumbersAndIsDone) {
  Zozodu& z = ouvre(3);
  // Opening the stage is enough to turn its letter from B to C, before anything is played.
  EXPECT_EQ(lettreLEA(4), u'C');
  EXPECT_EQ(z.fra1.Caption(), " La garde du cinq");
  EXPECT_EQ(z.lbl1.Caption(), "\nLa garde du Cinq a un secret,\n\nmais tout le monde est au courant!");
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 1");
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\nPour faire partie de la garde du Cinq,\n\nil suffit d'avoir <0> ou "
                                                "<5> comme chiffre de l'unité."));
  suivant(z);
  EXPECT_TRUE(z.pic1.Visible());
  EXPECT_EQ(z.pic1.Width(), 4365);
  suivant(z);
  EXPECT_FALSE(z.imaSuite1.Visible());
  EXPECT_EQ(z.picCartes1(10).Width(), 600);
  EXPECT_TRUE(z.picCartes1(10).Visible());
  const double haut = z.picCartes1(0).Top();
  cherche(z, kCléD);
  // A card found moves up by 500 and stays on view, which is why it can be clicked a second time
  // below.
  EXPECT_EQ(z.picCartes1(0).Top(), haut - 500);
  EXPECT_TRUE(z.imaSuite1.Visible());
  z.picCartes1_Click(0);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Ce garde du Cinq a déjà été trouvé.")});
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\nVoilà qui est parfait."));
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 6");
  suivant(z);
  // The six members are cards 0 to 5 by now, so 2500 between the first and the last makes five
  // gaps of 500 on average.
  EXPECT_EQ(z.picCartes1(5).Left() - z.picCartes1(0).Left(), 2500);
  suivant(z);
  EXPECT_EQ(z.lstq1.List(0), "20 = 5 x");
  EXPECT_EQ(z.lstRép1.ListCount(), 7);
  EXPECT_TRUE(z.fracalculette1.Visible());
  EXPECT_EQ(z.lblCalculette1(8).Caption(), "9");
  // No line is chosen yet, so the key must bring the message and leave the questions as they were
  // for répondsPad.
  z.lblCalculette1_Click(3);
  EXPECT_EQ(texts().back(), QString::fromUtf8("Sélectionne d'abord une opération."));
  répondsPad(z);
  EXPECT_EQ(z.lbl1.Caption(), "\nTout cela est parfait.");
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 10");
  EXPECT_EQ(z.lstq1.List(0), "40 = 5 x");
  répondsPad(z);
  série(z, kSérieD);
  // The six numbers take steps 12 to 17, one each. A series without error then jumps to step 25
  // for its verdict.
  EXPECT_EQ(z.Label1.Caption(), " 17");
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 25");
  suivant(z);
  ASSERT_TRUE(z.fraChuteN.Visible());
  EXPECT_FALSE(z.fra1.Visible());
  EXPECT_EQ(z.lblCible(4).Caption(), " 5 x 2 ");
  // The second member lists the falls to miss; empty, the pilot misses none. It must be in place
  // before the click below, because the whole fall is played inside that call, during its pauses.
  Pilote p{z, {}};
  pendantLesPauses([&] { p.opère(); });
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(z.lblInfoChuteN.Caption(),
            QString::fromUtf8("\nVoilà qui est parfait.\n\nTu en as fini avec la garde du 5."));
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(lettreLEA(4), u'D');
  // Finishing stage D also opens the next one: its letter goes from A to B.
  EXPECT_EQ(lettreLEA(5), u'B');
  EXPECT_TRUE(z.fraDuBas.Visible());
  EXPECT_FALSE(z.fraChuteN.Visible());
}

TEST_F(GardesTest, StageEPlayedRightIsDone) {
  Zozodu& z = ouvre(4);
  EXPECT_EQ(z.fra1.Caption(), " Les cousins de la reine");
  jusquÀLaChute(z, kCléE, kSérieE);
  ASSERT_TRUE(z.fraChuteN.Visible());
  Pilote p{z, {}};
  pendantLesPauses([&] { p.opère(); });
  z.imaSuiteChuteN_Click();
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(lettreLEA(5), u'D');
}

TEST_F(GardesTest, ASearchWithAnErrorIsJudgedThenEndsTheStageUnfinished) {
  Zozodu& z = ouvre(4);
  suivant(z, 3);
  cherche(z, kCléE, 1);
  // Card 0 is the first A of the key, hence the one `cherche` clicks as the intruder.
  EXPECT_FALSE(z.picCartes1(0).Visible());   // the intruder taken away
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), "\nTu dois pouvoir faire mieux.\n\nRecommence cette recherche des cousins du Neuf.");
  suivant(z);
  EXPECT_FALSE(z.fra1.Visible());
  EXPECT_TRUE(z.fraDuBas.Visible());
  // The letter stays at C, opened but not done, so the pupil can take the stage up again.
  EXPECT_EQ(lettreLEA(5), u'C');
}

TEST_F(GardesTest, ThePadVerdictsReplayTheExerciseOrGoBackToTheMembers) {
  Zozodu& z = ouvre(3);
  suivant(z, 3);
  cherche(z, kCléD);
  // These four clicks pass the verdict of the search and steps 6 and 7, then reach the first pad
  // exercise.
  suivant(z, 4);   // step 8
  répondsPad(z, 1);
  EXPECT_EQ(z.lstRép1.List(0), " OUI");
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("\nTu as fait 1 ou 2 erreurs.\nRecommence cet exercice. Tu vas "
                                                "sûrement faire un sans faute."));
  suivant(z);
  // One or two errors replay the same exercise from its first question. Three, as in the second
  // round below, lead back to step 7, where the members are shown again.
  EXPECT_EQ(z.Label1.Caption(), " 8");
  EXPECT_EQ(z.lstq1.List(0), "20 = 5 x");
  répondsPad(z);
  suivant(z);      // step 10
  répondsPad(z, 3);
  EXPECT_EQ(z.lbl1.Caption(), "\nTu as fait trop d'erreurs.\n\nEssaie d'en faire moins.");
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 7");
  EXPECT_TRUE(z.picCartes1(0).Visible());
}

TEST_F(GardesTest, AWrongKeyLeavesTheLineOpenAndAnAnsweredLineIsRefusedAtStepTen) {
  Zozodu& z = ouvre(3);
  jusquÀLÉtape10(z, kCléD);   // 40 = 5 x first
  choisit(z, 0);
  z.lblCalculette1_Click(2);
  // Key 2 carries 3, and the refused answer is written beside the question, which stays open; key
  // 7 carries 8 and completes the line.
  EXPECT_EQ(z.lstRép1.List(0), "Pas 3");
  choisit(z, 0);
  z.lblCalculette1_Click(7);
  EXPECT_EQ(z.lstq1.List(0), "40 = 5 x 8");
  choisit(z, 0);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Réponse déjà fournie.\n\nChoisis une autre opération.")});
  // The refused choice leaves no line selected, so the key that follows cannot change the answer
  // already given.
  z.lblCalculette1_Click(7);
  EXPECT_EQ(texts().back(), QString::fromUtf8("Sélectionne d'abord une opération."));
}

TEST_F(GardesTest, ASeriesWithAnErrorShowsTheHelpAndIsReplayedFromItsFirstNumber) {
  Zozodu& z = ouvre(4);
  jusquÀLÉtape10(z, kCléE);
  répondsPad(z);
  suivant(z);      // step 12: 54
  paires(z, 54, true);
  // The error brings the help cards up at once; they remain until the next arrow click, checked at
  // each later number.
  EXPECT_TRUE(z.picCartes1(1).Visible());
  for (std::size_t k = 1; k < kSérieE.size(); ++k) {
    suivant(z);
    EXPECT_FALSE(z.picCartes1(1).Visible());
    paires(z, kSérieE[k]);
  }
  suivant(z);
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("Quelques petits réglages, et ce sera un sans faute."));
  // The whole series is played again, 54 included. Seven numbers from step 12 end on step 18.
  série(z, kSérieE);
  EXPECT_EQ(z.Label1.Caption(), " 18");
}

TEST_F(GardesTest, AFallingSeriesWithThreeErrorsTakesThePupilBackIntoTheStage) {
  Zozodu& z = ouvre(3);
  jusquÀLaChute(z, kCléD, kSérieD);
  // Falls 0, 1 and 2 are missed: three errors are enough to send the pupil back to step 7 instead
  // of closing the stage.
  Pilote p{z, {0, 1, 2}};
  pendantLesPauses([&] { p.opère(); });
  z.imaSuiteChuteN_Click();
  EXPECT_EQ(z.lblInfoChuteN.Caption(),
            QString::fromUtf8("\nLa garde du 5 te fait bien des misères.\n\nRevenons un peu en arrière."));
  z.imaSuiteChuteN_Click();
  EXPECT_FALSE(z.fraChuteN.Visible());
  EXPECT_TRUE(z.fra1.Visible());
  EXPECT_EQ(z.lbl1.Caption(), QString::fromUtf8("Retour à la garde du 5"));
  suivant(z);
  EXPECT_EQ(z.Label1.Caption(), " 7");
  EXPECT_EQ(lettreLEA(4), u'C');
}

TEST_F(GardesTest, WithoutTheCourtSheetTheStageStaysClosed) {
  // The sheet must go before the stage is opened. The refusal comes before the letter is touched,
  // so it is still B and not C.
  QFile::remove(path("imaIvrosaZozoduLaCour.ivr"));
  Zozodu& z = ouvre(3);
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8(
                         "Les images de cette étape sont introuvables : cette étape ne peut pas s'ouvrir.")});
  EXPECT_FALSE(z.fra1.Visible());
  EXPECT_TRUE(z.fraDuBas.Visible());
  EXPECT_EQ(lettreLEA(4), u'B');
}

} // namespace
} // namespace tables::test
