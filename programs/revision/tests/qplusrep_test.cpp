// The several-answers player: numbers by value with a typed comma for the
// point, the hints for word answers close to the expected one, the reveal
// after three failures, the end, and lines it cannot play.
#include "joueur_fixture.h"
#include "qplusrep.h"

namespace revision::test {
namespace {

// The 2 announces two pairs: row 0 asks 3,4 and expects 3,5, row 1 asks le chat and expects le
// grand chat. The tests below choose rows by these indexes.
constexpr char kLigne[] = " 9£ 1£Ajoute un dixième.£ 2£3,4£3,5£le chat£le grand chat£";

using QPlusRépTest = JoueurTest;

// Plays one answer as a pupil would: choose the row, type the text, press Enter (13). A row
// already chosen is not set again, so repeated tries go straight to the typing box.
void répond(QPlusRép& j, int rang, const QString& tapé) {
  if (j.lstQ.ListIndex() != rang)
    j.lstQ.setListIndex(rang);
  j.txtQ.setText(tapé);
  int touche = 13;
  j.txtQ_KeyPress(touche);
}

const QString kContient = QString::fromUtf8("\nTa réponse contient la réponse attendue.\nMais il y a des lettres ou "
                                            "des mots en trop.\nCorrige.");
const QString kPartie = QString::fromUtf8("\nTa réponse est une partie de la réponse attendue.\n\nComplète ta "
                                          "réponse.");

TEST_F(QPlusRépTest, WordAnswersCloseToTheExpectedOneGetAHint) {
  struct Cas {
    const char* attendu;
    const char* tapé;
    QString indice;
    bool remiseAZéro;
  };
  // An answer that holds the expected one sets the flag, and one held inside it is only a part.
  // Shared words are listed otherwise, but the same words in another order (noir chat) or another
  // case (paris) get no hint.
  const Cas cas[] = {
      {"le chat", "le chat noir", kContient, true},
      {"le chat", "chat", kPartie, false},
      {"le grand chat", "le petit chat",
       QString::fromUtf8("\nLes mots :  le   chat\nfont partie de la bonne réponse.\n\nCorrige ta réponse."), false},
      {"chat noir", "noir chat", "", false},
      {"Paris", "paris", "", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tapé);
    // Starts at the opposite of the expected value, so the check below fails if the function
    // leaves the flag unwritten.
    bool remise = !c.remiseAZéro;
    EXPECT_EQ(IndiceQPlusRép(QString::fromUtf8(c.tapé), QString::fromUtf8(c.attendu), remise), c.indice);
    EXPECT_EQ(remise, c.remiseAZéro);
  }
}

TEST_F(QPlusRépTest, NumbersAreComparedByValueWithACommaForThePoint) {
  for (const char* tapé : {"3.5", "3,5", "3,50", "3 , 5"}) {
    SCOPED_TRACE(tapé);
    QPlusRép& j = joue<QPlusRép>(kLigne, 9);
    répond(j, 0, QString::fromUtf8(tapé));
    // The item keeps what was typed, only trimmed: 3.5 stays 3.5 here, while the answer list below
    // shows the expected 3,5.
    EXPECT_EQ(pièces().last(), u'3' + QString(16, u' ') + "3,4 >>> " + QString::fromUtf8(tapé).trimmed() +
                                   " : juste");
    EXPECT_EQ(j.lstRép.List(0), "3,5");
    EXPECT_EQ(j.lstQ.List(0), "");
    EXPECT_FALSE(j.txtQ.Visible());
  }
  QPlusRép& j = joue<QPlusRép>(" 9£ 1£Compte.£ 1£douze£12£", 9);
  // A number followed by a word is accepted, and answering the only pair ends the exercise.
  répond(j, 0, QStringLiteral("12 pommes"));
  EXPECT_TRUE(j.Fini());
}

TEST_F(QPlusRépTest, FailuresAreCountedAndTheThirdRevealsTheAnswer) {
  QPlusRép& j = joue<QPlusRép>(kLigne, 9);
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nAjoute un dixième.\n\nClique sur une question de la fenêtre bleue, puis écris ta "
                              "réponse dans la fenêtre verte qui va apparaître."));
  EXPECT_EQ(pièces(), QStringList({QString::fromUtf8("6 Ajoute un dixième. "), "2    "}));
  boxes().clearShown();
  répond(j, 1, QStringLiteral("   "));
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Tu n'as rien écrit."));
  // The counts are attempts, right answers and wrong answers; a blank answer brings the message
  // but adds to none of them.
  EXPECT_EQ(compte(), (std::array{0, 0, 0}));

  // A hinted answer is still a wrong one: grand and le chien are failures 1 and 2, which makes un
  // oiseau the third.
  répond(j, 1, QStringLiteral("grand"));
  EXPECT_EQ(j.lblAppréciation.Caption(), kPartie);
  EXPECT_EQ(pièces().last(), u'4' + QString(14, u' ') + "le chat >>> grand : faux");
  répond(j, 1, QStringLiteral("le chien"));
  EXPECT_EQ(j.lblAppréciation.Caption(),
            QString::fromUtf8("\nLes mots :  le\nfont partie de la bonne réponse.\n\nCorrige ta réponse."));
  répond(j, 1, QStringLiteral("un oiseau"));
  EXPECT_EQ(j.lblAppréciation.Caption(),
            QString::fromUtf8("\nTu as bien des soucis !\n\nLa réponse attendue est : le grand chat"));
  EXPECT_TRUE(j.txtQ.Visible());
  EXPECT_EQ(j.txtQ.Text(), "un oiseau");
  EXPECT_EQ(compte(), (std::array{3, 0, 3}));
  // An answer that holds the expected one starts the count again.
  répond(j, 1, QStringLiteral("le grand chat noir"));
  // The count has just restarted, so this is failure 1 again and gets the plain message instead of
  // the reveal.
  répond(j, 1, QStringLiteral("un oiseau"));
  EXPECT_EQ(j.lblAppréciation.Caption(), QStringLiteral("\nCe n'est pas la réponse attendue."));

  répond(j, 1, QStringLiteral("le grand chat"));
  répond(j, 0, QStringLiteral("3.5"));
  EXPECT_TRUE(j.Fini());
  EXPECT_FALSE(j.lstQ.Visible());
  EXPECT_TRUE(j.lstRép.Visible());
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nTu as trouvé toutes les réponses.\nClique ICI pour continuer."));
  EXPECT_EQ(pièces().last(), kSéparation.chopped(1));
  // Seven attempts: three failures up to the reveal, two after it, then one right answer for each
  // row.
  EXPECT_EQ(compte(), (std::array{7, 2, 5}));
}

TEST_F(QPlusRépTest, AnEmptiedRowCannotBeChosenAgain) {
  QPlusRép& j = joue<QPlusRép>(kLigne, 9);
  répond(j, 0, QStringLiteral("3,5"));
  j.lstQ.setListIndex(1);
  // The typing box now stands where row 1 put it; choosing the emptied row 0 must not move it.
  const double haut = j.txtQ.Top();
  j.lstQ.setListIndex(0);
  EXPECT_EQ(j.txtQ.Top(), haut);
  répond(j, 0, QStringLiteral("le grand chat"));
  EXPECT_EQ(compte(), (std::array{2, 2, 0}));   // the answer went to the row still chosen
}

TEST_F(QPlusRépTest, ManyItemsShrinkTheFontAndALineItCannotPlayIsInvalid) {
  QByteArray ligne = " 9£ 1£Compte.£ 40£";
  for (int i = 0; i < 40; ++i)
    ligne += QByteArray::number(i) + "£" + QByteArray::number(i) + "£";
  QPlusRép& j = joue<QPlusRép>(ligne.constData(), 9);
  EXPECT_LT(j.lstQ.FontSize(), 12);
  // The score stays in view below the lists.
  EXPECT_GE(j.lblScore.Top(), j.lstRép.Top() + j.lstRép.Height());
  EXPECT_EQ(j.lstQ.FontSize(), j.lstRép.FontSize());
  // In turn: three pairs announced but one given, no pairs at all, and a line that stops before
  // its count.
  refuseLesLignes<QPlusRép>({" 9£ 1£Compte.£ 3£a£b£", " 9£ 1£Compte.£ 0£", " 9£ 1£"}, 9);
}

} // namespace
} // namespace revision::test
