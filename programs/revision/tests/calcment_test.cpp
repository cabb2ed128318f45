// The mental-calculation player: a given list played as a list and one at a
// time, the readings of the stored results, the lines it cannot play, and
// the operations drawn from a template with their tolerance and their
// memory of what was shown.
#include "calcment.h"
#include "joueur_fixture.h"
#include "paramname.h"

#include "platform/clock.h"

namespace revision::test {
namespace {

// Opens the player on a line and types answers as a pupil would. Subclasses add the parameters.
class CalcMentTest : public JoueurTest {
protected:
  void TearDown() override {
    // The sequence set by a test belongs to the generator they all share; left in place, it would
    // decide the draws of the next test.
    platform::Random::reset();
    JoueurTest::TearDown();
  }
  CalcMent& joueCalcul(const char* ligne) { return joue<CalcMent>(ligne, 5); }
  // Writes the answer and presses ENTER (13) in the box given. Boxes are told apart by their
  // address, and one that is neither txtRép nor txtRépAléa is taken for the template's.
  static void tape(CalcMent& j, platform::TextBox& boîte, const QString& texte) {
    boîte.setText(texte);
    // The handlers take the key by reference and may change it, so it has to be a variable.
    int entrée = 13;
    if (&boîte == &j.txtRép)
      j.txtRép_KeyPress(entrée);
    else if (&boîte == &j.txtRépAléa)
      j.txtRépAléa_KeyPress(entrée);
    else
      j.txtRépTyp2_KeyPress(entrée);
  }
};

// The fields are the kind, the title, the count, then an operation and its result for each, and
// last the way to play: 0 for a list, 1 for one at a time. Results keep the form the calculator
// gives them, with a space before 19.
constexpr char kListe[] = " 5£Calcul Mental£ 2£12+7£ 19£0.5+0£0.5£ 0£";

// Signs get a space on each side, * and / become x and :, and the point a comma. In "1 2=a" the
// space, the = and the letter are dropped, which leaves 12.
TEST(CalcMentTexte, StoredOperationsAreShownWithSpacedSignsAndADecimalComma) {
  EXPECT_EQ(CalcMent::texteOpération("12+7"), "  12 + 7");
  EXPECT_EQ(CalcMent::texteOpération("3.5*2"), "  3,5 x 2");
  EXPECT_EQ(CalcMent::texteOpération("(8-3)/5"), "   ( 8 - 3 )  : 5");
  EXPECT_EQ(CalcMent::texteOpération("1 2=a"), "  12");
}

TEST_F(CalcMentTest, TheListIsAnsweredInAnyOrderAndEndsWithAllResultsShown) {
  CalcMent& j = joueCalcul(kListe);
  EXPECT_EQ(j.Caption(), "Calcul Mental");
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nLa liste verte contient des opérations à faire de tête.\n"
                              "Clique sur une des opérations et tu écriras son résultat dans la fenêtre "
                              "jaune qui va apparaître.\nTu valideras ce résultat en pressant ENTREE."));
  ASSERT_EQ(j.lstOp.ListCount(), 2);
  EXPECT_EQ(j.lstOp.List(0), "  12 + 7");
  EXPECT_TRUE(j.lstOp.LinesFit());
  EXPECT_FALSE(j.lstRép.Visible());
  // Rows count from 0, so this is 0.5+0: the pupil starts with the second operation.
  j.choisit(1);
  EXPECT_TRUE(j.txtRép.Visible());
  // The yellow box lies over the row clicked, here one row height below the top of the list.
  EXPECT_EQ(j.txtRép.Top(), j.lstOp.Top() + j.txtRép.Height());
  tape(j, j.txtRép, ",5");
  EXPECT_EQ(j.lstRép.List(1), ",5");
  // A found operation is blanked, not removed, so the rows of lstOp and lstRép still match and row
  // 0 is still 12+7.
  EXPECT_EQ(j.lstOp.List(1), "");
  EXPECT_FALSE(j.txtRép.Visible());
  j.choisit(1);   // an operation already found
  EXPECT_FALSE(j.txtRép.Visible());
  j.choisit(0);
  tape(j, j.txtRép, " 20 ");
  EXPECT_EQ(j.lblAppréciation.Caption(), "\n\nTu as fait une erreur de calcul.");
  EXPECT_TRUE(j.txtRép.Visible());
  tape(j, j.txtRép, "19");
  ASSERT_TRUE(j.Fini());
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nTu as trouvé tous les résultats.\n\nClique ICI pour continuer."));
  EXPECT_FALSE(j.lstOp.Visible());
  EXPECT_FALSE(j.imaStop.Visible());
  // Saved lines start with 3 for a right answer and 4 for a wrong one, in the order they were
  // typed, not that of the list. The spaces around 20 are gone.
  EXPECT_EQ(pièces(), QStringList({"6 Calcul mental des opérations suivantes :", "2     ",
                                   "3          0,5 + 0 = ,5 : juste", "4          12 + 7 = 20 : faux",
                                   "3          12 + 7 = 19 : juste", kSéparation.chopped(1)}));
  // Three answers, of which two right and one wrong. The parentheses keep the macro from splitting
  // the array at its commas.
  EXPECT_EQ(compte(), (std::array{3, 2, 1}));
}

TEST_F(CalcMentTest, ThreeWrongAnswersShowTheStoredResultUntilARightOne) {
  CalcMent& j = joueCalcul(kListe);
  j.choisit(0);
  for (const char* faux : {"18", "17"})
    tape(j, j.txtRép, faux);
  // Two wrong answers aren't enough for the help to appear.
  EXPECT_FALSE(j.lblAppréciation.Caption().contains("soucis"));
  j.choisit(1);   // another row: the count goes on
  tape(j, j.txtRép, "1");
  // The third wrong answer counts although it's the first on this row, and the result told is this
  // row's, with the point it is stored with.
  EXPECT_EQ(j.lblAppréciation.Caption(), "\nTu as bien des soucis !!!\nLa réponse est : 0.5");
  EXPECT_EQ(j.lblAppréciation.BackColor(), platform::QBColor(13));
  tape(j, j.txtRép, "0.5");
  EXPECT_FALSE(j.lblAppréciation.Visible());
  // The right answer hides the message and also puts its colour back, so the next mistake doesn't
  // show in the colour of the help.
  EXPECT_EQ(j.lblAppréciation.BackColor(), platform::QBColor(12));
}

struct Lecture {
  const char* stocké;
  const char* tapé;
  bool juste;
};
void PrintTo(const Lecture& l, std::ostream* os) { *os << l.stocké << " read " << l.tapé; }

class CalcMentLecture : public CalcMentTest, public testing::WithParamInterface<Lecture> {};

TEST_P(CalcMentLecture, TheAnswerAndTheStoredResultAreComparedByTheirValue) {
  const QString ligne = QString::fromUtf8(" 5£Calcul Mental£ 1£1+1£%1£ 0£").arg(GetParam().stocké);
  // Must live as long as the pointer constData() gives, so it can't be a temporary.
  const QByteArray l = ligne.toUtf8();
  CalcMent& j = joueCalcul(l.constData());
  j.choisit(0);
  tape(j, j.txtRép, QString::fromUtf8(GetParam().tapé));
  // The list has one operation, so the exercise ends on a right answer and goes on after a wrong
  // one.
  EXPECT_EQ(j.Fini(), GetParam().juste);
}

// Spaces inside a number are skipped ("1 2" is 12), a zero more or less changes nothing (",5" and
// "0,50" are 0.5), and what follows the number is ignored ("2,25 cm").
INSTANTIATE_TEST_SUITE_P(
    Lectures, CalcMentLecture,
    testing::Values(Lecture{" 12", "12", true}, Lecture{" 12", "1 2", true}, Lecture{" 12", "12,1", false},
                    Lecture{"0.5", ",5", true}, Lecture{"0.5", "0,50", true}, Lecture{"0.5", "0,51", false},
                    Lecture{"-3", "-3", true}, Lecture{" 2.25", "2,25 cm", true}),
    testing_support::ParamName());

TEST_F(CalcMentTest, OneAtATimeShowsEveryOperationOnceInRandomOrder) {
  // 0.99 of three operations falls on the last one, hence 3+3 first.
  platform::Random::setSequence({0.99f, 0.0f});
  CalcMent& j = joueCalcul(" 5£Calcul Mental£ 3£1+1£ 2£2+2£ 4£3+3£ 6£ 1£");
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nDans la fenêtre verte vont s'afficher des opérations à faire de tête.\n"
                              "Ecris la réponse dans la fenêtre jaune.\n\n"
                              "Tu valideras ce résultat en pressant ENTREE."));
  EXPECT_FALSE(j.lstOp.Visible());
  QStringList vues{j.lblOp.Caption()};
  EXPECT_EQ(vues[0], "     3 + 3   ");
  tape(j, j.txtRépAléa, "7");
  EXPECT_EQ(j.lblOp.Caption(), vues[0]);   // a wrong answer keeps the operation
  tape(j, j.txtRépAléa, "6");
  vues << j.lblOp.Caption();
  // The order of the two left isn't taken for granted: the caption shown tells which answer to
  // type, and the captions are sorted before they are compared.
  tape(j, j.txtRépAléa, vues.last().contains('1') ? "2" : "4");
  vues << j.lblOp.Caption();
  vues.sort();
  EXPECT_EQ(vues, QStringList({"     1 + 1   ", "     2 + 2   ", "     3 + 3   "}));
  tape(j, j.txtRépAléa, vues.size() && j.lblOp.Caption().contains('1') ? "2" : "4");
  ASSERT_TRUE(j.Fini());
  EXPECT_TRUE(j.imaStop.Visible());
  EXPECT_FALSE(j.txtRépAléa.Visible());
  const QStringList p = pièces();
  // The first two saved lines are the heading, so answers start at index 2.
  EXPECT_EQ(p[2], u'4' + QString(20, u' ') + "7 : faux");
  EXPECT_EQ(p[3], u'3' + QString(20, u' ') + "6 : juste");
}

TEST_F(CalcMentTest, TheDecimalPointKeyTypesAComma) {
  CalcMent& j = joueCalcul(kListe);
  for (platform::TextBox* b : {&j.txtRép, &j.txtRépAléa}) {
    // The handler replaces the key it is handed, and the box receives what is left in it.
    int touche = '.';
    (b == &j.txtRép ? j.txtRép_KeyPress(touche) : j.txtRépAléa_KeyPress(touche));
    EXPECT_EQ(touche, ',');
  }
}

class CalcMentInvalide : public CalcMentTest, public testing::WithParamInterface<const char*> {};

TEST_P(CalcMentInvalide, ALineOrTemplateThatCannotBeReadIsToldAndSavedAsAStop) {
  // The answer must be ready before the line is played, because the message comes while the
  // exercise opens.
  boxes().answer(platform::vbOK);
  joueCalcul(GetParam());
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Les données de cet exercice ne sont pas valides.\n\n"
                                                   "Impossible de te le présenter."));
  EXPECT_EQ(pièces(), QStringList({"4CETTE REVISION A ETE ARRETEE AVANT LA FIN.", kSéparation.chopped(1)}));
}

// In order: no operation, fewer operations than the count says, a way of playing other than 0 or
// 1; then templates with no sign, with a bound missing, with five terms, with a minimum above its
// maximum, and with a divisor that can only be 0.
INSTANTIATE_TEST_SUITE_P(Lignes, CalcMentInvalide,
                         testing::Values(" 5£Calcul Mental£ 0£ 0£", " 5£Calcul Mental£ 3£1+1£ 2£",
                                         " 5£Calcul Mental£ 1£1+1£ 2£ 2£", " 5£Calcul Mental£20 # 30 # 12£",
                                         " 5£Calcul Mental£20 # 30 + 60 # 12£",
                                         " 5£Calcul Mental£1#2+1#2+1#2+1#2+1#2#3£",
                                         " 5£Calcul Mental£30 # 20 + 1 # 2 # 3£",
                                         " 5£Calcul Mental£10 # 20 / 0 # 0 # 3£"),
                         testing_support::ParamName());

// ---- operations drawn from a template --------------------------------------------

struct Tirage {
  const char* modèle;
  // The random values handed out in turn, each from 0 up to but not including 1.
  std::vector<float> hasard;
  const char* texte;
  float résultat;
};
void PrintTo(const Tirage& t, std::ostream* os) { *os << t.texte; }

// No player is opened here: TirageOpérations is tried alone, so only the generator has to be put
// back.
class CalcMentTirage : public testing::TestWithParam<Tirage> {
protected:
  void TearDown() override { platform::Random::reset(); }
};

TEST_P(CalcMentTirage, TermsAreDrawnBetweenTheirBoundsByTheirStep) {
  platform::Random::setSequence(GetParam().hasard);
  TirageOpérations t(ModèleCalcul::lis(QString::fromUtf8(GetParam().modèle)));
  const OpérationTirée o = t.tire(0);
  EXPECT_EQ(o.texte, QString::fromUtf8(GetParam().texte));
  EXPECT_FLOAT_EQ(o.résultat, GetParam().résultat);
}

// A term takes one of its equally likely steps: 20 # 30 has 11, and 0.999 x 11 = 10.989 gives step
// 10, so 30. With bounds in hundredths, 10.00 # 20.00 has 1001, and 0.357 gives step 357, so
// 13,57. Bounds that aren't numbers count as 0, as "a # b" shows, and a divisor drawn as 0 is
// drawn again.
INSTANTIATE_TEST_SUITE_P(
    Modèles, CalcMentTirage,
    testing::Values(Tirage{"20 # 30 + 60 # 100 # 12", {0.0f, 0.99f}, "20 + 100", 120},
                    Tirage{"20 # 30 + 60 # 100 # 12", {0.999f, 0.0f}, "30 + 60", 90},
                    Tirage{"10.00 # 20.00 - 5.0 # 9.0 # 8", {0.357f, 0.575f}, "13,57 - 7,3", 6.27f},
                    Tirage{"0.1 # 0.9 * 2 # 2 # 3", {0.0f}, "0,1 x 2", 0.2f},
                    Tirage{"100 # 500 / 100 # 100 # 20", {0.5f}, "300 : 100", 3},
                    Tirage{"1 # 9 + 1 # 9 + 1 # 9 + 1 # 9 # 5", {0.0f}, "1 + 1  +  1  +  1", 4},
                    Tirage{"a # b + 1 # 1 # 3", {0.5f}, "0 + 1", 1},
                    Tirage{"10 # 10 / 0 # 2 # 3", {0.0f, 0.0f, 0.0f, 0.5f}, "10 : 1", 10}),
    testing_support::ParamName());

TEST(CalcMentMémoire, AShownOperationIsDrawnAgainUntilTheEleventhRepeatEmptiesTheMemory) {
  // 0.0 gives 2 and 0.9 gives 3, the only two operations this template allows.
  platform::Random::setSequence({0.0f, 0.0f, 0.9f, 0.0f});
  TirageOpérations t(ModèleCalcul::lis("2 # 3 * 5 # 5 # 4"));
  EXPECT_EQ(t.tire(0).texte, "2 x 5");
  EXPECT_EQ(t.tire(1).texte, "3 x 5");
  // Eleven repeats alternate between the two; the twelfth draw is taken.
  EXPECT_EQ(t.tire(2).texte, "3 x 5");
  // 2 x 5 had been shown already; it can come straight back because the memory was emptied.
  EXPECT_EQ(t.tire(3).texte, "2 x 5");
  // A plain TEST has no TearDown to do this.
  platform::Random::reset();
}

TEST_F(CalcMentTest, ATemplatePlaysItsCountInThePanelWithATolerance) {
  platform::Random::setSequence({0.0f});
  CalcMent& j = joueCalcul(" 5£Calcul Mental£1 # 1 / 3 # 3 # 2£");
  EXPECT_TRUE(j.fraTyp2.Visible());
  EXPECT_FALSE(j.lstOp.Visible());
  EXPECT_EQ(j.fraTyp2.Caption(), QString::fromUtf8("Il y a  2 opérations à faire."));
  EXPECT_EQ(j.lblOpTyp2.Caption(), "1 : 3");
  // 0,333 is about 0.0003 from the result and is refused, while 0,3333, about 0.00003 away, is
  // accepted further down: the tolerance lies between the two.
  for (const char* faux : {"0,333", "0,3", "-1"})
    tape(j, j.txtRépTyp2, faux);
  EXPECT_EQ(j.lblAppréciation.Caption(), "\nTu as bien des soucis !!!\nLa réponse est : 0,3333333");
  // A wrong answer stays in the box to be corrected; a right one empties it.
  EXPECT_EQ(j.txtRépTyp2.Text(), "-1");
  tape(j, j.txtRépTyp2, ",3333");
  EXPECT_EQ(j.fraTyp2.Caption(), QString::fromUtf8("Il y a  2 opérations à faire. Tu en as fait  1."));
  EXPECT_EQ(j.txtRépTyp2.Text(), "");
  // Only one operation can be drawn: after the repeats it is shown again.
  EXPECT_EQ(j.lblOpTyp2.Caption(), "1 : 3");
  // Slightly above the result this time: the tolerance works on both sides.
  tape(j, j.txtRépTyp2, "0,33334");
  ASSERT_TRUE(j.Fini());
  EXPECT_FALSE(j.fraTyp2.Visible());
  EXPECT_FALSE(j.imaStop.Visible());
  const QStringList p = pièces();
  EXPECT_EQ(p.mid(2, 2), QStringList({"4       1 : 3 =  .333 : faux", "4       1 : 3 =  .3 : faux"}));
  EXPECT_EQ(p[4], "4       1 : 3 = -1 : faux");
  // For a right answer the exact result is saved, not the ,3333 that was typed; wrong ones are
  // saved as read.
  EXPECT_EQ(p[5], "3      1 : 3 =  .3333333 : juste");
  EXPECT_EQ(p.last(), kSéparation.chopped(1));
}

// The player is more lenient than ExemplesModèle, which refuses a count of 0 when the teacher
// writes the template.
TEST_F(CalcMentTest, ACountOfNoughtStillAsksOneOperation) {
  platform::Random::setSequence({0.0f});
  CalcMent& j = joueCalcul(" 5£Calcul Mental£1 # 2 + 1 # 2 # 0£");
  tape(j, j.txtRépTyp2, "2");
  EXPECT_TRUE(j.Fini());
}

TEST_F(CalcMentTest, TheTemplateBoxTakesDigitsCommaMinusAndBackspaceOnly) {
  platform::Random::setSequence({0.0f});
  CalcMent& j = joueCalcul(" 5£Calcul Mental£1 # 2 + 1 # 2 # 3£");
  // A refused key becomes 0, so nothing reaches the box. The space is refused here, and 8 is the
  // backspace.
  for (const auto& [tapé, reçu] : std::vector<std::pair<int, int>>{
           {'7', '7'}, {'.', ','}, {',', ','}, {'-', '-'}, {8, 8}, {'a', 0}, {' ', 0}, {'+', 0}}) {
    int touche = tapé;
    j.txtRépTyp2_KeyPress(touche);
    EXPECT_EQ(touche, reçu) << tapé;
  }
}

} // namespace
} // namespace revision::test
