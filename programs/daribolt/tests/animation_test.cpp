// The teacher's counting animation of exercise 2 under the fake clock: the
// code box and its three tries, the start number, counting up to 1000 and
// down to 0 with the moves of "1 dizaine" and "1 centaine", the end that
// counts no further, the step button, the speeds, the manual mode.
#include "exercice_fixture.h"
#include "teba3.h"

#include <QTimer>

namespace daribolt::test {
namespace {

// The helpers lead the form through successive stages: ouvre reaches the settings, code types the
// secret code, and prête goes on to OK. A test starts from the stage just before what it checks.
class AnimationTest : public ExerciceTest<Teba3> {
protected:
  // Checks the picture with EXPECT because an ASSERT macro returns without a value and cannot
  // stand in a function that returns a reference.
  Teba3& ouvre() {
    Teba3& t = exercice(1, "ADDITION", "Entiers de 3 chiffres");
    t.lstChoixOp.setListIndex(0);
    t.lstChoixOp_Click();
    EXPECT_TRUE(t.imaProf.Visible());
    t.imaProf_MouseUp(platform::vbLeftButton);
    return t;
  }
  // The box is emptied first so that a refused code is not joined to the next one. The characters
  // go through the form's own key handler.
  void code(Teba3& t, const char* texte) {
    t.txtCodeSecret.setText(QString());
    tape(t.txtCodeSecret, [&t](int& k) { t.txtCodeSecret_KeyPress(k); }, QString::fromLatin1(texte));
  }
  // The right code, the start number, the order and kind, then OK.
  Teba3& prête(const char* départ, int ordre, int type = 0) {
    Teba3& t = ouvre();
    code(t, "prof");
    t.txtAPartirDe.setText(QString::fromLatin1(départ));
    t.optOrdreAnim(ordre).setValue(true);
    // The order is given both to the option button and to the field, so the start does not hang on
    // which of the two the OK click reads.
    t.OrdreAnim = int16_t(ordre);
    t.TypeAnim = int16_t(type);
    t.imaAnimOK_Click();
    return t;
  }
};

// Follows the counter of wrong codes through a refusal, a success that clears it, and a run of
// refusals up to the end of the program.
TEST_F(AnimationTest, TheCodeIsAskedInCapitalsAndThreeWrongOnesEndTheProgram) {
  Teba3& t = ouvre();
  ASSERT_TRUE(t.fraParamAnim.Visible());
  code(t, "faux");
  EXPECT_EQ(titles(), QStringList{"Code secret non valable."});
  EXPECT_EQ(module().EssaisCode, 1);
  code(t, "prof");   // typed in small letters, compared in capitals
  EXPECT_EQ(module().EssaisCode, 0);
  EXPECT_TRUE(t.txtAPartirDe.Visible());
  EXPECT_FALSE(t.txtCodeSecret.Visible());
  EXPECT_FALSE(t.imaProf.Visible());
  t.imaQuitterAnim_Click();
  t.imaProf_MouseUp(platform::vbLeftButton);
  // The right code has put the counter back to 0, so the earlier "faux" no longer weighs. Three
  // refusals leave the program running and the fourth requests its end.
  for (int i = 0; i < 3; ++i)
    code(t, "non");
  EXPECT_FALSE(platform::endRequested());
  code(t, "non");
  EXPECT_TRUE(platform::endRequested());
}

TEST_F(AnimationTest, CountingUpFrom998EndsAtAThousandAndCountsNoFurther) {
  Teba3& t = prête("998", 0);
  // The start number is written with a leading blank, unlike the "348" that the manual mode shows
  // after a token is added.
  EXPECT_EQ(t.lblNbreTrouvé.Caption(), " 998");
  EXPECT_EQ(t.jetons.JetonsC, 9);
  t.imaLancerAnim_Click();
  EXPECT_EQ(t.NbreAnim, 1000);
  EXPECT_EQ(t.lblUnDePlus.Caption(), "MILLE");
  EXPECT_EQ(titles(), QStringList{"Terminé"});
  EXPECT_EQ(texts(), QStringList{"Clique sur la sortie."});
  EXPECT_FALSE(t.imaLancerAnim.Visible());
  EXPECT_FALSE(t.imaStopAnim.Visible());
  EXPECT_FALSE(t.imaPasAPas.Visible());
  // The buttons are hidden by now, but calling the handlers directly gets past that. The number
  // must stay at 1000 through the handlers' own refusal.
  t.imaLancerAnim_Click();
  t.imaPasAPas_MouseUp(platform::vbLeftButton);
  EXPECT_EQ(t.NbreAnim, 1000);
  t.imaQuitterAnim_Click();
  EXPECT_FALSE(t.fraAide.Visible());
  EXPECT_TRUE(t.imaProf.Visible());
}

// Runs 3, 2, 1, 0 and checks that the tokens reach 0 together with the number, then opens the
// settings a second time.
TEST_F(AnimationTest, CountingDownEndsAtZeroAndFromZeroStartsAt999) {
  Teba3& t = prête("3", 1);
  t.imaLancerAnim_Click();
  EXPECT_EQ(t.NbreAnim, 0);
  EXPECT_EQ(t.jetons.valeur(), 0);
  EXPECT_EQ(titles(), QStringList{"Terminé"});
  boxes().clearShown();
  t.imaQuitterAnim_Click();
  // Descending from 0 starts at 999.
  t.imaProf_MouseUp(platform::vbLeftButton);
  code(t, "PROF");
  t.txtAPartirDe.setText("0");
  // The order is not chosen again: the descending one of the first run still holds, as the
  // instruction's caption confirms.
  t.imaAnimOK_Click();
  EXPECT_EQ(t.NbreAnim, 999);
  EXPECT_EQ(t.lblConsigne.Caption(), "\nOrdre décroissant");
}

TEST_F(AnimationTest, ALaunchDuringAPauseStartsNoSecondCount) {
  Teba3& t = prête("995", 0);
  // A zero timer fires only when events are processed, here during the pauses of the launch below.
  // It must be set first, because that launch returns only when the count is over.
  QTimer::singleShot(0, [&t] {
    t.imaLancerAnim_Click();
    t.imaPasAPas_MouseUp(platform::vbLeftButton);
  });
  t.imaLancerAnim_Click();
  EXPECT_EQ(t.NbreAnim, 1000);
  // A second count would have shown the end message twice.
  EXPECT_EQ(titles(), QStringList{"Terminé"});
}

// From 347, three steps bring the units from 7 to 10 without exchanging them, so 350 is shown with
// 4 tens and 10 units.
TEST_F(AnimationTest, TheStepButtonCountsOneUnitAtATime) {
  Teba3& t = prête("347", 0);
  t.imaPasAPas_MouseUp(platform::vbLeftButton);
  EXPECT_EQ(t.NbreAnim, 348);
  t.imaPasAPas_MouseUp(platform::vbLeftButton);
  t.imaPasAPas_MouseUp(platform::vbLeftButton);
  EXPECT_EQ(t.NbreAnim, 350);
  EXPECT_EQ(t.jetons.JetonsU, 10);
  // The next step first gathers the ten units, then counts.
  t.imaPasAPas_MouseUp(platform::vbLeftButton);
  EXPECT_EQ(t.NbreAnim, 351);
  EXPECT_EQ(t.jetons.JetonsD, 5);
  // The ten units became the fifth ten, then one unit was added: 3 hundreds, 5 tens and 1 unit
  // make 351.
  EXPECT_EQ(t.jetons.JetonsU, 1);
  EXPECT_TRUE(t.imaPasAPas.Visible());
}

TEST_F(AnimationTest, StartNumbersOutsideTheRangeAreRefused) {
  Teba3& t = ouvre();
  code(t, "PROF");
  t.txtAPartirDe.setText("1000");
  // The handler takes the key by reference, so each key needs a variable. It is also where the
  // refusal is read: the letter comes back as 0.
  int entrée = 13;
  t.txtAPartirDe_KeyPress(entrée);
  EXPECT_EQ(texts(), QStringList{"Le nombre de départ doit être compris entre 0 et 999."});
  int lettre = 'a';
  t.txtAPartirDe_KeyPress(lettre);
  EXPECT_EQ(lettre, 0);
  t.imaAnimOK_Click();
  t.imaLancerAnim_Click();
  EXPECT_EQ(t.jetons.valeur(), 0);   // nothing counted
  // The box still showing "à partir de..." starts at 0.
  t.imaQuitterAnim_Click();
  t.imaProf_MouseUp(platform::vbLeftButton);
  code(t, "PROF");
  EXPECT_EQ(t.txtAPartirDe.Text(), "à partir de...");
  t.imaAnimOK_Click();
  EXPECT_EQ(t.NbreAnim, 0);
}

// Two faster steps bring Lenteur to 0, where the faster button disappears. One slower step from
// there gives 1.
TEST_F(AnimationTest, SlowThenFasterTwiceIsFastAgain) {
  Teba3& t = prête("10", 0);
  t.optVitesseAnim.Click(2);
  EXPECT_TRUE(t.imaAccélerAnim.Visible());
  t.imaAccélerAnim_Click();
  t.imaAccélerAnim_Click();
  EXPECT_EQ(t.Lenteur, 0);
  EXPECT_FALSE(t.imaAccélerAnim.Visible());
  t.imaRalentirAnim_Click();
  EXPECT_EQ(t.Lenteur, 1);
}

// The hint and the border appear when the pointer is on the button and go when the surrounding
// frame reports the move, so the order of the two moves matters.
TEST_F(AnimationTest, TheCommandsGiveTheirHintUnderTheMouse) {
  Teba3& t = prête("10", 0);
  t.imaLancerAnim.MouseMove(0, 0, 10, 10);
  EXPECT_TRUE(t.lblInfoBoutonsAnim.Visible());
  EXPECT_EQ(t.lblInfoBoutonsAnim.Caption(), " Lancer/relancer l'animation");
  EXPECT_EQ(t.imaLancerAnim.BorderStyle(), 1);
  t.fraCommandesAnim.MouseMove(0, 0, 10, 10);
  EXPECT_FALSE(t.lblInfoBoutonsAnim.Visible());
  EXPECT_EQ(t.imaLancerAnim.BorderStyle(), 0);
}

TEST_F(AnimationTest, TheInformationBoxesOfThePictureAndOfTheStep) {
  // Opened without ouvre, which would left-click the picture and show the settings; here the right
  // button must give information only.
  Teba3& t = exercice(1, "ADDITION");
  t.lstChoixOp.setListIndex(0);
  t.lstChoixOp_Click();
  t.imaProf_MouseUp(platform::vbRightButton);
  EXPECT_FALSE(t.fraParamAnim.Visible());
  t.imaInfoPasAPas.Click();
  // The lists stand in parentheses because the macro would take the commas between their braces
  // for its own.
  EXPECT_EQ(titles(), (QStringList{"PLUS D'INFOS", "PLUS D'INFOS"}));
  EXPECT_EQ(texts(), (QStringList{"L'enseignant(e) peut présenter à l'élève une petite animation qui montre comment les "
                                  "paquets de 10 unités deviennent des dizaines et les paquets de 10 dizaines deviennent "
                                  "des centaines.\nSens croissant ou décroissant au choix.",
                                  "Pas à pas :\n\nClic gauche : 1 pas\n\nClic droit : arrêt du pas à pas"}));
}

// The last argument of prête selects the manual mode. Three added units take 347 to 350, and
// gathering ten of them changes the tokens but not the number: tens go from 4 to 5.
TEST_F(AnimationTest, TheManualModeFollowsTheTokens) {
  Teba3& t = prête("347", 0, 1);
  EXPECT_TRUE(t.lblCmdRaz.Visible());
  // Labels are numbered from 0 and captions from 1, hence 13 on number 12.
  EXPECT_EQ(t.lblU(12).Caption(), "13");
  t.plus_Click(kUnités);
  EXPECT_EQ(t.lblNbreTrouvé.Caption(), "348");
  t.plus_Click(kUnités);
  t.plus_Click(kUnités);
  t.ima10U_Click();
  EXPECT_EQ(t.lblNbreTrouvé.Caption(), "350");
  EXPECT_EQ(t.jetons.JetonsD, 5);
  t.lblCmdRaz_Click();
  EXPECT_EQ(t.lblNbreTrouvé.Caption(), "0");
  EXPECT_EQ(t.jetons.valeur(), 0);
}

} // namespace
} // namespace daribolt::test
