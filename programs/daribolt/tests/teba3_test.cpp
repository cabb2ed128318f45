// Exercise 2, adding and removing units, tens, hundreds...: the draws of
// each level and choice, the judging and diagnosis of typed answers on a
// table, and the form: the graded answers, the space warning, the help's
// examples, the praise, continue and stop.
#include "exercice_fixture.h"
#include "paramname.h"
#include "teba3.h"

#include <QTimer>

#include <cmath>

namespace daribolt::test {
namespace {

struct CasTirage {
  const char* nom;
  int niveau;
  int choix;
  // Both ends of the range belong to it, as do opMin and opMax below.
  double bas, haut;
  int opMin, opMax;
};
void PrintTo(const CasTirage& c, std::ostream* os) { *os << c.nom; }

class TiragesAddSous : public testing::TestWithParam<CasTirage> {};

TEST_P(TiragesAddSous, EachLevelDrawsItsNumbersAndItsKinds) {
  const CasTirage& c = GetParam();
  // Each case has a seed of its own: 11 for level 1 with choice 1, 53 for level 5 with choice 3.
  platform::Random::Randomize(c.niveau * 10 + c.choix);
  // Counts the draws that carry or borrow: a 9 in the place added to, or a 0 in the place taken
  // from.
  int retenues = 0;
  for (int n = 0; n < 3000; ++n) {
    const QuestionAddSous q = tireQuestion(int16_t(c.niveau), int16_t(c.choix));
    ASSERT_GE(q.Nombre, c.bas);
    ASSERT_LE(q.Nombre, c.haut);
    ASSERT_GE(q.Opération, c.opMin);
    ASSERT_LE(q.Opération, c.opMax);
    // Choice 1 adds and choice 2 removes; choice 3 mixes both, so there is nothing fixed to
    // compare.
    if (c.choix != 3)
      ASSERT_EQ(q.Ajout, c.choix == 1 ? 1 : 0);
    if (c.niveau < 5) {
      const QString chiffres = QString::number(qint64(q.Nombre));
      // Operations 0 to 7 add and 8 to 15 remove, with the same places in the same order.
      // Operation 10 gives 2, the hundreds, to be removed. The place is then counted from the
      // right: in 4598 with operation 1 it is the 9, and adding a ten carries.
      const int rang = q.Opération % 8;   // 0 units .. 4 ten thousands
      if (chiffres.at(chiffres.size() - 1 - rang) == (q.Ajout ? u'9' : u'0'))
        ++retenues;
    }
  }
  // Two thirds of 3000 would be 2000; 1800 leaves a margin for the luck of the draw.
  if (c.niveau < 5)
    EXPECT_GT(retenues, 1800);   // two out of three, and some by chance
}

// At level 5 the operations are 5 to 7 and 13 to 15, for tenths, hundredths and thousandths.
INSTANTIATE_TEST_SUITE_P(
    Teba3, TiragesAddSous,
    testing::Values(CasTirage{"level1Additions", 1, 1, 100, 899, 0, 1},
                    CasTirage{"level2Subtractions", 2, 2, 1000, 9999, 8, 10},
                    CasTirage{"level3Additions", 3, 1, 10000, 99999, 0, 3},
                    CasTirage{"level4Both", 4, 3, 100000, 899999, 0, 12},
                    CasTirage{"level5Subtractions", 5, 2, 1, 9.999, 13, 15},
                    CasTirage{"level5Both", 5, 3, 1, 9.999, 5, 15}),
    testing_support::ParamName());

// 105 less ten drops to two digits and 9950 plus a hundred grows to five. The box is sized from
// the expected result, so its width gives room for the longer number: 400 × 6 + 1200 = 3600.
TEST(Teba3Question, ResultsMayLoseOrGainADigitAndTheBoxFollows) {
  EXPECT_EQ(question(105, 9).NbreAttendu, 95);
  const QuestionAddSous q = question(9950, 2);
  EXPECT_EQ(q.NbreAttendu, 10050);
  EXPECT_EQ(platform::numberText(q.NbreAttenduS, 7).size(), 6);   // a box of 400 × 6 + 1200
  // Compared as single precision, since 7.001 has no exact binary value.
  EXPECT_FLOAT_EQ(question(7, 7).NbreAttenduS, 7.001f);
  EXPECT_EQ(texteQuestion(question(7, 7), 5), " 7");
  EXPECT_EQ(texteQuestion(question(2.5, 6), 5), " 2,5");
  EXPECT_EQ(texteQuestion(question(4598, 1), 2), "4 598");
  EXPECT_EQ(question(350, 10).TexteOp, " Enlève 1 centaine  à");
  // Below one the answer keeps its zero in front of the comma.
  EXPECT_EQ(texteRéponse(question(1, 13), 5), "0,9");
  EXPECT_EQ(texteRéponse(question(1, 15), 5), "0,999");
}

struct CasRéponse {
  const char* nom;
  int niveau;
  double nombre;
  int opération;
  const char* réponse;
  Envoi::Issue issue;
  // In the table this is true for right answers such as 1234 and 12 34 where the form writes 1
  // 234. It is false for 1 234 itself, and for 10050 with or without its blank.
  bool espace;
  const char* diagnostic;   // for a wrong answer
};
void PrintTo(const CasRéponse& c, std::ostream* os) { *os << c.nom; }

class RéponsesAddSous : public testing::TestWithParam<CasRéponse> {};

// Judging comes first and yields the value typed; the diagnosis works on that value and is asked
// for wrong answers alone.
TEST_P(RéponsesAddSous, TheAnswerAndItsDiagnosis) {
  const CasRéponse& c = GetParam();
  const QuestionAddSous q = question(c.nombre, int16_t(c.opération));
  const Envoi e = jugeEnvoi(QString::fromUtf8(c.réponse), q, int16_t(c.niveau));
  EXPECT_EQ(e.issue, c.issue);
  EXPECT_EQ(e.espaceBienPlacé, c.espace);
  if (c.issue == Envoi::Fausse)
    EXPECT_EQ(AnalyseErreur(e.valeur, q, int16_t(c.niveau)), QString::fromUtf8(c.diagnostic));
}

using E = Envoi;
// The diagnosis measures the answer against the number given, not against the right result. From
// 446, an answer of 546 is 100 more, so a hundred was added; 436 is ten less, so the ten was
// removed; 457 is 11 more, which is no single place and counts as carelessness. A comma with no
// digit before it is judged like a zero.
INSTANTIATE_TEST_SUITE_P(
    Teba3, RéponsesAddSous,
    testing::Values(
        CasRéponse{"level1Right", 1, 446, 1, "456", E::Juste, false, ""},
        CasRéponse{"level1ALeadingBlank", 1, 446, 1, " 456", E::Juste, false, ""},
        CasRéponse{"level1ABlankInside", 1, 446, 1, "4 56", E::AvertissementEspace, false, ""},
        CasRéponse{"level1HundredForTen", 1, 446, 1, "546",
                   E::Fausse, false, "Attention, tu as ajouté  100,\nc'est-à-dire une CENTAINE."},
        CasRéponse{"level1RemovedInsteadOfAdded", 1, 446, 1, "436",
                   E::Fausse, false, "Tu as enlevé une dizaine, alors qu'il fallait l'ajouter."},
        CasRéponse{"level1Copied", 1, 446, 1, "446",
                   E::Fausse, false, "Ne recopie pas le nombre, mais fais le calcul demandé."},
        CasRéponse{"level1Careless", 1, 446, 1, "457",
                   E::Fausse, false, "Attention, tu as ajouté  11,\nje crois que tu n'as pas bien fait attention.    "},
        CasRéponse{"level1Zero", 1, 446, 1, "0", E::Zéro, false, ""},
        CasRéponse{"level1ACommaFirst", 1, 446, 1, ",5", E::Zéro, false, ""},
        CasRéponse{"level2HundredForTen", 2, 4598, 1, "4698",
                   E::Fausse, false, "Attention, tu as ajouté  100,\nc'est-à-dire une CENTAINE."},
        CasRéponse{"level2RemovedInsteadOfAdded", 2, 4598, 1, "4588",
                   E::Fausse, false, "Tu as enlevé une dizaine, alors qu'il fallait l'ajouter."},
        CasRéponse{"level2NoBlank", 2, 1224, 1, "1234", E::Juste, true, ""},
        CasRéponse{"level2BlankRight", 2, 1224, 1, "1 234", E::Juste, false, ""},
        CasRéponse{"level2BlankWrong", 2, 1224, 1, "12 34", E::Juste, true, ""},
        CasRéponse{"level2FiveDigitsBlank", 2, 9950, 2, "10 050", E::Juste, false, ""},
        CasRéponse{"level2FiveDigits", 2, 9950, 2, "10050", E::Juste, false, ""},
        CasRéponse{"level5TrailingZero", 5, 2.49, 6, "2,50", E::Juste, false, ""},
        CasRéponse{"level5Copied", 5, 2.5, 7, "2,5",
                   E::Fausse, false, "Ne recopie pas le nombre, mais fais le calcul demandé."},
        CasRéponse{"level5AddedInsteadOfRemoved", 5, 3.42, 14, "3,43",
                   E::Fausse, false, "Tu as ajouté un centième, alors qu'il fallait l'enlever."},
        CasRéponse{"level5ATenthForAHundredth", 5, 3.42, 14, "3,32",
                   E::Fausse, false, "Attention, tu as enlevé 1 dixième\n"}),
    testing_support::ParamName());

// Each line of names is indented so that its digit falls under the same digit of the example.
TEST(Teba3Aide, TheExamplesLineTheirNamesUnderTheDigits) {
  EXPECT_EQ(exempleAide(1), "\n EXEMPLE :   5 8 7\n                 7 unités\n               8 dizaines\n"
                            "             5 centaines\n");
  EXPECT_TRUE(exempleAide(5).endsWith("5 dixièmes"));
  EXPECT_TRUE(exempleAide(4).endsWith("                     6 dizaines de mille\n"));
}

// ---- the form ------------------------------------------------------------------------

class Teba3Test : public ExerciceTest<Teba3> {
protected:
  Teba3& joue(int16_t niveau, int choix = 1) {
    Teba3& t = exercice(niveau, "ADDITION et SOUSTRACTION d'une unité, d'une dizaine, d'une centaine, etc...",
                        "Entiers de 3 chiffres");
    // The list counts from 0 and choix from 1.
    t.lstChoixOp.setListIndex(choix - 1);
    t.lstChoixOp_Click();
    return t;
  }
  // Replaces the drawn question by a known one and shows it again, so that the answers below do
  // not depend on chance.
  void pose(Teba3& t, double nombre, int opération) {
    t.q = question(nombre, int16_t(opération));
    t.AffQuestion();
  }
  void répond(Teba3& t, const char* texte) {
    // The form may leave the last answer in the box, and new text would be added to it.
    t.txtRép.setText(QString());
    tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, QString::fromUtf8(texte));
  }
};

// At level 1 the three wrong answers go through three stages. The first brings a reminder, the
// second a diagnosis that locks the box until Suite is clicked, and the third shows the answer and
// asks whether to go on.
TEST_F(Teba3Test, ThreeWrongAnswersAtLevelOneRemindDiagnoseThenAnswer) {
  Teba3& t = joue(1);
  EXPECT_TRUE(t.lblScore.Caption().isEmpty());
  pose(t, 446, 1);
  EXPECT_EQ(t.txtRép.Left(), 160 * 19 + 850);
  // 2800 for 456, counted as three digits and one more character.
  EXPECT_EQ(t.txtRép.Width(), 400 * 4 + 1200);
  répond(t, "546");
  EXPECT_EQ(texts(), QStringList{"Utilise l'aide."});
  EXPECT_EQ(t.AideProposée, 1);
  EXPECT_FALSE(t.boîte.visible());
  répond(t, "546");
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Attention");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\nAttention, tu as ajouté  100,\nc'est-à-dire une CENTAINE.");
  EXPECT_EQ(t.boîte.lblCmdBoxOui.Caption(), "Suite");
  EXPECT_EQ(t.lblAide.Caption(), "Je te montre l'endroit où il faut ajouter 1.");
  EXPECT_FALSE(t.txtRép.Enabled());
  t.lblCmdBoxOui_Click();
  EXPECT_TRUE(t.txtRép.Enabled());
  // 20 more than the number given, so wrong again; the last wrong answer need not repeat the
  // earlier ones.
  répond(t, "466");
  EXPECT_FALSE(t.txtRép.Visible());
  EXPECT_EQ(t.lblAide.Caption(), "Voici la bonne réponse.");
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Continuer ?");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nVeux-tu faire une autre opération?");
  EXPECT_EQ(module().CoupsJoués, 3);
  EXPECT_EQ(module().CoupsRéussis, 0);
  EXPECT_EQ(t.lblScore.Caption(), "LEA  -  ADDITION et SOUSTRACTION d'une unité, d'une dizaine, d'une centaine, etc... "
                                  ": Entiers de 3 chiffres\n Coups réussis :  0 -  Coups joués :  3");
  t.lblCmdBoxOui_Click();
  EXPECT_TRUE(t.txtRép.Visible());
  EXPECT_TRUE(t.txtRép.Text().isEmpty());
  // Both go back to 0, so the next question begins with the reminder stage again.
  EXPECT_EQ(t.PremièreErreur, 0);
  EXPECT_EQ(t.AideProposée, 0);
}

TEST_F(Teba3Test, ARightAnswerAfterTheCaretCountsAndTheNextQuestionComes) {
  Teba3& t = joue(2);
  pose(t, 4598, 1);
  répond(t, "4698");
  // At this level the first wrong answer is already followed by a click on the box, where level 1
  // needs a second one.
  t.lblCmdBoxOui_Click();
  // 4598 plus ten, with its blank in the right place.
  répond(t, "4 608");
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_EQ(module().CoupsJoués, 2);
  EXPECT_TRUE(t.txtRép.Visible());
  EXPECT_TRUE(t.txtRép.Enabled());
  EXPECT_FALSE(t.lblOui.Visible());
  EXPECT_EQ(t.lblAide.Caption(), "Ecris ta réponse dans le cadre bleu et presse ENTREE.");
}

TEST_F(Teba3Test, DuringThePraiseThePupilCanActOnNothing) {
  Teba3& t = joue(1);
  pose(t, 446, 1);
  bool vérifié = false;
  // The timer has to be set before the answer is typed. répond does not return until the praise is
  // over, so the checks run from the event loop in the meantime.
  QTimer::singleShot(0, [&t, &vérifié] {
    EXPECT_TRUE(t.lblOui.Visible());
    EXPECT_FALSE(t.txtRép.Visible());
    EXPECT_FALSE(t.picStop.Enabled());
    EXPECT_FALSE(t.picAide.Enabled());
    vérifié = true;
  });
  répond(t, "456");
  // Without this the test would also pass if the timer had never fired during the praise.
  EXPECT_TRUE(vérifié);
  EXPECT_TRUE(t.picStop.Enabled());
  EXPECT_EQ(module().CoupsRéussis, 1);
}

TEST_F(Teba3Test, TheSpaceWarningIsNotARightAnswer) {
  Teba3& t = joue(1);
  pose(t, 446, 1);
  // The digits are right but a number of three digits takes no blank, so the try is counted as
  // played and not as right.
  répond(t, "4 56");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nOn ne met pas d'espace(s) dans un nombre de 3 chiffres.");
  EXPECT_EQ(module().CoupsRéussis, 0);
  t.lblCmdBoxOui_Click();
  // The text stays in the box for the pupil to correct.
  EXPECT_EQ(t.txtRép.Text(), "4 56");
  répond(t, "456");
  EXPECT_EQ(module().CoupsRéussis, 1);
  EXPECT_EQ(module().CoupsJoués, 2);
}

// Enter on an empty box is ignored, while a zero counts as a try but opens no box and gives no
// diagnosis.
TEST_F(Teba3Test, AZeroIsCountedAndNothingElseAndAnEmptyBoxNothingAtAll) {
  Teba3& t = joue(1);
  répond(t, "");
  EXPECT_EQ(module().CoupsJoués, 0);
  répond(t, "0");
  EXPECT_EQ(module().CoupsJoués, 1);
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Teba3Test, LevelFiveTakesNoBlankAndTurnsThePoint) {
  Teba3& t = joue(5);
  // The final false leaves out Enter, so the text can still be read. The point becomes a comma,
  // and the blank and the x are dropped.
  tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, "2.5 0x", false);
  EXPECT_EQ(t.txtRép.Text(), "2,50");
}

TEST_F(Teba3Test, TheHelpPictureShowsTheLevelsExample) {
  Teba3& t = joue(2);
  t.picAide_Click();
  EXPECT_EQ(t.lblAide.Caption(), exempleAide(2));
  // The example lines up its names with blanks, which holds only in a font of fixed width; the
  // next question sets Arial again.
  EXPECT_EQ(t.lblAide.FontName(), "Courier New");
  pose(t, 1234, 0);
  EXPECT_EQ(t.lblAide.FontName(), "Arial");
}

TEST_F(Teba3Test, StopAndNoToContinueGoToTheResults) {
  Teba3& t = joue(1);
  t.picStop_Click();
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Arrêter?");
  t.lblCmdBoxNon_Click();
  EXPECT_TRUE(t.picStop.Enabled());
  // Removing one unit from 200 asks for 199, so 1, 2 and 3 are all wrong.
  pose(t, 200, 8);
  répond(t, "1");
  répond(t, "2");
  // The second wrong answer has opened the box, which must be closed before a third can be typed.
  t.lblCmdBoxOui_Click();
  répond(t, "3");
  t.lblCmdBoxNon_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
}

TEST_F(Teba3Test, TheReturnPictureClosesBeforeAnyQuestion) {
  // exercice is used without joue, so no kind of operation is chosen and no question has been
  // asked.
  Teba3& t = exercice(1, "ADDITION");
  t.picRetour.Click();
  EXPECT_FALSE(t.isLoaded());
  // Leaving this way names no next screen, unlike stopping, which sends the pupil to the results.
  EXPECT_FALSE(common::écranNommé());
}

} // namespace
} // namespace daribolt::test
