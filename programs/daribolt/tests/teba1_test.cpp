// The start form: the start record and the results path (also on a floppy),
// the records refused, the settings record, the imposed exercise, the
// section found or appended at the greeting click, the errors of the start,
// and the reset of a history grown too long with its three tries.
#include "daribolt_fixture.h"
#include "paramname.h"
#include "infos.h"
#include "param.h"

#include "items/daribolt.h"
#include "platform/surface.h"

#include <QImage>
#include <set>

namespace daribolt::test {
namespace {

// Adds nothing to DariboltTest; the separate type gives the tests of the start form their own
// suite name.
class Teba1Test : public DariboltTest {};

// The start takes the record from the clipboard and spreads its fields over the module. The
// results path is not in the record: it is built as the class folder, a backslash and the pupil's
// name with .res, so LEA in classe() gives classe() + "\\LEA.res".
TEST_F(Teba1Test, TheStartRecordGivesThePupilAndTheResultsPath) {
  const Teba1& accueil = démarre(record());
  const Module& m = module();
  EXPECT_EQ(m.NomElève(), "LEA");
  EXPECT_EQ(m.départ.record.pupilCode, "K7");
  EXPECT_EQ(m.départ.record.flag, "0");
  EXPECT_EQ(m.CheminClasse(), classe());
  EXPECT_EQ(m.départ.resultsPath, classe() + "\\LEA.res");
  // An accepted record is gone from the clipboard once the form has started.
  EXPECT_EQ(platform::Clipboard::GetText(), "");
  EXPECT_TRUE(accueil.picVersTravail.Visible());
  EXPECT_FALSE(accueil.lblImposerEx.Visible());
  EXPECT_EQ(accueil.lblVersion.Caption(), "DARIBOLT - Version du 27 décembre 2026");
  EXPECT_TRUE(boxes().shown().empty());
  // Nothing of the pupil's is written before the greeting click.
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection);
}

TEST_F(Teba1Test, OnAFloppyTheResultsAreOnTheDisk) {
  // The file has to be in place before démarre, since the start reads it. Its third line, a:, is
  // the prefix of the results path expected below, where drive and file name are joined without a
  // backslash.
  write("systeme.gen", "PROF\r\n 1 \r\na:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
  QDir(dir_.path()).mkpath("disquette");
  // Maps the disk onto a folder of the test, which must exist first; elvactif.res is then read and
  // rewritten there.
  platform::setFloppyFolder(path("disquette"));
  write("disquette/elvactif.res", "LEA\r\nK7\r\n1\r\n");
  démarre(record());
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_EQ(module().départ.resultsPath, "a:LEA.res");
  // The start rewrites the third line from 1 to 0 and keeps the name and the code as they were.
  EXPECT_EQ(read("disquette/elvactif.res"), "LEA\r\nK7\r\n0\r\n");
}

struct CasRefusé {
  const char* nom;
  const char* pressePapier;
};
// GoogleTest finds this overload through the argument's type and prints the case name in a
// failure, where it would otherwise dump the bytes of the two pointers.
void PrintTo(const CasRefusé& c, std::ostream* os) { *os << c.nom; }

class Refusé : public DariboltTest, public testing::WithParamInterface<CasRefusé> {};

// A refused record gives one message, asks for the end of the program and unloads the form. The
// accueil object itself still exists after that, which is why isLoaded can be asked of it.
TEST_P(Refusé, EndsTheProgramAndWritesNothing) {
  const Teba1& accueil = démarre(QString::fromUtf8(GetParam().pressePapier));
  EXPECT_EQ(titles(), QStringList{"IMPOSSIBLE DE LANCER CET EXERCICE"});
  EXPECT_EQ(texts(), QStringList{"Cet exercice n'a pas démarré de manière correcte."});
  EXPECT_TRUE(platform::endRequested());
  EXPECT_FALSE(accueil.isLoaded());
  // A start that reaches the settings creates this file, as the settings record test shows, so its
  // absence tells that the refusal came before that step.
  EXPECT_FALSE(exists("CM1/ChoixProf.teb"));
}

// The suite word is compared with its capital, and the fields after it must be there. The last
// record has the right word and all its fields, so what is left to refuse is the folder.
INSTANTIATE_TEST_SUITE_P(Teba1, Refusé,
                         testing::Values(CasRefusé{"the suite word in small letters", "vantelo/LEA/K7/0/x/"},
                                         CasRefusé{"the suite word alone", "Vantelo"},
                                         CasRefusé{"an empty clipboard", ""},
                                         CasRefusé{"a class folder that is not there", "Vantelo/LEA/K7/0/C:\\Nulle/"}),
                         testing_support::ParamName());

// The prefix PARAMVT$ followed directly by the class folder, with no slashes between fields, leads
// straight to the Param form; the teacher's code box plays no part.
TEST_F(Teba1Test, TheSettingsRecordOpensTheParametersOfTheClassWithoutTheCode) {
  QString classeVue;
  // The handler runs while Param is being shown, so it catches the class path as that form sees it
  // and not as it stands after the start has finished.
  modals().on("Param", [&](platform::Form&) { classeVue = module().CheminClasse(); });
  démarre(QStringLiteral("PARAMVT$") + classe());
  EXPECT_EQ(modals().shownModal, QStringList{"Param"});
  EXPECT_EQ(classeVue, classe());
  EXPECT_EQ(module().DépartParam(), 1);
  EXPECT_EQ(platform::Clipboard::GetText(), "");
  // A class without a settings file gets one with ten fields. The first is the imposed exercise, 0
  // meaning none; a 3 there imposes exercise 3.
  EXPECT_EQ(read("CM1/ChoixProf.teb"), "0/5/0/0/0/0/0/0/0/0/\r\n");
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Teba1Test, TheImposedExerciseOfTheClassIsShown) {
  // Written before démarre, which reads it. The blanks in front of the first two numbers must not
  // stop them from being read: " 3" still gives exercise 3.
  write("CM1/ChoixProf.teb", " 3/ 5/0/0/0/0/0/0/0/0/\r\n");
  const Teba1& accueil = démarre(record());
  EXPECT_TRUE(accueil.lblImposerEx.Visible());
  EXPECT_EQ(accueil.lblImposerEx.Caption(), "Exercice imposé : écrire un nombre dans un encadrement");
  EXPECT_EQ(module().ExerciceImposé, 3);
}

TEST_F(Teba1Test, TheGreetingClickAppendsTheSectionOnceAndOpensTheChoice) {
  Teba1& accueil = démarre(record());
  modals();
  accueil.picVersTravail_Click();
  // The file held kAutreSection alone until this click; the new section starts with an item of a
  // single "?".
  EXPECT_EQ(read("CM1/LEA.res"), section("?"));
  EXPECT_EQ(modals().shownModal, (QStringList{"FondEcran", "ChoixExer"}));
  // Another machine records an exercise: the next click reads it.
  write("CM1/LEA.res", section("?CBAMAJ"));
  // The section is already there, so this click must find it and append no second one. It must
  // also replace the "?" kept from the first click by what the file now holds.
  accueil.picVersTravail_Click();
  EXPECT_EQ(module().RésultElève(), "?CBAMAJ");
  EXPECT_EQ(read("CM1/LEA.res"), section("?CBAMAJ"));
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Teba1Test, AMissingResultsFileAtTheClickIsNamedAndThePupilCanLeave) {
  Teba1& accueil = démarre(record());
  // The file is removed after the start and before the click, so the start succeeds and the error
  // belongs to the click alone.
  QFile::remove(path("CM1/LEA.res"));
  modals();
  accueil.picVersTravail_Click();
  // An ASSERT, because first() on an empty list is not allowed if no box was shown.
  ASSERT_EQ(titles(), QStringList{"ERREUR"});
  EXPECT_EQ(texts().first(), "Une erreur a été détectée qui empêche le bon fonctionnement du logiciel.\n\n"
                             "Le fichier de résultats de l'élève n'a pas été trouvé. Il s'agit de :\n" +
                                 classe() + "\\LEA.res");
  EXPECT_TRUE(modals().shownModal.isEmpty());
  // The click reports the missing file and does not create a fresh one in its place.
  EXPECT_FALSE(exists("CM1/LEA.res"));
  EXPECT_TRUE(accueil.leave.picRetourEx.Visible());
}

TEST_F(Teba1Test, AStartThatCannotReadItsSettingsSaysWhichFile) {
  QFile::remove(path("systeme.teb"));
  const Teba1& accueil = démarre(record());
  ASSERT_EQ(titles(), QStringList{"ERREUR"});
  EXPECT_EQ(texts(), QStringList{"Chemin d'accès introuvable.\nsysteme.teb"});
  // The mask 0x70 keeps the icon bits of the style and drops the button bits: vbCritical is 16,
  // and the result stays 16 whatever buttons are added.
  EXPECT_EQ(boxes().last().style & 0x70, platform::vbCritical);
  // The program goes on running, but without the greeting picture there is no way on to the
  // exercises.
  EXPECT_FALSE(accueil.picVersTravail.Visible());
  EXPECT_FALSE(platform::endRequested());
}

// ---- the reset of a long history ----------------------------------------------

class RemiseÀZéro : public DariboltTest {
protected:
  // An item of n characters: "?" and records of exercise 1.
  static QByteArray item(int n) {
    // Whole records of six are added while they fit, then A fills up to exactly n. For 3001 that
    // is 1 + 500 × 6 with no filling; for 3000 it is 1 + 499 × 6 = 2995 and five more. n must be
    // at least 1, as the "?" is put in regardless.
    QByteArray i("?");
    while (i.size() + 6 <= n)
      i += "AAAUAP";
    return i + QByteArray(n - i.size(), 'A');
  }
  // Sets the whole code at once and then sends Enter (13). The handler takes the key by reference
  // and may change it, hence a fresh variable for each call.
  void tape(platform::TextBox& zone, const QString& texte, Teba1& accueil) {
    zone.setText(texte);
    int entrée = 13;
    accueil.txtSuppRésult_KeyPress(entrée);
  }
};

// The limit is strict: 3000 characters pass without a word, 3001 bring the offer.
TEST_F(RemiseÀZéro, IsOfferedAboveThreeThousandCharacters) {
  write("CM1/LEA.res", section(item(3000)));
  Teba1& accueil = démarre(record());
  modals();
  accueil.picVersTravail_Click();
  EXPECT_TRUE(boxes().shown().empty());
  // Each click that goes through shows two forms, FondEcran and ChoixExer, which makes 2 here and
  // 4 after the second click.
  EXPECT_EQ(modals().shownModal.size(), 2);

  write("CM1/LEA.res", section(item(3001)));
  // The answer has to be set beforehand, because the box opens and closes inside the click.
  boxes().answer(platform::vbCancel);
  accueil.picVersTravail_Click();
  ASSERT_EQ(titles(), QStringList{"RESULTATS TROP NOMBREUX"});
  EXPECT_EQ(texts().first(), "Tu as beaucoup travaillé avec Daribolt et je t'en félicite.\n"
                             "Mais tes résultats sont beaucoup trop nombreux.\n"
                             "Tu peux demander à ton maître ou à ta maîtresse de les remettre à zéro.\n"
                             "Ainsi, tu y verras beaucoup plus clair.\n\n"
                             "Clique sur < OK > pour appeler ton maître ou ta maîtresse qui effectuera cette suppression.");
  // Cancel goes on to the choice.
  EXPECT_EQ(modals().shownModal.size(), 4);
}

TEST_F(RemiseÀZéro, TheTeachersCodeInCapitalsResetsTheItem) {
  write("CM1/LEA.res", section(item(3001)));
  Teba1& accueil = démarre(record());
  modals();
  boxes().answer(platform::vbOK);
  accueil.picVersTravail_Click();
  EXPECT_TRUE(accueil.fraSuppRésult.Visible());
  EXPECT_FALSE(accueil.picVersTravail.Visible());
  EXPECT_EQ(accueil.fraSuppRésult.Caption(), "Remise à zéro des résultats de LEA dans Daribolt seulement.");
  // The frame stands with its bottom edge level with that of the greeting picture it replaces.
  EXPECT_EQ(accueil.fraSuppRésult.Top() + accueil.fraSuppRésult.Height(),
            accueil.picVersTravail.Top() + accueil.picVersTravail.Height());
  EXPECT_TRUE(modals().shownModal.isEmpty());

  // A small letter is typed as its capital.
  int touche = 'p';
  // Calling the handler directly changes the key but puts nothing in the box, so the code is still
  // set whole by tape below.
  accueil.txtSuppRésult_KeyPress(touche);
  EXPECT_EQ(touche, 'P');
  // This second answer is for the confirmation box that the right code brings up.
  boxes().answer(platform::vbOK);
  tape(accueil.txtSuppRésult, "PROF", accueil);
  EXPECT_EQ(titles(), (QStringList{"RESULTATS TROP NOMBREUX", "CONFIRMATION", "Mise à zéro confirmée"}));
  EXPECT_EQ(texts()[1], "Pour confirmer la remise à zéro des résultats de LEA\ncliquez sur < OK >, sinon, annulez.");
  EXPECT_EQ(texts()[2], "Les résultats de LEA sont remis à zéro dans Daribolt seulement.");
  EXPECT_EQ(read("CM1/LEA.res"), section("?"));
  EXPECT_FALSE(accueil.fraSuppRésult.Visible());
  EXPECT_TRUE(accueil.picVersTravail.Visible());
}

TEST_F(RemiseÀZéro, ThreeWrongCodesEndTheProgram) {
  write("CM1/LEA.res", section(item(3001)));
  Teba1& accueil = démarre(record());
  modals();
  boxes().answer(platform::vbOK);
  accueil.picVersTravail_Click();
  // Each wrong code costs one message and leaves the program running; the count is tested at the
  // next entry.
  for (int i = 0; i < 3; ++i)
    tape(accueil.txtSuppRésult, "FAUX", accueil);
  EXPECT_EQ(texts().mid(1), (QStringList{"Mauvais code", "Mauvais code", "Mauvais code"}));
  EXPECT_FALSE(platform::endRequested());
  // The fourth entry is refused although the code is right: the limit of three is checked before
  // the code is, and the results stay as they were.
  tape(accueil.txtSuppRésult, "PROF", accueil);
  EXPECT_EQ(titles().last(), "Nombre d'essais limité à 3. Le logiciel va s'arrêter.");
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(read("CM1/LEA.res"), section(item(3001)));
}

TEST_F(RemiseÀZéro, TheReturnLabelLeavesTheItemAsItIs) {
  write("CM1/LEA.res", section(item(3001)));
  Teba1& accueil = démarre(record());
  modals();
  boxes().answer(platform::vbOK);
  accueil.picVersTravail_Click();
  // Closing the frame brings the greeting back just as a reset does, but the item keeps its 3001
  // characters.
  accueil.lblCmdFermerSuppRésult_Click();
  EXPECT_FALSE(accueil.fraSuppRésult.Visible());
  EXPECT_TRUE(accueil.picVersTravail.Visible());
  EXPECT_EQ(read("CM1/LEA.res"), section(item(3001)));
}

// ---- leaving, and the information menu ------------------------------------------

TEST_F(Teba1Test, TheReturnToTheListOfProgramsAsksAtTheGreetingsPlace) {
  Teba1& accueil = démarre(record());
  accueil.leave.picRetourEx.Click();
  // One frame serves both questions, so this reference goes on showing its state through the
  // clicks that follow.
  const platform::Frame& cadre = accueil.leave.FraConfirme;
  EXPECT_TRUE(cadre.Visible());
  EXPECT_EQ(cadre.Caption(), "CONFIRMATION - Retour à la liste d'exercices");
  EXPECT_EQ(cadre.Top(), accueil.picVersTravail.Top());
  EXPECT_EQ(cadre.Left(), (accueil.Width() - cadre.Width()) / 2);
  EXPECT_FALSE(accueil.picVersTravail.Visible());
  accueil.leave.cmdQuitNon.Click();
  EXPECT_TRUE(accueil.picVersTravail.Visible());
  // The frame keeps that place for the other buttons.
  accueil.leave.picQuitter.Click();
  EXPECT_EQ(cadre.Caption(), "CONFIRMATION - Quitter Vantelo");
  EXPECT_EQ(cadre.Top(), accueil.picVersTravail.Top());
  // The quit question is still open here. The newer request replaces it, and Oui then carries out
  // the return to the list.
  accueil.leave.picRetourEx.Click();
  accueil.leave.cmdQuitOui.Click();
  // The record handed back has the form of the one received, with the third field now 1 instead of
  // 0 and two filler fields at the end.
  EXPECT_EQ(platform::Clipboard::GetText(), "Vantelo/LEA/K7/1/" + classe() + "/bidon/bidon/");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_TRUE(platform::endRequested());
  EXPECT_FALSE(accueil.isLoaded());
}

TEST_F(Teba1Test, TheInformationMenuOpensItsTopics) {
  Teba1& accueil = démarre(record());
  QStringList textes;
  // The text is read while Infos is open, before the menu click returns.
  modals().on("Infos", [&textes](platform::Form& f) { textes << dynamic_cast<Infos&>(f).txtInfos.Text(); });
  QStringList légendes;
  for (int i = 0; i < 5; ++i) {
    légendes << accueil.mnuSujet(i).Caption();
    accueil.mnuSujet(i).Click();
  }
  EXPECT_EQ(légendes, (QStringList{"La &Numération", "Les &Conversions", "Les Conversions suivies d'une &opération",
                                   "Les ni&veaux ", "Les &Résultats"}));
  // Topic numbers do not follow the menu order: the third entry opens topic 6, and the fourth and
  // fifth open topics 3 and 4.
  EXPECT_EQ(textes, (QStringList{texteInfos(1), texteInfos(2), texteInfos(6), texteInfos(3), texteInfos(4)}));
}

// ---- the pictures ----------------------------------------------------------------

TEST_F(Teba1Test, EveryCellTheFormsCutHoldsAPicture) {
  // Sheet name, then x, y, width and height of the cell.
  const std::pair<const char*, common::SheetCell> cellules[] = {
      {"iconesvt.bmp", {0, 3825, 1410, 1410}},    {"iconesvt.bmp", {3045, 4260, 1260, 1320}},
      {"iconesvt.bmp", {6075, 5610, 1560, 1200}}, {"iconesfl.bmp", {4815, 0, 1095, 1185}},
      {"iconesfl.bmp", {4830, 1230, 645, 795}},   {"iconesfl.bmp", {30, 45, 1830, 960}},
      {"iconesfl.bmp", {15, 2115, 1695, 1440}},   {"iconesfl.bmp", {15, 30, 1860, 990}},
      {"boutonsdb.bmp", {0, 0, 1215, 615}},       {"boutonsdb.bmp", {1260, 0, 495, 495}},
      {"boutonsdb.bmp", {1800, 0, 495, 495}},     {"boutonsdb.bmp", {2340, 0, 495, 495}}};
  for (const auto& [planche, c] : cellules) {
    const QImage image = platform::LoadPicturePart(QString::fromLatin1(planche), c.x, c.y, c.width, c.height);
    ASSERT_FALSE(image.isNull()) << planche << " " << c.x << ", " << c.y;
    std::set<QRgb> couleurs;
    // Every third pixel in both directions is enough to tell a drawing from a plain area; a cell
    // shifted onto the background would give one colour, and at least four are required.
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3)
        couleurs.insert(image.pixel(x, y));
    EXPECT_GT(couleurs.size(), 3u) << planche << " " << c.x << ", " << c.y << " is blank";
  }
}

// ---- the teacher's code box ------------------------------------------------------

TEST_F(Teba1Test, TheRightCodeOpensTheParameters) {
  Teba1& accueil = démarre(record());
  // The handler closes Param through its own return picture, so control comes back to the key
  // press that opened it.
  modals().on("Param", [](platform::Form& f) { dynamic_cast<Param&>(f).imaRetour_Click(); });
  accueil.mnuParamètres_Click();
  EXPECT_TRUE(accueil.fraCodS.Visible());
  EXPECT_FALSE(accueil.picVersTravail.Visible());
  accueil.txtEcrisCode.setText("FAUX");
  int entrée = 13;
  accueil.txtEcrisCode_KeyPress(entrée);
  EXPECT_EQ(titles(), QStringList{"Code secret non valable."});
  EXPECT_EQ(module().EssaisCode, 1);
  accueil.txtEcrisCode.setText("PROF");
  // Set again because the first call received the variable by reference and may have changed it.
  entrée = 13;
  accueil.txtEcrisCode_KeyPress(entrée);
  EXPECT_EQ(modals().shownModal, QStringList{"Param"});
  // The right code also clears the wrong try counted above, so earlier slips do not add up with
  // later ones.
  EXPECT_EQ(module().EssaisCode, 0);
  EXPECT_FALSE(accueil.fraCodS.Visible());
  EXPECT_TRUE(accueil.picVersTravail.Visible());
  EXPECT_FALSE(platform::endRequested());
}

} // namespace
} // namespace daribolt::test
