// The second exercise editor: the replacing exercise's line made from the
// teacher's entries byte for byte, its refusals, the hand-over between the
// two editors and the way out.
#include "entrexer2.h"
#include "entrexer_commun.h"
#include "entrexer_fixture.h"
#include "revision_fixture.h"

#include "common/listes.h"

#include <optional>

namespace revision::test {
namespace {

// Drives the replacing panel of the second editor, then the passage between the two editors. A
// text with words in parentheses fills two parallel lists, the elements and their answers, which
// are then corrected one by one. "Terminé" checks the lists, asks for confirmation and validates;
// the click on the yellow label then stores the line and the autosave. Message boxes take their
// answers from a queue, so a test queues them before the click that raises the box. The passages
// asked for are read in passages_.
class EntrExer2Test : public EditeurTest<EntrExer2> {
protected:
  // Set before the editor loads: type 13 makes it open on the replacing panel.
  void préparer() override { état().TypeExEnCréation = 13; }

  // The answer of the k-th element corrected in the green box.
  void corrige(int k, const QString& réponse) {
    // The line must be picked before the mouse release, which starts its correction; Enter then
    // writes the answer over that line.
    é().lstRépRE.setListIndex(k);
    é().lstRépRE_MouseUp();
    entrée(é().txtRépRe, réponse);
  }
  // The text has to be entered before the answers: its Enter creates the lines that corrige()
  // picks. With no answers given, each line keeps the element itself.
  void remplacer(const QString& consigne, const QString& texte, const QStringList& réponses) {
    entrée(é().txtConsigneRE, consigne);
    entrée(é().txtPhRE, texte);
    for (int k = 0; k < réponses.size(); ++k)
      corrige(k, réponses[k]);
  }
};

// The editor adds "&" after a closing parenthesis that touches punctuation: "(souffle)," becomes
// "(souffle)&,", while "(bougent) et" is unchanged. The constant lacks the blank that opens the
// stored line; the test adds it.
const char* const kLigneExemple =
    "13£Remplacer£Mets les verbes entre parenthèses à l'imparfait.£Quand le vent (souffle)&, les feuilles (bougent) "
    "et les branches (s'agitent)&.£soufflait£bougeaient£s'agitaient£";

TEST_F(EntrExer2Test, TheReplacingEntriesGiveTheirLineAndTheAutosave) {
  EXPECT_TRUE(é().fraRE.Visible());
  EXPECT_EQ(é().fraUnePhRE.Caption(), "Phrase/texte/exercice");
  // Nothing is entered yet, so there is nothing to finish.
  EXPECT_FALSE(é().lblCmdTerminéRE.Enabled());
  remplacer(QString::fromUtf8("Mets les verbes entre parenthèses à l'imparfait."),
            QString::fromUtf8("Quand le vent (souffle), les feuilles (bougent) et les branches (s'agitent)."),
            {"soufflait", "bougeaient", "s'agitaient"});
  // The elements come out without parentheses, in the order of the text.
  EXPECT_EQ(common::ÉlémentsDe(é().lstMotsRE), (QStringList{"souffle", "bougent", "s'agitent"}));
  é().lblConsigneRE.Click();   // not validated: nothing stored
  EXPECT_EQ(état().NbExercices, 0);
  boxes().answer(platform::vbYes);
  é().lblCmdTerminéRE.Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Voulez-vous vraiment terminer <Remplacer> ?"));
  EXPECT_EQ(é().lblConsigneRE.Caption(), QString::fromUtf8("\nSi tout vous convient, cliquez sur cette fenêtre jaune "
                                                           "pour continuer,\nsinon, corrigez ou complétez."));
  é().lblConsigneRE.Click();
  EXPECT_EQ(état().NbExercices, 1);
  EXPECT_EQ(état().ListeExercices[0], QStringLiteral(" ") + QString::fromUtf8(kLigneExemple));
  // In Latin-1 the pound sign and each accented letter are one byte, as the file holds them.
  EXPECT_EQ(read("résultats/CM1/temporaire.rvt"),
            " 1 \r\n " + QString::fromUtf8(kLigneExemple).toLatin1() + "\r\n");
  EXPECT_TRUE(é().fraCont.Visible());
  EXPECT_FALSE(é().fraRE.Visible());
  // Storing empties the panel, ready for another exercise.
  EXPECT_EQ(é().lstRépRE.ListCount(), 0);
}

TEST_F(EntrExer2Test, TerminéRefusesWhatWouldShiftTheFields) {
  remplacer("Consigne", "Le vent (souffle) et (bouge).", {"soufflait", "bougeait"});
  é().lstRépRE.setListIndex(1);
  // The double click removes the second answer: one is left for two parentheses, and the line
  // would lack a field.
  é().lstRépRE.DblClick();
  é().lblCmdTerminéRE.Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Le nombre de mots de la liste blanche ne correspond pas aux nombres "
                                              "de parenthèses."));
  // Entering the text again rebuilds both lists, so the next refusal can come only from the pound
  // sign.
  entrée(é().txtPhRE, "Le vent (souffle) et (bouge).");
  // Set by program, the sign avoids the check on typed keys and reaches the list or the final
  // check; either way the panel must not be validated.
  corrige(0, QString::fromUtf8("10 £"));
  corrige(1, "bougeait");
  é().lblCmdTerminéRE.Click();
  EXPECT_FALSE(é().panneauValidé());
  // The double quote is refused as it is typed.
  int k = '"';
  é().txtRépRe.KeyPress(k);
  EXPECT_EQ(k, 0);
}

TEST_F(EntrExer2Test, AnswersLeftAsTheElementsWarnOnceThenAsk) {
  // No answer is corrected, so both still equal their elements: these are the 2 identical words of
  // the warning.
  remplacer("", "Le (vent) et (la pluie).", {});
  // The queue follows the order of the boxes: OK for the warning, then No for the confirmation.
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbNo);
  é().lblCmdTerminéRE.Click();
  // The whole list is compared, so a second warning or a missing question would fail.
  EXPECT_EQ(texts(), (QStringList{QString::fromUtf8("J'ai repéré 2 mots identiques dans les listes violette et "
                                                     "blanche.\nC'est peut-être ce que vous souhaitez.\nSinon, "
                                                     "cliquez sur <NON> dans la prochaine fenêtre pour corriger."),
                                  QString::fromUtf8("Voulez-vous vraiment terminer <Remplacer> ?")}));
  EXPECT_FALSE(é().panneauValidé());
}

TEST_F(EntrExer2Test, ClearingTheListsWithdrawsTheValidation) {
  remplacer("", "Le (vent).", {"souffle"});
  boxes().answer(platform::vbYes);
  é().lblCmdTerminéRE.Click();
  // The cancel is worth testing only from a validated panel.
  ASSERT_TRUE(é().panneauValidé());
  é().lblCmdAnnulerPh.Click();
  EXPECT_FALSE(é().panneauValidé());
  // The label must store nothing now, though the same click would have stored the line before the
  // cancel.
  é().lblConsigneRE.Click();
  EXPECT_EQ(état().NbExercices, 0);
}

TEST_F(EntrExer2Test, ATextOf250TokensIsTooLong) {
  QString texte;
  // 249 words plus "(mot)." make 250 tokens. Reaching 250 is already too long, which is why the
  // box announces 0 words too many.
  for (int i = 0; i < 249; ++i)
    texte += QStringLiteral("mot ");
  texte += QStringLiteral("(mot).");
  // "Yes" means the teacher will correct the text.
  boxes().answer(platform::vbYes);
  entrée(é().txtPhRE, texte);
  EXPECT_EQ(titles().back(), "TEXTE TROP LONG");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Votre texte a  0 mot(s) en trop.\n\nIl sera tronqué lors de l'exercice "
                                              "de l'élève.\n\nVoulez-vous corriger ou le laisser tel quel?"));
  // The text is not split while it waits for its correction, so no element is listed.
  EXPECT_EQ(é().lstMotsRE.ListCount(), 0);
}

TEST_F(EntrExer2Test, TheExampleFillsThePanelAndLocksIt) {
  // Twice, to show that the example replaces its own lines and does not add to them.
  for (int fois = 0; fois < 2; ++fois) {
    boxes().answer(platform::vbYes);
    é().lblCmdVoirEx.Click();
  }
  EXPECT_EQ(common::ÉlémentsDe(é().lstRépRE),
            (QStringList{"ICI, LES REPONSES DE L'ELEVE", "soufflait", "bougeaient", "s'agitaient"}));
  EXPECT_FALSE(é().fraUnePhRE.Enabled());
  EXPECT_FALSE(é().lblCmdTerminéRE.Enabled());
  EXPECT_TRUE(é().lblCommEx.Visible());
  EXPECT_EQ(é().lblCommEx.Caption(), QString::fromUtf8("Dans cet exemple, 3 verbes sont à mettre à l'imparfait. Il "
                                                       "pourrait y en avoir plus.\nCliquez sur <Annuler tout> pour "
                                                       "écrire vos données."));
  // The only way out of the locked example: it empties the lists and opens the panel to typing
  // again.
  é().lblCmdAnnulerRE.Click();
  EXPECT_TRUE(é().fraUnePhRE.Enabled());
  EXPECT_EQ(é().lstRépRE.ListCount(), 0);
}

TEST_F(EntrExer2Test, AnotherExerciseGoesBackToTheFirstEditor) {
  remplacer("", "Le (vent).", {"souffle"});
  boxes().answer(platform::vbYes);
  é().lblCmdTerminéRE.Click();
  é().lblConsigneRE.Click();
  é().lblCmdCont_Click();
  // The whole vector is compared: one passage, to the first editor, and no other.
  EXPECT_EQ(passages_, std::vector<Suite>{Suite::EntrExer});
  EXPECT_FALSE(é().isVisible());
}

TEST_F(EntrExer2Test, TheWayOutAsksWhatTheRevisionHolds) {
  boxes().answer(platform::vbNo);
  é().imaRetour_Click();
  EXPECT_EQ(titles().back(), "ATTENTION");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Si vous sortez de cette feuille, vous allez perdre tout ce que vous "
                                              "avez écrit, si vous avez écrit quelque chose, bien sûr!\n\n"
                                              "Voulez-vous effectivement sortir?"));
  // After "No" nobody is asked to open another editor.
  EXPECT_TRUE(passages_.empty());
  // A line stored earlier in the first editor: only the unsaved question.
  état().ListeExercices = QStringList{"1£x£", QString()};
  // With one line stored, the way out no longer warns of a loss; it says that the data are in the
  // autosave and asks whether to stop.
  état().NbExercices = 1;
  boxes().answer(platform::vbYes);
  é().imaRetour_Click();
  EXPECT_EQ(texts().back(), QString::fromUtf8("Vos données ont été automatiquement enregistrées dans "
                                              "<Temporaire.rvt>.\n\nSouhaitez-vous arrêter d'écrire des données?"));
  EXPECT_EQ(passages_, std::vector<Suite>{Suite::EntrExer});
}

// Runs on the first editor, unlike the other tests here: choosing kind 13 must open the second
// one.
TEST_F(EntrExerTest, TheSecondEditorsKindsAreHandedOver) {
  choisit(13);
  EXPECT_EQ(passages_, std::vector<Suite>{Suite::EntrExer2});
  // The kind has to survive the passage, since the second editor finds in the run state which
  // panel to open.
  EXPECT_EQ(état().TypeExEnCréation, 13);
}

} // namespace
} // namespace revision::test
