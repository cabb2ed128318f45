// The associating player: the text laid out token by token, the marked
// elements, the choice of an element then of its category, the font
// step-down and the cut of a word wider than a line, and the lines it
// could never finish.
#include "associer.h"
#include "joueur_fixture.h"

#include "formaudit.h"

#include "platform/screen.h"

namespace revision::test {
namespace {

// Plays lines of the matching exercise through Associer and checks what the pupil sees, what is
// recorded and what is counted. Each test hands joue a "£"-separated line, clicks an element label
// and then a category label, and reads the labels, pièces(), compte() and the message boxes. This
// shared line holds the instruction, the text, the marking (1 underlines), the counted categories,
// then the counted elements as word, category and position. Positions count from 1: in "Il dort,
// elle lit", "dort" is at 4 and "elle" at 10.
constexpr char kLigne[] = " 14£Associer£Classe les mots.£Il dort, elle lit£1£ 2£pronom£verbe£ 4£Il£pronom£1£"
                          "dort£verbe£4£elle£pronom£10£lit£verbe£15£";

// "#" in a line reaches the screen as this no-break space, so the expected captions and texts are
// built with it.
const QChar kInsécable(0xA0);

using AssocierTest = JoueurTest;

// The blank after a comma belongs to the next token, hence " elle", while its position in the line
// still points at the "e". The text has no final stop, and the player supplies the "." token.
TEST_F(AssocierTest, TheTextIsLaidOutTokenByTokenAndItsElementsAreMarked) {
  Associer& j = joue<Associer>(kLigne, 14);
  const QStringList attendues{"Il", " ", "dort", ",", " elle", " ", "lit", "."};
  EXPECT_EQ(j.légendes(), attendues);
  for (int k = 0; k < attendues.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(j.lblMot(k).Caption(), attendues[k]);
    // Words stand at the even places 0 to 6. Place 7 is the final stop, so the bound keeps it out
    // of the marked ones, and the odd places are blanks or the comma.
    EXPECT_EQ(j.lblMot(k).FontUnderline(), k % 2 == 0 && k < 7);
  }
  EXPECT_EQ(j.lblConsigne.Caption(), "\nClasse les mots.\n\nClique sur un élément, puis clique sur la "
                                     "catégorie qui convient.");
  EXPECT_EQ(j.lblCat(1).Caption(), "verbe");
  // The record opens with six entries, the text being the fifth. Other tests rely on this count to
  // skip them.
  EXPECT_EQ(pièces(), QStringList({"6 Associer :", "2   ", "2    Classe les mots.", "2   ",
                                   "2    Il dort, elle lit.", "2   "}));
  // The blank after the comma is given back once, also after a font change.
  j.imaPolPlusUS_Click();
  EXPECT_EQ(j.lblMot(0).FontSize(), 10.75);
  EXPECT_EQ(j.lblMot(4).Caption(), " elle");
}

// Here the marking is 2, which shows elements in green instead of underlining them. "#" becomes a
// no-break space and "%" an apostrophe, so each group stays one token that the pupil clicks as a
// whole. The text ends in "?", and no stop is added.
TEST_F(AssocierTest, JoinedWordsAndApostrophesStayOneElement) {
  Associer& j = joue<Associer>(" 14£Associer£Nature ?£Le bleu#clair de l%éclair?£2£ 1£nom£ 2£"
                               "bleu#clair£nom£4£l%éclair£nom£18£",
                               14);
  ASSERT_TRUE(j.isLoaded());
  EXPECT_EQ(j.légendes(), QStringList({"Le", " ", QStringLiteral("bleu") + kInsécable + "clair", " ", "de",
                                       " ", "l'éclair", "?"}));
  EXPECT_EQ(j.lblMot(2).ForeColor(), platform::QBColor(10));
  EXPECT_EQ(j.lblMot(6).ForeColor(), platform::QBColor(10));
  EXPECT_EQ(j.lblMot(0).ForeColor(), platform::QBColor(15));
  // The recorded text has the same two signs replaced, so it reads as on the screen.
  EXPECT_EQ(pièces()[4], QStringLiteral("2    Le bleu") + kInsécable + QString::fromUtf8("clair de l%éclair?"));
  // A category before an element: the message names the marking.
  j.lblCat_Click(0);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Choisis d'abord un élément vert, puis une catégorie."));
}

TEST_F(AssocierTest, AnUnmarkedWordDoesNothingAndACategoryFirstIsRefused) {
  Associer& j = joue<Associer>(kLigne, 14);
  // Label 1 is the blank between "Il" and "dort". Clicking it selects nothing, so the category
  // click that follows is refused and leaves the three counts at zero.
  j.lblMot_Click(1);
  j.lblCat_Click(0);
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Choisis d'abord un élément souligné, puis une catégorie."));
  EXPECT_EQ(compte(), (std::array<int, 3>{0, 0, 0}));
}

// The record shows the missed element in capitals after the tokens just before it. For "lit" this
// context reaches back to "dort" and leaves out "Il". compte() gives the answers, the right ones
// and the wrong ones, in that order.
TEST_F(AssocierTest, AWrongCategoryIsCountedWithItsContextThenTheRightOneFreesTheElement) {
  struct Cas {
    int label;
    const char* pièce;
  };
  for (const Cas& c : {Cas{0, "4         ... IL = pronom - Réponse : VERBE >> faux"},
                       Cas{2, "4         ...Il  DORT = verbe - Réponse : PRONOM >> faux"},
                       Cas{6, "4         ...dort, elle  LIT = verbe - Réponse : PRONOM >> faux"}}) {
    SCOPED_TRACE(c.label);
    Associer& j = joue<Associer>(kLigne, 14);
    j.lblMot_Click(c.label);
    EXPECT_EQ(j.lblMot(c.label).BorderStyle(), 1);
    // "Il" is a pronom, category 0, so its wrong choice is 1. The two other elements are verbs,
    // category 1, so theirs is 0.
    const int faux = c.label == 0 ? 1 : 0;
    j.lblCat_Click(faux);
    EXPECT_EQ(pièces().last(), QString::fromUtf8(c.pièce));
    EXPECT_EQ(compte(), (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(j.lblCat(faux).BackColor(), platform::QBColor(14));   // still highlighted
    // The element stays selected after a wrong answer, so the second category is clicked without
    // choosing the word again. Both tries count: two answers, one right, one wrong.
    j.lblCat_Click(1 - faux);
    EXPECT_EQ(compte(), (std::array<int, 3>{2, 1, 1}));
    EXPECT_FALSE(j.lblMot(c.label).FontUnderline());
    EXPECT_EQ(j.lblMot(c.label).BorderStyle(), 0);
    EXPECT_EQ(j.lblCat(1 - faux).BackColor(), platform::QBColor(3));
    // No longer an element to choose.
    j.lblMot_Click(c.label);
    j.lblCat_Click(1 - faux);
    EXPECT_EQ(compte(), (std::array<int, 3>{2, 1, 1}));
  }
}

TEST_F(AssocierTest, EveryElementAssociatedEndsTheExercise) {
  Associer& j = joue<Associer>(kLigne, 14);
  // The pairs are label and category. Only even labels are elements, and the last pair must bring
  // the exercise to its end.
  for (const auto& [label, catégorie] : {std::pair{0, 0}, {2, 1}, {4, 0}, {6, 1}})
    j.lblMot_Click(label), j.lblCat_Click(catégorie);
  ASSERT_TRUE(j.Fini());
  // Right answers are recorded without context or capitals. The third line has one more blank
  // because its token is " elle".
  EXPECT_EQ(pièces().mid(6), QStringList({"3         Il = pronom - Réponse : pronom >> : exact",
                                          "3         dort = verbe - Réponse : verbe >> : exact",
                                          "3          elle = pronom - Réponse : pronom >> : exact",
                                          "3         lit = verbe - Réponse : verbe >> : exact",
                                          kSéparation.chopped(1)}));
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nTu as terminé.\n\nClique ici pour continuer."));
  EXPECT_FALSE(j.imaStop.Visible());
}

TEST_F(AssocierTest, CategoriesAreComparedLetterCaseIncluded) {
  // "Verbe" and "verbe" are two categories, and the element expects the second. Choosing category
  // 0 must therefore count as a wrong answer.
  Associer& j = joue<Associer>(" 14£Associer£Nature.£Il dort.£1£ 2£Verbe£verbe£ 1£dort£verbe£4£", 14);
  j.lblMot_Click(2);
  j.lblCat_Click(0);
  EXPECT_EQ(compte(), (std::array<int, 3>{1, 0, 1}));
}

// Each line spoils one thing in an otherwise complete exercise. The first puts "dort" at 5, where
// its "o" stands, instead of 4. The player must show the message and stay unloaded instead of
// opening an exercise that cannot end.
TEST_F(AssocierTest, ALineItCouldNeverFinishIsInvalidData) {
  for (const char* ligne : {
           // an element that is no token at its place
           " 14£Associer£A.£Il dort.£1£ 1£verbe£ 1£dort£verbe£5£",
           " 14£Associer£A.£Il dort.£1£ 1£verbe£ 1£dors£verbe£4£",
           // a category that is none of the list
           " 14£Associer£A.£Il dort.£1£ 1£verbe£ 1£dort£nom£4£",
           // no marking that shows the elements
           " 14£Associer£A.£Il dort.£3£ 1£verbe£ 1£dort£verbe£4£",
           // no element, a count beyond its fields
           " 14£Associer£A.£Il dort.£1£ 1£verbe£ 0£",
           " 14£Associer£A.£Il dort.£1£ 1£verbe£ 2£dort£verbe£4£",
       }) {
    SCOPED_TRACE(ligne);
    // Emptying the boxes first makes the check below depend on this line's own message, not on one
    // left by the line before.
    boxes().clearShown();
    Associer& j = joue<Associer>(ligne, 14);
    ASSERT_FALSE(boxes().shown().empty());
    EXPECT_EQ(boxes().last().text, QString::fromUtf8("Les données de cet exercice ne sont pas valides.\n\n"
                                                     "Impossible de te le présenter."));
    EXPECT_FALSE(j.isLoaded());
  }
}

// The sixteen names must fit below the heading and above the stop picture, each starting no higher
// than the bottom of the one before. The font has to drop below 14.25 for that.
TEST_F(AssocierTest, ManyCategoriesArePackedBetweenTheHeadingAndTheStopPicture) {
  QString ligne = QString::fromUtf8(" 14£Associer£Classe.£Il dort.£1£ 16£");
  for (int j = 0; j < 16; ++j)
    ligne += QStringLiteral("classe%1").arg(j) + L;
  ligne += QString::fromUtf8(" 1£dort£classe15£4£");
  Associer& j = joue<Associer>(ligne.toUtf8().constData(), 14);
  ASSERT_TRUE(j.isLoaded());
  for (int c = 0; c < 16; ++c) {
    SCOPED_TRACE(c);
    const platform::Label& l = j.lblCat(c);
    EXPECT_GE(l.Top(), j.lblCatégories.Top() + j.lblCatégories.Height());
    EXPECT_LE(l.Top() + l.Height(), j.imaStop.Top());
    if (c > 0) {
      EXPECT_GE(l.Top(), j.lblCat(c - 1).Top() + j.lblCat(c - 1).Height());
    }
    EXPECT_LT(l.FontSize(), 14.25);
  }
  j.Show();
  EXPECT_EQ(testing_support::auditForm(j), testing_support::AuditFindings{});
}

TEST_F(AssocierTest, ALongCategoryNameShowsWhole) {
  // The position 9 is that of "ici" in "Il dort ici.", counted from 1.
  Associer& j = joue<Associer>(" 14£Associer£Fonction.£Il dort ici.£1£ 2£complément circonstanciel de lieu£verbe£"
                               " 1£ici£complément circonstanciel de lieu£9£",
                               14);
  ASSERT_TRUE(j.isLoaded());
  j.Show();
  EXPECT_EQ(testing_support::auditForm(j), testing_support::AuditFindings{});
  EXPECT_EQ(j.lblCat(0).Caption(), QString::fromUtf8("complément circonstanciel de lieu"));
}

// The 130 short words force the font below 9.75, and the 120 letters in a row at the end cannot
// fit on one line.
TEST_F(AssocierTest, ALongTextStepsItsFontDownAndStaysInsideTheFrame) {
  QString texte;
  for (int i = 0; i < 130; ++i)
    texte += QStringLiteral("mot%1 ").arg(i);
  const QString long_ = QString(120, u'z');
  texte += long_;
  const QString ligne = QString::fromUtf8(" 14£Associer£Long.£") + texte +
                        QString::fromUtf8("£1£ 1£nom£ 1£mot0£nom£1£");
  Associer& j = joue<Associer>(ligne.toUtf8().constData(), 14);
  ASSERT_TRUE(j.isLoaded());
  EXPECT_LT(j.lblMot(0).FontSize(), 9.75);
  // Every token must end at least 500 units before the frame's right edge.
  const double bord = j.fraMots.Width() - 500;
  for (int k = 0; k < j.nbJetons(); ++k) {
    const platform::Label& mot = j.lblMot(k);
    EXPECT_LE(mot.Top() + mot.Height(), j.fraMots.Height()) << k;
    EXPECT_LE(mot.Left() + mot.Width(), bord) << k;
  }
  // The word wider than a line is cut, every character kept.
  const platform::Label& coupé = j.lblMot(j.nbJetons() - 2);
  EXPECT_TRUE(coupé.Caption().contains(u'\n'));
  EXPECT_EQ(QString(coupé.Caption()).remove(u'\n'), long_);
}

// Late in a long revision the score has two-digit counts; on the large
// screen it stays whole at the form's right.
TEST_F(AssocierTest, TheScoreOfALongRevisionStaysWhole) {
  // Sizes are in twips, 15 to a pixel.
  platform::Screen::set(1280 * 15, 1024 * 15, 15);
  // Three right answers bring 138 of 141 to the 141 of 144 read in the score.
  état().BonnesRépRév = 138;
  état().NbRépRév = 141;
  Associer& j = joue<Associer>(" 14£Associer£Indique la nature de chaque mot souligné.£Le vent violent secoue les "
                               "arbres.£1£ 3£nom£verbe£adjectif£ 3£vent£nom£4£violent£adjectif£9£secoue£verbe£17£",
                               14);
  for (const auto& [mot, cat] : {std::pair{2, 0}, {4, 2}, {6, 1}}) {
    j.lblMot_Click(mot);
    j.lblCat_Click(cat);
  }
  ASSERT_TRUE(j.Fini());
  EXPECT_EQ(j.lblScore.Caption(), QString::fromUtf8("LEA\nExercice : 3/ 3\nRévision : 141/ 144"));
  j.Show();
  EXPECT_EQ(testing_support::auditFormStrictly(j), testing_support::AuditFindings{});
  // The form is closed before the screen is put back, and the reset keeps the large size from
  // reaching the next tests.
  j.Unload();
  platform::Screen::reset();
}

} // namespace
} // namespace revision::test
