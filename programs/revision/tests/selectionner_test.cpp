// The selecting player: a selection is right where an expected one starts
// with exactly its text, a wrong extent at that place only warns, a second
// find is refused, and a line it could never finish is invalid data.
#include "associer.h"
#include "joueur_fixture.h"
#include "qtexte.h"
#include "selectionner.h"

namespace revision::test {
namespace {

// Loads a player from a line of exercise data, passes selections to juge, and checks the message
// boxes, the printed pieces and the counts of answers. The line holds the exercise number, title,
// instruction, sentence and number of selections, then each expected text with its start. Starts
// count from 1 in the data but from 0 in juge: "chat" is at 10 here and is judged at 9. One test
// also loads two other players to compare their stop question.
constexpr char kLigne[] = " 15£Sélectionner£Trouve les noms.£Le petit chat dort sur le tapis.£ 2£chat£ 10£"
                          "tapis£ 27£";

const QString kIncorrecte = QString::fromUtf8("Sélection incorrecte.\n\nTu as peut-être sélectionné trop "
                                              "de caractères.");

using SélectionTest = JoueurTest;

TEST_F(SélectionTest, AtLoadTheInstructionTheSentenceAndTheFirstItems) {
  Sélectionner& j = joue<Sélectionner>(kLigne, 15);
  EXPECT_EQ(j.Caption(), QString::fromUtf8("Sélectionner"));
  EXPECT_EQ(j.lblConsigne.Caption(), "\nTrouve les noms.\n\n");
  EXPECT_EQ(j.txtPh.Text(), "Le petit chat dort sur le tapis.");
  // A short sentence keeps this starting size, which the long sentence's test takes as its
  // reference.
  EXPECT_EQ(j.txtPh.FontSize(), 20.25);
  // Loading prints five pieces, so the first judged answer is the sixth; the tests below rely on
  // that.
  EXPECT_EQ(pièces(), QStringList({QString::fromUtf8("6 Sélectionner :"), "2     ", "  Trouve les noms.    ",
                                   "2   ", "  Le petit chat dort sur le tapis.    "}));
}

TEST_F(SélectionTest, EachSelectionIsJudgedByItsStartAndItsText) {
  struct Cas {
    const char* nom;
    int début;
    const char* sélection;
    QString boîte, pièce;
    std::array<int, 3> compte;   // answers, right, wrong
  };
  // Dropping the blanks of " chat " moves its start from 8 to 9, the right place. A wrong answer
  // is printed after up to ten characters of context, which stop one character short of the
  // selection: at 14 that gives "petit chat", while at 10 only the nine characters of "Le petit "
  // remain and the c is left out.
  const Cas cas[] = {
      {"blanks dropped", 8, " chat ", "", "3         chat >> : exact", {1, 1, 0}},
      {"too long at the right place", 9, "chat d", kIncorrecte, "", {0, 0, 0}},
      {"with its full stop", 26, "tapis.", kIncorrecte, "", {0, 0, 0}},
      {"nothing selected", 9, "", "", "", {0, 0, 0}},
      {"wrong with context", 14, "dort", "", "4       ...petit chat DORT >> faux", {1, 0, 1}},
      {"wrong at 10: nine characters", 10, "hat", "", "4       ...Le petit  HAT >> faux", {1, 0, 1}},
      {"wrong at the start", 0, "Le", "", "4       ... LE >> faux", {1, 0, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new player for each case, since the expected counts are totals from zero.
    Sélectionner& j = joue<Sélectionner>(kLigne, 15);
    boxes().clearShown();
    j.juge(c.début, QString::fromUtf8(c.sélection));
    EXPECT_EQ(boxes().shown().empty() ? QString() : boxes().last().text, c.boîte);
    if (!c.boîte.isEmpty()) {
      EXPECT_EQ(boxes().last().title, "ATTENTION");
    }
    // Fewer than six pieces means that nothing was judged, which a case states with an empty
    // string.
    EXPECT_EQ(pièces().size() == 6 ? pièces().last() : QString(), c.pièce);
    EXPECT_EQ(compte(), c.compte);
    EXPECT_FALSE(j.Fini());
  }
}

TEST_F(SélectionTest, ASelectionFoundTwiceIsRefusedAndTheLastOneEndsTheExercise) {
  Sélectionner& j = joue<Sélectionner>(kLigne, 15);
  j.juge(9, "chat");
  j.juge(9, "chat");
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Cette sélection a déjà été faite."));
  EXPECT_EQ(boxes().last().title, QString::fromUtf8("Déjà joué ici"));
  EXPECT_EQ(compte(), (std::array<int, 3>{1, 1, 0}));
  EXPECT_EQ(j.lstRép.ListCount(), 1);
  // Taken before the last answer, to show that finishing alone does not change the colour.
  const QColor couleur = j.lblConsigne.BackColor();
  j.juge(26, "tapis");
  ASSERT_TRUE(j.Fini());
  EXPECT_EQ(pièces().mid(5), QStringList({"3         chat >> : exact", "3         tapis >> : exact",
                                          kSéparation.chopped(1)}));
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nTu as terminé.\n\nClique ici pour continuer."));
  EXPECT_EQ(j.lblConsigne.BackColor(), couleur);
  EXPECT_FALSE(j.imaStop.Visible());
  EXPECT_FALSE(j.txtPh.Enabled());
  // Under the pointer the finished instruction turns yellow, and stays so.
  j.lblConsigne.MouseMove(0, 0, 10, 10);
  j.Form_MouseMove(0, 0, 10, 10);
  EXPECT_EQ(j.lblConsigne.BackColor(), platform::QBColor(14));
  // Once the exercise is finished a selection is ignored, so the counts stay at two.
  j.juge(14, "dort");
  EXPECT_EQ(compte(), (std::array<int, 3>{2, 2, 0}));
}

TEST_F(SélectionTest, TwoSelectionsAtOnePlaceAreToldApartByTheirText) {
  Sélectionner& j = joue<Sélectionner>(
      " 15£Sélectionner£Trouve.£Le petit chat dort.£ 2£petit chat£ 4£petit£ 4£", 15);
  // Both expected texts start at 4, and "petit" also begins "petit chat". Finding the first must
  // neither block the second nor count as a wrong extent.
  j.juge(3, "petit");
  j.juge(3, "petit chat");
  EXPECT_TRUE(j.Fini());
  EXPECT_EQ(compte(), (std::array<int, 3>{2, 2, 0}));
}

// The three players of this family ask before a stop without a question
// mark in the title.
TEST_F(SélectionTest, TheStopQuestionOfThePlayersInsideATextIsTitledArrêter) {
  const auto arrête = [this](Joueur& j) {
    // The answer is queued before the click that opens the question; with No the player must stay
    // loaded.
    boxes().answer(platform::vbNo);
    j.imaStop_Click();
    EXPECT_EQ(boxes().last().title, QString::fromUtf8("Arrêter"));
    EXPECT_EQ(boxes().last().text, QString::fromUtf8("Es-tu sûr(e) de vouloir arrêter ?"));
    EXPECT_TRUE(j.isLoaded());
  };
  arrête(joue<Sélectionner>(kLigne, 15));
  arrête(joue<Associer>(" 14£Associer£A.£Il dort.£1£ 1£verbe£ 1£dort£verbe£4£", 14));
  // This player takes its text from a file named in its line, so the file must exist before
  // loading.
  write("résultats/CM1/texte.rtx", "$QUESTION1$\r\nLe chat dort.\r\n");
  arrête(joue<QTexte>(" 17£Questions sur un texte£texte£ 1£Qui ?£ 4£chat£ 1£chat£", 17));
}

TEST_F(SélectionTest, ALineItCouldNeverFinishIsInvalidData) {
  // In turn: no selection to find, a start beyond the eight characters of the sentence, a text
  // that is not at its start, and two selections announced with only one given.
  for (const char* ligne : {
           " 15£Sélectionner£Rien.£Le chat.£ 0£",
           " 15£Sélectionner£Ailleurs.£Le chat.£ 1£chat£ 40£",
           " 15£Sélectionner£Pas là.£Le chat.£ 1£chien£ 4£",
           " 15£Sélectionner£Court.£Le chat.£ 2£chat£ 4£",
       }) {
    SCOPED_TRACE(ligne);
    boxes().clearShown();
    Sélectionner& j = joue<Sélectionner>(ligne, 15);
    ASSERT_FALSE(boxes().shown().empty());
    EXPECT_EQ(boxes().last().text, QString::fromUtf8("Les données de cet exercice ne sont pas valides.\n\n"
                                                     "Impossible de te le présenter."));
    EXPECT_FALSE(j.isLoaded());
    EXPECT_EQ(état().EtatAiguille, 1);
  }
}

TEST_F(SélectionTest, ALongSentenceShrinksTheFontTwoPointsAStep) {
  // Sixty letters with blanks between them make 119 characters, and six copies make 714, too long
  // for the starting size.
  const QString phrase = QString(60, u'x').split(QString()).join(u' ').trimmed().repeated(6);
  const QString ligne = QString::fromUtf8(" 15£Sélectionner£Long.£") + phrase + QStringLiteral("£ 1£x£ 1£");
  Sélectionner& j = joue<Sélectionner>(ligne.toUtf8().constData(), 15);
  ASSERT_TRUE(j.isLoaded());
  const double taille = j.txtPh.FontSize();
  EXPECT_LT(taille, 20.25);
  // The size may only be 18.25, 16.25 and so on; these values are exact in binary, so the
  // remainder can be compared with zero.
  EXPECT_EQ(std::fmod(20.25 - taille, 2), 0);
  EXPECT_GE(taille, 1);
}

} // namespace
} // namespace revision::test
