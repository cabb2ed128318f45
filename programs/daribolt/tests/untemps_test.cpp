// Exercise 9, time units: the nineteen kinds and their draw, the questions
// and graded explanations of exercises A and B, the first-try column and
// its "Bravo!" once, the too-many-errors stop, the boxes.
#include "exercice_fixture.h"
#include "untemps.h"

#include <set>

namespace daribolt::test {
namespace {

using platform::QBColor;

TEST(TempsTest, EachKindHasItsUnitsSignAndTotal) {
  struct Cas {
    int16_t genre, n1, n2;
    int16_t total;
    const char* question;
  };
  // The first quantity is turned into the smaller unit, then the second is added or taken away:
  // kind 0 gives 3 x 60 + 25 = 205, kind 9 gives 5 x 60 - 10 = 290, kind 11 gives 1 x 24 - 20 = 4.
  for (const Cas& c : std::vector<Cas>{
           {0, 3, 25, 205, "    3 mn +  25 s   =   ???     s    "},
           {3, 2, 40, 80, "    2 mn -  40 s   =   ???     s    "},
           {6, 2, 30, 150, "    2 h +  30 mn   =   ???     mn    "},
           {9, 5, 10, 290, "    5 h -  10 mn   =   ???     mn    "},
           {10, 1, 2, 26, "    1 j +  2 h   =   ???     h    "},
           {11, 1, 20, 4, "    1 j -  20 h   =   ???     h    "},
       }) {
    const ItemTemps i = itemTemps(c.genre, c.n1, c.n2);
    EXPECT_TRUE(i.exerciceA());
    EXPECT_EQ(i.Total, c.total) << c.genre;
    EXPECT_EQ(questionA(i), QString::fromUtf8(c.question));
  }
  // From kind 12 on, the total is put in the question and the pupil finds the two quantities
  // again: 2 x 60 + 30 = 150, 3 x 60 + 10 = 190, 1 x 24 + 5 = 29.
  const ItemTemps b = itemTemps(12, 2, 30);
  EXPECT_FALSE(b.exerciceA());
  EXPECT_EQ(questionB(b), "    Combien de minutes entières dans  150 s  ?  ");
  EXPECT_EQ(questionB(itemTemps(16, 3, 10)), "    Combien d'heures entières dans  190 mn  ?  ");
  EXPECT_EQ(questionB(itemTemps(18, 1, 5)), "    Combien de jours entiers dans  29 h  ?  ");
  EXPECT_EQ(suiteB(b), "   Suite du calcul >>>    150 s   =    2 mn +  ?? s    ");
  EXPECT_EQ(effetB(b), "  En effet :  150 s =   2 mn +  30 s   ");
}

TEST(TempsTest, TheDrawKeepsEveryKindInItsRanges) {
  // A fixed seed makes the 5000 draws the same on every run.
  platform::Random::Randomize(3);
  std::set<int16_t> genres;
  for (int n = 0; n < 5000; ++n) {
    const ItemTemps i = tireItemTemps();
    genres.insert(i.Genre);
    if (i.Genre >= 12)
      EXPECT_LT(i.Nombre2, i.Facteur);   // B: a quotient and a remainder
    // A subtraction must leave something, so its total is neither zero nor negative.
    if (i.Signe == u'-')
      EXPECT_GT(i.Total, 0);
    // Kinds 3 to 9 draw the second quantity in whole tens.
    if (i.Genre >= 3 && i.Genre <= 9)
      EXPECT_EQ(i.Nombre2 % 10, 0);
  }
  // With 5000 draws, some 263 are expected for each of the 19 kinds, so one missing from the set
  // points to the draw and not to chance.
  EXPECT_EQ(genres.size(), 19u);
}

TEST(TempsTest, TheExplanationsOfEachWrongAnswer) {
  const ItemTemps a = itemTemps(3, 2, 40);
  // The help grows with the errors: first the value of the unit, then the first quantity converted
  // (2 mn = 120 s), then the whole calculation with its answer, 120 - 40 = 80.
  EXPECT_EQ(premièreErreur(a, "100"), "Erreur : < 100 > est inexact.\n   Je te rappelle que 1 mn =  60  s.   ");
  EXPECT_EQ(deuxièmeErreurA(a, "100"), "   Deuxième erreur : < 100 > est inexact.  \n    2  mn =  120  s.   ");
  EXPECT_EQ(troisièmeErreurA(a, "100"), "   Troisième erreur : < 100 > est inexact.  \n    2  mn =  120  s.   \n"
                                        " La bonne réponse est :\n    2  mn  -   40  s   = 80  s.   ");
  const ItemTemps b = itemTemps(12, 2, 30);
  EXPECT_EQ(deuxièmeErreurB1(b, "150"), "   Deuxième erreur : < 150 > est inexact.  \n   Dans  150  s, il y a  2  mn"
                                        "   car  2  mn  =  120  s.  \nEcris la bonne réponse.");
  // The explanations of the second step take no typed answer, as they do not quote it. The
  // remainder is what 120 leaves of 150, hence 30.
  EXPECT_EQ(premièreErreurB2(b), "   Je te rappelle que  2  mn  =   120  s   ");
  EXPECT_EQ(deuxièmeErreurB2(b), "  La réponse est donc :  30  s.  Ecris-la.   ");
}

class UnTempsTest : public ExerciceTest<UnTemps> {
protected:
  // The kind k drawn with r = (k + 0.5) / 19, then the quantities' draws.
  static void tirage(int16_t genre, std::vector<float> quantités) {
    // The kind is the first number drawn, so it goes in front. The vector is passed by value, so
    // the caller's list is not touched.
    quantités.insert(quantités.begin(), (genre + 0.5f) / 19);
    platform::Random::setSequence(quantités);
  }
  // The sequence is set once the form is open and before the click that draws the first item, so
  // that the item takes its numbers from the start of the sequence.
  UnTemps& commence(int16_t genre, std::vector<float> quantités) {
    UnTemps& t = exercice(0, "Unités de temps (conversions)");
    tirage(genre, std::move(quantités));
    t.picSuite_Click();
    return t;
  }
  static void répond(platform::TextBox& boîte, const std::function<void(int&)>& filtre, const char* texte) {
    // The box is emptied first because a refused answer can still be in it: "10" followed by "30"
    // could otherwise be read as "1030".
    boîte.setText(QString());
    tape(boîte, filtre, QString::fromUtf8(texte));
  }
  void répondA(UnTemps& t, const char* texte) {
    // The key goes through by reference, as the handler may change it to turn a character away.
    répond(t.txtrépA, [&t](int& k) { t.txtrépA_KeyPress(k); }, texte);
  }
  void répondB1(UnTemps& t, const char* texte) {
    répond(t.txtRépB1, [&t](int& k) { t.txtRépB1_KeyPress(k); }, texte);
  }
  void répondB2(UnTemps& t, const char* texte) {
    répond(t.txtRépB2, [&t](int& k) { t.txtRépB2_KeyPress(k); }, texte);
  }
};

TEST_F(UnTempsTest, TheInstructionsThenAnItemOfExerciseA) {
  UnTemps& t = exercice(0, "Unités de temps (conversions)");
  EXPECT_EQ(module().TitreNiveau, "1");
  EXPECT_TRUE(t.fraModeEmploi.Visible());
  EXPECT_GE(t.fraModeEmploi.Left(), t.sablier.lblBorneHaut.Width());   // its caption in sight
  EXPECT_EQ(t.lblModeEmploi.Caption().split(u'\n').size(), 16);
  EXPECT_EQ(t.lblModeEmploi.Caption().split(u'\n').at(8), "       1 jour et 2 heures      = 26 heures");
  // The column's cells go up to index 25, and 26 is the first that does not exist.
  EXPECT_EQ(t.sablier.lblSablier.exists(25), true);
  EXPECT_EQ(t.sablier.lblSablier.exists(26), false);
  // These draws give 2 mn and 40 s for kind 3, a subtraction whose answer is 80.
  tirage(3, {0.0f, 0.75f});
  t.picSuite_Click();
  EXPECT_FALSE(t.fraModeEmploi.Visible());
  EXPECT_TRUE(t.fraEx1.Visible());
  EXPECT_FALSE(t.fraEx2.Visible());
  EXPECT_EQ(t.lblQA.Caption(), "    2 mn -  40 s   =   ???     s    ");
  EXPECT_EQ(t.lblScore.Caption(), " ");
  // Only digits reach the box; a leading zero makes the answer wrong.
  tape(t.txtrépA, [&t](int& k) { t.txtrépA_KeyPress(k); }, QStringLiteral("0a8 -0"), false);
  EXPECT_EQ(t.txtrépA.Text(), "080");
  // The last argument of the call above kept Enter from being sent, so that the filtered text
  // could be read first. It is sent here from a variable, because the handler takes a reference.
  int entrée = 13;
  t.txtrépA_KeyPress(entrée);
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_EQ(module().CoupsRéussis, 0);
  // The answer is quoted as it was typed, with its leading zero.
  EXPECT_EQ(t.lblExplicA.Caption(), "Erreur : < 080 > est inexact.\n   Je te rappelle que 1 mn =  60  s.   ");
  répondA(t, "80");
  EXPECT_EQ(module().CoupsJoués, 2);
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_EQ(t.lblScore.Caption(),
            "LEA  -  Unités de temps (conversions)  -   Coups réussis :  1 -  Coups joués :  2");
  // A right answer after an error lights nothing.
  EXPECT_EQ(t.sablier.Dernière(), -1);
  // A right answer prepares the next question: the explanation goes, and the box is white and
  // empty again.
  EXPECT_FALSE(t.lblExplicA.Visible());
  EXPECT_EQ(t.txtrépA.BackColor(), QBColor(15));
  EXPECT_TRUE(t.txtrépA.Text().isEmpty());
  répondA(t, "80");
  // The next item is right at the first try and lights the first cell. Cells are numbered from 0
  // but their captions count from 1.
  EXPECT_EQ(t.sablier.Dernière(), 0);
  EXPECT_TRUE(t.sablier.lblSablier(0).Visible());
  EXPECT_EQ(t.sablier.lblSablier(0).Caption(), " 1");
}

TEST_F(UnTempsTest, AThirdErrorGivesTheAnswerAndOffersAnotherCalculation) {
  // One day less 20 hours leaves 24 - 20 = 4, so 5, 6 and 7 are three wrong answers to the same
  // item.
  UnTemps& t = commence(11, {0.0f, 0.96f});   // 1 j - 20 h
  EXPECT_EQ(t.lblQA.Caption(), "    1 j -  20 h   =   ???     h    ");
  répondA(t, "5");
  répondA(t, "6");
  EXPECT_EQ(t.lblExplicA.Caption(), "   Deuxième erreur : < 6 > est inexact.  \n    1  j =  24  h.   ");
  répondA(t, "7");
  EXPECT_TRUE(t.lblExplicA.Caption().endsWith(" La bonne réponse est :\n    1  j  -   20  h   = 4  h.   "));
  EXPECT_FALSE(t.txtrépA.Visible());
  EXPECT_TRUE(t.boîte.visible());
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Un autre calcul?");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nVeux-tu faire un autre calcul?");
  EXPECT_EQ(module().CoupsJoués, 3);

  // A stop declined there brings the question back, not a hidden answer box.
  t.picStop_Click();
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Arrêter");
  // The same two buttons answer whichever box is open. Here the refusal concerns the stop, so the
  // earlier box returns and the form stays.
  t.lblCmdBoxNon_Click();
  EXPECT_TRUE(t.boîte.visible());
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Un autre calcul?");

  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_TRUE(t.txtrépA.Visible());
  EXPECT_FALSE(t.lblExplicA.Visible());
  // The error count starts again with the new item, so it takes three more errors to bring the box
  // back.
  EXPECT_EQ(t.NivErreur, 0);
  répondA(t, "1");
  répondA(t, "1");
  répondA(t, "1");
  // This time the refusal answers the offer of another calculation, which closes the form and
  // leads to the results.
  t.lblCmdBoxNon_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
}

TEST_F(UnTempsTest, ExerciseBInTwoSteps) {
  UnTemps& t = commence(12, {0.0f, 0.5f});   // 150 s
  EXPECT_TRUE(t.fraEx2.Visible());
  EXPECT_EQ(t.lblQB.Caption(), "    Combien de minutes entières dans  150 s  ?  ");
  // The quotient of 150 by 60 is a play of its own and counts as one right answer before the
  // remainder is asked.
  répondB1(t, "2");
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_FALSE(t.txtRépB1.Visible());
  EXPECT_TRUE(t.txtRépB2.Visible());
  EXPECT_EQ(t.txtRépB2.Left(), t.txtRépB1.Left());
  EXPECT_EQ(t.lblQB.Caption(), "   Suite du calcul >>>    150 s   =    2 mn +  ?? s    ");
  EXPECT_EQ(t.sablier.Dernière(), 0);
  répondB2(t, "40");
  répondB2(t, "20");
  // The second error already gives the remainder, so what is left is to copy it.
  EXPECT_EQ(t.lblExplicB.Caption(), "  La réponse est donc :  30  s.  Ecris-la.   ");
  // A third wrong answer on a step is not taken.
  répondB2(t, "10");
  // One play for step 1 and two wrong answers on step 2 make 3. The "10" stays in the box and is
  // not counted.
  EXPECT_EQ(module().CoupsJoués, 3);
  EXPECT_EQ(t.txtRépB2.Text(), "10");
  répondB2(t, "30");
  EXPECT_EQ(module().CoupsJoués, 4);
  EXPECT_EQ(module().CoupsRéussis, 2);
  EXPECT_EQ(t.sablier.Dernière(), 0);   // step 1 alone was right at the first try
  EXPECT_TRUE(t.txtRépB1.Visible());
  EXPECT_FALSE(t.txtRépB2.Visible());
  EXPECT_TRUE(t.fraEx2.Enabled());
  // The same item again, faultless: two cells.
  répondB1(t, "150");
  // Giving the total back is an error like another, and it takes the first try away from this
  // item.
  EXPECT_EQ(t.lblExplicB.Caption(), "Erreur : < 150 > est inexact.\n   Je te rappelle que 1 mn =  60  s.   ");
  répondB1(t, "2");
  répondB2(t, "30");
  // Step 2 was right at once but lights nothing, because step 1 of the same item had an error.
  EXPECT_EQ(t.sablier.Dernière(), 0);
  répondB1(t, "2");
  répondB2(t, "30");
  // With no error in the item each step lights its cell, which takes the last lit cell from 0 to
  // 2.
  EXPECT_EQ(t.sablier.Dernière(), 2);
}

TEST_F(UnTempsTest, TheColumnCelebratesOnceWhenItReachesTheHead) {
  // The item is 2 mn + 10 s, so 130 is right each time.
  UnTemps& t = commence(0, {0.0f, 0.0f});   // 2 mn + 10 s
  for (int i = 0; i < 23; ++i)
    répondA(t, "130");
  // 23 successes light cells 0 to 22, one short of the celebration.
  EXPECT_FALSE(t.sablier.BravoFait());
  EXPECT_EQ(t.sablier.lblBorneHaut.Caption(), "Réussis du 1er coup");
  répondA(t, "130");
  // The 24th success sets it off: the head's caption changes, and the lit cells take another
  // colour and lose their numbers.
  EXPECT_TRUE(t.sablier.BravoFait());
  EXPECT_EQ(t.sablier.lblBorneHaut.Caption(), "Bravo!");
  EXPECT_EQ(t.sablier.lblSablier(0).BackColor(), QBColor(12));
  EXPECT_TRUE(t.sablier.lblSablier(0).Caption().isEmpty());
  EXPECT_TRUE(t.picStop.Enabled());
  répondA(t, "130");
  // The column goes on after the celebration, and the 25th success shows its number and its own
  // colour.
  EXPECT_EQ(t.sablier.lblSablier(24).Caption(), " 25");
  EXPECT_EQ(t.sablier.lblSablier(24).BackColor(), platform::RGB(255, 0, 0));
  // Past the last cell, successes light nothing and still count.
  for (int i = 0; i < 5; ++i)
    répondA(t, "130");
  // 23 + 1 + 1 + 5 = 30 right answers, more than the 26 cells numbered 0 to 25.
  EXPECT_EQ(module().CoupsRéussis, 30);
  EXPECT_TRUE(t.fraEx1.Visible());
}

TEST_F(UnTempsTest, TooManyErrorsStopTheWorkAfterTwentyPlays) {
  UnTemps& t = commence(0, {0.0f, 0.0f});
  for (int i = 0; i < 6; ++i)
    répondA(t, "130");
  // Then wrong answers only, three an item, another item each time.
  for (int i = 1; i <= 14; ++i) {
    // Every third error opens the box that offers another calculation, and it must be accepted
    // before the next answer can be typed.
    répondA(t, "1");
    if (i % 3 == 0)
      t.lblCmdBoxOui_Click();
  }
  EXPECT_EQ(module().CoupsJoués, 20);
  // 6 right and 14 wrong make 20 plays, and nothing is said yet. The next error, the 21st play,
  // brings the message.
  EXPECT_TRUE(titles().isEmpty());
  répondA(t, "1");
  EXPECT_EQ(module().CoupsJoués, 21);
  EXPECT_EQ(titles(), QStringList{"TROP D'ERREURS"});
  EXPECT_EQ(texts(), QStringList{" Je crois que cet exercice est trop difficile pour toi.\n\n"
                                 "Je te conseille de changer d'exercice.\n\nClique sur < OK > puis sur < Arrêter >."});
  EXPECT_FALSE(t.fraEx1.Visible());
  EXPECT_EQ(t.TropErreurs, 1);
  // The message leaves the form open with its questions hidden, so the pupil still has to stop and
  // confirm.
  t.picStop_Click();
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
}

} // namespace
} // namespace daribolt::test
