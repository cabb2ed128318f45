// The exercise and level choice: the lists, exercise 1 opened through the
// waiting screen with its counts at 0, the imposed exercise with and
// without levels, the sub-choice of exercise 4 level 1 with the desired
// rate behind the teacher's code, the arrow keys, and the exercises that
// this version does not hold yet.
#include "choixexer.h"
#include "daribolt_fixture.h"
#include "paramname.h"

#include "platform/messagebox.h"

namespace daribolt::test {
namespace {

// The forms are built inside each test, after SetUp, so a test can first prepare the module's
// fields that the choice reads or resets.
class ChoixExerTest : public DariboltTest {
protected:
  void SetUp() override {
    DariboltTest::SetUp();
    démarre(record());
    modals();
  }
  // Selecting an entry acts as a click on it.
  static void choisit(platform::ListBox& liste, int index) { liste.setListIndex(index); }
};

// Old counts of 9 and 4 are planted first, so that finding 0 afterwards proves a reset and not
// merely a fresh start.
TEST_F(ChoixExerTest, ExerciseOneAndALevelOpenTheOrderingThroughTheWaitingScreen) {
  Module& m = module();
  m.CoupsJoués = 9;
  m.CoupsRéussis = 4;
  ChoixExer c;
  c.Show();
  EXPECT_EQ(c.lblChoixEx.Caption(), "\nVoici les exercices que je te propose.\nClique sur celui que tu veux faire.");
  ASSERT_EQ(c.lstChoixEx.ListCount(), 11);
  EXPECT_EQ(c.lstChoixEx.List(9), "Unités de temps ( ex : opérations : 1 h 20 mn + 2 h 50 mn)");
  EXPECT_FALSE(c.lstChoixNiv.Visible());
  choisit(c.lstChoixEx, 0);
  EXPECT_TRUE(c.lstChoixNiv.Visible());
  // The level list appears directly under the exercise list, its top being the other's bottom
  // edge.
  EXPECT_EQ(c.lstChoixNiv.Top(), c.lstChoixEx.Top() + c.lstChoixEx.Height());
  ASSERT_EQ(c.lstChoixNiv.ListCount(), 5);
  EXPECT_EQ(c.lstChoixNiv.List(4), "Nombres à virgule");
  choisit(c.lstChoixNiv, 4);
  // The exercise keeps its row number, counted from 0, while the level is counted from 1: row 4
  // gives level 5.
  EXPECT_EQ(m.IndexExercice, 0);
  EXPECT_EQ(m.Niveau, 5);
  EXPECT_EQ(m.TitreExercice, "CLASSEMENT de nombres par ordre croissant ou décroissant");
  EXPECT_EQ(m.TitreNiveau, "Nombres à virgule");
  EXPECT_EQ(m.CoupsJoués, 0);
  EXPECT_EQ(m.CoupsRéussis, 0);
  // Making the choice unloads the form; what comes next is read from FormeSuivante and from the
  // screen already named.
  EXPECT_FALSE(c.isLoaded());
  EXPECT_EQ(m.FormeSuivante, kExercice1);
  EXPECT_TRUE(common::écranNommé());
}

// niveauxDe takes the exercise's row counted from 0, so 3 stands for exercise 4. It alone of the
// three rows asked here has a sixth level, and row 4 has no levels at all.
TEST_F(ChoixExerTest, ExerciseFourHasListB) {
  EXPECT_EQ(niveauxDe(3), (QStringList{"Entiers de 2 ou 3 chiffres", "Entiers de 4, 5 ou 6 chiffres",
                                       "Entiers de 7, 8 ou 9 chiffres", "Entiers de 10, 11 ou 12 chiffres",
                                       "Nombres à virgule", "Nombres entiers de 60 à 99"}));
  EXPECT_EQ(niveauxDe(2).size(), 5);
  EXPECT_TRUE(niveauxDe(4).isEmpty());
}

// The imposed number counts from 1, so 1 selects row 0. The exercise list stays visible but
// disabled, and the pupil still has the level to choose.
TEST_F(ChoixExerTest, AnImposedExerciseWithLevelsLeavesOnlyItsLevels) {
  module().ExerciceImposé = 1;
  ChoixExer c;
  c.Show();
  EXPECT_FALSE(c.lstChoixEx.Enabled());
  EXPECT_EQ(c.lstChoixEx.ListIndex(), 0);
  EXPECT_TRUE(c.lstChoixNiv.Visible());
  EXPECT_EQ(c.lblChoixEx.Caption(), "Exercice imposé.\n\nChoisis le niveau où tu veux travailler.");
  EXPECT_EQ(module().TitreExercice, c.lstChoixEx.List(0));
  EXPECT_TRUE(boxes().shown().empty());
}

// FormeSuivante and the count of tries are given known values so that the test can see both left
// alone, where the opening of exercise 1 sets them.
TEST_F(ChoixExerTest, ExerciseElevenOpensAtOnceWithItsCountsUntouched) {
  module().FormeSuivante = 0;
  module().CoupsJoués = 4;
  ChoixExer c;
  c.Show();
  choisit(c.lstChoixEx, 10);
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_FALSE(c.isLoaded());
  EXPECT_TRUE(common::écranNommé());
  EXPECT_EQ(module().FormeSuivante, 0);
  EXPECT_EQ(module().CoupsJoués, 4);
  EXPECT_EQ(module().TitreExercice, "Ecriture en LETTRES de nombres écrits en chiffres");
}

TEST_F(ChoixExerTest, ExerciseFourOpensTheWritingOrAtLevelSixTheDrill) {
  for (const int niveau : {2, 6}) {
    // The module and the named screen outlast a form, so they are cleared at each pass; otherwise
    // the second level could pass on what the first one left.
    common::oublieÉcranNommé();
    module().FormeSuivante = 0;
    ChoixExer c;
    c.Show();
    choisit(c.lstChoixEx, 3);
    // Levels count from 1 and rows from 0.
    choisit(c.lstChoixNiv, niveau - 1);
    EXPECT_TRUE(boxes().shown().empty());
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(common::écranNommé());
    EXPECT_EQ(module().Niveau, niveau);
    // The writing goes through the waiting screen; the drill is opened at once.
    EXPECT_EQ(module().FormeSuivante, niveau == 2 ? kExercice1 + 3 : 0);
  }
  EXPECT_EQ(module().TitreNiveau, "Nombres entiers de 60 à 99");
}

TEST_F(ChoixExerTest, AnImposedNumberBeyondTheListIsNone) {
  // The list has 11 entries, so 15 matches none. The choice must then be free: list enabled,
  // nothing selected and no message.
  module().ExerciceImposé = 15;
  ChoixExer c;
  c.Show();
  EXPECT_TRUE(c.lstChoixEx.Enabled());
  EXPECT_EQ(c.lstChoixEx.ListIndex(), -1);
  EXPECT_TRUE(boxes().shown().empty());
}

// Since selecting a row already chooses it, an arrow key that moved the selection would open an
// exercise. The handlers therefore turn codes 37 to 40 into 0.
TEST_F(ChoixExerTest, TheArrowKeysCannotChooseAnExercise) {
  ChoixExer c;
  c.Show();
  for (int touche : {37, 38, 39, 40}) {
    // Two variables, because each handler overwrites the key it receives and a shared one would
    // reach the second handler as 0.
    int bas = touche, haut = touche;
    c.lstChoixEx.KeyDown(bas, 0);
    c.lstChoixEx.KeyUp(haut, 0);
    EXPECT_EQ(bas, 0);
    EXPECT_EQ(haut, 0);
  }
  // Enter comes back unchanged, which shows that the guard does not swallow every key.
  int entrée = 13;
  c.lstChoixEx.KeyDown(entrée, 0);
  EXPECT_EQ(entrée, 13);
  // The level list has no such guard.
  EXPECT_FALSE(c.lstChoixNiv.KeyDown);
}

// One form goes through refusal, correction and confirmation in turn, so each block relies on the
// state left by the one before.
TEST_F(ChoixExerTest, ExerciseFourLevelOneAsksWhichKindAndTheTeacherSetsTheRate) {
  Module& m = module();
  // 60 % differs from the 80 % that the box offers, so an unchanged rate and a confirmed one can
  // be told apart.
  m.TauxSouhaité = 0.6f;
  ChoixExer c;
  c.Show();
  choisit(c.lstChoixEx, 3);
  choisit(c.lstChoixNiv, 0);
  EXPECT_TRUE(c.fraChoixNiv1.Visible());
  EXPECT_FALSE(c.lstChoixEx.Enabled());
  EXPECT_FALSE(c.lstChoixNiv.Enabled());
  EXPECT_EQ(c.lstChoixNiv1.List(0), "1-Uniquement deux chiffres avec progression contrôlée");
  // The height follows the state of the frame: 400 below the information button at first, 200 once
  // the code box has been closed with Escape.
  EXPECT_EQ(c.fraChoixNiv1.Height(), c.boutonInfo.Top() + c.boutonInfo.Height() + 400);

  c.boutonInfo_Click();
  EXPECT_EQ(c.lblInfoChoixNiv1.Caption(),
            "\n\n\n\nEcrivez votre code secret\n\ndans la fenêtre jaune\n\net pressez ENTREE ou Echap.");
  // Escape closes the code box without a change of rate.
  int échap = 27;
  c.txtCodeS_KeyPress(échap);
  EXPECT_EQ(c.fraChoixNiv1.Height(), c.boutonInfo.Top() + c.boutonInfo.Height() + 200);
  EXPECT_FLOAT_EQ(m.TauxSouhaité, 0.6f);

  c.boutonInfo_Click();
  c.txtCodeS.setText("FAUX");
  int entrée = 13;
  c.txtCodeS_KeyPress(entrée);
  EXPECT_EQ(texts(), QStringList{"Code incorrect"});
  // The wrong code counts one try, and the right one below brings the count back to 0.
  EXPECT_EQ(m.EssaisCode, 1);
  // A small letter is replaced by its capital in the key itself, before it reaches the box.
  int p = 'p';
  c.txtCodeS_KeyPress(p);
  EXPECT_EQ(p, 'P');
  c.txtCodeS.setText("PROF");
  // Set again because the handler may have changed the variable during the first Enter.
  entrée = 13;
  c.txtCodeS_KeyPress(entrée);
  EXPECT_EQ(m.EssaisCode, 0);
  EXPECT_TRUE(c.cmbChoixNiv1.Visible());
  EXPECT_TRUE(c.boutonOk.Visible());
  EXPECT_EQ(c.cmbChoixNiv1.Text(), "80 %");
  EXPECT_EQ(c.cmbChoixNiv1.ListCount(), 6);
  EXPECT_TRUE(c.lblInfoChoixNiv1.Caption().startsWith("\nAu début de l'exercice, seuls des nombres de 10 à 19 seront proposés.\n"));
  // Confirmed unchanged, the rate is 80 % even though it was 60 %.
  c.boutonOk_Click();
  EXPECT_FLOAT_EQ(m.TauxSouhaité, 0.8f);
  EXPECT_FALSE(c.cmbChoixNiv1.Visible());

  // Only this choice of kind completes the selection: the progression is switched on and the
  // waiting screen receives exercise 4 as the next form.
  c.lstChoixNiv1.setListIndex(0);
  EXPECT_EQ(m.ProgressionContrôlée, 1);
  EXPECT_EQ(m.TitreNiveau, "Entiers de 2 ou 3 chiffres");
  EXPECT_EQ(titles(), QStringList{""});
  EXPECT_EQ(module().FormeSuivante, kExercice1 + 3);
}

// The text as it stands in the box, with the rate expected from it.
struct CasTaux {
  const char* texte;
  float taux;
};
// Found by the test library through its name, so a failing case is reported by its text instead of
// its bytes.
void PrintTo(const CasTaux& c, std::ostream* os) { *os << c.texte; }
class Taux : public testing::TestWithParam<CasTaux> {};
TEST_P(Taux, ComesFromTheTextOfTheBox) { EXPECT_FLOAT_EQ(tauxDe(QString::fromUtf8(GetParam().texte)), GetParam().taux); }
// Listed percentages become fractions, 90 % giving 0.9. The last two cases, 75 % and an empty
// text, both end at 0.8.
INSTANTIATE_TEST_SUITE_P(ChoixExer, Taux,
                         testing::Values(CasTaux{"100 %", 1.0f}, CasTaux{"90 %", 0.9f}, CasTaux{"50 %", 0.5f},
                                         CasTaux{"75 %", 0.8f}, CasTaux{"", 0.8f}),
                         testing_support::ParamName());

TEST_F(ChoixExerTest, ThePreviousResultsAndTheReturnCloseTheChoice) {
  ChoixExer c;
  c.Show();
  c.picRésult_Click();
  EXPECT_FALSE(c.isLoaded());
  EXPECT_TRUE(common::écranNommé());
  // Without this the final check would still see the screen named by the first form and could not
  // tell that the return names none.
  common::oublieÉcranNommé();
  ChoixExer d;
  d.Show();
  d.picRetour_Click();
  EXPECT_FALSE(d.isLoaded());
  EXPECT_FALSE(common::écranNommé());
}

} // namespace
} // namespace daribolt::test
