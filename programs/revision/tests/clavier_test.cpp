// The typed-answers player: the four tolerances, the verdict in the
// question's own label, the end after the last question, and the lines it
// cannot play.
#include "clavier.h"
#include "joueur_fixture.h"
#include "qtexte.h"
#include "selectionner.h"
#include "tableau.h"
#include "tri.h"

#include "formaudit.h"

#include "platform/screen.h"
#include "platform/surface.h"

namespace revision::test {
namespace {

// The last box of a line that cannot be played must hold exactly this text.
const QString kInvalide = QString::fromUtf8("Les données de cet exercice ne sont pas valides.\n\n"
                                            "Impossible de te le présenter.");

// Keeps the bytes of the line being played and offers the two steps the tests repeat: load a line,
// then type an answer.
class JoueurClavier : public JoueurTest {
protected:
  Clavier& joueClavier(const QString& ligne) {
    // The bytes are kept in the member so that the pointer handed to joue stays valid after this
    // call, until the next line replaces them.
    ligne_ = ligne.toUtf8();
    return joue<Clavier>(ligne_.constData(), 12);
  }
  static void tape(Clavier& j, const QString& texte) {
    // The text goes in before the key, because the handler judges what the box holds when Enter
    // (13) arrives.
    j.txtRép.setText(texte);
    int entrée = 13;
    j.txtRép_KeyPress(entrée);
  }
  QByteArray ligne_;
};

TEST_F(JoueurClavier, AtLoadTheInstructionSaysHowManyQuestions) {
  // After the count, a question takes three fields: its text, its tolerance and the expected
  // answer. The second line below has two such groups, "a£ 0£a£" and "b£ 0£b£", which turns the
  // instruction to the plural.
  Clavier& un = joueClavier(QString::fromUtf8(" 12£Ecriture au clavier£ 1£Capitale ?£ 0£Paris£"));
  EXPECT_EQ(un.Caption(), " Ecrire au clavier");
  EXPECT_EQ(un.lblConsigne.Caption(),
            QString::fromUtf8("\nJe vais te poser  1 question.\nEcris ta réponse dans la fenêtre verte et valide "
                              "avec la touche ENTREE.\nATTENTION : si tu fais une erreur, je te dirai que ta "
                              "réponse n'est pas bonne, mais je ne te donnerai pas la bonne réponse."));
  EXPECT_EQ(un.lblQ.Caption(), "Capitale ?");
  // Two pieces are printed at load, a heading and a spacer, so the first verdict is at index 2 in
  // the tests below.
  EXPECT_EQ(pièces(), QStringList({QString::fromUtf8("6 Réponses écrites au clavier :"), "2     "}));
  Clavier& deux = joueClavier(QString::fromUtf8(" 12£Ecriture au clavier£ 2£a£ 0£a£b£ 0£b£"));
  EXPECT_TRUE(deux.lblConsigne.Caption().startsWith(QString::fromUtf8("\nJe vais te poser  2 questions.\n")));
}

TEST_F(JoueurClavier, TheFourTolerances) {
  struct Cas {
    int niveau;
    const char* attendu;
    const char* tapé;
    bool juste;
    const char* vue;   // the answer as the item and the label show it
    const char* verdict;
  };
  // Level 0 wants the exact text apart from outer spaces. Level 1 looks for a pattern anywhere in
  // the answer and minds capitals: "?aris" is found in "parisiens", not in "PARIS", and an empty
  // pattern accepts "Lyon". Level 2 ignores capitals and knows the answers closed by "/", so
  // "Lutèce" without its slash is not one. Outside these levels, 7 accepts like level 2 and -1
  // refuses.
  const Cas cas[] = {
      {0, "Paris", "paris", false, "paris", "incorrecte"},
      {0, "Paris", "  Paris ", true, "Paris", "parfaite"},
      {1, "?aris", "Paris", true, "Paris", "acceptée"},
      {1, "?aris", "waris", true, "waris", "acceptée"},
      {1, "?aris", "parisiens", true, "parisiens", "acceptée"},
      {1, "?aris", "PARIS", false, "PARIS", "refusée"},
      {1, "?aris", "Pari", false, "Pari", "refusée"},
      {1, "Pari?", "Pari", true, "Pari", "acceptée"},   // "?" also stands for a missing character
      {1, "aris", "les paris sont ouverts", true, "les paris sont ouverts", "acceptée"},
      {1, "aris", "ARIS", false, "ARIS", "refusée"},
      {1, "", "Lyon", true, "Lyon", "acceptée"},
      {2, "Paris/la ville lumière/", "La Ville Lumière", true, "la ville lumière", "correcte"},
      {2, "Paris/la ville lumière/", "Lyon", false, "lyon", "incorrecte"},
      {2, "Paris/Lutèce", "LUTÈCE", false, "lutèce", "incorrecte"},   // no final "/"
      {2, "Paris/Lutèce", "PARIS", true, "paris", "correcte"},
      {7, "Paris/", "paris", true, "paris", "correcte"},
      {-1, "Paris/", "Paris", false, "paris", "incorrecte"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.attendu) + " / " + c.tapé);
    Clavier& j = joueClavier(QString::fromUtf8(" 12£Ecriture au clavier£ 1£Ville ?£ %1£%2£")
                                 .arg(platform::numberText(c.niveau), QString::fromUtf8(c.attendu)));
    tape(j, QString::fromUtf8(c.tapé));
    const QString vue = QString::fromUtf8(c.vue), verdict = QString::fromUtf8(c.verdict);
    // The leading digit of the piece carries the verdict, 3 for right and 4 for wrong. The answer
    // appears as the player compared it, so in small letters from level 2 on.
    EXPECT_EQ(pièces().at(2), (c.juste ? u'3' : u'4') + QString(9, u' ') + QStringLiteral("Ville ? >> ") + vue +
                                  QString::fromUtf8(" >> : réponse ") + verdict);
    const QString label = QStringLiteral("Ville ? > ") + vue + QString::fromUtf8(" > Réponse ") + verdict + u'.';
    EXPECT_EQ(j.lblRép(0).Caption(), label);
    // QBColor 10 is light green and 12 is light red.
    EXPECT_EQ(j.lblRép(0).BackColor(), platform::QBColor(c.juste ? 10 : 12));
    // The three counts are answers given, right ones and wrong ones.
    EXPECT_EQ(compte(), (std::array<int, 3>{1, c.juste ? 1 : 0, c.juste ? 0 : 1}));
  }
}

TEST_F(JoueurClavier, EachQuestionIsAskedOnceThenTheExerciseEnds) {
  Clavier& j = joueClavier(QString::fromUtf8(" 12£Ecriture au clavier£ 2£2 + 2 ?£ 0£4£Chat ?£ 2£chat/minou/£"));
  // An answer of spaces is turned away with a box: the question stays and nothing is counted.
  tape(j, "   ");
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Tu n'as rien écrit."));
  EXPECT_EQ(j.question(), 0);
  EXPECT_EQ(compte(), (std::array<int, 3>{0, 0, 0}));
  // A wrong answer is not asked again. The next question comes at once with an empty box, and the
  // label of the coming answer already has its place lower down while still hidden.
  tape(j, "5");
  EXPECT_EQ(j.lblQ.Caption(), "Chat ?");
  EXPECT_EQ(j.txtRép.Text(), "");
  EXPECT_TRUE(j.lblRép(0).Visible());
  EXPECT_FALSE(j.lblRép(1).Visible());
  EXPECT_GT(j.lblRép(1).Top(), j.lblRép(0).Top());
  // Noted before the last answer, to show that the end changes the text of the instruction and not
  // its colour.
  const QColor couleur = j.lblConsigne.BackColor();
  tape(j, "Minou");
  ASSERT_TRUE(j.Fini());
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nToutes les questions t'ont été posées.\n\nClique ICI pour continuer."));
  EXPECT_EQ(j.lblConsigne.BackColor(), couleur);
  EXPECT_FALSE(j.txtRép.Visible());
  EXPECT_FALSE(j.lblQ.Visible());
  EXPECT_FALSE(j.imaStop.Visible());
  // mid(2) skips the heading and the spacer. The separator closes the list after both verdicts,
  // and its last character is dropped for the comparison.
  EXPECT_EQ(pièces().mid(2), QStringList({"4         2 + 2 ? >> 5 >> : réponse incorrecte",
                                          "3         Chat ? >> minou >> : réponse correcte",
                                          kSéparation.chopped(1)}));
  EXPECT_EQ(compte(), (std::array<int, 3>{2, 1, 1}));
}

TEST_F(JoueurClavier, ManyQuestionsShareTheRoomAboveTheStopPicture) {
  // Nine and ten lie on either side of the limit: nine labels keep their full height, the tenth
  // makes them share the room.
  for (const int n : {9, 10}) {
    QString ligne = QString::fromUtf8(" 12£Ecriture au clavier£") + platform::numberText(n) + L;
    for (int q = 0; q < n; ++q)
      ligne += QStringLiteral("q%1").arg(q) + L + " 0" + L + "r" + L;
    Clavier& j = joueClavier(ligne);
    const double bas = j.lblRép(n - 1).Top();
    if (n == 9) {
      EXPECT_DOUBLE_EQ(j.lblRép(1).Height(), j.lblRép(0).Height());
      EXPECT_LE(bas, j.imaStop.Top());
    } else {
      // With ten questions the labels go under 390 high, and the bottom of the last may pass the
      // top of the stop picture by one unit at most.
      EXPECT_LT(j.lblRép(1).Height(), 390);
      EXPECT_LE(bas + j.lblRép(n - 1).Height(), j.imaStop.Top() + 1);
    }
  }
}

TEST_F(JoueurClavier, ALongAnswerMakesItsLabelSmallerDownToTheFloor) {
  Clavier& j = joueClavier(QString::fromUtf8(" 12£Ecriture au clavier£ 1£Q£ 1£a£"));
  // The font starts well above the range checked, so the shrinking has to come from the long
  // answer. It must end under 9 but not under 8.
  j.lblRép(0).setFontSize(14);
  tape(j, QString(200, u'a'));
  EXPECT_LT(j.lblRép(0).FontSize(), 9);
  EXPECT_GE(j.lblRép(0).FontSize(), 8);
}

TEST_F(JoueurClavier, ALineItCannotPlayIsInvalidData) {
  // No question, a negative count, two questions announced with one given, and eleven accepted
  // answers.
  const char* lignes[] = {
      " 12£Ecriture au clavier£ 0£",
      " 12£Ecriture au clavier£ -2£",
      " 12£Ecriture au clavier£ 2£a£ 0£a£",
      " 12£Ecriture au clavier£ 1£a£ 2£1/2/3/4/5/6/7/8/9/10/11/£",
  };
  for (const char* ligne : lignes) {
    SCOPED_TRACE(ligne);
    // Cleared for each line, so that the box checked below cannot be left over from the line
    // before.
    boxes().clearShown();
    Clavier& j = joueClavier(QString::fromUtf8(ligne));
    ASSERT_FALSE(boxes().shown().empty());
    EXPECT_EQ(boxes().last().text, kInvalide);
    EXPECT_FALSE(j.isLoaded());
  }
  // Ten accepted answers are the most that still play, one fewer than the last refused line.
  boxes().clearShown();
  joueClavier(QString::fromUtf8(" 12£Ecriture au clavier£ 1£a£ 2£1/2/3/4/5/6/7/8/9/10/£"));
  EXPECT_TRUE(boxes().shown().empty());
}

} // namespace
} // namespace revision::test

namespace revision::test {
namespace {

// A long revision's score still shows whole beside the stop picture, in
// each of the players of lists and tables.
TEST_F(JoueurClavier, TheScoreOfALongRevisionShowsWhole) {
  // At 15 units a pixel this is a screen of 1280 by 1024 pixels, since 19200 / 15 = 1280 and 15360
  // / 15 = 1024.
  platform::Screen::set(19200, 15360, 15);
  // The form must be shown before it is audited, and is unloaded before the next player. An empty
  // set of findings is the pass; the form's name tells which player failed.
  const auto audite = [](platform::Form& j) {
    j.Show();
    EXPECT_EQ(testing_support::auditFormStrictly(j), testing_support::AuditFindings{}) << j.Name().toStdString();
    j.Unload();
  };
  // The counts are set before each player is loaded, so each one shows a long score from its
  // start.
  état().BonnesRépRév = état().NbRépRév = 1234;
  audite(joueClavier(QString::fromUtf8(" 12£Ecriture au clavier£ 1£Capitale ?£ 0£Paris£")));
  état().BonnesRépRév = état().NbRépRév = 1234;
  audite(joue<Tri>(" 11£Tri£ 2£a£ 1£x£b£ 1£y£ 0£ 1£", 11));
  état().BonnesRépRév = état().NbRépRév = 1234;
  audite(joue<Tableau>(" 16£Tableau£ 2£a£b£ 2£x£y£ 4£1£2£3£4£ 1£C£", 16));
  // Those whose score was sized to its caption wrapped the last count away.
  état().BonnesRépRév = 141;
  état().NbRépRév = 144;
  audite(joue<Sélectionner>(" 15£Sélectionner£Sélectionne les noms.£La pluie mouille le jardin.£ 1£pluie£4£", 15));
  // The second field of the QTexte line names this text, so the file has to exist before the
  // player loads.
  write("résultats/CM1/texte.rtx", "$QUESTION1$\r\nCe matin, le petit chat dort sur le tapis du salon.\r\n");
  état().BonnesRépRév = 141;
  état().NbRépRév = 144;
  audite(joue<QTexte>(" 17£Questions sur un texte£texte£ 1£Qui dort ?£ 1£le petit chat£ 10£", 17));
  platform::Screen::reset();
}

} // namespace
} // namespace revision::test
