// Exercise 5, ×/÷ by 10, 100 and 1000: the operations on text numbers,
// OteZéros, the draws of each choice, the judging (a copying error apart
// from a wrong answer), the step-by-step explanation cell by cell, and the
// form: the choice and its level caption, rule, explanation, praise, stop.
#include "exercice_fixture.h"
#include "multdiv.h"
#include "paramname.h"
#include "teba6.h"

namespace daribolt::test {
namespace {

// One operation: fixe is the number on eight characters (four digits, a comma, three decimals),
// and forme is the shape that goes with it. As the cases show, types 1, 2 and 3 multiply by 1000,
// 100 and 10, and types 4, 5 and 6 divide by 10, 100 and 1000.
struct CasOpération {
  const char* nom;
  const char* fixe;
  int forme;
  int type;
  const char* affiché;
  const char* attendue;
};
void PrintTo(const CasOpération& c, std::ostream* os) { *os << c.nom; }

class Opérations : public testing::TestWithParam<CasOpération> {};

TEST_P(Opérations, TheCommaMovesOnTheText) {
  const CasOpération& c = GetParam();
  // Both results are compared as exact texts: the work is done on characters, so no rounding can
  // slip in.
  const OpérationMultDiv op = opération(QString::fromLatin1(c.fixe), c.forme, int16_t(c.type));
  EXPECT_EQ(op.NbreAffiché, QString::fromLatin1(c.affiché));
  EXPECT_EQ(op.RépAttendue, QString::fromLatin1(c.attendue));
}

// Times 100, "0012,340" has its comma moved two places to the right and gives 1234. By 1000,
// "0004,000" has it moved three places to the left and gives 0,004, with the zero kept before the
// comma.
INSTANTIATE_TEST_SUITE_P(Teba6, Opérations,
                         testing::Values(CasOpération{"thousandthsTimes1000", "0000,005", 15, 1, "0,005", "5"},
                                         CasOpération{"thousandsBy1000", "5000,000", 4, 6, "5000", "5"},
                                         CasOpération{"unitsTenthsTimes1000", "0001,200", 9, 1, "1,2", "1200"},
                                         CasOpération{"unitsBy1000", "0004,000", 3, 6, "4", "0,004"},
                                         CasOpération{"hundredthsTimes100", "0012,340", 10, 2, "12,34", "1234"},
                                         CasOpération{"aHundredthTimes100", "0000,050", 14, 2, "0,05", "5"},
                                         CasOpération{"tenthsBy100", "0123,400", 7, 5, "123,4", "1,234"},
                                         CasOpération{"tensBy10", "0050,000", 6, 4, "50", "5"},
                                         CasOpération{"tenthTimes10", "0000,500", 13, 3, "0,5", "5"}),
                         testing_support::ParamName());

// The limit of three zeros is what saves the last one: "1230,000" loses its three decimals, then
// its comma, and keeps the zero of 1230. "0000,500" keeps one zero on the left and gives 0,5.
TEST(Teba6OteZéros, AtMostThreeZerosEachSideThenALastComma) {
  for (const auto& [avant, après] : std::vector<std::pair<QString, QString>>{{"0000,500", "0,5"},
                                                                             {"1230,000", "1230"},
                                                                             {"0012,300", "12,3"},
                                                                             {"0000,005", "0,005"},
                                                                             {"5000,000", "5000"}}) {
    // OteZéros changes its argument in place, hence a copy of the constant text.
    QString t = avant;
    OteZéros(t);
    EXPECT_EQ(t, après) << avant.toStdString();
  }
}

class Tirages : public testing::TestWithParam<int> {};

// The draws run 10000 times for each choice, and each one is checked with ASSERT so that the first
// bad draw stops the test.
TEST_P(Tirages, TheChoiceKeepsItsKindsAndEveryDrawnDigitIsOneToNine) {
  const int16_t niveau = int16_t(GetParam());
  platform::Random::Randomize(niveau);
  for (int n = 0; n < 10000; ++n) {
    const OpérationMultDiv op = tireOpération(niveau);
    // Choice 1 must give multiplications alone and choice 2 divisions alone; choice 3 is left free
    // to give either.
    if (niveau == 1)
      ASSERT_EQ(op.Multiplie, 1);
    if (niveau == 2)
      ASSERT_EQ(op.Multiplie, 0);
    ASSERT_EQ(op.NbreFixe.size(), 8);
    ASSERT_EQ(op.NbreFixe.at(4), u',');
    // One to four digits 1 to 9, the rest 0: shapes of one place and those of several.
    const QString chiffres = QString(op.NbreFixe).remove(u',').remove(u'0');
    // With the comma and the zeros removed, "0012,340" leaves "1234". The same digits must remain
    // in the result, since a digit pushed past either end of the eight characters would show up as
    // a difference.
    ASSERT_GE(chiffres.size(), 1);
    ASSERT_LE(chiffres.size(), 4);
    // The result fits: nothing turned past the ends.
    ASSERT_EQ(QString(op.RésultatFixe).remove(u',').remove(u'0'), chiffres);
  }
}

// Without this function googletest would number the cases from 0, and choice 1 would be reported
// as 0.
INSTANTIATE_TEST_SUITE_P(Teba6, Tirages, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& i) { return "choice" + std::to_string(i.param); });

// An answer and its verdict. Juste accepts harmless ways of writing, Fausse means the right digits
// with another value, and ErreurChiffres means that the text was badly copied.
struct CasJugement {
  const char* nom;
  const char* attendue;
  const char* réponse;
  Jugement jugement;
};
void PrintTo(const CasJugement& c, std::ostream* os) { *os << c.nom; }

class Jugements : public testing::TestWithParam<CasJugement> {};

TEST_P(Jugements, ACopyingErrorIsToldApartFromAWrongAnswer) {
  const CasJugement& c = GetParam();
  // The pupil's answer comes first and the expected one second, the reverse of the order of the
  // fields.
  EXPECT_EQ(jugeRéponse(QString::fromUtf8(c.réponse), QString::fromUtf8(c.attendue)), c.jugement);
}

// "5" for 50 is Fausse, because zeros only carry the place and the digit 5 is there; "1235" for
// 1234 changes a digit and is a copying error. A blank is accepted between thousands, but not in a
// number below a thousand.
INSTANTIATE_TEST_SUITE_P(Teba6, Jugements,
                         testing::Values(CasJugement{"fiveForFifty", "50", "5", Jugement::Fausse},
                                         CasJugement{"aBlankInThousands", "1234", "1 234", Jugement::Juste},
                                         CasJugement{"aBlankBelowAThousand", "123,4", "12 3,4", Jugement::ErreurChiffres},
                                         CasJugement{"noLeadingZero", "0,5", ",5", Jugement::Juste},
                                         CasJugement{"zerosBothSides", "0,5", "00,50", Jugement::Juste},
                                         CasJugement{"aTrailingZero", "0,5", "0,50", Jugement::Juste},
                                         CasJugement{"aLastComma", "5", "5,", Jugement::Juste},
                                         CasJugement{"theCommaMisplaced", "12,34", "123,4", Jugement::Fausse},
                                         CasJugement{"anotherDigit", "1234", "1235", Jugement::ErreurChiffres}),
                         testing_support::ParamName());

// ---- the explanation ---------------------------------------------------------------

struct CasExplication {
  const char* nom;
  const char* fixe;
  int forme;
  int type;
  std::vector<int> étapes;              // the steps run, in order
  std::array<const char*, 7> cases;     // after the last step but the answer
  // True for a cell that must be crossed out. An empty list in a case leaves all seven false.
  std::array<bool, 7> barrées;
  const char* avantRéponse;             // the comment of the last step before the answer
};
void PrintTo(const CasExplication& c, std::ostream* os) { *os << c.nom; }

class Explications : public testing::TestWithParam<CasExplication> {};

// Runs the explanation until the answer step, noting each step number, then checks the cells
// before letting the answer be given.
TEST_P(Explications, EachStepComesInItsOrderOnTheCells) {
  const CasExplication& c = GetParam();
  const OpérationMultDiv op = opération(QString::fromLatin1(c.fixe), c.forme, int16_t(c.type));
  Explication e;
  std::vector<int> étapes;
  QString avant;
  // A new Explication starts at step 0, and step 10 is the one that gives the answer. The number
  // is noted before the call, because the call itself moves it on.
  while (e.NoEtape != 10) {
    étapes.push_back(e.NoEtape);
    ASSERT_FALSE(e.ExpliqueEtape(op));
    // Stops the test if the steps should run in circles and never reach 10.
    ASSERT_LT(étapes.size(), 12u);
    // The next call replaces the comment, so the last one before the answer has to be saved as the
    // loop goes.
    avant = e.commentaire;
  }
  EXPECT_EQ(étapes, c.étapes);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(e.cases[i], QString::fromLatin1(c.cases[i])) << "cell " << i;
    EXPECT_EQ(e.barrées[i], c.barrées[i]) << "cell " << i;
  }
  EXPECT_EQ(avant, QString::fromUtf8(c.avantRéponse));
  e.ExpliqueEtape(op);
  EXPECT_EQ(e.commentaire, "La réponse est donc : " + op.RépAttendue);
  // The call after the answer returns true: nothing is left to explain, and the caller can stop.
  EXPECT_TRUE(e.ExpliqueEtape(op));
}

// Short names that let a row of crossed cells be read at a glance in the table below.
constexpr bool X = true, _ = false;

// A comma is stored with the digit before it, as in "3,". For 0,05 times 100 the cells read 0 0 5
// with both zeros crossed, which leaves 5. For 5000 by 10 the last zero falls after the comma, so
// it is crossed and the comma is wiped, which leaves 500.
INSTANTIATE_TEST_SUITE_P(
    Teba6, Explications,
    testing::Values(
        CasExplication{"hundredthsTimes100", "0000,050", 14, 2, {0, 2, 3, 5, 6},
                       {"", "", "", "0", "0", "5", ""}, {_, _, _, X, X, _, _},
                       "J'ai barré les zéros inutiles qui étaient à gauche."},
        CasExplication{"twelveTimes100", "0012,000", 2, 2, {0, 1, 2, 3, 5},
                       {"", "", "1", "2", "0", "0", ""}, {}, "J'ai effacé la virgule, car elle était inutile."},
        CasExplication{"fourBy1000", "0004,000", 3, 6, {0, 1, 2, 3, 4, 7},
                       {"0,", "0", "0", "4", "", "", ""}, {}, "Je n'ai repéré aucun zéro inutile."},
        CasExplication{"fiveThousandBy10", "5000,000", 4, 4, {0, 1, 2, 7, 8},
                       {"5", "0", "0", "0", "", "", ""}, {_, _, _, X, _, _, _},
                       "J'ai effacé la virgule car elle était inutile."},
        CasExplication{"aTenthTimes10", "0000,500", 13, 3, {0, 2, 5, 6},
                       {"", "", "", "0", "5", "", ""}, {_, _, _, X, _, _, _},
                       "J'ai barré le zéro inutile qui était à gauche."},
        CasExplication{"unitsTenthsTimes10", "0001,200", 9, 3, {0, 2, 5},
                       {"", "", "", "1", "2", "", ""}, {}, "J'ai effacé la virgule, car elle était inutile."},
        CasExplication{"hundredthsTimes10", "0012,340", 10, 3, {0, 2, 6},
                       {"", "", "1", "2", "3,", "4", ""}, {}, "Je n'ai repéré aucun zéro inutile."}),
    testing_support::ParamName());

TEST(Teba6Explication, TheReminderAndTheRuleOfEachKind) {
  Explication e;
  e.ExpliqueEtape(opération("0012,300", 8, 2));
  EXPECT_EQ(e.légende, "RAPPEL : pour  multiplier un nombre par 100, on déplace la virgule de 2 rangs vers la droite.");
  EXPECT_EQ(e.commentaire, "J'ai récrit le nombre dans les cases blanches.");
  // A second object, because the reminder is given at step 0 and the first one has already moved
  // past it.
  Explication d;
  d.ExpliqueEtape(opération("0012,300", 8, 4));
  // One place is written "1 rang" in the singular, against "2 rangs" above, and a division moves
  // the comma to the left.
  EXPECT_EQ(d.légende, "RAPPEL : pour  diviser un nombre par 10, on déplace la virgule de 1 rang vers la gauche.");
  EXPECT_TRUE(texteRègle(false).startsWith("REGLE\n\nPour diviser un nombre par 10, 100 ou 1000,\n"));
  EXPECT_TRUE(texteRègle(true).startsWith("REGLE\n\nPour multiplier un nombre par 10, 100 ou 1000,\n"));
  EXPECT_TRUE(texteRègle(true).endsWith("     1,2345 x 1000 = 1234,5   --> 3 rangs vers la droite\n"));
}

// ---- the form ------------------------------------------------------------------------

class Teba6Test : public ExerciceTest<Teba6> {
protected:
  // Opens the form at level 0, since here the level comes from the pupil's choice. The choices
  // count from 1 and the list from 0, hence the subtraction.
  Teba6& choisit(int choix) {
    Teba6& t = exercice(0, "MULTIPLICATION et DIVISION par 10, 100 ou 1000", "Entiers de 3 chiffres");
    t.lstChoixOp.setListIndex(choix - 1);
    t.lstChoixOp_Click();
    return t;
  }
  void répond(Teba6& t, const QString& texte) {
    t.txtRép.setText(QString());
    tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, texte);
  }
  // Replaces the drawn operation by a known one and shows it. It has to be called again after each
  // right answer, as the form then goes on to another operation.
  void pose(Teba6& t, const char* fixe, int forme, int type) {
    t.op = opération(QString::fromLatin1(fixe), forme, int16_t(type));
    t.AffOp();
  }
};

TEST_F(Teba6Test, TheChoiceSetsTheLevelAndItsOwnCaption) {
  Teba6& t = choisit(2);
  EXPECT_EQ(module().Niveau, 2);
  // The caption given on opening is replaced by that of the choice, and it is the latter that
  // appears in the score line.
  EXPECT_EQ(module().TitreNiveau, "Divisions seules");
  EXPECT_FALSE(t.fraChoixOp.Visible());
  EXPECT_TRUE(t.fraMultDivi.Visible());
  EXPECT_EQ(t.fraMultDivi.Caption(), "Fais la division ci-dessous.( Ecris ta réponse dans le cadre bleu.)");
  EXPECT_EQ(t.lblScore.Caption(), " ");
  pose(t, "0012,300", 8, 5);
  EXPECT_EQ(t.txtAff.Text(), " 12,3 : 100 = ");
  // The text " 12,3 : 100 = " has 14 characters, each allowed 286 units of width.
  EXPECT_EQ(t.txtAff.Width(), 286 * 14);
  EXPECT_EQ(t.txtRép.Left(), t.txtAff.Left() + t.txtAff.Width());
  // The expected answer, 0,123, has 5 characters; the box is made 7 characters wider than that.
  EXPECT_EQ(t.txtRép.Width(), 286 * (5 + 7));
}

TEST_F(Teba6Test, RightAnswersCountAndTheScoreLineShowsThem) {
  Teba6& t = choisit(1);
  for (int i = 0; i < 3; ++i) {
    // Set on each turn so that 120 is the right answer all three times, whatever the form drew
    // after the previous one.
    pose(t, "0001,200", 9, 2);
    répond(t, "120");
  }
  EXPECT_EQ(module().CoupsRéussis, 3);
  EXPECT_EQ(t.lblScore.Caption(), "LEA  -  MULTIPLICATION et DIVISION par 10, 100 ou 1000   Multiplications seules\n"
                                  " Coups réussis :  3 -  Coups joués :  3");
  EXPECT_TRUE(t.txtRép.Visible());
  EXPECT_TRUE(t.txtRép.Enabled());
  // The praise must be gone by the time the answer returns, with the box visible and ready for the
  // next operation.
  EXPECT_FALSE(t.lblOui.Visible());
}

TEST_F(Teba6Test, ACopyingErrorCountsNothingAndKeepsTheAnswer) {
  Teba6& t = choisit(3);
  pose(t, "0123,400", 7, 5);
  // The expected answer is 1,234, so the last digit is a copying error and not a misplaced comma.
  répond(t, "1,235");
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Erreur dans les chiffres");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nJe crois que tu as fait une erreur en recopiant les chiffres.");
  EXPECT_EQ(module().CoupsJoués, 0);
  t.lblCmdBoxOui_Click();
  EXPECT_EQ(t.txtRép.Text(), "1,235");
  EXPECT_TRUE(t.txtRép.Enabled());
  // The copying error does not use up the first of the two chances: the next wrong answer would
  // still bring the rule.
  EXPECT_EQ(t.PremièreErreur, 0);
}

TEST_F(Teba6Test, TwoWrongAnswersBringTheRuleThenTheExplanationThenAnotherOperation) {
  Teba6& t = choisit(1);
  pose(t, "0000,050", 14, 2);
  // The expected answer is 5. "0.5" has the right digit in the wrong place, so it is a wrong
  // answer and brings the rule.
  répond(t, "0.5");
  EXPECT_EQ(t.txtRép.Text(), "0,5");
  EXPECT_TRUE(t.lblRègle.Visible());
  EXPECT_TRUE(t.lblRègle.Caption().contains("vers la DROITE."));
  EXPECT_EQ(t.PremièreErreur, 1);
  // The digit is right again but the value is not: this second wrong answer removes the rule and
  // opens the frame that leads to the explanation.
  répond(t, "50");
  EXPECT_FALSE(t.lblRègle.Visible());
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Deuxième erreur");
  EXPECT_EQ(module().CoupsJoués, 2);
  EXPECT_EQ(module().CoupsRéussis, 0);

  t.lblCmdBoxOui_Click();
  EXPECT_TRUE(t.fraAide.Visible());
  EXPECT_FALSE(t.txtRép.Visible());
  EXPECT_EQ(t.lblCmdAide.Caption(), "Pour continuer, clique ICI >>>.");
  // The first step has already been run when the help appears: 0,05 is copied into cells 3 to 5,
  // the comma sharing the cell of the units.
  EXPECT_EQ(t.lblCh(3).Caption(), "0,");
  EXPECT_EQ(t.lblCh(5).Caption(), "5");
  // Mode 2 is the question asked at the end of the explanation. The loop waits for it instead of
  // counting clicks, because the number of steps depends on the operation.
  while (t.ModeBoîte != 2)
    t.imaBouton.Click();
  EXPECT_TRUE(t.lblCh(3).FontStrikethru());
  EXPECT_TRUE(t.lblCh(4).FontStrikethru());
  EXPECT_EQ(t.lblExplicAide.Caption(), "La réponse est donc : 5");
  EXPECT_EQ(t.lblExplicAide.BackColor(), platform::QBColor(1));
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Explication terminée");
  EXPECT_FALSE(t.txtAff.Visible());
  // The exercise cannot be stopped behind the question that is open.
  EXPECT_FALSE(t.picStop.Enabled());

  t.lblCmdBoxOui_Click();
  EXPECT_TRUE(t.txtRép.Visible());
  EXPECT_TRUE(t.txtAff.Visible());
  // The cells are used again for the next explanation, so the crossing out and the colour of the
  // comment must be undone here.
  EXPECT_FALSE(t.lblCh(3).FontStrikethru());
  EXPECT_EQ(t.lblExplicAide.BackColor(), platform::QBColor(14));
  EXPECT_EQ(t.PremièreErreur, 0);
  t.picStop_Click();
  // Saying no to the first request keeps the exercise open, which is why the stop can be clicked a
  // second time.
  t.lblCmdBoxNon_Click();
  t.picStop_Click();
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
}

TEST_F(Teba6Test, NoAfterTheExplanationEndsTheExercise) {
  Teba6& t = choisit(2);
  pose(t, "0004,000", 3, 6);
  // The expected answer is 0,004. Both this and 0,4 keep the digit 4 and misplace the comma, so
  // they count as two wrong answers and lead to the explanation.
  répond(t, "0,04");
  répond(t, "0,4");
  t.lblCmdBoxOui_Click();
  while (t.ModeBoîte != 2)
    t.imaBouton.Click();
  // At this question no means the end of the exercise, with the results next, whereas no to the
  // stop means going on.
  t.lblCmdBoxNon_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
}

TEST_F(Teba6Test, TheKeysOfTheAnswerBox) {
  Teba6& t = choisit(3);
  // The point becomes a comma, and the letter and the minus sign are dropped. Blanks are let
  // through, and a second comma too when it does not follow the first directly.
  tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, "1.2a 3,-", false);
  EXPECT_EQ(t.txtRép.Text(), "1,2 3,");
  t.txtRép.setText("   ");
  int entrée = 13;
  // A box that holds only blanks is treated as empty: Enter counts no play.
  t.txtRép_KeyPress(entrée);
  EXPECT_EQ(module().CoupsJoués, 0);
}

} // namespace
} // namespace daribolt::test
