// The title screen's start steps in Pradune's variant, its leave buttons and
// its doors to the series menu and the information screen.
#include "pradune_fixture.h"

#include "infos.h"

#include "common/records.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;

namespace {

// Adds nothing to the fixture; it names the suite and serves as the base of StartFailures.
class Pradune1Test : public PraduneTest {};

// The results file holds another program's section beforehand. The comparison covers the whole
// file, byte for byte, so it also proves that this section is untouched and that the new lines end
// in CR LF.
TEST_F(Pradune1Test, AFirstVisitAppendsTheDefaultSectionAndKeepsTheRecord) {
  const Pradune1& accueil = démarre(recordDuLanceur());
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_TRUE(accueil.picVersTravail.Visible());
  EXPECT_EQ(module().départ.record.pupilName, "LEA");
  EXPECT_EQ(module().départ.ChaîneProgrès, progrès::parDéfaut());
  EXPECT_EQ(module().TotalQuestions, 412);
  EXPECT_EQ(module().SuiteExiste, 1);
  // Exactly three lines after the other program's section.
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection + "RESULT\xa3\r\nPRADUNE\r\n"
                                     "AAAAKAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\n");
  // Pradune leaves the start record on the clipboard.
  EXPECT_EQ(platform::Clipboard::GetText(), recordDuLanceur());
}

// Resetting the module state makes the second start behave like a new run, and its record is
// whatever the first one left on the clipboard. An unchanged file shows that the existing section
// was found and not appended again.
TEST_F(Pradune1Test, AcceptsTheSameRecordASecondTimeAndFindsItsSection) {
  démarre(recordDuLanceur());
  const QByteArray aprèsLePremier = read("CM1/LEA.res");
  module().reset();
  const Pradune1& accueil = démarre(platform::Clipboard::GetText());
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_TRUE(accueil.picVersTravail.Visible());
  EXPECT_FALSE(platform::endRequested());
  EXPECT_EQ(read("CM1/LEA.res"), aprèsLePremier);
}

// A foreign record ends the program and the form does not stay loaded. An unreadable file, in
// StartFailures below, is handled differently: the title screen stays open and no end is
// requested.
TEST_F(Pradune1Test, ARecordThatIsNotTheSuitesIsRefusedBeforeAnythingIsWritten) {
  const Pradune1& accueil = démarre(QStringLiteral("vantelo/LEA/K7/0/") +
                                    platform::suitePath(path("CM1")) + "/bidon/bidon/");
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "IMPOSSIBLE DE LANCER CET EXERCICE");
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Cet exercice n'a pas démarré de manière correcte."));
  EXPECT_TRUE(platform::endRequested());
  EXPECT_FALSE(accueil.isLoaded());
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection);
}

// The letters present are kept and the default supplies the rest from its sixth letter on:
// `mid(5)` skips the five that "DBADH" already covers.
TEST_F(Pradune1Test, ASectionCutShortIsCompletedWithTheDefault) {
  write("CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nPRADUNE\r\nDBADH\r\n");
  démarre(recordDuLanceur());
  EXPECT_EQ(module().départ.ChaîneProgrès, "DBADH" + progrès::parDéfaut().mid(5));
}

// What the start steps cannot read leaves the title screen without its
// greeting, so that the pupil can only leave, and appends nothing.
struct FichierManquant {
  const char* nom;
  // The damage is a function because the parameters are built before any fixture exists; the test
  // hands it the running fixture, whose folder it then changes.
  std::function<void(PraduneTest&)> abîme;
};
// GoogleTest finds this by the type's namespace and prints the case by its name instead of its
// bytes.
void PrintTo(const FichierManquant& c, std::ostream* os) { *os << c.nom; }

class StartFailures : public Pradune1Test, public testing::WithParamInterface<FichierManquant> {};

// The file is read after the damage and before the start, so the last comparison shows that a
// failed start leaves it exactly as it found it.
TEST_P(StartFailures, ShowTheErrorBoxAndHideTheGreeting) {
  GetParam().abîme(*this);
  const QByteArray avant = read("CM1/LEA.res");
  const Pradune1& accueil = démarre(recordDuLanceur());
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "ERREUR");
  EXPECT_EQ(boxes().last().text,
            QString::fromUtf8("Une erreur a été détectée qui empêche le bon déroulement du logiciel.\n\n"
                              "Cette erreur provient sans doute de la défectuosité du fichier de "
                              "résultats de l'élève."));
  // In the message box style, the bits under 0x70 choose the icon; the mask leaves the buttons and
  // other flags out of the comparison.
  EXPECT_EQ(boxes().last().style & 0x70, platform::vbCritical);
  EXPECT_FALSE(accueil.picVersTravail.Visible());
  EXPECT_TRUE(accueil.isLoaded());
  EXPECT_FALSE(platform::endRequested());
  EXPECT_EQ(read("CM1/LEA.res"), avant);
}

// The last case marks the limit of what can be completed: a section with a few letters is filled
// up from the default, but a key with no line after it is an error. An empty systeme.pdn counts as
// a failure just like a missing one.
INSTANTIATE_TEST_SUITE_P(
    Files, StartFailures,
    testing::Values(
        FichierManquant{"systeme.gen missing", [](PraduneTest& t) { QFile::remove(t.path("systeme.gen")); }},
        FichierManquant{"systeme.pdn missing", [](PraduneTest& t) { QFile::remove(t.path("systeme.pdn")); }},
        FichierManquant{"results file missing", [](PraduneTest& t) { QFile::remove(t.path("CM1/LEA.res")); }},
        FichierManquant{"systeme.pdn empty", [](PraduneTest& t) { t.write("systeme.pdn", ""); }},
        FichierManquant{"key with no item after it",
                        [](PraduneTest& t) { t.write("CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nPRADUNE\r\n"); }}),
    testing_support::ParamName());

// Closing the frame must not simply show the greeting again: after a failed start that would give
// the pupil a way into the series.
TEST_F(Pradune1Test, ClosingTheRulesFrameDoesNotBringBackAGreetingAFailedStartHid) {
  QFile::remove(path("CM1/LEA.res"));
  Pradune1& accueil = démarre(recordDuLanceur());
  accueil.imaInfo_Click();
  EXPECT_TRUE(accueil.fraRègleJeu.Visible());
  accueil.picFermer_Click();
  EXPECT_FALSE(accueil.fraRègleJeu.Visible());
  EXPECT_FALSE(accueil.picVersTravail.Visible());
}

// The first click just asks for confirmation. The return record, the launcher's start and the end
// of the program are checked after the yes; the return record is the start record built with "1".
TEST_F(Pradune1Test, ReturnToTheListOfExercisesPutsTheReturnRecordAndStartsTheLauncher) {
  Pradune1& accueil = démarre(recordDuLanceur());
  accueil.leave.picRetourEx.Click();
  EXPECT_TRUE(accueil.leave.FraConfirme.Visible());
  EXPECT_EQ(accueil.leave.FraConfirme.Caption(),
            QString::fromUtf8("CONFIRMATION - Retour à la liste d'exercices"));
  accueil.leave.cmdQuitOui.Click();
  EXPECT_EQ(platform::Clipboard::GetText(), recordDuLanceur(QStringLiteral("1")));
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
}

// The two icons stand where the title's first and last letters run: the
// letters are drawn over them, red on the icons' yellow.
TEST_F(Pradune1Test, TheTitleLettersShowOverTheTwoIcons) {
  platform::Clipboard::SetText(recordDuLanceur());
  Pradune1 accueil;
  accueil.Show();
  // The whole client area is grabbed, not the icons one by one, because the letters belong to
  // another control lying over them.
  const QImage écran = accueil.clientArea()->grab().toImage();
  for (const platform::PictureBox* icône : {&accueil.picIcone, &accueil.picIcone2}) {
    // Geometry is relative to the parent, so these rectangles are valid coordinates in the grabbed
    // picture as long as the icons and the title sit directly in the client area.
    const QRect commune = icône->widget()->geometry() & accueil.lblTitre.widget()->geometry();
    ASSERT_FALSE(commune.isEmpty()) << icône->Name().toStdString();
    int rouges = 0;
    // The bounds are inclusive because `QRect::bottom()` and `right()` give the last row and
    // column inside the rectangle.
    for (int y = commune.top(); y <= commune.bottom(); ++y)
      for (int x = commune.left(); x <= commune.right(); ++x)
        rouges += écran.pixelColor(x, y) == QColor(255, 0, 0);
    // Pixels must be pure red to count, so blended letter edges are left out; more than 100 are
    // needed so that a few stray pixels do not pass for a letter.
    EXPECT_GT(rouges, 100) << icône->Name().toStdString();
  }
}

// The background and the icons of the title band, pixel for pixel as the
// whole sheet has them.
TEST_F(Pradune1Test, TheTitleScreenShowsItsCellsOfTheSheet) {
  // The sheet must be in the test's folder before the form is shown, since the form takes its
  // pictures from there.
  QFile::copy(QStringLiteral(SUITE_DIR "/iconesvt.bmp"), path("iconesvt.bmp"));
  platform::Clipboard::SetText(recordDuLanceur());
  Pradune1 accueil;
  accueil.Show();
  const QImage écran = accueil.clientArea()->grab().toImage();
  const QImage planche(QStringLiteral("iconesvt.bmp"));
  ASSERT_FALSE(planche.isNull());
  // The background cell starts 255 rows down the sheet: row 3 on the screen is row 255 + 3 = 258
  // there.
  EXPECT_EQ(écran.pixelColor(3, 3), planche.pixelColor(3, 258));
  // `QImage` equality also compares the format and the size. Both sides are therefore converted to
  // RGB32, and a picture box that is not exactly as large as its cell fails too.
  const auto montrée = [](platform::PictureBox& b) {
    return b.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_EQ(montrée(accueil.picIcone), planche.copy(390, 284, 98, 88).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(montrée(accueil.picIcone2), planche.copy(1, 353, 91, 91).convertToFormat(QImage::Format_RGB32));
}

TEST_F(Pradune1Test, TheGreetingOpensTheSeriesMenu) {
  Pradune1& accueil = démarre(recordDuLanceur());
  platform::ModalScript& écrans = modals();
  accueil.picVersTravail.Click();
  EXPECT_EQ(écrans.shownModal, QStringList{QString::fromUtf8("Pradune2Départ")});
}

TEST_F(Pradune1Test, EachInformationEntryOpensItsTopic) {
  Pradune1& accueil = démarre(recordDuLanceur());
  QList<int16_t> sujets;
  // The topic number is read while the information screen is being shown, so it must have been set
  // before that screen opens.
  modals().on(QStringLiteral("Infos"), [&](platform::Form&) { sujets << module().NoInfo; });
  for (platform::Menu* entrée :
       {&accueil.mnuPrincipe, &accueil.mnuTsJeux, &accueil.mnuActionsJeux, &accueil.mnuAide})
    entrée->Click();
  // Topics do not follow the order of the entries: the help entry, clicked last, opens topic 2.
  // The extra parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(sujets, (QList<int16_t>{1, 3, 4, 2}));
}

// ---- the information screen ------------------------------------------------

TEST(Infos, TopicsBeginWithTwoLineBreaksAndSpaceTheirLinesAsWritten) {
  // The second argument is the number of problems and is written into the text, here 412.
  EXPECT_TRUE(texteInfo(1, 412).startsWith(QString::fromUtf8(
      "\n\n PRINCIPE DU JEU :\n\n     > Ce jeu demande de résoudre 412 petits problèmes\n"
      "       de logique ou d'observation répartis en 8 jeux.\n\n")));
  EXPECT_TRUE(texteInfo(2, 412).contains(
      QString::fromUtf8("débloquer.\n\n\n\n   AIDES POUR LES AUTRES JEUX :\n\n   Pas besoin")));
  EXPECT_TRUE(texteInfo(4, 412).endsWith(
      QString::fromUtf8("l'écran.\n\n\n\n    > Ces actions varient d'un jeu à l'autre.")));
  // Topics run from 1 to 4; a number on either side of that range gives an empty text.
  EXPECT_TRUE(texteInfo(0, 412).isEmpty());
  EXPECT_TRUE(texteInfo(5, 412).isEmpty());
}

} // namespace
