// Exercise 6, the computer's number: the secrets of each range, and the
// form: proposals inside the zone narrow it, outside it they go to the
// outer areas, on a bound they are a wrong choice; the number found; the
// keys of each range; the stop.
#include "exercice_fixture.h"
#include "teba7.h"

namespace daribolt::test {
namespace {

// Plays the guessing game through the form's own event handlers and reads the outcome from its
// labels, its box and the counters in module(). A first test calls nombreSecret directly with the
// extreme draws. The others go through joue, which fixes the draw, loads the form and picks a
// range, so that the secret is known before propose types a number. Score and next screen are kept
// in module(), which is why they can still be read after the form has unloaded.
TEST(Teba7Secret, EachRangeDrawsStrictlyInsideItsBounds) {
  EXPECT_EQ(nombreSecret(1, 0), 1);
  // The expected values fit a truncated product plus one: 0.9999 * 98 is 97.99, cut to 97, which
  // gives 98. The same reckoning with 498 and 998 gives the tops of the next ranges.
  EXPECT_EQ(nombreSecret(1, 0.9999f), 98);
  EXPECT_EQ(nombreSecret(2, 0.9999f), 498);
  EXPECT_EQ(nombreSecret(3, 0.9999f), 998);
  EXPECT_FLOAT_EQ(nombreSecret(4, 0), 0.001f);
  EXPECT_FLOAT_EQ(nombreSecret(4, 0.9999f), 0.998f);
}

class Teba7Test : public ExerciceTest<Teba7> {
protected:
  // The draw must be fixed before the range is clicked, because the click starts the game with its
  // secret. niveau counts from 1 and the list from 0, hence the subtraction.
  Teba7& joue(int niveau, float tirage) {
    platform::Random::setSequence({tirage});
    Teba7& t = exercice(0, "JEU : découvrir un nombre choisi par l'ordinateur");
    t.lstChoixNbre.setListIndex(niveau - 1);
    t.lstChoixNbre_Click();
    return t;
  }
  // Sends the text key by key through the form's KeyPress handler, then validates it, so the key
  // filter and the judging both run as they do for a pupil.
  void propose(Teba7& t, const char* texte) {
    tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, QString::fromUtf8(texte));
  }
};

TEST_F(Teba7Test, TheRangeChosenSetsTheLevelAndTheStartingZone) {
  Teba7& t = joue(3, 0.5f);
  EXPECT_EQ(module().Niveau, 3);
  EXPECT_EQ(module().TitreNiveau, "Nombres de 0 à 1000");
  EXPECT_FALSE(t.fraExplic.Visible());
  EXPECT_TRUE(t.fraTrouvNbr.Visible());
  EXPECT_EQ(t.BorneMax, 1000);
  EXPECT_EQ(t.lblBorneMax.Caption(), "1 000");
  EXPECT_EQ(t.lblConsigne.Caption(), "Ce nombre est compris entre 0 et 1 000. Dans la fenêtre bleue, écris le nombre "
                                     "que tu proposes et presse ENTREE.");
  EXPECT_EQ(t.lblScore.Caption(), "LEA  -  JEU : découvrir un nombre choisi par l'ordinateur : Nombres de 0 à 1000\n"
                                  " Coups réussis :  0 -  Coups joués :  0");
}

TEST_F(Teba7Test, ProposalsInsideOutsideAndOnTheBounds) {
  Teba7& t = joue(1, 0.5f);   // 50
  ASSERT_EQ(t.NbreSecret, 50);

  // Zero is the starting lower bound: the proposal counts as played but not as a success, and the
  // answer field stays disabled until the box is closed.
  propose(t, "0");
  EXPECT_TRUE(t.boîte.visible());
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Mauvais choix");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nTu ne peux choisir un nombre écrit.");
  EXPECT_EQ(t.boîte.lblCmdBoxOui.Caption(), "Fermer");
  EXPECT_FALSE(t.boîte.lblCmdBoxNon.Visible());
  EXPECT_FALSE(t.txtRép.Enabled());
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(module().CoupsRéussis, 0);
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_TRUE(t.txtRép.Enabled());
  // Emptied by hand so that no digit of the refused proposal can precede the next one.
  t.txtRép.setText(QString());

  propose(t, "40");
  propose(t, "60");
  EXPECT_EQ(t.lblBorneMin.Caption(), "40");
  EXPECT_EQ(t.lblBorneMax.Caption(), "60");
  EXPECT_EQ(module().CoupsRéussis, 2);
  EXPECT_TRUE(t.txtRép.Text().isEmpty());

  propose(t, "70");
  EXPECT_TRUE(t.lblNbretropG.Visible());
  EXPECT_EQ(t.lblNbretropG.Caption(), "70");
  EXPECT_EQ(t.txtRép.Left(), 3500);
  EXPECT_TRUE(t.txtRép.Visible());
  EXPECT_TRUE(t.txtRép.Text().isEmpty());
  propose(t, "5");
  EXPECT_EQ(t.lblNbreTropP.Caption(), "5");
  EXPECT_EQ(t.BorneMin, 40);
  EXPECT_EQ(t.BorneMax, 60);
  EXPECT_EQ(module().CoupsRéussis, 2);

  // 60 was a good proposal earlier, but it has since become the upper bound, so it is now refused
  // like 0 was.
  propose(t, "60");
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Mauvais choix");
  t.lblCmdBoxOui_Click();
  t.txtRép.setText(QString());
  // The instruction keeps the starting bounds.
  EXPECT_TRUE(t.lblConsigne.Caption().startsWith("Ce nombre est compris entre 0 et 100."));

  propose(t, "50");
  EXPECT_EQ(t.txtRép.Text(), "50  BRAVO");
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Bravo !!");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nTu as trouvé.");
  EXPECT_EQ(t.boîte.lblCmdBoxOui.Caption(), "Suite");
  // Seven proposals were typed: 0, 40, 60, 70, 5, 60 and 50. Only 40, 60 and 50 count as
  // successes.
  EXPECT_EQ(module().CoupsJoués, 7);
  EXPECT_EQ(module().CoupsRéussis, 3);
  EXPECT_EQ(t.lblScore.Caption().section('\n', 1), " Coups réussis :  3 -  Coups joués :  7");
  // The same button only closed the box after a wrong choice; once the number is found it also
  // ends the form and leads to the results.
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
}

TEST_F(Teba7Test, DecimalsTakeTheCommaAndShowAZeroBeforeIt) {
  // 456.5 lies midway between two whole numbers, so float rounding in the division and product
  // cannot change the truncated 456, and the secret stays 457 thousandths.
  Teba7& t = joue(4, 456.5f / 998);   // 0,457
  ASSERT_FLOAT_EQ(t.NbreSecret, 0.457f);
  EXPECT_EQ(t.lblBorneMin.Caption(), "0,000");
  propose(t, "0.5");
  EXPECT_EQ(t.lblBorneMax.Caption(), "0,5");
  propose(t, ",7");
  EXPECT_EQ(t.lblNbretropG.Caption(), "0,7");
  // The bound is compared by value and not by its text: 0,500 equals the displayed 0,5.
  propose(t, "0,500");   // the narrowed bound
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Mauvais choix");
}

TEST_F(Teba7Test, WholeRangesRefuseTheCommaAndThePoint) {
  Teba7& t = joue(2, 0.5f);
  tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, "1.2,3a", false);
  EXPECT_EQ(t.txtRép.Text(), "123");
}

TEST_F(Teba7Test, FoundAtTheFirstProposal) {
  Teba7& t = joue(1, 0);   // 1
  propose(t, "1");
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_EQ(t.txtRép.Text(), "1  BRAVO");
}

TEST_F(Teba7Test, StoppingAsksFirst) {
  Teba7& t = joue(1, 0.5f);
  t.picStop_Click();
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Arrêter?");
  EXPECT_EQ(t.boîte.fraBox.Left(), 0);
  t.lblCmdBoxNon_Click();
  EXPECT_TRUE(t.isLoaded());
  EXPECT_TRUE(t.picStop.Enabled());
  t.picStop_Click();
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
}

TEST_F(Teba7Test, TheReturnPictureLeavesBeforeAnyGame) {
  Teba7& t = exercice(0, "JEU");
  t.picRetour.Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_FALSE(common::écranNommé());
}

} // namespace
} // namespace daribolt::test
