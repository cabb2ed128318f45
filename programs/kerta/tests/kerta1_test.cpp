// The start form: the start and settings records, the level choice and the
// section it creates, the teacher's code box, the leave buttons, the contest.
#include "kerta_fixture.h"

#include "editor/editeur.h"
#include "infos.h"

#include "formaudit.h"

#include "common/records.h"
#include "platform/keys.h"

namespace kerta::test {
namespace {

// Adds nothing to KertaTest; it gives the tests of the start form a suite name of their own.
class Kerta1Test : public KertaTest {};

TEST_F(Kerta1Test, APupilsStartWritesNothingUntilTheLevelIsChosen) {
  // The pupil's result file already holds another section, kAutreSection. It is read again after
  // the start and after the click, so a write made too early would show at the step that made it.
  Kerta1& accueil = démarre(record());
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_TRUE(accueil.picVersTravail.Visible());
  EXPECT_EQ(platform::Clipboard::GetText(), "");
  EXPECT_EQ(read("résultats/CM1/LEA.res"), kAutreSection);

  modals();
  accueil.picVersTravail_Click();
  EXPECT_TRUE(accueil.fraChoixNiv.Visible());
  EXPECT_FALSE(accueil.picVersTravail.Visible());
  EXPECT_EQ(accueil.lstChoixNiv.ListCount(), 3);
  EXPECT_EQ(accueil.lstChoixNiv.List(1), "Lecteur moyen");
  EXPECT_EQ(read("résultats/CM1/LEA.res"), kAutreSection);

  // Setting the index acts as the pupil's choice: index 2 is the last of the three levels. The new
  // section goes after the existing one, which must stay byte for byte. \xa3 is a single byte
  // here, and its escape must stay directly before a character that is not a hexadecimal digit, or
  // it would absorb it.
  accueil.lstChoixNiv.setListIndex(2);
  EXPECT_EQ(read("résultats/CM1/LEA.res"), kAutreSection + "RESULT\xa3\r\nKERTA\r\nFFFFFFFFFFFFFFFA\r\n");
  // The names are recorded in the order of opening, so the background screen must come before the
  // choice of exercises.
  EXPECT_EQ(modals().shownModal, (QStringList{"FondEcran", "Kerta2"}));
  EXPECT_TRUE(accueil.picVersTravail.Visible());

  // The section found, the next click goes straight to the choice.
  module().RésultKerta().clear();
  // The copy in memory was emptied just before, so the value seen after this click can only have
  // been read back from the file.
  accueil.picVersTravail_Click();
  EXPECT_EQ(module().RésultKerta(), "FFFFFFFFFFFFFFFA");
  // The record of opened forms adds up: two from the first choice and two from this click.
  EXPECT_EQ(modals().shownModal.size(), 4);
}

TEST_F(Kerta1Test, ARecordThatIsNotTheSuitesIsRefused) {
  // This record begins with a small letter, where those the program writes in the tests below
  // begin with "Vantelo".
  const Kerta1& accueil = démarre(QStringLiteral("vantelo/LEA/K7/0/") + classe() + "/bidon/bidon/");
  // An assertion that stops the test, because last() needs a box to look at.
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "IMPOSSIBLE DE LANCER CET EXERCICE");
  EXPECT_TRUE(platform::endRequested());
  // The form is refused during its own start, yet démarre still returns a reference that can be
  // asked whether it is loaded.
  EXPECT_FALSE(accueil.isLoaded());
  EXPECT_EQ(read("résultats/CM1/LEA.res"), kAutreSection);
}

TEST_F(Kerta1Test, TheSettingsRecordOpensTheEditorWhichLeavesToTheLaunchersHomePage) {
  // The handler must be registered before démarre, because the editor opens and closes inside that
  // call. The cast to a reference throws if another form comes under this name.
  modals().on("Utilitaire", [](platform::Form& f) { dynamic_cast<Utilitaire&>(f).lblCmdAnnuler_Click(); });
  démarre(QStringLiteral("PARAMVT$") + classe());
  EXPECT_EQ(modals().shownModal, QStringList{"Utilitaire"});
  // A second editor, built just for the layout audit. The clipboard, the started program and the
  // end request checked below come from the one the handler cancelled.
  Utilitaire éditeur;
  éditeur.Show();
  EXPECT_EQ(testing_support::auditForm(éditeur), testing_support::AuditFindings{});
  // The settings record names no pupil: two fields are empty and the third is 0, where a pupil's
  // leave record has LEA, 1234 and 1.
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo///0/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
}

TEST_F(Kerta1Test, TheCodeBoxTakesCapitalsAndEndsTheProgramAfterThreeWrongCodes) {
  Kerta1& accueil = démarre(record());
  accueil.Show();
  accueil.mnuCréation_Click();
  EXPECT_TRUE(accueil.fraCodS.Visible());
  EXPECT_EQ(testing_support::auditForm(accueil), testing_support::AuditFindings{});
  // The key handler takes the code by reference and changes it in place, hence a variable and not
  // a literal.
  int touche = 'p';
  accueil.txtEcrisCode_KeyPress(touche);
  EXPECT_EQ(touche, 'P');
  // The right code opens the editor through the waiting screen.
  modals().on("Utilitaire", [](platform::Form& f) { dynamic_cast<Utilitaire&>(f).imaRetourChoix_Click(); });
  accueil.txtEcrisCode.setText("PROF");
  // 13 is Enter, which submits the code. The variable is set to 13 again before later calls, since
  // the handler may have changed it.
  int entrée = 13;
  accueil.txtEcrisCode_KeyPress(entrée);
  EXPECT_EQ(modals().shownModal, (QStringList{"FondEcran", "Utilitaire"}));
  EXPECT_FALSE(accueil.fraCodS.Visible());
  // Leaving the editor by imaRetourChoix comes back to the start form, whereas lblCmdAnnuler, in
  // the settings test, ends the program.
  EXPECT_FALSE(platform::endRequested());

  accueil.mnuCréation_Click();
  // The code accepted above used up none of the three tries: these three failures each get the
  // ordinary message, and the program goes on.
  for (int essai = 0; essai < 3; ++essai) {
    accueil.txtEcrisCode.setText("FAUX");
    entrée = 13;
    accueil.txtEcrisCode_KeyPress(entrée);
  }
  EXPECT_EQ(titles(), (QStringList{"Code secret non valable.", "Code secret non valable.", "Code secret non valable."}));
  EXPECT_FALSE(platform::endRequested());
  // The limit acts on the fourth Enter, not on the third failure, and it comes before the
  // comparison: even the right code is now refused.
  accueil.txtEcrisCode.setText("PROF");
  entrée = 13;
  accueil.txtEcrisCode_KeyPress(entrée);
  EXPECT_EQ(titles().last(), QString::fromUtf8("Nombre d'essais limité à 3. Le logiciel va s'arrêter."));
  EXPECT_TRUE(platform::endRequested());
}

TEST_F(Kerta1Test, TheThreeLeaveModes) {
  {
    Kerta1& accueil = démarre(record());
    // Mode 4 goes back to the launcher with the pupil's record on the clipboard.
    accueil.leave.ask(4);
    accueil.leave.confirm();
    EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/1234/1/" + classe() + "/bidon/bidon/");
    EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
    EXPECT_TRUE(platform::endRequested());
  }
  // The end request and the module are reset between modes, but starts_ is not, so the counts
  // below add up: 1 after mode 4, 2 after mode 2, still 2 after mode 1.
  platform::resetEndRequest();
  module().reset();
  {
    Kerta1& accueil = démarre(record());
    // Mode 2 also starts a program, but leaves the clipboard empty.
    accueil.leave.ask(2);
    accueil.leave.confirm();
    EXPECT_EQ(platform::Clipboard::GetText(), "");
    EXPECT_EQ(starts_.started.size(), 2);
  }
  platform::resetEndRequest();
  module().reset();
  Kerta1& accueil = démarre(record());
  // Mode 1 starts nothing and just ends the program.
  accueil.leave.ask(1);
  accueil.leave.confirm();
  EXPECT_EQ(starts_.started.size(), 2);
  EXPECT_TRUE(platform::endRequested());
}

TEST_F(Kerta1Test, AContestThatListsKertaAsksThePupilAndShowsTheStanding) {
  // The launcher writes Kerta's word with its capital.
  write("résultats/CM1/ChoixProf.ccs", "1/de lecture/ 2/Ivrosa/Kerta/ 1/ 0/ 1/ 0/\r\n");
  // The contest file has to be written before the start, since the question is already on the form
  // when it shows.
  Kerta1& accueil = démarre(record());
  accueil.Show();
  ASSERT_TRUE(accueil.concours.fraConcours.Visible());
  EXPECT_EQ(testing_support::auditForm(accueil), testing_support::AuditFindings{});
  // "de lecture" comes from the second field of the contest file, and a blank stands between it
  // and the full stop.
  EXPECT_EQ(accueil.concours.lblInfoCcs.Caption(),
            QString::fromUtf8("Ta classe participe à un concours de lecture .\n\nVeux-tu y participer?\n\n"
                              "Si tu dis <NON>, tu pourras quand même faire <Kerta> sans participer au concours."));
  EXPECT_EQ(read("résultats/CM1/Résultats.ccs"), "");
  // The same button serves twice: this click accepts the contest and shows the standing, and the
  // next one closes the frame and brings back the way to the work.
  accueil.concours.lblCmdSuiteCcs_Click();
  EXPECT_EQ(accueil.concours.lblCmdAnnulerCcs.Caption(), "Annuler");
  EXPECT_EQ(accueil.concours.lblInfoCcs.Caption(),
            QString::fromUtf8("Pour le moment, il n'y a que toi à avoir commencé ce concours."));
  EXPECT_FALSE(accueil.picVersTravail.Visible());
  accueil.concours.lblCmdSuiteCcs_Click();
  EXPECT_FALSE(accueil.concours.fraConcours.Visible());
  EXPECT_TRUE(module().concours.ParticipeConcours);
  EXPECT_TRUE(accueil.picVersTravail.Visible());
}

} // namespace
} // namespace kerta::test

namespace kerta::test {
namespace {

TEST_F(Kerta1Test, TheInformationTextsAndTheirScreen) {
  // The last line keeps its four blanks; the exercise names their double blanks.
  EXPECT_EQ(texteInfos(3).split("\r\n").last(),
            QString::fromUtf8("               - le nombre de réponses proposées dans les QCM.    "));
  EXPECT_TRUE(texteInfos(2).contains(QStringLiteral("\r\n\t< FINIR  UNE  PHRASE >\r\n")));
  EXPECT_TRUE(texteInfos(1).startsWith(QStringLiteral("  CONTENU DU LOGICIEL :\r\n\r\n     > KERTA est un exercice")));
  // Subject 6 is the last one and ends without a line break; 7 is out of range and gives an empty
  // text, not an error.
  EXPECT_FALSE(texteInfos(6).endsWith(QStringLiteral("\r\n")));
  EXPECT_EQ(texteInfos(7), "");

  démarre(record());
  for (int16_t sujet = 1; sujet <= 6; ++sujet) {
    // The form takes its subject from the module, so it is set before the form is built. A new
    // form for each subject keeps one text from carrying over to the next.
    module().SujetInfos = sujet;
    Infos infos;
    infos.Show();
    infos.Form_Activate();
    EXPECT_EQ(infos.txtInfos.Text(), texteInfos(sujet));
    EXPECT_EQ(testing_support::auditForm(infos), testing_support::AuditFindings{}) << sujet;
  }
}

} // namespace
} // namespace kerta::test
