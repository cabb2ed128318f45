// The panel of questions on a text: the text file and the line after two
// questions byte for byte, the checks of the question button, the name of
// the text file in the class, the shared list, corrections and the way
// out.
#include "entrexer2.h"
#include "entrexer_fixture.h"
#include "spelling.h"

#include "common/listes.h"
#include "platform/files.h"
#include "platform/textcodec.h"

namespace revision::test {
namespace {

// Drives the panel of type 17, where a question goes through a fixed path: text and question, form
// of answer, the answer itself, then the question button. That button writes the laid out text
// under a $QUESTION mark in an .rtx file of the class and adds the question to lstVoirQQST. Ending
// validates the panel, and a click on the instruction label stores the line, which names the text
// file instead of holding the text. The tests follow both outputs, along with the refusals that
// must leave neither behind.
const QString kTexte = QString::fromUtf8("Le petit chat dort sur le tapis du salon,\r\ntout près du feu qui crépite.");

// Fixture of the questions panel. Its helpers mostly call the handlers of the form directly, so a
// step can be tried even where its button is disabled. The index of a form or a tolerance counts
// from 0 and is written plus one in the line: forme(3) gives " 4".
class PanneauQuestions : public EditeurTest<EntrExer2> {
protected:
  void préparer() override { état().TypeExEnCréation = 17; }

  // Entering the question is what opens the frame of answer forms, so this comes before forme().
  void écrit(const QString& question) {
    é().txtQST.setText(kTexte);
    entrée(é().txtQQST, question);
  }
  void forme(int i) { é().optRépQst_MouseUp(i, platform::vbLeftButton); }
  // début counts from 0, as does the place stored for this panel; the associating and selecting
  // panels count theirs from 1.
  void sélectionne(int début, int longueur) {
    é().txtQST.setSelStart(début);
    é().txtQST.setSelLength(longueur);
    é().txtQST_MouseUp();
  }
  void tolérance(int i) { é().optRépClavierQST_MouseUp(i, platform::vbLeftButton); }
  // Form 3 or 4: the items typed, "QCM terminé", the right one clicked.
  void qcm(const QStringList& éléments, int juste) {
    for (const QString& e : éléments)
      entrée(é().txtQcmQST, e);
    é().LblCmdFinQcmQST_Click();
    é().lstQcmQst.setListIndex(juste);
    é().lstQcmQst_MouseUp(platform::vbLeftButton);
  }
  void valide() { é().lblCmdQOKQST_Click(); }
  // Ending validates and the label click stores; without a validated question the first step is
  // refused with a message.
  void termine() {
    é().lblCmdTerminéQST_Click();
    é().lblConsigneQST_Click();
  }
  QString fichier(const QString& nom) { return platform::fromCp1252(read("résultats/CM1/" + nom + ".rtx")); }
  // Asks about the file without reading it, for the tests in which it must be absent.
  bool existe(const QString& nom) { return platform::fileExists(platform::suitePath(path("résultats/CM1/" + nom + ".rtx"))); }
};

TEST_F(PanneauQuestions, TwoQuestionsWriteTheTextFileThenTheLine) {
  EXPECT_EQ(é().fraQQST.Caption(), "Pour la question No 1");
  EXPECT_EQ(é().lblCmdQOKQST.Caption(), "  Question No 1 OK  ");
  EXPECT_FALSE(é().lblCmdVoirEx.Visible());
  EXPECT_FALSE(é().lblCmdTerminéQST.Enabled());
  écrit("Qui dort ?");
  EXPECT_TRUE(é().fraRépQST.Enabled());
  EXPECT_EQ(é().lblInfoQQst.Caption(), QString::fromUtf8("Choisissez le type de réponse voulu. (Click droit = info)"));
  forme(0);
  // The shared list is for a whole exercise, so picking another form for the first question closes
  // it.
  EXPECT_FALSE(é().optRépQst(3).Enabled());
  EXPECT_EQ(é().lblInfoQQst.Caption(),
            QString::fromUtf8("Sélectionner dans le texte le ou les mots qui seront la réponse.\nVotre sélection "
                              "s'affichera dans la fenêtre verte.\nConfirmez en cliquant sur <Question No 1 OK >."));
  sélectionne(0, 13);
  valide();
  EXPECT_EQ(é().lblCmdQOKQST.Caption(), "  Question No 2 OK  ");
  EXPECT_EQ(é().fraQQST.Caption(), "Pour la question No 2");
  // The name is made of the first eight letters of the text, blanks skipped: "Le petit c" gives
  // Lepetitc.
  EXPECT_EQ(é().CheminTexte(), platform::suitePath(path("résultats/CM1/Lepetitc.rtx")));
  // The second question on a corrected text; "près" after the line break.
  é().txtQST.setText(QString(kTexte).replace("chat", "chien"));
  entrée(é().txtQQST, QString::fromUtf8("Où est le feu ?"));
  forme(1);
  // Tolerance 3 is the one that accepts a list of answers, so the line writes their count, " 2",
  // before them. The other tolerances write a single answer and no count.
  tolérance(3);
  entrée(é().txtRépClavierQST, QString::fromUtf8("près du feu"));
  entrée(é().txtRépClavierQST, QString::fromUtf8("tout près"));
  valide();
  // Each of these questions keeps its own copy of the text, so the correction from chat to chien
  // leaves the first copy as it was. The line break is written as one blank.
  EXPECT_EQ(fichier("Lepetitc"),
            QString::fromUtf8("$QUESTION1$\r\nLe petit chat dort sur le tapis du salon, tout près du feu qui crépite."
                              "\r\n$QUESTION2$\r\nLe petit chien dort sur le tapis du salon, tout près du feu qui "
                              "crépite.\r\n"));
  termine();
  // After the number of questions come the question, its form plus one and its answer. "Le petit
  // chat" opens the text, hence the place " 0".
  const QString ligne = QString::fromUtf8(" 17£Questions sur un texte£Lepetitc£ 2£Qui dort ?£ 1£Le petit chat£ 0£"
                                          "Où est le feu ?£ 2£ 4£ 2£près du feu£tout près£");
  // value(0) gives an empty string when nothing was stored, so the test fails on a comparison
  // instead of reading outside the list.
  EXPECT_EQ(état().ListeExercices.value(0), ligne);
  EXPECT_EQ(platform::fromCp1252(read("résultats/CM1/temporaire.rvt")), " 1 \r\n" + ligne + "\r\n");
  EXPECT_TRUE(é().fraCont.Visible());
  EXPECT_EQ(é().lstVoirQQST.ListCount(), 0);
  // The stored exercise keeps its file.
  EXPECT_TRUE(existe("Lepetitc"));
}

TEST_F(PanneauQuestions, AFormOneAnswerIsPlacedInTheLaidOutText) {
  écrit("Qu'y a-t-il tout près ?");
  forme(0);
  // "du feu" after the line break: 0-based 53 in the box, 52 in the file.
  ASSERT_EQ(kTexte.indexOf("du feu"), 53);
  // The line break before "du feu" takes two characters in the box and one blank in the file, so
  // the place has to drop by one before it is stored.
  sélectionne(53, 6);
  EXPECT_EQ(é().lblRépQST.Caption(), "du feu");
  valide();
  termine();
  EXPECT_TRUE(état().ListeExercices.value(0).contains(QString::fromUtf8("£ 1£du feu£ 52£")));
  // Confirms the expected place on the flattened text itself: six characters from 52 give the
  // answer back.
  EXPECT_EQ(AplatitTexte(kTexte).mid(52, 6), "du feu");
}

TEST_F(PanneauQuestions, ATextTooShortIsRefusedBeforeAnyFileIsMade) {
  const QString quaranteNeuf = QString::fromUtf8("Un chat dort au soleil sur le mur de la maison !!");
  // 49 characters is the longest text refused here; one more "!" brings it to 50 and it passes,
  // which fixes the limit from both sides.
  ASSERT_EQ(quaranteNeuf.size(), 49);
  é().txtQST.setText(quaranteNeuf);
  entrée(é().txtQQST, "Qui dort ?");
  forme(0);
  sélectionne(3, 4);
  valide();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Votre texte est vraiment trop court.\n\nRallongez-le."));
  EXPECT_FALSE(é().lblCmdTerminéQST.Enabled());
  EXPECT_TRUE(platform::listFiles(platform::suitePath(path("résultats/CM1")), "*.rtx").isEmpty());
  // The handler is called although its button is disabled: it must check for itself that a
  // question was validated.
  é().lblCmdTerminéQST_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Aucune question n'a encore été validée.\n\nEcrivez une question, sa "
                                              "réponse, puis cliquez sur <Question No 1 OK>."));
  EXPECT_FALSE(é().panneauValidé());
  é().txtQST.setText(quaranteNeuf + "!");
  // The selection is made again because the text was set anew; the question and its form are still
  // in place.
  sélectionne(3, 4);
  valide();
  EXPECT_TRUE(existe("Unchatdo"));
}

TEST_F(PanneauQuestions, ASecondExerciseOnTheSameTextNeverOverwritesTheFirstFile) {
  // The file already there belongs to another exercise and takes the eight-letter name. The new
  // name takes a ninth letter, Lepetitch, and the old file keeps its content.
  write("résultats/CM1/Lepetitc.rtx", "$QUESTION1$\r\nautre\r\n");
  écrit("Qui dort ?");
  forme(0);
  sélectionne(3, 5);
  valide();
  EXPECT_EQ(é().CheminTexte(), platform::suitePath(path("résultats/CM1/Lepetitch.rtx")));
  EXPECT_EQ(read("résultats/CM1/Lepetitc.rtx"), "$QUESTION1$\r\nautre\r\n");
}

TEST_F(PanneauQuestions, ATextWithoutLettersGetsNoFile) {
  // At 58 characters the text passes the length check, so the refusal can come only from the
  // missing letters.
  é().txtQST.setText(QStringLiteral("1234567890 1234567890 1234567890 1234567890 1234567890 123"));
  entrée(é().txtQQST, "Combien ?");
  forme(1);
  tolérance(0);
  entrée(é().txtRépClavierQST, "10");
  valide();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Le texte ne contient aucune lettre de a à z : le nom de son fichier ne "
                                              "peut pas être formé.\n\nCommencez le texte par quelques mots."));
  EXPECT_EQ(é().lstVoirQQST.ListCount(), 0);
  // The refused question uses up no number: the button still offers question 1.
  EXPECT_EQ(é().lblCmdQOKQST.Caption(), "  Question No 1 OK  ");
}

// With form 3 the questions draw on a single list of items. In the line a question keeps just its
// right answer, and the list with its count comes once, after the last question.
TEST_F(PanneauQuestions, TheSharedListClosesTheOtherFormsAndIsWrittenOnce) {
  écrit("Qui dort ?");
  forme(3);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(é().optRépQst(i).Enabled());
  qcm({"chat", "feu"}, 0);
  EXPECT_EQ(é().lblRépQST.Caption(), "chat");
  valide();
  // The question button stays on, the list stays; the text of question 2
  // is not written.
  EXPECT_TRUE(é().lblCmdQOKQST.Enabled());
  entrée(é().txtQQST, "Qu'est-ce qui crépite ?");
  forme(3);
  // Under this form a selection in the text adds an item to the list. salon becomes the third,
  // after chat and feu, and is the right answer to neither question.
  sélectionne(int(kTexte.indexOf("salon")), 5);   // an intruder taken from the text
  // Row 1 is feu. The list was closed at the first question and is not typed or closed again.
  é().lstQcmQst.setListIndex(1);
  é().lstQcmQst_MouseUp(platform::vbLeftButton);
  valide();
  termine();
  EXPECT_EQ(état().ListeExercices.value(0),
            QString::fromUtf8(" 17£Questions sur un texte£Lepetitc£ 2£Qui dort ?£ 4£chat£Qu'est-ce qui crépite ?£ 4£feu£"
                              " 3£chat£feu£salon£"));
  // One $QUESTION mark for two questions: with the shared list a single copy of the text serves
  // them all.
  EXPECT_EQ(fichier("Lepetitc").count("$QUESTION"), 1);
}

TEST_F(PanneauQuestions, AQcmNeedsTwoItemsAndItsRightAnswer) {
  écrit("Qui dort ?");
  forme(2);
  entrée(é().txtQcmQST, "chat");
  // The list has one item and no right answer, so both checks would fail; the missing answer is
  // reported first.
  valide();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Aucune réponse n'a été choisie dans le QCM."));
  é().LblCmdFinQcmQST_Click();
  EXPECT_EQ(é().lblInfoQcmQST.Caption(), QString::fromUtf8("Cliquez dans le QCM pour choisir la bonne réponse."));
  é().lstQcmQst.setListIndex(0);
  é().lstQcmQst_MouseUp(platform::vbLeftButton);
  // The right answer is now chosen, which lets the check on the number of items speak.
  valide();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Le QCM doit avoir au moins 2 éléments."));
  // The right button removes the chosen item; with none chosen, it tells.
  é().lstQcmQst_MouseUp(platform::vbRightButton);
  EXPECT_EQ(é().lstQcmQst.ListCount(), 0);
  // The removed item was also the right answer, so the label showing it has to go with it.
  EXPECT_FALSE(é().lblRépQST.Visible());
  é().lstQcmQst_MouseUp(platform::vbRightButton);
  EXPECT_EQ(texts().back(), QString::fromUtf8("Cliquez d'abord bouton gauche pour sélectionner, puis bouton droit pour "
                                              "supprimer."));
  EXPECT_FALSE(é().optRépQst(3).Enabled());
}

TEST_F(PanneauQuestions, TheWhiteListTakesTenAnswers) {
  écrit("Où ?");
  forme(1);
  tolérance(3);
  // r0 to r9 fill the ten places. r10 is refused and stays in the box, so the teacher does not
  // lose what was typed.
  for (int i = 0; i < 11; ++i)
    entrée(é().txtRépClavierQST, QStringLiteral("r") + QString::number(i));
  EXPECT_EQ(texts().back(), QString::fromUtf8("Il y a déjà 10 réponses prévues.\n\nImpossible d'en mettre plus."));
  EXPECT_EQ(é().lstClavierQST.ListCount(), 10);
  EXPECT_EQ(é().txtRépClavierQST.Text(), "r10");
  // A correction from the list, even after a click in the box.
  é().lstClavierQST.setListIndex(2);
  // The click puts the next entry in place of row 2. A full list does not block it, since
  // replacing adds nothing and the count stays at 10.
  é().lstClavierQST_MouseUp(platform::vbLeftButton);
  entrée(é().txtRépClavierQST, "deux");
  EXPECT_EQ(é().lstClavierQST.List(2), "deux");
  EXPECT_EQ(é().lstClavierQST.ListCount(), 10);
}

TEST_F(PanneauQuestions, CorrectionsKeepTheirPlaceAndTheirSeparators) {
  écrit("Qui dort ?");
  forme(1);
  tolérance(0);
  entrée(é().txtRépClavierQST, "chat");
  valide();
  entrée(é().txtQQST, "Sur quoi ?");
  forme(1);
  tolérance(1);
  entrée(é().txtRépClavierQST, "tapis");
  valide();
  é().lblCmdTerminéQST_Click();
  // Ending locks the entry of questions, but those already made can still be opened and corrected.
  EXPECT_FALSE(é().fraQQST.Enabled());
  EXPECT_TRUE(é().lblCmdVoirQQST.Enabled());
  é().lblCmdVoirQQST_Click();
  EXPECT_EQ(é().fraVoirQQST.Caption(),
            QString::fromUtf8("Pour corriger, cliquez sur la ligne, corrigez dans la fenêtre jaune et validez avec "
                              "ENTREE."));
  // The blanks of this notice are no-break spaces; a comparison with ordinary blanks would fail.
  EXPECT_EQ(é().txtCorrQQST.Text(), QString::fromUtf8("LES\u00a0£\u00a0SONT\u00a0DES\u00a0SEPARATEURS.\u00a0N'Y\u00a0"
                                                      "TOUCHEZ\u00a0PAS."));
  é().lstVoirQQST.setListIndex(0);
  // One £ is missing after " 1": the line has three signs where it had four. Accepted, it would
  // shift the fields read after it.
  entrée(é().txtCorrQQST, QString::fromUtf8("Qui dort ?£ 2£ 1chat£"));
  EXPECT_EQ(texts().back(), QString::fromUtf8("Votre correction a changé les signes £ qui séparent les éléments.\n\n"
                                              "La question garde sa forme d'avant : corrigez sans toucher aux signes "
                                              "£."));
  // The row chosen before the refusal is still the one being corrected, so there is no need to
  // click it again.
  entrée(é().txtCorrQQST, QString::fromUtf8("Qui dort là ?£ 2£ 1£chat£"));
  // The correction leaves the validation standing, so the label stores at once, without a new
  // click on the end button.
  é().lblConsigneQST_Click();
  EXPECT_EQ(état().ListeExercices.value(0),
            QString::fromUtf8(" 17£Questions sur un texte£Lepetitc£ 2£Qui dort là ?£ 2£ 1£chat£Sur quoi ?£ 2£ 2£tapis£"));
  // Correcting a question changes its line and adds no copy of the text to the file.
  EXPECT_EQ(fichier("Lepetitc").count("$QUESTION"), 2);
}

TEST_F(PanneauQuestions, QuittingRemovesTheTextFileOfTheAbandonedQuestions) {
  écrit("Qui dort ?");
  forme(0);
  sélectionne(3, 5);
  valide();
  ASSERT_TRUE(existe("Lepetitc"));
  // A no must leave the file, because the questions it serves are still being made. After the yes
  // no exercise refers to it, and it is removed.
  boxes().answer(platform::vbNo);
  é().lblCmdQuitterQST_Click();
  EXPECT_TRUE(existe("Lepetitc"));
  EXPECT_EQ(texts().back(), QString::fromUtf8("Etes-vous sûr(e) de vouloir quitter < Questions sur un texte >?\n\nSi "
                                              "vous cliquez sur < OUI >, vous allez perdre les données de < Questions "
                                              "sur un texte >."));
  boxes().answer(platform::vbYes);
  é().lblCmdQuitterQST_Click();
  EXPECT_FALSE(existe("Lepetitc"));
  EXPECT_FALSE(é().fraQST.Visible());
}

TEST_F(PanneauQuestions, ASeparatorInTheQuestionIsRefused) {
  // écrit() sets the whole question at once, so the £ does not pass through KeyPress. The check of
  // the question button must stop it before it becomes a separator in the line.
  écrit(QString::fromUtf8("Combien de £ ?"));
  forme(0);
  sélectionne(3, 5);
  valide();
  EXPECT_EQ(é().lstVoirQQST.ListCount(), 0);
  int k = 163;
  // Typed by hand, the same sign is swallowed at the key, which the handler sets to 0.
  é().txtQQST_KeyPress(k);
  EXPECT_EQ(k, 0);
}

TEST_F(PanneauQuestions, ItsTextsAreSpeltRight) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "no French dictionary";
  // The captions are read before anything is entered, then again after each step that changes
  // them, since a label holds just its latest text.
  QStringList textes{é().lblExplicExer.Caption(), é().lblConsigneQST.Caption(), é().txtQST.Text(),
                     é().txtQQST.Text()};
  écrit("Qui dort ?");
  textes << é().lblInfoQQst.Caption();
  for (int i = 0; i < 4; ++i) {
    // The right button explains a form or a tolerance without choosing it, so all four can be
    // asked in turn.
    é().optRépQst_MouseUp(i, platform::vbRightButton);
    é().optRépClavierQST_MouseUp(i, platform::vbRightButton);
    textes << é().optRépQst(i).Caption() << é().optRépClavierQST(i).Caption();
  }
  // Each of these forms puts its own instructions in the label, so it is read after each choice.
  for (int i : {0, 2}) {
    forme(i);
    textes << é().lblInfoQQst.Caption();
  }
  é().LblCmdFinQcmQST_Click();
  textes << é().lblInfoQcmQST.Caption();
  forme(0);
  sélectionne(3, 5);
  valide();
  textes << é().lblInfoQQst.Caption();
  é().lblCmdVoirQQST_Click();
  textes << é().fraVoirQQST.Caption() << é().txtCorrQQST.Text();
  é().lblCmdTerminéQST_Click();
  textes << é().lblConsigneQST.Caption();
  é().imaInfoQST.Click();
  é().imaInfoTtQST.Click();
  // The no keeps the panel open; the question is asked here for its wording.
  boxes().answer(platform::vbNo);
  é().lblCmdQuitterQST_Click();
  // The messages pile up over the whole test, so one reading at the end takes in the explanations,
  // the information boxes and the question on leaving.
  textes << texts();
  // Capitals without their accents and "Click" stand as the teacher has
  // always read them; "?aris" is the example of an imprecise answer.
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes, {"Click", "Ecrire", "Ecrivez", "Etes-vous", "aris"}),
            QStringList{});
}

} // namespace
} // namespace revision::test
