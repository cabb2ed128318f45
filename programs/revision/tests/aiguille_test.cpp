// The sequencer of a revision: its announcement, the end of a revision (the
// score stamped, the sheet filed, the resume record gone, the no-redo
// record), a stop and an abandon, the parts it cannot play, the resume at
// the stopped part and the three ways to leave.
#include "aiguille.h"
#include "fiche.h"
#include "resultat.h"
#include "revision_fixture.h"
#include "routines.h"
#include "travail.h"

#include "paramname.h"

#include "common/ecrans.h"
#include "platform/process.h"

#include <QDir>

namespace revision::test {
namespace {

// The dash line of a work sheet has 100 dashes; it is not the separator of the viewer's text.
const QString kTirets(100, u'-');
const QString L = QString::fromUtf8("£");

// Runs the sequencer on real files of a test class, for the pupil LEA. The form takes its
// decisions while loading, so a test first sets the shared state, then calls charge, then looks at
// the frame shown and at the files written.
class AiguilleTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    état().CodeElv = QStringLiteral("1234");
  }
  void TearDown() override {
    // The form goes before the base fixture takes down what it works on.
    aiguille_.reset();
    RevisionTest::TearDown();
  }

  // A revision of the class, loaded, with the run's sheet begun.
  void joue(const QString& nom, int parties, int type = 1) {
    // The file has to exist before ChargeRévision reads it, and RévEnCours has to name it. The
    // sheet gets its heading and the line of the revision, which holds the place where the score
    // is stamped later. Tests that need another part or score set them after this call.
    revision(nom, parties, type);
    Etat& e = état();
    e.RévEnCours = nom;
    ChargeRévision();
    e.FicheTravail = QString::fromUtf8("1    LEA  -  18/03/2024£") + LigneRévision(nom);
  }

  Aiguille& charge() {
    // A second call replaces the form, so a reference kept from an earlier call must not be used
    // again.
    aiguille_ = std::make_unique<Aiguille>();
    aiguille_->Load();
    return *aiguille_;
  }

  // The sheet file is in code page 1252, where £ is the single byte A3; it is decoded before being
  // compared with Unicode text.
  QString fiches() const { return platform::fromCp1252(read("résultats/CM1/LEA.rrp")); }

  std::unique_ptr<Aiguille> aiguille_;
};

// ---- the announcement ------------------------------------------------------------

struct Annonce {
  // The state an announcement is made from, and its whole text. The name also labels the case when
  // it fails.
  const char* nom;
  int16_t mode, partie, parties, fin;
  const char* texte;
};
void PrintTo(const Annonce& a, std::ostream* os) { *os << a.nom; }

// AiguilleTest is already a test class, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second test base.
class AnnonceTest : public AiguilleTest, public testing::WithParamInterface<Annonce> {};

TEST_P(AnnonceTest, TellsTheWorkThePartsAndTheExercise) {
  const Annonce& a = GetParam();
  Etat& e = état();
  // No revision is loaded here: the fields set below are enough for the text, and the exercise
  // name is the second field of LigneExercice.
  e.ModeTravail = a.mode;
  e.NoPartie = a.partie;
  e.NbParties = a.parties;
  e.DernièrePartie = a.fin;
  e.RévEnCours = QStringLiteral("Verbes");
  e.LigneExercice = QString::fromUtf8(" 1£ordre croissant£ 2£1£2£1£2£");
  EXPECT_EQ(TexteAnnonce(), QString::fromUtf8(a.texte));
}

// The sentence about stopping early appears only when the end lies before the last part: 4 of 5
// has it, while 3 of 3, 20000 and 2000 do not. Part 1 is announced as a revision to do, parts 2
// and 3 as one already begun.
INSTANTIATE_TEST_SUITE_P(
    Aiguille, AnnonceTest,
    testing::Values(
        Annonce{"une partie libre", 0, 1, 1, 20000,
                "Travail de ton choix\n\nLa révision que tu vas faire est : \nVerbes\n\n"
                "Elle contient  1 partie.\n\nTu vas faire la partie No  1.\n\n"
                "Nom de l'exercice : < ordre croissant >."},
        Annonce{"imposee avec une fin", 1, 2, 5, 4,
                "Travail choisi par l'enseignant(e)\n\nLa révision que tu as commencée est : \n"
                "Verbes\n\nElle contient  5 parties.\nMais tu t'arrêteras à la partie  4.\n\n"
                "Tu vas faire la partie No  2.\n\nNom de l'exercice : < ordre croissant >."},
        Annonce{"imposee jusqu a la fin", 1, 3, 3, 3,
                "Travail choisi par l'enseignant(e)\n\nLa révision que tu as commencée est : \n"
                "Verbes\n\nElle contient  3 parties.\n\nTu vas faire la partie No  3.\n\n"
                "Nom de l'exercice : < ordre croissant >."},
        Annonce{"personnalisee", 2, 1, 2, 2000,
                "Travail personnalisé\n\nLa révision que tu vas faire est : \nVerbes\n\n"
                "Elle contient  2 parties.\n\nTu vas faire la partie No  1.\n\n"
                "Nom de l'exercice : < ordre croissant >."}),
    testing_support::ParamName());

TEST_F(AiguilleTest, AnImposedRevisionLimitedToTwoToFourEndsAfterPartFour) {
  joue(QStringLiteral("Verbes"), 6);
  Etat& e = état();
  e.ModeTravail = 1;
  e.DernièrePartie = 4;
  // Loading moves on by one, so 1 leads to part 2 and the revision is announced as begun.
  e.NoPartie = 1;   // the start form leaves the part before the start limit
  EXPECT_TRUE(charge().fraSuite.Visible());
  EXPECT_TRUE(aiguille_->lblSuite.Caption().contains(
      QString::fromUtf8("La révision que tu as commencée est : ")));
  // After part 4 the next would be 5, beyond the limit of 4, so the end is shown although the file
  // has 6 parts.
  e.NoPartie = 4;
  EXPECT_TRUE(charge().fraDeFin.Visible());
  EXPECT_EQ(aiguille_->fraDeFin.Caption(), QString::fromUtf8("Révision terminée"));
}

// ---- end of revision, stop, abandon ------------------------------------------------

TEST_F(AiguilleTest, TheEndStampsTheScoreFilesTheSheetAndRecordsTheRevisionAsDone) {
  // The results file starts empty so that its whole content can be compared afterwards; the resume
  // record is there to show that the end removes it.
  write("résultats/CM1/LEA.res", "");
  write("résultats/CM1/LEA.rex", "encoursVerbes/ 2\r\n");
  joue(QStringLiteral("Verbes"), 2);
  LitSection();
  Etat& e = état();
  // With 1 here the end adds the revision to the results file as done; the next test has 0 and
  // finds that file unchanged.
  e.RefaireInterdit = 1;
  // Part 2 of 2 is behind the pupil, so loading goes straight to the end.
  e.NoPartie = 2;
  e.BonnesRépRév = 12;
  e.NbRépRév = 15;
  TexteScore();

  Aiguille& a = charge();
  EXPECT_TRUE(a.fraDeFin.Visible());
  EXPECT_EQ(a.lblInfoFin.Caption(), QString::fromUtf8("Tu as fait tout ce que tu devais faire."));
  // The score overwrites the start of a place of 15 characters and the rest stays X: " 12/ 15"
  // takes 7 and leaves 8, " 0/ 0" in the next test takes 5 and leaves 10.
  const QString sheet = QString::fromUtf8("1    LEA  -  18/03/2024£2  ZARURORA : Verbes£ 12/ 15XXXXXXXX£") +
                        kTirets + L + u'2' + kTirets + L;
  EXPECT_EQ(fiches(), sheet + QStringLiteral("\r\n"));
  EXPECT_FALSE(exists("résultats/CM1/LEA.rex"));
  EXPECT_EQ(read("résultats/CM1/LEA.res"), "RESULT\xa3\r\nZARURORA\r\nVerbes/\r\n");

  // The launcher's viewer decodes the section the end wrote.
  EXPECT_TRUE(blocDuVisionneur().contains(QStringLiteral("  ZARURORA    -  ")));

  // Leaving the end frame leads to the choices for what to do next.
  a.imaFin_Click();
  EXPECT_TRUE(a.fraFinTrav.Visible());
}

// With no part in the file the first load is already the end. The sheet is still filed, with a
// score of 0 out of 0.
TEST_F(AiguilleTest, ARevisionThatEndsBeforeAnyPartIsScoredNoughtOutOfNought) {
  joue(QStringLiteral("Vide"), 0);
  état().RefaireInterdit = 0;
  charge();
  EXPECT_TRUE(aiguille_->fraDeFin.Visible());
  EXPECT_TRUE(fiches().contains(QString::fromUtf8("£ 0/ 0XXXXXXXXXX£")));
  EXPECT_EQ(read("résultats/CM1/LEA.res"), kAutreSection);   // nothing recorded as done
}

TEST_F(AiguilleTest, AStopInPartThreeWritesTheResumeRecordAndTheSheetSoFar) {
  joue(QStringLiteral("Verbes"), 4);
  Etat& e = état();
  e.NoPartie = 3;
  // The value 1 marks a stop: loading then saves instead of announcing a part, and puts it back to
  // 0 once the files are written.
  e.EtatAiguille = 1;
  e.BonnesRépRév = 2;
  e.NbRépRév = 3;
  TexteScore();
  // The notice of the stop is put on the sheet by the test itself; loading has the score to stamp
  // and the sheet to file.
  e.FicheTravail += QString::fromUtf8("4CETTE REVISION A ETE ARRETEE AVANT LA FIN.£2") + kTirets + L;
  EXPECT_TRUE(charge().fraFinTrav.Visible());
  // The record names part 3, the one that was stopped, so the pupil takes up that part again and
  // not part 4.
  EXPECT_EQ(read("résultats/CM1/LEA.rex"), "encoursVerbes/ 3\r\n");
  EXPECT_TRUE(fiches().startsWith(QString::fromUtf8("1    LEA  -  18/03/2024£2  ZARURORA : Verbes£ 2/ 3XXXXXXXXXX£")));
  EXPECT_TRUE(fiches().endsWith(QString::fromUtf8("AVANT LA FIN.£2") + kTirets + L + QStringLiteral("\r\n")));
  EXPECT_EQ(e.EtatAiguille, 0);
}

TEST_F(AiguilleTest, AStopWhoseScoreCannotBeStampedWritesNothingUntilThePupilContinues) {
  joue(QStringLiteral("Verbes"), 4);
  Etat& e = état();
  // This replaces the sheet made by joue with one that has no line for the revision, hence nowhere
  // to put the score.
  e.FicheTravail = QString::fromUtf8("1    LEA  -  18/03/2024£");   // no score place
  e.NoPartie = 2;
  e.EtatAiguille = 1;
  TexteScore();
  Aiguille& a = charge();
  EXPECT_TRUE(a.fraFinTrav.Visible());
  EXPECT_FALSE(exists("résultats/CM1/LEA.rex"));
  EXPECT_FALSE(exists("résultats/CM1/LEA.rrp"));
  // The stop stays pending, with neither file written, until the pupil chooses to continue; that
  // click clears it.
  EXPECT_EQ(e.EtatAiguille, 1);
  a.lblCmdAutrTxt_Click();
  EXPECT_EQ(e.EtatAiguille, 0);
}

TEST_F(AiguilleTest, APersonalisedStopKeepsTheNamesOfTheList) {
  joue(QStringLiteral("Verbes"), 4);
  Etat& e = état();
  e.TravailPerso = 1;
  e.RévEnCours = QString::fromUtf8(kRévFusionnées);
  // The names are joined by a no-break space, which becomes the byte A0 in the record.
  e.NomsTravailPerso = QString::fromUtf8("Verbes\u00a0Calcul");
  e.NoPartie = 5;
  e.EtatAiguille = 1;
  TexteScore();
  charge();
  // The record begins with "personn" instead of "encours" and carries the list of names, not the
  // name of the merged revision. The literal is cut after \xa0 because the C and a of Calcul are
  // hexadecimal digits and would be read as part of the escape.
  EXPECT_EQ(read("résultats/CM1/LEA.rex"), "personnVerbes\xa0" "Calcul/ 5\r\n");
}

TEST_F(AiguilleTest, AnAbandonAtTheFirstAnnouncementWritesNothing) {
  joue(QStringLiteral("Verbes"), 2);
  Aiguille& a = charge();
  ASSERT_TRUE(a.fraSuite.Visible());
  // The answer has to be ready before the click, since the question is asked inside the handler.
  boxes().answer(platform::vbYes);
  a.imaRetour_Click();
  EXPECT_EQ(boxes().last().title, "ABANDON ?");
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Es-tu sûr de vouloir abandonner cette révision ?\n\n"
                                                   "Tu pourras la continuer plus tard."));
  EXPECT_TRUE(a.fraFinTrav.Visible());
  EXPECT_FALSE(a.fraSuite.Visible());
  // No part was opened, so there is nothing to resume and no sheet worth filing.
  EXPECT_FALSE(exists("résultats/CM1/LEA.rex"));
  EXPECT_FALSE(exists("résultats/CM1/LEA.rrp"));
}

TEST_F(AiguilleTest, AnAbandonAfterAPartWasOpenedSavesTheAnnouncedPart) {
  joue(QStringLiteral("Verbes"), 3);
  Etat& e = état();
  e.NoPartie = 1;
  // This flag tells that a part was opened, and makes the abandon write its files.
  e.TravailCommencé = 1;
  TexteScore();
  Aiguille& a = charge();
  // A No leaves the announcement as it was; the same click is then tried with a Yes.
  boxes().answer(platform::vbNo);
  a.imaRetour_Click();
  EXPECT_TRUE(a.fraSuite.Visible());
  boxes().answer(platform::vbYes);
  a.imaRetour_Click();
  // NoPartie was 1 and loading announced part 2, so 2 is the part recorded. Here the abandon adds
  // the notice of the stop to the sheet by itself.
  EXPECT_EQ(read("résultats/CM1/LEA.rex"), "encoursVerbes/ 2\r\n");
  EXPECT_TRUE(fiches().contains(QString::fromUtf8("£4CETTE REVISION A ETE ARRETEE AVANT LA FIN.£2")));
  EXPECT_TRUE(a.fraFinTrav.Visible());
}

TEST_F(AiguilleTest, ASheetThatCannotBeFiledIsToldAndThePupilReachesTheLeaveChoices) {
  // A folder of the same name makes the writing of the sheet fail without touching any access
  // rights.
  QDir().mkpath(path("résultats/CM1/LEA.rrp"));   // a folder where the file should be
  write("résultats/CM1/LEA.rex", "encoursVerbes/ 1\r\n");
  joue(QStringLiteral("Verbes"), 1);
  état().NoPartie = 1;
  boxes().answer(platform::vbOK);
  EXPECT_TRUE(charge().fraFinTrav.Visible());
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Ta fiche de travail n'a pas pu être enregistrée dans le dossier de "
                              "la classe.\n\nPréviens ton maître ou ta maîtresse."));
  // The revision was at its end, which normally removes this record; it is kept because the sheet
  // could not be filed.
  EXPECT_TRUE(exists("résultats/CM1/LEA.rex"));   // the run can still be resumed
}

// ---- the parts it cannot play ------------------------------------------------------

class TypeInconnuTest : public AiguilleTest, public testing::WithParamInterface<const char*> {};

TEST_P(TypeInconnuTest, ShowsTheOldVersionBoxAndStaysOnTheAnnouncement) {
  // The file is written byte by byte: a count line of 1, then one exercise whose first field is
  // the kind under test. The literal is cut after \xa3 since the E that follows is a hexadecimal
  // digit.
  write("résultats/CM1/Autre.rvt", QByteArray(" 1 \r\n") + GetParam() + "\xa3" "Exercice\xa3\r\n");
  Etat& e = état();
  e.RévEnCours = QStringLiteral("Autre");
  ChargeRévision();
  Aiguille& a = charge();
  boxes().answer(platform::vbOK);
  a.imaSuite_Click();
  EXPECT_EQ(boxes().last().title, "IMPOSSIBLE D'UTILISER CET EXERCICE.");
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Votre version de <Vezuvevo> est ancienne. Elle ne peut utiliser "
                              "l'exercice qui vient d'être sélectionné.\n\n"
                              "Procurez-vous la nouvelle version."));
  EXPECT_TRUE(a.fraSuite.Visible());
  EXPECT_TRUE(a.isLoaded());
  // No next screen may be named, or the program would leave the announcement for a player that
  // does not exist.
  EXPECT_FALSE(common::écranNommé());
}

// Three numbers without a player and one text that is no number; " 19" has the leading blank that
// numbers carry in these files.
INSTANTIATE_TEST_SUITE_P(Aiguille, TypeInconnuTest, testing::Values("18", "0", "x", " 19"),
                         testing_support::ParamName());

TEST_F(AiguilleTest, APlayableKindClosesTheSequencerAndNamesItsPlayer) {
  joue(QStringLiteral("Verbes"), 1, 2);
  Aiguille& a = charge();
  EXPECT_EQ(a.TypeExercice(), 2);
  // TypeExercice gives the kind of the exercise, 2 here, while TypeEnCours is 1: the two values
  // must not be taken for each other.
  EXPECT_EQ(état().TypeEnCours, 1);
  a.imaSuite_Click();
  EXPECT_FALSE(a.isLoaded());
  EXPECT_TRUE(common::écranNommé());
  // Opening the part sets the flag that makes a later abandon save the run.
  EXPECT_EQ(état().TravailCommencé, 1);
}

// ---- resume ---------------------------------------------------------------------------

TEST_F(AiguilleTest, AStoppedRunResumesAtTheStoppedPart) {
  revision(QStringLiteral("Verbes"), 4);
  // The two files are those a stop in part 3 leaves behind. The run has to be rebuilt from them
  // alone, so joue is not used here.
  write("résultats/CM1/LEA.rex", "encoursVerbes/ 3\r\n");
  write("résultats/CM1/LEA.rrp",
        "1    LEA  -  17/03/2024\xa3" "2  ZARURORA : Verbes\xa3 2/ 3XXXXXXXXXX\xa3---\xa3"
        "3   a : juste\xa3" "4CETTE REVISION A ETE ARRETEE AVANT LA FIN.\xa3" "2---\xa3\r\n");
  boxes().answer(platform::vbYes);   // continue the revision begun
  QString annonce;
  // Set before the run begins, because enchaîne calls it at each change of screen. The form lives
  // only inside the call, so its caption is copied out.
  àChaquePassage_ = [&](Suite) {
    Aiguille a;
    a.Load();
    annonce = a.lblSuite.Caption();
  };
  DébutTravail();
  common::enchaîne();
  EXPECT_TRUE(annonce.contains(QStringLiteral("Tu vas faire la partie No  3.")));
  // Both counts come back from the " 2/ 3" stamped on the sheet, so the score goes on from the
  // stop instead of starting at nought.
  EXPECT_EQ(état().BonnesRépRév, 2);
  EXPECT_EQ(état().NbRépRév, 3);
}

// ---- leave choices ------------------------------------------------------------------

TEST_F(AiguilleTest, ContinuingReturnsToTheStartFormWithoutAnyFileChange) {
  // The value 2 opens the leave choices at once, without a stop to save.
  état().EtatAiguille = 2;
  Aiguille& a = charge();
  EXPECT_TRUE(a.fraFinTrav.Visible());
  EXPECT_EQ(a.fraFinTrav.Caption(), "Que souhaites-tu faire ?");
  a.lblCmdAutrTxt_Click();
  EXPECT_FALSE(a.isLoaded());
  EXPECT_FALSE(common::écranNommé());
  EXPECT_FALSE(platform::endRequested());
  // LEA.res was there from the start; no sheet or resume record has joined it.
  EXPECT_EQ(QDir(path("résultats/CM1")).entryList(QDir::Files), QStringList{"LEA.res"});
}

// One way out: which label is clicked, the flag it puts in the return record, and the third line
// expected in the active-pupil file.
struct Sortie {
  const char* nom;
  bool autreExercice;
  const char* drapeau;
  const char* compteur;   // of the active-pupil file in floppy mode
};
void PrintTo(const Sortie& s, std::ostream* os) { *os << s.nom; }

class SortieAiguilleTest : public AiguilleTest, public testing::WithParamInterface<Sortie> {};

TEST_P(SortieAiguilleTest, PutsTheReturnRecordAndStartsTheLauncher) {
  // A merged revision left in the class folder has to be gone once the pupil leaves.
  write("résultats/CM1/RévFusionnées.rvt", " 0 \r\n");
  QDir().mkpath(path("disquette"));
  // A plain folder plays the floppy drive; the drive prefix set below turns on the mode in which
  // the active-pupil file is kept there.
  platform::setFloppyFolder(path("disquette"));
  write("disquette/elvactif.res", "LEA\r\n1234\r\n0\r\n");
  état().départ.drivePrefix = QStringLiteral("a:");
  état().EtatAiguille = 2;
  Aiguille& a = charge();
  GetParam().autreExercice ? a.lblCmdAutrEx_Click() : a.lblCmdStop_Click();
  // The clipboard carries the return record to the launcher, its fields ended by slashes: for
  // "autre exercice" it starts with Vantelo/LEA/1234/1/ and goes on with the class.
  EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Vantelo/LEA/1234/") + GetParam().drapeau +
                                                u'/' + classe() + QStringLiteral("/bidon/bidon/"));
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
  EXPECT_FALSE(exists("résultats/CM1/RévFusionnées.rvt"));
  // Name and code are kept as they were; the third line is the one that tells the two exits apart,
  // 1 for another exercise and 0 for a stop.
  EXPECT_EQ(read("disquette/elvactif.res"), QByteArray("LEA\r\n1234\r\n") + GetParam().compteur + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Aiguille, SortieAiguilleTest,
                         testing::Values(Sortie{"autre exercice", true, "1", "1"},
                                         Sortie{"arreter", false, "0", "0"}),
                         testing_support::ParamName());

TEST_F(AiguilleTest, PrintingTheSheetNeedsTheClassPermission) {
  joue(QStringLiteral("Verbes"), 0);
  Aiguille& a = charge();
  // Set after the form is loaded: the permission is looked at when the pupil clicks, not when the
  // form opens.
  état().ImpressionPermise = 0;
  boxes().answer(platform::vbOK);
  a.imaImprime_Click();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("L'impression de tes résultats n'est pas autorisée.\n\n"
                                                   "Demande à ton maître ou à ta maîtresse."));
}

} // namespace
} // namespace revision::test
