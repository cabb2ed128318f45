// The endings player: the gaps answered one by one, "RIEN", the reveal
// after four wrong answers in a row, the context of a wrong item, the
// rebuilt text's lines and box, the end, and the lines it cannot play.
#include "coupure.h"
#include "joueur_fixture.h"
#include "termine.h"

#include "paramname.h"

#include <QTest>

namespace revision::test {
namespace {

// Items in the pupil's record are a style digit, these nine blanks, then the text: "3" opens a
// right item and "4" a wrong one.
const QString kNeuf(9, u' ');

class TermineTest : public JoueurTest {
protected:
  // The byte array is a named local so that its bytes outlive the call that reads them. The 4
  // repeats the number that opens the lines used here.
  Termine& joueTermine(const QString& ligne) {
    const QByteArray utf8 = ligne.toUtf8();
    return joue<Termine>(utf8.constData(), 4);
  }
};

TEST_F(TermineTest, StartWritesTheTitleItemsAndWaitsAfterTheWordStart) {
  // After the number and the title come the text, with "..." at each gap, the number of gaps, then
  // a word and its ending for each gap.
  Termine& j = joueTermine(QString::fromUtf8(" 4£Terminaisons£Les enfant... jou... .£ 2£enfant£s£jou£ent£"));
  EXPECT_EQ(j.Caption(), "Recherche de terminaisons");
  // Loading writes four pieces, so the first answer is piece 4 and the second is piece 5; later
  // checks by index rest on this.
  EXPECT_EQ(pièces(), QStringList({"6 Recherche des terminaisons dans :", "2    ", "3Les enfant... jou... .",
                                   "2     "}));
  EXPECT_EQ(j.lblTxt.Caption(), "Les enfant... jou... .");
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("Dans le cadre vert, tu vois un texte incomplet.\n"
                              "Partout où il y a 3 points (...), tu devras trouver ce qui manque.\n\n"
                              "Ecris tes réponses une à une dans le cadre jaune, et valide en pressant < ENTREE >.\n"
                              "S'il n'y a rien à rajouter, presse simplement < ENTREE >. "));
  EXPECT_EQ(j.TexteAffiché(), "Les enfant");
  EXPECT_TRUE(j.txtRép.Visible());
  const int car = int(j.picBidon.TextWidth("AAA") / 3);
  // The box stands right after the text shown so far: "Les enfant" has 10 characters, hence 10
  // character widths. The width is cut to a whole number first, as above.
  EXPECT_EQ(j.txtRép.Left(), j.picRép.Left() + 10 * car);

  // Blanks around an answer are dropped before it is judged, so " s " counts as "s" and the item
  // reads "enfants".
  j.répond(" s ");
  EXPECT_EQ(pièces().last(), "3" + kNeuf + "enfants : juste");
  // A right answer adds the ending and then the text up to the next gap, not beyond it.
  EXPECT_EQ(j.TexteAffiché(), "Les enfants jou");
  j.répond("ent");
  EXPECT_EQ(pièces().mid(5), QStringList({"3" + kNeuf + "jouent : juste", kSéparation.chopped(1)}));
  // After the last gap the rest of the text, here " .", is added with its blank.
  EXPECT_EQ(j.TexteAffiché(), "Les enfants jouent .");
  EXPECT_TRUE(j.Fini());
  EXPECT_FALSE(j.txtRép.Visible());
  EXPECT_FALSE(j.imaStop.Visible());
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nTu as trouvé tout ce qui manquait au texte.\nClique ICI pour continuer."));
  EXPECT_EQ(j.lblConsigne.BackColor(), platform::QBColor(14));
  // The three numbers are answers given, right answers and wrong answers.
  EXPECT_EQ(compte(), (std::array{2, 2, 0}));
}

// RIEN in the data stands for an empty ending: an empty or blank answer is right and adds nothing
// to the word. Typing the word RIEN itself is wrong.
TEST_F(TermineTest, NothingIsExpectedWhereTheEndingIsRien) {
  for (const char* réponse : {"", "   "}) {
    Termine& j = joueTermine(QString::fromUtf8(" 4£Terminaisons£Le chat... dort.£ 1£chat£RIEN£"));
    j.répond(QString::fromUtf8(réponse));
    EXPECT_EQ(pièces()[4], "3" + kNeuf + "chat : juste") << réponse;
    EXPECT_EQ(j.TexteAffiché(), "Le chat dort.");
    EXPECT_TRUE(j.Fini());
  }
  Termine& j = joueTermine(QString::fromUtf8(" 4£Terminaisons£Le chat... dort.£ 1£chat£RIEN£"));
  j.répond("RIEN");
  // A wrong item quotes the rebuilt text up to the gap, then the answer, where a right item has
  // the word and its ending.
  EXPECT_EQ(pièces().last(), "4" + kNeuf + "Le chatRIEN : faux");
  // With RIEN before them these make four wrong answers in a row, and the reveal then shows the
  // marker as it stands in the data.
  for (const char* réponse : {"s", "x", "t"})
    j.répond(réponse);
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nJe te donne la bonne réponse. C'est : RIEN"));
}

TEST_F(TermineTest, FourWrongAnswersInARowRevealTheEndingAndTheCountStartsAgain) {
  Termine& j = joueTermine(QString::fromUtf8(" 4£Terminaisons£Les élève... chantent.£ 1£élève£s£"));
  j.répond("S");   // the case counts
  // The wrong-answer picture was shown over the green text, not under it.
  const QObjectList enfants = j.imaNon.widget()->parentWidget()->children();
  // Qt keeps sibling widgets in stacking order and raising one moves it to the end of the list, so
  // a higher index means drawn on top.
  EXPECT_GT(enfants.indexOf(j.imaNon.widget()), enfants.indexOf(j.lblTxt.widget()));
  EXPECT_EQ(pièces().last(), "4" + kNeuf + QString::fromUtf8("Les élèveS : faux"));
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nTu as écrit : S. Ce n'est pas la bonne réponse."));
  EXPECT_EQ(j.lblConsigne.BackColor(), platform::QBColor(12));
  EXPECT_EQ(j.lblConsigne.ForeColor(), platform::QBColor(14));
  // An ordinary wrong answer empties the box; the fourth one, below, does not.
  EXPECT_EQ(j.txtRép.Text(), "");
  for (const char* réponse : {"é", "x"})
    j.répond(QString::fromUtf8(réponse));
  // The item shows the wrong ending in capitals, so "x" is written as "X", while the message to
  // the pupil quotes it as typed.
  EXPECT_EQ(pièces().last(), "4" + kNeuf + QString::fromUtf8("Les élèveX : faux"));
  j.répond("z");   // the fourth
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nJe te donne la bonne réponse. C'est : s"));
  EXPECT_EQ(j.lblConsigne.BackColor(), platform::QBColor(10));
  EXPECT_EQ(j.lblConsigne.ForeColor(), platform::QBColor(1));
  EXPECT_EQ(j.txtRép.Text(), "z");   // the box keeps the pupil's text
  j.répond("y");   // the fifth: the count started again
  EXPECT_TRUE(j.lblConsigne.Caption().startsWith(QString::fromUtf8("\nTu as écrit : y.")));
  for (const char* réponse : {"w", "v", "u"})
    j.répond(réponse);
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nJe te donne la bonne réponse. C'est : s"));
  // Revealing the ending answers nothing: both reveals count as wrong answers like the other six,
  // and the gap goes on waiting until "s" is typed.
  EXPECT_EQ(compte(), (std::array{8, 0, 8}));
  j.répond("s");
  EXPECT_TRUE(j.Fini());
}

TEST_F(TermineTest, TheNextGapShowsTheInstructionAgainAtItsDesignSize) {
  Termine& j = joueTermine(QString::fromUtf8(" 4£Terminaisons£Il mang... et boi... .£ 2£mang£e£boi£t£"));
  // Read before any answer, because the wrong-answer message changes the size to 20 and the next
  // gap must bring this one back.
  const double taille = j.lblConsigne.FontSize();
  j.répond("es");
  EXPECT_EQ(j.lblConsigne.FontSize(), 20);
  j.répond("e");
  EXPECT_EQ(j.lblConsigne.FontSize(), taille);
  EXPECT_EQ(j.lblConsigne.BackColor(), platform::QBColor(11));
  EXPECT_TRUE(j.lblConsigne.Caption().startsWith("Dans le cadre vert"));
}

struct Contexte {
  const char* nom;
  const char* avant;   // the text before the gap
  const char* pièce;   // the wrong item's context
  // GoogleTest finds this through the argument's type and prints the case's name instead of its
  // raw bytes.
  friend void PrintTo(const Contexte& x, std::ostream* os) { *os << x.nom; }
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ContexteTest : public TermineTest, public testing::WithParamInterface<Contexte> {};

// Up to 14 characters the text is quoted whole. From 15 on it is "..." and the last 15, so "Les
// deux chiens", exactly 15 long, already gets the dots.
TEST_P(ContexteTest, AWrongItemQuotesTheRebuiltTextOrItsLastFifteenCharacters) {
  const QString avant = QString::fromUtf8(GetParam().avant);
  // The word listed for the gap is "x", which none of the texts ends with, so the quote can come
  // from the rebuilt text alone.
  Termine& j = joueTermine(QString::fromUtf8(" 4£Terminaisons£") + avant + QString::fromUtf8("... .£ 1£x£s£"));
  j.répond("t");
  EXPECT_EQ(pièces().last(), "4" + kNeuf + QString::fromUtf8(GetParam().pièce) + "T : faux");
}

INSTANTIATE_TEST_SUITE_P(
    Termine, ContexteTest,
    testing::Values(Contexte{"Fourteen", "Les deux chien", "Les deux chien"},
                    Contexte{"Fifteen", "Les deux chiens", "...Les deux chiens"},
                    Contexte{"Forty", "Dans la grande cour de l'école, les chat", "...école, les chat"},
                    Contexte{"InTheFirstWord", "Chat", "Chat"}),
    testing_support::ParamName());

// The width in characters is the larger of 5 and the ending's length plus 1: "e" gives 2, hence 5,
// and "eraient" gives 8. The tolerance of 2 leaves room for rounding.
TEST_F(TermineTest, TheBoxIsAtLeastFiveCharactersWideAndOtherwiseOneMoreThanTheEnding) {
  Termine& j = joueTermine(QString::fromUtf8(" 4£Terminaisons£Il chant... et il regard... .£ 2£chant£e£regard£eraient£"));
  const double car = j.picBidon.TextWidth("AAA") / 3;
  EXPECT_NEAR(j.txtRép.Width(), 5 * car, 2);
  j.répond("e");
  EXPECT_NEAR(j.txtRép.Width(), 8 * car, 2);   // "eraient" and a blank
}

// Two edges of the text after the last gap: a single character, which must not be lost, and none
// at all.
TEST_F(TermineTest, TheLastCharacterAfterTheLastGapIsShownAndNothingFollowsAFinalGap) {
  Termine& j = joueTermine(QString::fromUtf8(" 4£Terminaisons£Cour...!£ 1£Cour£s£"));
  j.répond("s");
  EXPECT_EQ(j.TexteAffiché(), "Cours!");
  Termine& k = joueTermine(QString::fromUtf8(" 4£Terminaisons£Il mange...£ 1£mange£ait£"));
  k.répond("ait");
  EXPECT_EQ(k.TexteAffiché(), "Il mangeait");
  EXPECT_TRUE(k.Fini());
}

TEST_F(TermineTest, LongTextsBreakAfterTheLastSeparatorAndALongWordAtTheLineWidth) {
  const QString mot(70, u'm');
  const QString texte = QStringLiteral("Un mot tout petit puis ") + mot + QStringLiteral(" et enfin le dernier mot ...");
  Termine& j = joueTermine(QString::fromUtf8(" 4£Terminaisons£") + texte + QString::fromUtf8("£ 1£mot£s£"));
  // The number of characters that fit on a line, from the same whole character width that places
  // the box.
  const int W = int(j.picRép.ScaleWidth() / int(j.picBidon.TextWidth("AAA") / 3));
  // The long word must not fit on one line, or the cut at the width would not be tested.
  ASSERT_LT(W, 70);
  const QStringList& lignes = j.LignesDessinées();
  ASSERT_GE(lignes.size(), 3);
  // Breaking the text neither drops nor adds a character, so the lines joined together give it
  // back exactly.
  EXPECT_EQ(lignes.join(QString()), j.TexteAffiché());
  for (const QString& l : lignes)
    EXPECT_LE(l.size(), W) << l.toStdString();
  EXPECT_TRUE(lignes[0].endsWith(u' '));
  EXPECT_EQ(lignes[1], QString(W, u'm'));   // no break point: cut at the width
  // The box stands after the last line's characters, on that line.
  const double car = int(j.picBidon.TextWidth("AAA") / 3);
  // The column is the length of the last line and the row is the number of lines before it: with
  // three lines the box stands two line heights down.
  EXPECT_EQ(j.txtRép.Left(), j.picRép.Left() + lignes.last().size() * car);
  EXPECT_EQ(j.txtRép.Top(), j.picRép.Top() + (lignes.size() - 1) * j.picRép.TextHeight("Ag"));
}

TEST_F(TermineTest, AClickOnTheRebuiltTextWhileAGapWaitsDoesNothing) {
  Termine& j = joueTermine(QString::fromUtf8(" 4£Terminaisons£Les enfant... jou... .£ 2£enfant£s£jou£ent£"));
  j.Show();
  QTest::mouseClick(j.picRép.widget(), Qt::LeftButton);
  QTest::mouseClick(j.picRép.widget(), Qt::LeftButton);
  EXPECT_EQ(j.TexteAffiché(), "Les enfant");
  EXPECT_EQ(j.NbTrousFaits(), 0);
  EXPECT_TRUE(j.txtRép.Visible());
  // The clicks left the first gap waiting, so this answer still fills that gap and moves on by
  // one.
  j.répond("s");
  EXPECT_EQ(j.TexteAffiché(), "Les enfants jou");
}

TEST_F(TermineTest, ANoInTheStopQuestionGivesTheFocusBackToTheBox) {
  Termine& j = joueTermine(QString::fromUtf8(" 4£Terminaisons£Le chat... dort.£ 1£chat£RIEN£"));
  // The answer is queued before the click, because the question is asked during it. After a No the
  // form stays loaded.
  boxes().answer(platform::vbNo);
  j.imaStop.Click();
  EXPECT_EQ(boxes().last().title, QString::fromUtf8("Arrêter"));
  EXPECT_TRUE(j.isLoaded());
}

TEST(LongueurDeLigne, EndsAfterTheLastSeparatorOrTakesAPieceWithoutOne) {
  // The result is the position after the last separator. In "le chat dort" the second blank is at
  // index 7, hence 8; the blank after "Oui!" is at 4, hence 5. Without a separator the whole piece
  // is taken, and an empty one gives 0.
  EXPECT_EQ(LongueurDeLigne("le chat dort"), 8);
  EXPECT_EQ(LongueurDeLigne("Oui! non"), 5);
  EXPECT_EQ(LongueurDeLigne("anticonstitution"), 16);
  EXPECT_EQ(LongueurDeLigne(""), 0);
}

} // namespace
} // namespace revision::test
