// The questions-on-a-text player: its text read from the file beside the
// revision, the question sequence and its next pictures, the judging of a
// selection, of a typed answer with its tolerance, and of a list choice,
// the helps, and the lines or files it could never play.
#include "joueur_fixture.h"
#include "qtexte.h"
#include "formaudit.h"
#include "textesqst.h"

namespace revision::test {
namespace {

// The selection tests use zero-based offsets into this text: le petit chat starts at 10, petit at
// 13, dort at 24 and le tapis at 33. Changing a word before them shifts these offsets, including
// those written in the exercise lines.
constexpr char kTexte[] = "Ce matin, le petit chat dort sur le tapis du salon. Paris est loin.";
// One question answered by a selection (type 1): the record holds the question, the type, the
// expected words and their start in the text, 10.
constexpr char kUneSélection[] = " 17£Questions sur un texte£texte£ 1£Qui dort ?£ 1£le petit chat£ 10£";

const QString kInvalide = QString::fromUtf8("Les données de cet exercice ne sont pas valides.\n\n"
                                            "Impossible de te le présenter.");

class QTexteTest : public JoueurTest {
protected:
  // Questions 1 and 2 get different texts, so a test can tell from the text box whether the player
  // moved to the next text or kept the first.
  void SetUp() override {
    JoueurTest::SetUp();
    write("résultats/CM1/texte.rtx", QByteArray("$QUESTION1$\r\n") + kTexte + "\r\n$QUESTION2$\r\n" +
                                          "Un autre texte pour la suite.\r\n");
  }
  // The exercise, its first question shown.
  QTexte& commence(const QString& ligne) {
    // A refused line leaves the form unloaded, and the start picture is clicked only on a loaded
    // one. Tests that depend on a playable line assert isLoaded() themselves.
    QTexte& j = joue<QTexte>(ligne.toUtf8().constData(), 17);
    if (j.isLoaded())
      j.imaPrêt_Click();
    return j;
  }
  // Builds a line with one typed question (type 2) and stops before the tolerance: the caller
  // supplies the tolerance and the answer or answers that go with it.
  static QString tapée(const QString& ligne) {
    return QString::fromUtf8(" 17£Questions sur un texte£texte£ 1£Où ?£ 2£") + ligne;
  }
  static void tape(QTexte& j, const QString& texte) {
    j.txtclavier.setText(texte);
    int entrée = 13;
    j.txtclavier_KeyPress(entrée);
  }
};

TEST_F(QTexteTest, TheInstructionCountsTheQuestionsAndTheTextWaitsForTheStart) {
  QTexte& j = joue<QTexte>(kUneSélection, 17);
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("Voici un texte que tu devras lire attentivement.\n"
                                                       "Tu vas devoir répondre à  1 question. \n"
                                                       "Quand tu seras prêt(e), clique sur l'icône de "
                                                       "démarrage."));
  EXPECT_EQ(j.txtTexte.Text(), kTexte);
  EXPECT_FALSE(j.txtTexte.Enabled());
  EXPECT_FALSE(j.lblQ.Visible());
  EXPECT_EQ(pièces(), QStringList({"6 Questions sur un texte :"}));
  j.imaPrêt_Click();
  EXPECT_TRUE(j.txtTexte.Enabled());
  EXPECT_EQ(j.lblQ.Caption(), QString::fromUtf8("\nQui dort ?\n\nAvec la souris, sélectionne ta réponse dans le "
                                                "texte."));
  EXPECT_EQ(pièces().last(), "2       Question : Qui dort ?");

  // Three questions load although the file has only two markers: type 4 questions share one list
  // and keep the first text, so question 3 needs none of its own.
  QTexte& trois = joue<QTexte>(" 17£Questions sur un texte£texte£ 3£A ?£ 4£chat£B ?£ 4£tapis£C ?£ 4£"
                               "salon£ 4£chat£salon£tapis£lit£",
                               17);
  EXPECT_TRUE(trois.lblConsigne.Caption().contains(QString::fromUtf8("répondre à  3 questions. \n")));
}

TEST_F(QTexteTest, ASelectionIsRightOnlyWithTheTextAtItsPlaceOtherwiseCommented) {
  struct Cas {
    const char* nom;
    int début;
    const char* sélection;
    const char* commentaire;
    std::array<int, 3> compte;
  };
  // Only the last two rows count as attempts. A part, a wider selection or the right words
  // elsewhere bring a comment but leave the counts at zero. In the last row the selection starts
  // at 9 with a blank; once trimmed, its words start at the expected 10.
  const Cas cas[] = {
      {"a part", 13, "petit", "Ce que tu as sélectionné est une partie de la bonne réponse.", {0, 0, 0}},
      {"contains it", 10, "le petit chat dort", "La bonne réponse est contenue dans ce que tu as sélectionné.",
       {0, 0, 0}},
      {"another place", 33, "le petit chat",
       "Ce que tu as sélectionné est exact, mais n'est pas au bon endroit dans le texte.", {0, 0, 0}},
      {"wrong", 24, "dort", "Ce que tu as sélectionné n'est pas la réponse attendue.", {1, 0, 1}},
      {"right with blanks", 9, " le petit chat ", "est exacte.", {1, 1, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case starts a new player with its counts at zero, which is why the right answer after
    // the wrong case gives one attempt and not two.
    QTexte& j = commence(kUneSélection);
    j.jugeSélection(c.début, QString::fromUtf8(c.sélection));
    EXPECT_TRUE(j.sél.fra.Visible());
    EXPECT_TRUE(j.lblRépSél.Caption().endsWith(u'\n' + QString::fromUtf8(c.commentaire)))
        << j.lblRépSél.Caption().toStdString();
    EXPECT_EQ(compte(), c.compte);
    // The next picture opens only after a right answer; a comment alone keeps the pupil on the
    // question.
    EXPECT_EQ(j.sél.imaSuite.Enabled(), c.compte[1] == 1);
  }
  // This reads the item of the last case: the blanks around the selection are gone from the
  // recorded answer.
  EXPECT_EQ(pièces().last(),
            "3       Bonne réponse : le petit chat    Réponse fournie : le petit chat >> exact");
}

TEST_F(QTexteTest, AnExpectedSelectionWithItsBlankIsFoundWhereItsFirstLetterStands) {
  // The teacher's selection took the blank before the words.
  QTexte& j = commence(QString::fromUtf8(" 17£Questions sur un texte£texte£ 1£Qui dort ?£ 1£ le petit chat£ 9£"));
  ASSERT_TRUE(j.isLoaded());
  // The record says 9, where the blank stands, but the first letter is at 10; both the words and
  // the offset must be compared without that blank.
  j.jugeSélection(10, "le petit chat");
  EXPECT_EQ(compte(), (std::array<int, 3>{1, 1, 0}));
}

TEST_F(QTexteTest, NothingSelectedIsNoAnswerAndNothingIsJudgedAfterTheRightOne) {
  QTexte& j = commence(kUneSélection);
  j.jugeSélection(4, "");
  EXPECT_FALSE(j.sél.fra.Visible());
  j.jugeSélection(24, "dort");
  // A wrong answer is recorded in capitals, a right one as it was selected.
  EXPECT_EQ(pièces().last(), "4       Bonne réponse : le petit chat    - Réponse fournie :DORT >> faux");
  j.jugeSélection(10, "le petit chat");
  // The right answer closed the question, so neither this wrong selection nor the right one after
  // it is counted: the attempts stay at 2.
  j.jugeSélection(24, "dort");
  j.jugeSélection(10, "le petit chat");
  EXPECT_EQ(compte(), (std::array<int, 3>{2, 1, 1}));
  // The next picture ends the exercise; the last question stays shown.
  j.sél.imaSuite.Click();
  ASSERT_TRUE(j.Fini());
  EXPECT_EQ(pièces().last(), kSéparation.chopped(1));
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nTu as terminé.\n\nClique ici pour continuer."));
  EXPECT_TRUE(j.lblQ.Caption().contains(QStringLiteral("Qui dort ?")));
  EXPECT_FALSE(j.imaStop.Visible());
  EXPECT_FALSE(j.txtTexte.Enabled());
}

TEST_F(QTexteTest, TheFourthWrongSelectionGivesTheAnswerAndTheEighthAgain) {
  QTexte& j = commence(kUneSélection);
  const QString aide = QString::fromUtf8("\nCette question te fait bien des misères!!!\n\n\n"
                                         "La réponse est : le petit chat");
  for (int essai = 1; essai <= 8; ++essai) {
    j.jugeSélection(24, "dort");
    // The answer is given on tries 4 and 8 only; the tries between them get the ordinary comment.
    // Typed answers differ: their help stays from the fourth failure on.
    EXPECT_EQ(j.lblRépSél.Caption() == aide, essai % 4 == 0) << essai;
  }
  EXPECT_EQ(compte(), (std::array<int, 3>{8, 0, 8}));
}

TEST_F(QTexteTest, ATypedAnswerIsJudgedByTheToleranceOfItsQuestion) {
  struct Cas {
    const char* ligne;   // from the tolerance on
    const char* tapée;
    bool acceptée;
  };
  // Tolerance 1 wants the same text, case included, apart from outer blanks. Tolerance 2 wants the
  // expected text somewhere inside the answer. In tolerance 3 each ? stands for one character that
  // must be there, so aris fails while Parisien, which goes on after the match, passes. Tolerance
  // 4 accepts an entry of a counted list, whose own outer blanks are ignored.
  const Cas cas[] = {
      {" 1£Paris£", "paris", false},
      {" 1£Paris£", "  Paris  ", true},
      {" 2£4807£", "4807 mètres", true},
      {" 2£4807£", "48 07", false},
      {" 3£?aris£", "Paris", true},
      {" 3£?aris£", "maris", true},
      {" 3£?aris£", "aris", false},
      {" 3£?aris£", "Parisien", true},
      {" 4£ 2£Lyon£ Paris £", "Paris", true},
      {" 4£ 2£Lyon£ Paris £", "Nice", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.ligne) + " / " + c.tapée);
    QTexte& j = commence(tapée(QString::fromUtf8(c.ligne)));
    ASSERT_TRUE(j.isLoaded());
    tape(j, QString::fromUtf8(c.tapée));
    EXPECT_EQ(compte()[1], c.acceptée ? 1 : 0);
    // The box is locked once the answer is accepted and stays open for another try after a
    // refusal.
    EXPECT_EQ(j.txtclavier.Enabled(), !c.acceptée);
  }
}

TEST_F(QTexteTest, TypedAnswersWriteTheirItemsAndFromTheFourthWrongOneTheHelp) {
  QTexte& j = commence(tapée(" 1£Paris£"));
  EXPECT_TRUE(j.clavier.fra.Visible());
  const QString aide = QString::fromUtf8("La bonne réponse est : \n< Paris >");
  for (int essai = 1; essai <= 5; ++essai) {
    tape(j, "Lyon");
    // Tries 1 to 3 leave the label empty; tries 4 and 5 both show the help.
    EXPECT_EQ(j.lblClavier.Caption(), essai > 3 ? aide : QString()) << essai;
  }
  EXPECT_EQ(pièces().last(), QString::fromUtf8("4       Bonne réponse : Paris -    Réponse fournie :  LYON >> refusé"));
  tape(j, "Paris");
  EXPECT_EQ(pièces().last(), QString::fromUtf8("3       Bonne réponse : Paris -    Réponse fournie : Paris >> accepté"));
  tape(j, "Lyon");
  // Five refusals and one acceptance make six; the Lyon typed after the acceptance is ignored.
  EXPECT_EQ(compte(), (std::array<int, 3>{6, 1, 5}));

  struct Aide {
    const char* ligne;
    const char* texte;
  };
  // The help follows the tolerance: the text to include, the pattern with its ? explained, or the
  // first entry of the accepted list.
  for (const Aide& a : {Aide{" 2£4807£", "La réponse doit contenir   : \n< 4807 >"},
                        Aide{" 3£?aris£", "Ta réponse doit contenir : \n< ?aris >\nChaque < ? > doit être "
                                          "remplacé par une lettre."},
                        Aide{" 4£ 2£Lyon£Paris£", "Voici une bonne réponse :\n< Lyon >"}}) {
    QTexte& k = commence(tapée(QString::fromUtf8(a.ligne)));
    for (int essai = 0; essai < 4; ++essai)
      tape(k, "Nice");
    EXPECT_EQ(k.lblClavier.Caption(), QString::fromUtf8(a.texte));
  }
}

TEST_F(QTexteTest, ListChoicesAndTheMixedListThatServesEveryQuestion) {
  // A type 3 record gives the number of choices, the choices, then the right one repeated: after
  // its three choices, question 1 names le chat again. The list shows the choices in the order of
  // the line.
  QTexte& j = commence(QString::fromUtf8(" 17£Questions sur un texte£texte£ 2£Qui dort ?£ 3£ 3£le chien£le chat£"
                                         "le lion£le chat£Où ?£ 3£ 2£sur le tapis£sous le lit£sur le tapis£"));
  ASSERT_TRUE(j.qcm.fra.Visible());
  EXPECT_EQ(j.lstQcm.List(0), "le chien");
  EXPECT_EQ(j.lstQcm.List(2), "le lion");
  j.lstQcm.setListIndex(2);
  EXPECT_EQ(pièces().last(), QString::fromUtf8("4       Bonne réponse : le chat -    Réponse fournie :  LE LION >> faux"));
  j.lstQcm.setListIndex(1);
  EXPECT_EQ(pièces().last(), QString::fromUtf8("3       Bonne réponse : le chat -    Réponse fournie : le chat >> exact"));
  j.lstQcm.setListIndex(2);
  // Choosing le lion again after the right answer adds nothing: one wrong and one right choice
  // remain.
  EXPECT_EQ(compte(), (std::array<int, 3>{2, 1, 1}));
  j.qcm.imaSuite.Click();
  EXPECT_EQ(j.QuestionEnCours(), 2);
  EXPECT_EQ(j.txtTexte.Text(), "Un autre texte pour la suite.");
  EXPECT_EQ(j.lstQcm.ListCount(), 2);

  // The mixed list: sorted, the same for every question, the text kept.
  QTexte& v = commence(QString::fromUtf8(" 17£Questions sur un texte£texte£ 2£Qui ?£ 4£chat£Où ?£ 4£tapis£ 3£"
                                         "tapis£lion£chat£"));
  ASSERT_TRUE(v.vrac.fra.Visible());
  EXPECT_EQ(v.lstVrac.List(0), "chat");
  EXPECT_EQ(v.lstVrac.List(2), "tapis");
  // Setting the index is enough to judge the choice. The line gives tapis, lion, chat, but the
  // sorted list puts chat at 0 and tapis at 2.
  v.lstVrac.setListIndex(0);
  // Selects matin, offsets 3 to 7, so that the next question has an old selection to clear.
  v.txtTexte.setSelStart(3);
  v.txtTexte.setSelLength(5);
  v.vrac.imaSuite.Click();
  EXPECT_EQ(v.txtTexte.Text(), kTexte);
  EXPECT_EQ(v.txtTexte.SelText(), "");   // the text kept, its old selection not
  // A word already used as an answer stays in the list, so the indexes hold from one question to
  // the next.
  EXPECT_EQ(v.lstVrac.ListCount(), 3);
  v.lstVrac.setListIndex(2);
  EXPECT_EQ(compte(), (std::array<int, 3>{2, 2, 0}));
  v.vrac.imaSuite.Click();
  EXPECT_TRUE(v.Fini());
}

TEST_F(QTexteTest, AWordWiderThanALineIsCutAndShownWhole) {
  const QString mot(150, u'm');
  QTexte& j = commence(QString::fromUtf8(" 17£Questions sur un texte£texte£ 1£") + mot +
                       QString::fromUtf8("£ 1£le petit chat£ 10£"));
  j.Show();
  j.jugeSélection(0, mot);
  EXPECT_EQ(testing_support::auditForm(j), testing_support::AuditFindings{});
  for (const platform::Label* l : {&j.lblQ, &j.lblRépSél}) {
    // With the line breaks removed the word is complete, and with them it is not found in one
    // piece: it was cut to fit without losing a letter.
    EXPECT_TRUE(QString(l->Caption()).remove(u'\n').contains(mot)) << l->Name().toStdString();
    EXPECT_FALSE(l->Caption().contains(mot)) << l->Name().toStdString();
  }
}

TEST_F(QTexteTest, TheMixedListTakesColumnsAndAtFiveTheWholeWidth) {
  QTexte& j = commence(QString::fromUtf8(" 17£Questions sur un texte£texte£ 1£Qui ?£ 4£chat£ 2£chat£lion£"));
  EXPECT_EQ(j.lstVrac.Columns(), 2);
  // Each left click adds a column, from the 2 shown at the start up to 5.
  for (int n : {3, 4, 5}) {
    j.imaChangeListe_MouseUp(platform::vbLeftButton);
    EXPECT_EQ(j.lstVrac.Columns(), n);
  }
  EXPECT_EQ(j.vrac.fra.Left(), 0);
  EXPECT_EQ(j.vrac.fra.Width(), j.lblQ.Width());
  // The list keeps the same margin on the right as on the left inside the widened frame.
  EXPECT_EQ(j.lstVrac.Width(), j.vrac.fra.Width() - 2 * j.lstVrac.Left());
  // Four right clicks go from 5 columns to 1; the two extra ones check that the number stops at 1.
  for (int k = 0; k < 6; ++k)
    j.imaChangeListe_MouseUp(platform::vbRightButton);
  EXPECT_EQ(j.lstVrac.Columns(), 1);
  j.imaChangeListe_MouseUp(platform::vbMiddleButton);
  EXPECT_EQ(j.lstVrac.Columns(), 1);
}

TEST_F(QTexteTest, ALineOrATextFileItCouldNeverPlayIsInvalidData) {
  write("résultats/CM1/sansdeux.rtx", QByteArray("$QUESTION1$\r\n") + kTexte + "\r\n");
  // In turn: a missing file; a name with a path, even one leading back to the same folder; a
  // second question without a text; a position one past the right one; an unknown type; tolerances
  // 0 and 5, on either side of 1 to 4; a right answer absent from its choices, then from the mixed
  // list; no question; two questions announced with one given.
  const char* const lignes[] = {
      " 17£Questions sur un texte£absent£ 1£Qui dort ?£ 1£le petit chat£ 10£",
      " 17£Questions sur un texte£../CM1/texte£ 1£Qui dort ?£ 1£le petit chat£ 10£",
      " 17£Questions sur un texte£sansdeux£ 2£A ?£ 2£ 1£chat£B ?£ 1£chat£ 19£",
      " 17£Questions sur un texte£texte£ 1£Qui dort ?£ 1£le petit chat£ 11£",
      " 17£Questions sur un texte£texte£ 1£Qui ?£ 5£chat£",
      " 17£Questions sur un texte£texte£ 1£Qui ?£ 2£ 0£chat£",
      " 17£Questions sur un texte£texte£ 1£Qui ?£ 2£ 5£chat£",
      " 17£Questions sur un texte£texte£ 1£Qui ?£ 3£ 2£lion£tigre£chat£",
      " 17£Questions sur un texte£texte£ 1£Qui ?£ 4£chat£ 1£lion£",
      " 17£Questions sur un texte£texte£ 0£",
      " 17£Questions sur un texte£texte£ 2£Qui ?£ 2£ 1£chat£",
  };
  for (const char* ligne : lignes) {
    SCOPED_TRACE(ligne);
    // Emptied for each line, so the message read below can only come from the line being tried.
    boxes().clearShown();
    QTexte& j = joue<QTexte>(ligne, 17);
    ASSERT_FALSE(boxes().shown().empty());
    EXPECT_EQ(boxes().last().text, kInvalide);
    EXPECT_FALSE(j.isLoaded());
    EXPECT_EQ(état().EtatAiguille, 1);
  }
}

TEST(FichierTexteQST, EachQuestionHasTheLineAfterItsFirstMarker) {
  // The text before the first marker belongs to no question, and a marker written with a blank,
  // $QUESTION 2$, is not recognised. Question 1 has two markers: the first gives premier, and
  // encore is ignored.
  const FichierTexteQST f = FichierTexteQST::depuisLignes(
      {"avant", "$QUESTION1$", "premier", "$QUESTION 2$", "faux", "$QUESTION3$", "troisième", "$QUESTION1$",
       "encore", "$QUESTION4$"});
  EXPECT_EQ(f.texte(1), "premier");
  EXPECT_EQ(f.texte(2), std::nullopt);
  EXPECT_EQ(f.texte(3), QString::fromUtf8("troisième"));
  EXPECT_EQ(f.texte(4), std::nullopt);   // a marker on the last line has no text
}

} // namespace
} // namespace revision::test
