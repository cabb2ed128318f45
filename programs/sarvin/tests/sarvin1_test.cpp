// The start form: the start record and the settings record, the banner and
// the work-mode caption, the greeting that finds the progress item and
// proposes the problem of each work mode or lets the pupil choose, the
// leave buttons and the teacher's code box.
#include "infos.h"
#include "sarvin3.h"
#include "sarvin_fixture.h"

#include "paramname.h"

#include "items/sarvin.h"
#include "platform/process.h"

namespace sarvin::test {
namespace {

// Tests of the start form share one path: prepare the class files, put a record on the clipboard
// through démarre(), then click the greeting and look at the form, the message boxes and LEA.res.
// Settings and results must be written before démarre() or the click that reads them.
class Accueil : public SarvinTest {
protected:
  // The greeting clicked with the box of the problem answered "Annuler".
  QString problèmeProposé(Sarvin1& s) {
    // Reads the proposal without pressing either button. An empty string means that no box was
    // opened, for example because the click ended in an error.
    s.picVersTravail_Click();
    return s.fraBox.Visible() ? s.lblBox.Caption() : QString();
  }
};

TEST_F(Accueil, TheStartRecordGivesThePupilTheClassAndTheResultsFileAndIsCleared) {
  // Slashes separate the fields: opening word, name, code, flag, class folder, then two more. The
  // results path joins folder and name with a backslash.
  Sarvin1& s = démarre(QStringLiteral("Vantelo/LEA/K7/0/") + classe() + QStringLiteral("/bidon/suite"));
  const common::StartState& d = module().départ;
  EXPECT_EQ(d.record.pupilName, "LEA");
  EXPECT_EQ(d.record.pupilCode, "K7");
  EXPECT_EQ(d.record.flag, "0");
  EXPECT_EQ(d.resultsPath, classe() + QStringLiteral("\\LEA.res"));
  EXPECT_EQ(module().ClasseEnCours, "CM1");
  // The record is consumed by the start, so it cannot serve a second time.
  EXPECT_EQ(platform::Clipboard::GetText(), QString());
  EXPECT_EQ(s.lblBandeau.Caption(), QString::fromUtf8("avec 120 problèmes - Série A"));
  EXPECT_EQ(s.lblModTrav.Caption(), "MODE AUTOMATIQUE");
  EXPECT_TRUE(exists("CM1/ChoixProf.srn"));
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Accueil, InFloppyModeTheResultsStayInTheClassFolder) {
  // The launcher's settings and the floppy folder have to be in place before the form starts.
  write("systeme.gen", "PROF\r\n 1 \r\na:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
  QDir(dir_.path()).mkpath("disquette");
  write("disquette/elvactif.res", "LEA\r\nK7\r\n1\r\n");
  platform::setFloppyFolder(path("disquette"));
  Sarvin1& s = démarre(recordDuLanceur());
  EXPECT_EQ(module().départ.resultsPath, classe() + QStringLiteral("\\LEA.res"));
  s.picVersTravail_Click();
  // The new item is added after the section already there, whose bytes must not change.
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection + section("SARVIN", "AAAAAAAAAAA0"));
  EXPECT_FALSE(exists("disquette/LEA.res"));
}

struct CasRefusé {
  const char* nom;
  const char* pressePapier;   // "%1" stands for the class folder
  friend void PrintTo(const CasRefusé& c, std::ostream* os) { *os << c.nom; }
};

class RecordRefusé : public Accueil, public testing::WithParamInterface<CasRefusé> {};

TEST_P(RecordRefusé, EndsTheProgramAndWritesNothing) {
  // Records without "%1" pass through arg() unchanged, so the empty and foreign texts reach the
  // form as written.
  démarre(QString::fromUtf8(GetParam().pressePapier).arg(classe()));
  EXPECT_EQ(titles(), QStringList{"IMPOSSIBLE DE LANCER CET EXERCICE"});
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Cet exercice n'a pas démarré de manière correcte.")});
  EXPECT_TRUE(platform::endRequested());
  EXPECT_FALSE(exists("CM1/ChoixProf.srn"));
  // A start that went on with an empty class path would write to the root folder. The age test
  // lets an older file of that name stay without failing the case.
  EXPECT_FALSE(QFile::exists(QStringLiteral("/ChoixProf.srn")) && QFileInfo(QStringLiteral("/ChoixProf.srn")).lastModified().secsTo(QDateTime::currentDateTime()) < 60);
}

// The opening word is compared with its capital letter. In the path case the extra slash shifts
// the fields: the name becomes "..", and "0" lands where the class folder is expected.
INSTANTIATE_TEST_SUITE_P(Cas, RecordRefusé,
                         testing::Values(CasRefusé{"empty clipboard", ""},
                                         CasRefusé{"other letter case", "vantelo/LEA/K7/0/%1/bidon/bidon/"},
                                         CasRefusé{"foreign text", "bonjour"},
                                         CasRefusé{"name with a path", "Vantelo/../LEA/K7/0/%1/bidon/bidon/"},
                                         CasRefusé{"missing class", "Vantelo/LEA/K7/0/%1\\absente/bidon/bidon/"}),
                         testing_support::ParamName());

// Without systeme.srn the start ends with the same message as a bad record, and no default
// ChoixProf.srn is created from values that were never read.
TEST_F(Accueil, MissingProgramSettingsStopTheStartBeforeTheClassIsRead) {
  QFile::remove(path("systeme.srn"));
  démarre(recordDuLanceur());
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Cet exercice n'a pas démarré de manière correcte.")});
  EXPECT_TRUE(platform::endRequested());
  EXPECT_FALSE(exists("CM1/ChoixProf.srn"));
}

// A settings file that exists but is too short is handled differently: the form stays loaded with
// its greeting hidden, so there is nothing to click to begin work.
TEST_F(Accueil, ProgramSettingsCutShortStopTheStartWithTheirBox) {
  write("systeme.srn", "SARVIN\r\n 0 \r\n0\r\nA\r\n");
  Sarvin1& s = démarre(recordDuLanceur());
  EXPECT_EQ(titles(), QStringList{"ERREUR"});
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Les paramètres contenus dans <ChoixProf.srn> ne sont pas utilisables.")});
  EXPECT_TRUE(s.isLoaded());
  EXPECT_FALSE(s.picVersTravail.Visible());
  EXPECT_FALSE(exists("CM1/ChoixProf.srn"));
}

TEST_F(Accueil, TheSettingsRecordOpensTheOptionsForTheClassAtOnce) {
  // The handler is registered first because the options form opens during démarre() itself. It
  // must unload the form for the start to continue.
  modals().on("Sarvin3", [](platform::Form& f) {
    EXPECT_EQ(dynamic_cast<Sarvin3&>(f).fraChoix.Caption(), "Votre choix pour la classe < CM1 >");
    f.Unload();
  });
  Sarvin1& s = démarre(QStringLiteral("PARAMVT$") + classe());
  EXPECT_EQ(modals().shownModal, QStringList{"Sarvin3"});
  EXPECT_EQ(platform::Clipboard::GetText(), QString());
  EXPECT_EQ(s.lblModTrav.Caption(), QString());
  EXPECT_TRUE(exists("CM1/ChoixProf.srn"));
}

TEST_F(Accueil, TheBannerNamesTheSeriesAndNoneForAnotherValue) {
  choixProf({{31, " 1"}});
  EXPECT_EQ(démarre(recordDuLanceur()).lblBandeau.Caption(), QString::fromUtf8("avec 120 problèmes - Série B"));
  // The module's state outlives a start, so it is reset before the second one reads the new
  // series.
  module().reset();
  choixProf({{31, " 2"}});
  EXPECT_EQ(démarre(recordDuLanceur()).lblBandeau.Caption(), QString::fromUtf8("avec 120 problèmes"));
}

// Merely showing the proposal writes the item: eleven letters A, one for the automatic mode and
// ten for the modules, then the current stamp.
TEST_F(Accueil, ANewPupilGetsAnItemWrittenAtOnceWithTheStampAndTheFirstProblem) {
  Sarvin1& s = démarre(recordDuLanceur());
  EXPECT_EQ(problèmeProposé(s), QString::fromUtf8("\nTu vas travailler sur le problème ADDI1.\n\nBon courage!"));
  EXPECT_EQ(s.fraBox.Caption(), QString::fromUtf8("Problème à faire"));
  EXPECT_EQ(s.lblCmdBoxOui.Caption(), "OUI");
  EXPECT_EQ(s.lblCmdBoxNon.Caption(), "Annuler");
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection + section("SARVIN", "AAAAAAAAAAA0"));
}

// champs replaces fields of the class line, item is the progress before the click and itemAprès
// the progress expected in the file. An empty code selects the error branch of the test.
struct CasMode {
  const char* nom;
  std::vector<std::pair<int, const char*>> champs;
  const char* item;
  const char* code;   // the problem proposed; "" for the "ERREUR" box
  const char* itemAprès;
  friend void PrintTo(const CasMode& c, std::ostream* os) { *os << c.nom; }
};

class ProblèmeDuMode : public Accueil, public testing::WithParamInterface<CasMode> {};

TEST_P(ProblèmeDuMode, IsProposedFromTheItem) {
  choixProf(GetParam().champs);
  write("CM1/LEA.res", kAutreSection + section("SARVIN", QString::fromLatin1(GetParam().item)));
  Sarvin1& s = démarre(recordDuLanceur());
  const QString code = QString::fromLatin1(GetParam().code);
  if (code.isEmpty()) {
    s.picVersTravail_Click();
    EXPECT_FALSE(s.fraBox.Visible());
    EXPECT_EQ(titles(), QStringList{"ERREUR"});
  } else {
    EXPECT_EQ(problèmeProposé(s), QString::fromUtf8("\nTu vas travailler sur le problème ") + code +
                                      QString::fromUtf8(".\n\nBon courage!"));
  }
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection + section("SARVIN", QString::fromLatin1(GetParam().itemAprès)));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ProblèmeDuMode,
    testing::Values(CasMode{"automatic H", {}, "HAAAAAAAAAA0", "ADDI8", "HAAAAAAAAAA0"},
                    CasMode{"automatic I", {}, "IAAAAAAAAAA0ABC", "SOUS1", "IAAAAAAAAAA0ABC"},
                    CasMode{"module C", {{1, " 1"}, {3, "C"}}, "AAADAAAAAAA0", "MULT4", "AAADAAAAAAA0"},
                    CasMode{"stamp changed", {{1, " 1"}, {3, "C"}, {2, " 4"}}, "CBCDEAAAAAA3XYZ", "MULT1",
                            "CAAAAAAAAAA4XYZ"},
                    CasMode{"finished module", {{1, " 1"}, {3, "B"}}, "AAIAAAAAAAA0", "", "AAIAAAAAAAA0"},
                    CasMode{"one problem 2", {{1, " 2"}}, "EAAAAAAAAAA0", "ADDI1", "EAAAAAAAAAA0"},
                    CasMode{"one problem 9", {{1, " 9"}}, "EAAAAAAAAAA0", "ADDI8", "EAAAAAAAAAA0"},
                    CasMode{"one problem 10", {{1, " 10"}}, "EAAAAAAAAAA0", "SOUS1", "EAAAAAAAAAA0"}),
    testing_support::ParamName());

// Changing series starts a second item at A and leaves the C of the first untouched, so a class
// can go back to series A without losing its progress.
TEST_F(Accueil, SeriesBKeepsItsOwnItem) {
  choixProf({{31, " 1"}});
  write("CM1/LEA.res", kAutreSection + section("SARVIN", "CAAAAAAAAAA0"));
  Sarvin1& s = démarre(recordDuLanceur());
  s.picVersTravail_Click();
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection + section("SARVIN", "CAAAAAAAAAA0") + section("SARVIN2", "AAAAAAAAAAA0"));
}

TEST_F(Accueil, AKeyOnTheLastLineGivesTheErrorBox) {
  // SARVIN closes the file, so the line that should hold the progress string is absent. This must
  // end in the message box, not in a read past the end.
  write("CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nSARVIN\r\n");
  Sarvin1& s = démarre(recordDuLanceur());
  s.picVersTravail_Click();
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Une erreur a été détectée qui empêche le bon fonctionnement du "
                                                   "logiciel.\n\nLa cause provient sans doute du fichier de résultats "
                                                   "de l'élève.")});
}

TEST_F(Accueil, AMissingResultsFileIsNamedInTheErrorBox) {
  // The start itself does not complain about the absent file; the single box appears on the click,
  // which is when the item is looked for.
  QFile::remove(path("CM1/LEA.res"));
  Sarvin1& s = démarre(recordDuLanceur());
  s.picVersTravail_Click();
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Une erreur a été détectée qui empêche le bon fonctionnement du "
                                                   "logiciel.\n\nLe fichier de résultats de l'élève n'a pas été "
                                                   "trouvé. Il s'agit de :\n") + classe() + "\\LEA.res"});
}

TEST_F(Accueil, ThePupilChoosesAModuleThenAProblemBeginning) {
  // Field 5 is ChoixParElève. It replaces the automatic proposal with the list of modules.
  choixProf({{5, " 1"}});
  Sarvin1& s = démarre(recordDuLanceur());
  EXPECT_EQ(s.lblModTrav.Caption(), "L'ELEVE CHOISIT LUI-MEME SON PROBLEME");
  s.picVersTravail_Click();
  ASSERT_TRUE(s.FraChoixElv.Visible());
  ASSERT_EQ(s.lstChoixElvModule.ListCount(), 10);
  // List rows count from 0 whereas modules count from 1, so row 7 is module 8 and row 2 below is
  // Multiplications.
  EXPECT_EQ(s.lstChoixElvModule.List(7), QString::fromUtf8("Échelles"));
  // Setting the index also runs the list's click handler, which fills the problem beginnings
  // checked next.
  s.lstChoixElvModule.setListIndex(2);   // a click on the row
  EXPECT_EQ(s.FraChoixElv.Caption(), "Multiplications . Clique sur un début de problème.");
  EXPECT_TRUE(s.lblDébEnoncé(0).Caption().startsWith(QString::fromUtf8(" 1-Au marché, Mamie achète des boîtes")));
  EXPECT_TRUE(s.lblDébEnoncé(0).Caption().endsWith("..."));
  EXPECT_EQ(s.lblDébEnoncé(0).BackColor(), platform::QBColor(14));
  EXPECT_EQ(s.lblDébEnoncé(1).BackColor(), platform::QBColor(11));
  // The label index counts from 0 too: 2 is the third problem, shown as "Multiplications  3" and
  // coded MULT3.
  s.lblDébEnoncé_Click(2);
  EXPECT_EQ(s.lblBox.Caption(), "\n\nMultiplications  3");
  EXPECT_EQ(s.fraBox.Caption(), "Ton choix est...");
  // This box only confirms the choice, so it has one button, unlike the proposal of the other
  // modes.
  EXPECT_FALSE(s.lblCmdBoxNon.Visible());
  EXPECT_EQ(module().CodePb, "MULT3");
  modals();
  s.lblCmdBoxOui_Click();
  EXPECT_FALSE(s.FraChoixElv.Visible());
  // The solving form opens on the problem chosen.
  EXPECT_EQ(modals().shownModal.first(), "Sarvin4");
  EXPECT_TRUE(module().problème.EnoncéDonn.join(u' ').startsWith(QString::fromUtf8("Dans la cour de la ferme, il y a ")));
  // The list keeps its rows for the next problem; the return empties it.
  EXPECT_EQ(s.lstChoixElvModule.ListCount(), 10);
  s.imaRetour_Click();
  EXPECT_EQ(s.lstChoixElvModule.ListCount(), 0);
}

TEST_F(Accueil, AProblemThatCannotBeLoadedSaysWhyAndTheFormStays) {
  // Removing the statements does not disturb the start or the proposal. The file is opened only
  // when OUI is pressed, and the failure leaves the pupil on this form.
  QFile::remove(path("ENONCE0.srn"));
  Sarvin1& s = démarre(recordDuLanceur());
  s.picVersTravail_Click();
  s.lblCmdBoxOui_Click();
  EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Le fichier de problèmes ENONCE0.srn est introuvable ou illisible.")});
  EXPECT_TRUE(s.isLoaded());
}

TEST_F(Accueil, TheCodeBoxOpensTheOptionsAndEndsTheProgramAfterThreeWrongCodes) {
  Sarvin1& s = démarre(recordDuLanceur());
  int ouvertures = 0;
  modals().on("Sarvin3", [&](platform::Form& f) {
    ++ouvertures;
    f.Unload();
  });
  // Types a code as the keyboard would: open the box, send each character, then Enter.
  auto tape = [&](const QString& code) {
    s.mnuOptions_Click();
    for (QChar c : code) {
      // The handler receives the key by reference and may set it to 0 to swallow it. The text is
      // therefore extended only with keys that survive, which a real text box would do itself.
      int k = c.unicode();
      s.txtEcrisCode_KeyPress(k);
      if (k)
        s.txtEcrisCode.setText(s.txtEcrisCode.Text() + QChar(k));
    }
    int entrée = 13;
    s.txtEcrisCode_KeyPress(entrée);
  };
  // Small letters are accepted. The successful entry also closes the code box and brings the
  // greeting back.
  tape(QStringLiteral("prof"));
  EXPECT_EQ(ouvertures, 1);
  EXPECT_TRUE(s.picVersTravail.Visible());
  EXPECT_FALSE(s.fraCodS.Visible());
  // Three wrong codes give three boxes but do not end the program yet.
  for (int i = 0; i < 3; ++i)
    tape(QStringLiteral("X"));
  EXPECT_EQ(titles(), QStringList(3, QStringLiteral("Code secret non valable.")));
  EXPECT_FALSE(platform::endRequested());
  // The fourth attempt ends it even though the code is right: the limit is checked first, so the
  // options are not opened a second time.
  tape(QStringLiteral("PROF"));
  EXPECT_EQ(titles().last(), QString::fromUtf8("Nombre d'essais limité à 3. Le logiciel va s'arrêter."));
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(ouvertures, 1);
}

TEST_F(Accueil, TheInformationMenuShowsTheTextOfItsEntry) {
  Sarvin1& s = démarre(recordDuLanceur());
  QString montré;
  modals().on("Infos", [&](platform::Form& f) {
    auto& infos = dynamic_cast<Infos&>(f);
    // Activation fills the text, so it is run before the text is read, and the copy is taken
    // before the form is unloaded.
    infos.Form_Activate();
    montré = infos.txtInfos.Text();
    f.Unload();
  });
  EXPECT_EQ(s.mnuInfo(1).Caption(), "Les &modes de travail");
  s.mnuInfo(1).Click();
  EXPECT_TRUE(montré.startsWith(QStringLiteral("  LES  3  MODES  DE  TRAVAIL :\r\n"))) << montré.toStdString();
  // Menu entries count from 0 and texts from 1, so entry 1 stores 2.
  EXPECT_EQ(module().NoInfo, 2);
}

TEST_F(Accueil, TheListOfExercisesButtonHandsThePupilBack) {
  Sarvin1& s = démarre(recordDuLanceur());
  s.leave.ask(4);
  // ask() only shows the confirmation; nothing leaves the program until confirm().
  EXPECT_EQ(s.leave.FraConfirme.Caption(), QString::fromUtf8("CONFIRMATION - Retour à la liste d'exercices"));
  s.leave.confirm();
  // The record goes back with the same fields except the flag, now 1. The clipboard has to hold it
  // when the launcher starts, since that is how the pupil is handed over.
  EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Vantelo/LEA/K7/1/") + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
}

} // namespace
} // namespace sarvin::test
