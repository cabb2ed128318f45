// Exercise 10, operations on durations: the drawing table of the four
// levels, the result with carries and borrows, the question line, the
// diagnosis of each wrong cell with its message and hints, the answer
// after six errors; the form's levels, cells, boxes, help and stop.
#include "exercice_fixture.h"
#include "opuntemps.h"
#include "paramname.h"

namespace daribolt::test {
namespace {

using platform::QBColor;

// hours, minutes, seconds of each operand.
OpérationDurée opération(int16_t niveau, const char* signe, std::array<int16_t, 3> a, std::array<int16_t, 3> b) {
  OpérationDurée op;
  op.Signe = QString::fromLatin1(signe);
  // The arrays read hours, minutes, seconds, but the columns count from the seconds up, so column
  // 0 takes the last element and kHeures the first.
  for (int c = 0; c < 3; ++c) {
    op.Nombres[kPremier][std::size_t(c)] = a[std::size_t(kHeures - c)];
    op.Nombres[kSecond][std::size_t(c)] = b[std::size_t(kHeures - c)];
  }
  // The result is worked out from the operands, so this must follow the loop.
  calculeRésultat(op, niveau);
  return op;
}

// Puts the result back in the order of the arrays: hours, minutes, seconds.
std::array<int16_t, 3> résultat(const OpérationDurée& op) {
  return {op.n(kRésultat, kHeures), op.n(kRésultat, kMinutes), op.n(kRésultat, kSecondes)};
}

TEST(DuréesTest, TheResultCarriesAndBorrowsColumnByColumn) {
  using R = std::array<int16_t, 3>;
  // 50 + 20 is 70 s, so 10 and a carry of 1; 40 + 30 + 1 is 71 mn, so 11 and 1 h.
  EXPECT_EQ(résultat(opération(1, "+", {0, 40, 50}, {0, 30, 20})), (R{1, 11, 10}));
  // The multiplier sits in the seconds cell of the second operand: 30 x 2 is 60 s, so 0 and a
  // carry of 1, and 50 x 2 + 1 is 101 mn, or 1 h 41 mn.
  EXPECT_EQ(résultat(opération(1, "x", {0, 50, 30}, {0, 0, 2})), (R{1, 41, 0}));
  EXPECT_EQ(résultat(opération(3, "+", {2, 50, 40}, {3, 20, 30})), (R{6, 11, 10}));
  // The borrow passes through a zero: the minutes have nothing to lend, so they take an hour
  // first. That leaves 70 - 20 = 50 s, 59 mn and 3 - 1 - 1 = 1 h.
  EXPECT_EQ(résultat(opération(4, "-", {3, 0, 10}, {1, 0, 20})), (R{1, 59, 50}));
  EXPECT_EQ(résultat(opération(4, "-", {4, 0, 0}, {1, 59, 45})), (R{2, 0, 15}));
  EXPECT_EQ(résultat(opération(2, "-", {0, 50, 20}, {0, 20, 20})), (R{0, 30, 0}));
}

// The drawing number is passed in, so the 40 pairs of level and drawing are each tried 200 times,
// whatever the chances of a real draw.
TEST(DuréesTest, EachDrawingOfEachLevelKeepsItsPatternAndItsRanges) {
  platform::Random::Randomize(11);
  for (int16_t niveau = 1; niveau <= 4; ++niveau)
    for (int16_t d = 0; d <= 9; ++d)
      for (int n = 0; n < 200; ++n) {
        const OpérationDurée op = tireOpérationDurée(niveau, d);
        SCOPED_TRACE(testing::Message() << niveau << "/" << d);
        // The mask has one character per cell: three for the result, three for the first operand,
        // three for the second, each in the order hours, minutes, seconds. Cell 4 is thus the
        // minutes of the first operand, which the conversion with kHeures - i % 3 finds.
        ASSERT_EQ(op.Masque.size(), 9);
        for (int16_t c = 0; c <= 2; ++c) {
          // No subtraction may go below zero, and whatever passes 59 in the seconds or minutes
          // must have been carried. The hours have no upper limit here.
          EXPECT_GE(op.n(kRésultat, c), 0);
          if (c != kHeures)
            EXPECT_LT(op.n(kRésultat, c), 60);
        }
        // The products are all doublings.
        if (op.Signe == u'x')
          EXPECT_EQ(op.n(kSecond, kSecondes), 2);
        // This drawing takes 59 minutes and more from whole hours, so a borrow from the hours is
        // certain. As neither place can be negative, a sum of 0 means both are 0.
        if (niveau == 4 && d == 8) {
          EXPECT_EQ(op.n(kSecond, kMinutes), 59);
          EXPECT_EQ(op.n(kPremier, kMinutes) + op.n(kPremier, kSecondes), 0);
        }
        // A hidden operand cell holds 0.
        for (int i = 3; i < 9; ++i)
          if (!op.montrée(i))
            EXPECT_EQ(op.n(i < 6 ? kPremier : kSecond, int16_t(kHeures - (i % 3))), 0) << i;
      }
  const OpérationDurée heures = tireOpérationDurée(1, 2);
  // Without seconds the first cell to fill is the minutes; in the mask below, the third character
  // of each group is 0.
  EXPECT_EQ(heures.Colonne, kMinutes);
  EXPECT_EQ(heures.Masque, "110110110");
  // CasesVides marks a drawing that leaves empty the places holding 0, which the pupil can ask to
  // see.
  EXPECT_EQ(tireOpérationDurée(4, 5).CasesVides, 1);
  EXPECT_EQ(tireOpérationDurée(4, 0).CasesVides, 0);
}

// A place holding 0 is left out together with its unit, so 3 h 20 mn 0 s reads 3 h 20 mn.
TEST(DuréesTest, TheQuestionLineNamesTheNonZeroPlaces) {
  OpérationDurée op = opération(1, "+", {1, 40, 0}, {2, 30, 0});
  op.Colonne = kMinutes;
  EXPECT_EQ(questionDurée(op), "    1  h   40  mn  +    2  h   30  mn  ");
  EXPECT_EQ(questionDurée(opération(4, "-", {3, 20, 0}, {0, 40, 30})),
            "    3  h   20  mn  -    40  mn   30  s  ");
  // The multiplier is stored in the seconds cell but is written without a unit.
  EXPECT_EQ(questionDurée(opération(1, "x", {0, 50, 30}, {0, 0, 2})), "    50  mn   30  s  x     2   ");
}

struct CasDiagnostic {
  const char* nom;
  int16_t niveau;
  const char* signe;
  std::array<int16_t, 3> a, b;
  // The column being filled and the wrong number typed in it.
  int16_t colonne, tapé;
  int16_t message;
  // The hint shown with the message and the column it stands over; an empty text means no hint,
  // and its column is then not compared. ret60 is the second hint, for the 60 received.
  const char* ret;
  int16_t colonneRet;
  const char* ret60;
};
void PrintTo(const CasDiagnostic& c, std::ostream* os) { *os << c.nom; }

class DiagnosticTest : public testing::TestWithParam<CasDiagnostic> {};

// The right value comes from the computed result and the wrong one from the case, so a case holds
// no expected digit that could disagree with the operation.
TEST_P(DiagnosticTest, EachWrongCellHasItsMessageAndHints) {
  const CasDiagnostic& c = GetParam();
  const OpérationDurée op = opération(c.niveau, c.signe, c.a, c.b);
  const Diagnostic d = diagnostic(op, c.niveau, c.colonne, c.tapé, op.n(kRésultat, c.colonne));
  EXPECT_EQ(d.message, c.message);
  EXPECT_EQ(d.ret.texte, QString::fromLatin1(c.ret));
  if (*c.ret)
    EXPECT_EQ(d.ret.colonne, c.colonneRet);
  EXPECT_EQ(d.ret60.texte, QString::fromLatin1(c.ret60));
}

// In retenue_oubliee 50 + 20 is 70 s, so the minutes are 11 and 10 lacks the carry. In
// emprunt_secondes the 10 typed is 20 - 10, the difference taken backwards. In
// addition_au_lieu_de_soustraction the 60 is 40 + 20: it is above 59 too, yet message 6 must win
// over message 2. In emprunt_sur_zero 0 - 0 forgets the minute already lent, where 59 was
// expected.
INSTANTIATE_TEST_SUITE_P(
    Messages, DiagnosticTest,
    testing::Values(
        CasDiagnostic{"plus_de_59", 1, "+", {0, 40, 50}, {0, 30, 20}, kSecondes, 75, 2, "", 0, ""},
        CasDiagnostic{"retenue_oubliee", 1, "+", {0, 40, 50}, {0, 30, 20}, kMinutes, 10, 3, "+1", kMinutes, ""},
        CasDiagnostic{"retenue_en_trop", 1, "+", {0, 20, 30}, {0, 20, 20}, kMinutes, 41, 5, "", 0, ""},
        CasDiagnostic{"calcul", 3, "+", {1, 20, 30}, {1, 20, 20}, kSecondes, 30, 4, "", 0, ""},
        CasDiagnostic{"addition_au_lieu_de_soustraction", 2, "-", {0, 50, 40}, {0, 20, 20}, kSecondes, 60, 6, "", 0, ""},
        CasDiagnostic{"emprunt_secondes", 4, "-", {3, 0, 10}, {1, 0, 20}, kSecondes, 10, 7, "-1 >", kMinutes, "< +60"},
        CasDiagnostic{"minute_non_rendue", 2, "-", {0, 50, 20}, {0, 20, 20}, kMinutes, 31, 8, "-1", kMinutes, ""},
        CasDiagnostic{"emprunt_minutes", 4, "-", {3, 10, 0}, {1, 30, 0}, kMinutes, 20, 9, "-1 >", kHeures, "< +60"},
        CasDiagnostic{"heure_non_rendue", 4, "-", {3, 10, 0}, {1, 30, 0}, kHeures, 2, 10, "-1", kHeures, ""},
        CasDiagnostic{"emprunt_sur_zero", 4, "-", {3, 0, 10}, {1, 0, 20}, kMinutes, 0, 11, "-1 >", kMinutes, ""}),
    testing_support::ParamName());

TEST(DuréesTest, TheMessagesByNumber) {
  const OpérationDurée op = opération(4, "-", {3, 0, 10}, {1, 0, 20});
  // The 10 and 11 stand for the seconds and minutes already found: message 3 quotes the column to
  // the right of the one being filled.
  auto texte = [&op](int16_t type, int16_t colonne) {
    return messageDurée(type, op, colonne, QStringLiteral("10"), QStringLiteral("11")).texte;
  };
  EXPECT_EQ(texte(2, kSecondes), "\n\nImpossible d'écrire un nombre supérieur à 59,\n\ncar 60 secondes, c'est 1 minute.");
  EXPECT_EQ(texte(2, kMinutes), "\n\nImpossible d'écrire un nombre supérieur à 59,\n\ncar 60 minutes, c'est 1 heure.");
  // Nothing lies above the hours to carry to, so the sentence about 60 is left out for them.
  EXPECT_EQ(texte(2, kHeures), "\n\nImpossible d'écrire un nombre supérieur à 59,\n\n");
  EXPECT_EQ(texte(3, kMinutes), "\n\nTu as oublié la retenue,\n\ncar dans les secondes, il y avait 1 mn et 10 s.");
  EXPECT_EQ(texte(3, kHeures), "\n\nTu as oublié la retenue,\n\ncar dans les minutes, il y avait 1 h et 11 mn.");
  EXPECT_EQ(texte(4, kSecondes), "\n\nJe crois que tu as fait une erreur de calcul.\n\n");
  // Message 7 names the two numbers of the column itself, 20 and 10 for the seconds of 3 h 0 mn 10
  // s - 1 h 0 mn 20 s.
  const MessageDurée sept = messageDurée(7, op, kSecondes, {}, {});
  EXPECT_EQ(sept.légende, "ERREUR 7");
  EXPECT_EQ(sept.texte, "\n\nLa soustraction est impossible car  20 est plus grand que  10.\n\n"
                        "Il faut que tu < empruntes > 60 secondes à la colonne des minutes.");
  EXPECT_TRUE(sept.aide);
  EXPECT_EQ(sept.fondCadre, 13);
  EXPECT_EQ(messageDurée(9, op, kMinutes, {}, {}).légende, "ERREUR 9 ");
  EXPECT_EQ(messageDurée(11, op, kMinutes, {}, {}).texte,
            "\nJe crois que tu as oublié de rendre la minute que tu as <empruntée>.\n\n"
            "Ce qui fait que la soustraction est impossible. Il faut que tu <empruntes> 1 heure.");
  EXPECT_FALSE(messageDurée(8, op, kMinutes, {}, {}).aide);
  // 20 mn 30 s twice is 41 mn 0 s: the places holding 0 are left out of the answer.
  EXPECT_EQ(réponseAprèsErreurs(opération(1, "+", {0, 20, 30}, {0, 20, 30})),
            "   Tu as fait trop d'erreurs. La réponse est :  41 mn  - Clique ICI pour continuer.");
  // The hours are left out whether their text is empty or 0.
  EXPECT_EQ(réponseJuste({}, true, "40", "50"), "    La réponse était bien : 40 mn 50 s.   ");
  EXPECT_EQ(réponseJuste("0", true, "59", "50"), "    La réponse était bien : 59 mn 50 s.   ");
  EXPECT_EQ(réponseJuste("2", false, "30", ""), "    La réponse était bien : 2 h 30 mn ");
  EXPECT_EQ(réponseAprèsErreurs(op),
            "   Tu as fait trop d'erreurs. La réponse est :  1 h  59 mn  50 s.    - Clique ICI pour continuer.");
}

class OpUnTempsTest : public ExerciceTest<OpUnTemps> {
protected:
  // Goes from the choice of level to the first operation. The option is set and its handler called
  // by hand. The sequence is put in place right before the click that draws, so its first value
  // goes to the first operation.
  OpUnTemps& ouvre(int niveau, std::vector<float> tirage) {
    OpUnTemps& t = exercice(0, "Unités de temps ( ex : opérations : 1 h 20 mn + 2 h 50 mn)");
    t.optChoixTrav(niveau - 1).setValue(true);
    t.optChoixTrav_Click(niveau - 1);
    platform::Random::setSequence(tirage);
    t.picSuite_Click();
    return t;
  }
  // Empties the field first, since a wrong answer can still be there, then types through the key
  // handler. The answer has been judged when this returns, so the tests can look at the form at
  // once.
  void répond(OpUnTemps& t, const char* texte) {
    t.txtRép.setText(QString());
    tape(t.txtRép, [&t](int& k) { t.txtRép_KeyPress(k); }, QString::fromLatin1(texte));
  }
};

TEST_F(OpUnTempsTest, TheLevelsAndALevelOneOperationToItsEnd) {
  OpUnTemps& t = exercice(0, "Unités de temps ( ex : opérations : 1 h 20 mn + 2 h 50 mn)");
  EXPECT_EQ(t.lblChoixTrav.Caption(), "Choisis le niveau des exercices que tu veux faire.");
  EXPECT_EQ(t.optChoixTrav(2).Caption(), " Niveau 3   -   Ex : 1 h 40 mn 20 s + 2 h 30 mn 10 s");
  EXPECT_TRUE(t.optChoixTrav(0).Value());
  EXPECT_GE(t.fraChoixTrav.Left(), t.sablier.lblBorneHaut.Width());   // its caption in sight
  EXPECT_EQ(module().TitreNiveau, "1");
  // This form served for the choice of level alone; it is unloaded before a second one is opened
  // on an operation.
  t.Unload();

  // 40 mn 50 s + 30 mn 20 s.
  OpUnTemps& o = ouvre(1, {0.05f, 0.5f, 0.8f, 0.3f, 0.0f});
  EXPECT_EQ(o.lblQ.Caption(), "    40  mn   50  s  +    30  mn   20  s  ");
  EXPECT_EQ(o.lblConsigne.Caption(), "Ecris ce qu'il faut dans le rectangle rouge et presse ENTREE.");
  EXPECT_EQ(o.lblN1(kMinutes).Caption(), " 40");
  EXPECT_FALSE(o.lblN1(kHeures).Visible());
  EXPECT_TRUE(o.lblU(kHeures).Visible());   // the minutes may carry an hour
  // The entry field stands over the cell to fill, starting with the seconds and moving left after
  // each right answer.
  EXPECT_EQ(o.txtRép.Left(), o.lblN3(kSecondes).Left());
  EXPECT_GT(o.lblU(kSecondes).Left(), o.lblU(kMinutes).Left());
  répond(o, "10");
  EXPECT_TRUE(o.lblN3(kSecondes).Visible());
  EXPECT_EQ(o.lblN3(kSecondes).Caption(), "10");
  EXPECT_EQ(o.txtRép.Left(), o.lblU(kMinutes).Left());
  répond(o, "11");
  EXPECT_TRUE(o.txtRép.Visible());   // the result has an hour
  EXPECT_EQ(o.txtRép.Left(), o.lblU(kHeures).Left());
  répond(o, "1");
  // Each cell counts as a try of its own, so one operation with hours gives three.
  EXPECT_EQ(module().CoupsJoués, 3);
  EXPECT_EQ(module().CoupsRéussis, 3);
  EXPECT_EQ(o.lblScore.Caption(), "LEA  -  Unités de temps ( ex : opérations : 1 h 20 mn + 2 h 50 mn)"
                                  "  -   Coups réussis :  3 -  Coups joués :  3");
  // 0 goes with an operation finished without any error; the borrow test below, which has errors,
  // gets -1.
  EXPECT_EQ(o.sablier.Dernière(), 0);
  // The next operation is on the screen, its result cells hidden.
  EXPECT_FALSE(o.lblRép.Visible());
  // The last right answer draws the next operation in the same call, so the cells are already
  // hidden again.
  EXPECT_FALSE(o.lblN3(kSecondes).Visible());
  EXPECT_TRUE(o.txtRép.Enabled());
  EXPECT_TRUE(o.picStop.Enabled());
}

// 30 + 20 is 50 s and 20 + 20 is 40 mn: nothing is carried, so the field does not go on to the
// hours and the operation ends after two cells.
TEST_F(OpUnTempsTest, WithoutHoursTheOperationEndsOnTheMinutes) {
  OpUnTemps& t = ouvre(1, {0.05f, 0.0f, 0.3f, 0.0f, 0.0f});   // 20 mn 30 s + 20 mn 20 s
  répond(t, "50");
  EXPECT_EQ(t.op.n(kRésultat, kHeures), 0);
  répond(t, "40");
  EXPECT_EQ(module().CoupsRéussis, 2);
  EXPECT_EQ(t.Colonne, kSecondes);   // a new operation
  EXPECT_EQ(t.sablier.Dernière(), 0);
}

TEST_F(OpUnTempsTest, ABorrowInTheSecondsThenAZeroInTheMinutes) {
  OpUnTemps& t = ouvre(4, {0.55f, 0.0f, 0.0f, 0.0f, 0.0f});   // 3 h 10 s - 1 h 20 s
  EXPECT_EQ(t.lblQ.Caption(), "    3  h   10  s  -    1  h   20  s  ");
  // The minutes of both operands are 0 and start hidden; the label offers to show them, and its
  // click fills in the zeros.
  EXPECT_TRUE(t.lblAffVides.Visible());
  EXPECT_FALSE(t.lblN1(kMinutes).Visible());
  t.lblAffVides_Click();
  EXPECT_TRUE(t.lblN1(kMinutes).Visible());
  EXPECT_EQ(t.lblN2(kMinutes).Caption(), " 0");

  // 10 is 20 - 10, the difference taken backwards, so the form explains the borrow: -1 over the
  // minutes that lend, +60 over the seconds that receive. The field is locked while the box is
  // open.
  répond(t, "10");
  EXPECT_EQ(t.boîte.fraBox.Caption(), "ERREUR 7");
  EXPECT_EQ(t.boîte.lblCmdBoxOui.Caption(), "SUITE");
  EXPECT_TRUE(t.boîte.lblCmdBoxNon.Visible());
  EXPECT_EQ(t.boîte.lblCmdBoxNon.Caption(), "Aide");
  EXPECT_TRUE(t.lblRet.Visible());
  EXPECT_EQ(t.lblRet.Caption(), "-1 >");
  EXPECT_EQ(t.lblRet.Left(), t.lblU(kMinutes).Left());
  EXPECT_EQ(t.lblRet60.Caption(), "< +60");
  EXPECT_EQ(t.lblRet60.Left(), t.lblU(kSecondes).Left());
  EXPECT_FALSE(t.txtRép.Enabled());
  // In an error box the second button opens the help, and the box stays open behind it.
  t.lblCmdBoxNon_Click();
  EXPECT_TRUE(t.lblAide.Visible());
  EXPECT_TRUE(t.boîte.visible());
  EXPECT_TRUE(t.lblAide.Caption().startsWith("  Exemple : 3 mn 20 s\n           - 1 mn 50 s\n\n"));
  t.lblAide.Click();
  EXPECT_FALSE(t.lblAide.Visible());
  // A right-button release closes the frame and keeps the wrong text.
  t.fraBox_MouseUp(platform::vbRightButton);
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_EQ(t.txtRép.Text(), "10");
  EXPECT_TRUE(t.txtRép.Enabled());

  // 70 - 20 is 50. The right answer takes the borrow hint away.
  répond(t, "50");
  EXPECT_FALSE(t.lblRet.Visible());
  // The minutes have lent one, so 0 - 0 is not enough: an hour must be borrowed, which leaves 59.
  répond(t, "0");
  EXPECT_EQ(t.boîte.fraBox.Caption(), "ERREUR 11");
  t.lblCmdBoxOui_Click();
  EXPECT_TRUE(t.txtRép.Text().isEmpty());
  répond(t, "59");
  répond(t, "1");
  // Five tries: 10 and 0 are wrong; 50, 59 and 1 are right.
  EXPECT_EQ(module().CoupsJoués, 5);
  EXPECT_EQ(module().CoupsRéussis, 3);
  EXPECT_EQ(t.sablier.Dernière(), -1);   // not at the first try
  // A drawing without hidden places hides the label and shows its own pattern.
  platform::Random::setSequence({0.0f});
  t.TirOpération();
  EXPECT_EQ(t.op.CasesVides, 0);
  EXPECT_FALSE(t.lblAffVides.Visible());
  EXPECT_TRUE(t.lblN1(kMinutes).Visible());
}

TEST_F(OpUnTempsTest, SixErrorsGiveTheAnswerAndItsClickTheNextOperation) {
  OpUnTemps& t = ouvre(1, {0.05f, 0.0f, 0.3f, 0.0f, 0.3f});   // 20 mn 30 s + 20 mn 30 s
  // The seconds make 60, so 0 is expected and 1 is wrong each time. The box must be closed before
  // the next try because it locks the field.
  for (int i = 0; i < 5; ++i) {
    répond(t, "1");
    EXPECT_TRUE(t.boîte.visible());
    t.lblCmdBoxOui_Click();
  }
  // Before the sixth error the click on the answer label must change nothing, neither the
  // operation nor the count.
  t.lblRép_Click();   // nothing to go on from yet
  EXPECT_EQ(t.NbErreurs, 5);
  // The sixth error opens no box: the answer takes the place of the field until it is clicked.
  répond(t, "1");
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_TRUE(t.lblRép.Visible());
  EXPECT_EQ(t.lblRép.Caption(), "   Tu as fait trop d'erreurs. La réponse est :  41 mn  - Clique ICI pour continuer.");
  EXPECT_FALSE(t.txtRép.Visible());
  t.lblRép_Click();
  EXPECT_FALSE(t.lblRép.Visible());
  EXPECT_TRUE(t.txtRép.Visible());
  // The new operation starts with a clean count, so its own six errors are allowed again.
  EXPECT_EQ(t.NbErreurs, 0);
  // Being shown the answer adds no try of its own.
  EXPECT_EQ(module().CoupsJoués, 6);
}

TEST_F(OpUnTempsTest, EmptyOrPastedTextsCountNothing) {
  OpUnTemps& t = ouvre(3, {0.0f});
  // 13 is the code of the Enter key; on an empty field it must not count as an answer.
  int entrée = 13;
  t.txtRép_KeyPress(entrée);
  // Setting the text goes round the filter of the keys, as a paste would. Enter then finds a
  // letter, empties the field and counts nothing.
  t.txtRép.setText(QStringLiteral("a1"));
  // The handler takes the key by reference and may have changed it, so it is set again.
  entrée = 13;
  t.txtRép_KeyPress(entrée);
  EXPECT_TRUE(t.txtRép.Text().isEmpty());
  EXPECT_EQ(module().CoupsJoués, 0);
  EXPECT_FALSE(t.boîte.visible());
  int lettre = 'x';
  // Setting the key to 0 cancels it, so a typed letter never reaches the field.
  t.txtRép_KeyPress(lettre);
  EXPECT_EQ(lettre, 0);
}

TEST_F(OpUnTempsTest, TheStopConfirmation) {
  OpUnTemps& t = ouvre(2, {0.0f});
  répond(t, "1");
  // The error box is closed first: the same frame serves for the stop confirmation.
  t.lblCmdBoxOui_Click();
  // A number typed but not entered, to see that it survives a refusal and is not counted by a
  // stop.
  t.txtRép.setText(QStringLiteral("2"));
  t.picStop_Click();
  EXPECT_EQ(t.boîte.fraBox.Caption(), "Arrêter");
  EXPECT_EQ(t.boîte.lblBox.Caption(), "\n\nEs-tu sûr(e) de vouloir arrêter?");
  EXPECT_EQ(t.boîte.lblCmdBoxNon.Caption(), "N O N");
  // The box is placed so that its bottom edge is level with that of the stop button.
  EXPECT_EQ(t.boîte.fraBox.Top() + t.boîte.fraBox.Height(), t.picStop.Top() + t.picStop.Height());
  // The second button is a plain refusal here, not the help: the box closes and the field keeps
  // its text.
  t.lblCmdBoxNon_Click();
  EXPECT_FALSE(t.boîte.visible());
  EXPECT_EQ(t.txtRép.Text(), "2");
  t.picStop_Click();
  // Accepting unloads the form and names the results as the next one. The single wrong answer
  // stays the one try counted.
  t.lblCmdBoxOui_Click();
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(module().FormeSuivante, kRésultats);
  EXPECT_EQ(module().CoupsJoués, 1);
}

} // namespace
} // namespace daribolt::test
