// The sign-in page: class choice, the pupils of the class, the secret code
// with its wrong-code messages, the class's registration lock, and the
// registration of a new pupil.
#include "clavier.h"
#include "depart2.h"
#include "suite_fixture.h"

#include <QApplication>

namespace vantelo::test {
namespace {

// SetUp does not load the page. Each test first writes its class files and sets the Module fields
// it needs, and only then calls Load or Show, because the list of names comes from what is on the
// disk at that moment.
class SignIn : public SuiteTest {
protected:
  void SetUp() override {
    SuiteTest::SetUp();
    installeSuite();
    // Busy waits end: each read of the clock moves it on.
    platform::Clock::setFake(kAujourdhui, 36000, 0.5f);
    Module& m = module();
    m.RacineRésultats = suitePathOf("résultats");
    // One class is the default, and the page then opens straight on the names. A test that needs
    // the folder tree must call deuxClasses before Load, which raises the count to 2 and creates
    // the CM2 folder.
    m.NbClasses = 1;
  }

  // A second class: the sign-in page then shows the folder tree.
  void deuxClasses() {
    QDir(dir_.path()).mkpath("résultats/CM2");
    module().NbClasses = 2;
  }
  // Writes a complete pupil: a record of three lines (name, code, class) and an empty results
  // file. For example, CM1, LEA and 1234 give LEA.rec with "LEA", "1234" and "CM1", each ended by
  // CR LF. Tests that need only one of the two files write it themselves, since the page treats
  // the two cases differently.
  void élève(const QString& classe, const QString& nom, const QByteArray& code) {
    write("résultats/" + classe + "/" + nom + ".rec", nom.toLatin1() + "\r\n" + code + "\r\n" + classe.toLatin1() + "\r\n");
    write("résultats/" + classe + "/" + nom + ".res", "");
  }
  // Setting the path only moves the tree; the choice is made by the click handler. Tests of
  // refused folders do the same two steps by hand, with folders that are not below the results
  // root.
  void choisitClasse(const QString& classe) {
    page.DirChoixClasse.setPath(suitePathOf("résultats/" + classe));
    page.lblCmdChoixClasse_Click();
  }
  // The names keep the order of the list box, so a comparison checks the sorting too: LEA is
  // written before BOB, yet BOB is expected first.
  QStringList noms() const {
    QStringList n;
    for (int i = 0; i < page.lstDesEleves.ListCount(); ++i)
      n << page.lstDesEleves.List(i);
    return n;
  }
  // Selecting the entry takes the place of the pupil's click. A name that is not in the list
  // selects nothing and reports nothing, so a misspelt name shows up only in the expectations that
  // follow.
  void choisitNom(const QString& nom) {
    for (int i = 0; i < page.lstDesEleves.ListCount(); ++i)
      if (page.lstDesEleves.List(i) == nom)
        page.lstDesEleves.setListIndex(i);
  }
  // The work-choice pages opened so far in the sign-in page's place.
  int choixDuTravail() {
    // The pages counted are added to a running total, so a test that asks twice must compare with
    // the total. The wrong-code test expects 0 after five refusals, then 1 after the right code.
    choixDuTravail_ += écransSuivants().count("depart3");
    return choixDuTravail_;
  }
  depart2 page;
  int choixDuTravail_ = 0;
};

// ---- loading --------------------------------------------------------------

TEST_F(SignIn, ASingleClassOpensOnTheNamesOfItsRecords) {
  élève("CM1", "LEA", "1234");
  élève("CM1", "BOB", "K9");
  // With a single class the names come from the records, so this results file without a .rec must
  // stay out of the list. A class chosen in the tree works the other way round and lists the .res
  // files.
  write("résultats/CM1/SANSFICHE.res", "");
  page.Load();
  EXPECT_FALSE(page.fraChoixClasse.Visible());
  EXPECT_EQ(noms(), (QStringList{"BOB", "LEA"}));
  EXPECT_TRUE(page.lstDesEleves.Visible());
  EXPECT_TRUE(page.fraCadreNom.Visible());
  EXPECT_EQ(page.fraCadreNom.Left(), page.lstDesEleves.Left() + page.lstDesEleves.Width());
  EXPECT_EQ(page.lblConsigne1.Caption(), "Voici les élèves que je connais.\nSi tu vois ton nom, clique dessus.\n");
  EXPECT_EQ(module().ClasseCourante, "CM1");
  EXPECT_EQ(module().DossierClasse, suitePathOf("résultats") + "\\CM1");
  EXPECT_EQ(module().Options.Arborescence, 1);
}

TEST_F(SignIn, ThePageShownChoosesNoNameByItself) {
  élève("CM1", "LEA", "1234");
  page.Show();
  // Events still waiting after Show are run here, so that a selection made late, for instance when
  // the list receives the focus, would be caught by the checks below. An index of -1 means that no
  // entry is selected.
  QApplication::processEvents();
  EXPECT_TRUE(page.lstDesEleves.Visible());
  EXPECT_EQ(page.lstDesEleves.ListIndex(), -1);
  EXPECT_FALSE(page.txtEcrisCode2.Visible());
  EXPECT_EQ(module().NomElv, "");
  page.Unload();
}

TEST_F(SignIn, ASingleClassWithoutRecordsShowsTheNameFrameAloneEvenWhenLocked) {
  // In a class chosen through the tree this value hides the name frame. Here there is no record
  // and thus no name to click, so the frame must stay visible in spite of the lock.
  write("résultats/CM1/zverrou.txt", " 1 \r\n");
  page.Load();
  EXPECT_TRUE(page.fraCadreNom.Visible());
  EXPECT_FALSE(page.lstDesEleves.Visible());
  EXPECT_FALSE(page.lblConsigne1.Visible());
}

TEST_F(SignIn, SeveralClassesOpenTheFolderTreeOnTheResultsRoot) {
  deuxClasses();
  page.Load();
  EXPECT_TRUE(page.fraChoixClasse.Visible());
  EXPECT_EQ(page.fraChoixClasse.Left(), (page.Width() - page.fraChoixClasse.Width()) / 2);
  EXPECT_EQ(page.fraChoixClasse.Top(), 1000);
  EXPECT_EQ(page.DirChoixClasse.Path(), suitePathOf("résultats"));
  EXPECT_EQ(page.lblChoixClasse.Caption(),
            "Ouvre ton répertoire/classe en double cliquant dessus.\nPuis clique sur < Classe OK >.");
  EXPECT_FALSE(page.lstDesEleves.Visible());
  EXPECT_FALSE(page.fraCadreNom.Visible());
}

TEST_F(SignIn, AnUnreachableResultsRootAsksWhetherToGoOn) {
  module().RacineRésultats = suitePathOf("ailleurs");
  // The box opens during Load, so its answer has to be queued beforehand. No asks for the end of
  // the program; Yes, further down, leaves the page unloaded without asking for the end.
  boxes().answer(platform::vbNo);
  page.Load();
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "Chemin d'accès introuvable");
  EXPECT_EQ(boxes().last().style, platform::vbYesNo | platform::vbCritical);
  EXPECT_TRUE(boxes().last().text.startsWith("Impossible de trouver les résultats des élèves.\n\n"));
  EXPECT_TRUE(platform::endRequested());

  // Yes tries again from the home page, whose start-up reads the root anew.
  platform::resetEndRequest();
  page.Unload();
  boxes().answer(platform::vbYes);
  page.Load();
  EXPECT_FALSE(page.isLoaded());
  EXPECT_FALSE(platform::endRequested());
}

// ---- the class choice -----------------------------------------------------

struct VerrouCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and made of
  // letters, digits or underscores only, as GoogleTest requires.
  const char* name;
  const char* verrou;   // nullptr: no lock file
  bool cadreNom;
  const char* finConsigne;   // nullptr: no instructions
};

class ClassChoice : public SignIn, public testing::WithParamInterface<VerrouCase> {};

// LEA has both files, RESSEUL only a results file and FICHESEULE only a record. The expected list
// is LEA and RESSEUL, which shows that the tree's choice looks at the .res files alone.
TEST_P(ClassChoice, ListsTheResultsFilesAndShowsTheClassLock) {
  const VerrouCase& c = GetParam();
  deuxClasses();
  élève("CM2", "LEA", "1234");
  write("résultats/CM2/RESSEUL.res", "");
  write("résultats/CM2/FICHESEULE.rec", "FICHESEULE\r\n1\r\nCM2\r\n");
  if (c.verrou)
    write("résultats/CM2/zverrou.txt", c.verrou);
  page.Load();
  choisitClasse("CM2");
  EXPECT_FALSE(page.fraChoixClasse.Visible());
  EXPECT_EQ(noms(), (QStringList{"LEA", "RESSEUL"}));
  EXPECT_EQ(module().DossierClasse, suitePathOf("résultats/CM2"));
  EXPECT_EQ(module().ClasseCourante, "CM2");
  EXPECT_EQ(module().Options.DernièreClasse, "CM2");
  // The choice is also saved at once in the options file, where the class is the ninth of eleven
  // lines. The comparison is exact, so blank lines and the spaces around numbers count.
  EXPECT_EQ(read("param.gen"), "0\r\n 0 \r\n\r\n\r\n\r\n\r\n 1 \r\n 0 \r\nCM2\r\n0\r\n0\r\n");
  EXPECT_EQ(page.fraCadreNom.Visible(), c.cadreNom);
  EXPECT_EQ(page.lblConsigne1.Visible(), c.finConsigne != nullptr);
  if (c.finConsigne) {
    EXPECT_EQ(page.lblConsigne1.Caption(), "Voici les élèves que je connais.\nSi tu vois ton nom, clique dessus.\n" +
                                               QString::fromUtf8(c.finConsigne));
  }
}

// No file, 0 and text that is not a number all leave registration open. Other numbers hide the
// name frame, but the sentence about closed registration belongs to 1 alone: with 2 the whole
// instruction label is hidden.
INSTANTIATE_TEST_SUITE_P(
    Locks, ClassChoice,
    testing::Values(VerrouCase{"NoLockFile", nullptr, true, "Sinon, clique dans la fenêtre verte, écris-y ton nom."},
                    VerrouCase{"Open", " 0 \r\n", true, "Sinon, clique dans la fenêtre verte, écris-y ton nom."},
                    VerrouCase{"NotANumber", "non\r\n", true, "Sinon, clique dans la fenêtre verte, écris-y ton nom."},
                    VerrouCase{"Locked", " 1 \r\n", false, "(Aucune nouvelle inscription n'est possible.)"},
                    VerrouCase{"OtherValue", " 2 \r\n", false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignIn, AFolderThatIsNotAClassIsRefused) {
  deuxClasses();
  QDir(dir_.path()).mkpath("ailleurs");
  page.Load();
  // Not opened: the root holds the classes. Outside the root: no class.
  for (const char* dossier : {"résultats", "ailleurs"}) {
    // The boxes of the previous turn are dropped, so that the size of 1 checked below is that of
    // this folder alone.
    boxes().clearShown();
    page.DirChoixClasse.setPath(suitePathOf(dossier));
    page.lblCmdChoixClasse_Click();
    ASSERT_EQ(boxes().shown().size(), 1u) << dossier;
    EXPECT_EQ(boxes().last().text, "Ce choix ne peut être pris en compte.\n\nATTENTION  : Clique 2 fois pour ouvrir ta classe.");
    EXPECT_EQ(boxes().last().title, "");
    EXPECT_EQ(boxes().last().style, platform::vbExclamation);
    EXPECT_TRUE(page.fraChoixClasse.Visible());
    EXPECT_EQ(module().DossierClasse, suitePathOf("résultats"));
  }
  EXPECT_EQ(page.lblCmdChoixClasse.ForeColor(), platform::QBColor(11));
}

// ---- the secret code ------------------------------------------------------

TEST_F(SignIn, ANameLeadsToTheCodePromptAndTheRightCodeToTheWorkChoice) {
  élève("CM1", "LEA", "ab12");
  page.Load();
  choisitNom("LEA");
  EXPECT_FALSE(page.lstDesEleves.Visible());
  EXPECT_FALSE(page.fraCadreNom.Visible());
  EXPECT_FALSE(page.lblConsigne1.Visible());
  EXPECT_EQ(page.lblBonjourMachin.Caption(), "\rBonjour LEA\rEcris ton code secret et appuie sur ENTREE.");
  EXPECT_EQ(page.lblBonjourMachin.Height(), 1200);
  EXPECT_EQ(page.lblBonjourMachin.Left(), (page.Width() - page.lblBonjourMachin.Width()) / 2);
  EXPECT_TRUE(page.txtEcrisCode2.Visible());
  EXPECT_EQ(page.txtEcrisCode2.Top(), page.lblBonjourMachin.Top() + page.lblBonjourMachin.Height());
  EXPECT_EQ(module().NomElv, "LEA");

  // A code stored in small letters is typed in any case: the box has capitals.
  tape(page.txtEcrisCode2, "Ab-1é2");
  // The hyphen is dropped, the letters become capitals and the accented letter becomes a plain E:
  // "Ab-1é2" gives AB1E2. The two registration boxes differ here, as they drop an accented letter
  // altogether.
  EXPECT_EQ(page.txtEcrisCode2.Text(), "AB1E2");
  page.txtEcrisCode2.setText("");
  tape(page.txtEcrisCode2, "ab12");
  entrée(page.txtEcrisCode2);
  EXPECT_EQ(choixDuTravail(), 1);
  EXPECT_FALSE(page.isLoaded());
  // The comparison ignores case, but the code kept in memory is the one from the record, in small
  // letters, and not the capitals AB12 that the box showed.
  EXPECT_EQ(module().CodeSElv, "ab12");
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(SignIn, WrongCodesSendThePupilToTheAdultFromTheFourthOn) {
  élève("CM1", "LEA", "1234");
  élève("CM1", "BOB", "K9");
  page.Load();
  choisitNom("LEA");
  // The five errors are split between two pupils, two for LEA and three for BOB. The fourth box
  // must already send the pupil to the adult; if the count began again with BOB, it would be only
  // his second error and the mild text would appear.
  for (int essai = 0; essai < 5; ++essai) {
    if (essai == 2)
      choisitNom("BOB");   // another name keeps the count
    tape(page.txtEcrisCode2, "999");
    entrée(page.txtEcrisCode2);
    EXPECT_EQ(page.txtEcrisCode2.Text(), "");
  }
  ASSERT_EQ(boxes().shown().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    const platform::ShownBox& b = boxes().shown()[i];
    EXPECT_EQ(b.title, "CODE SECRET NON VALABLE");
    if (i < 3) {
      EXPECT_EQ(b.text, "Tu t'es trompé(e) dans ton code.\n\nRecommence.");
      EXPECT_EQ(b.style, platform::vbExclamation);
    } else {
      EXPECT_EQ(b.text, "Si tu as oublié ton code, demande-le à l'adulte responsable.\nIl devrait pouvoir le retrouver.");
      EXPECT_EQ(b.style, platform::vbCritical);
    }
  }
  EXPECT_EQ(choixDuTravail(), 0);
  // Passing the limit changes the message but locks nobody out: after five errors BOB's right code
  // still opens the work choice.
  tape(page.txtEcrisCode2, "K9");
  entrée(page.txtEcrisCode2);
  EXPECT_EQ(choixDuTravail(), 1);
}

TEST_F(SignIn, AnEmptyCodeIsWrongUnlessTheStoredCodeIsEmpty) {
  write("résultats/CM1/VIDE.rec", "VIDE\r\n\r\nCM1\r\n");
  élève("CM1", "LEA", "1234");
  page.Load();
  choisitNom("LEA");
  entrée(page.txtEcrisCode2);
  EXPECT_EQ(boxes().shown().size(), 1u);
  choisitNom("VIDE");
  entrée(page.txtEcrisCode2);
  EXPECT_EQ(choixDuTravail(), 1);
}

// Without a record there is no code to compare with, so the attempt is not an error: no box opens,
// NbCodesFaux stays at 0 and the typed text remains, whereas a wrong code empties the box.
TEST_F(SignIn, APupilWithoutARecordCannotSignInAndNothingIsSaid) {
  deuxClasses();
  write("résultats/CM2/RESSEUL.res", "");
  page.Load();
  choisitClasse("CM2");
  choisitNom("RESSEUL");
  tape(page.txtEcrisCode2, "1234");
  entrée(page.txtEcrisCode2);
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_EQ(choixDuTravail(), 0);
  EXPECT_EQ(page.txtEcrisCode2.Text(), "1234");
  EXPECT_EQ(page.NbCodesFaux, 0);
}

// ---- registration ---------------------------------------------------------

TEST_F(SignIn, ANewPupilRegistersWithANameAndACode) {
  élève("CM1", "LEA", "1234");
  page.Load();
  // Letters become capitals and digits are kept, while the accented letter, the space, the hyphen
  // and the apostrophe are dropped. What remains of the nine characters typed is NO2BX.
  tape(page.txtNom, "noé 2-b'x");
  EXPECT_EQ(page.txtNom.Text(), "NO2BX");
  page.txtNom.setText("");
  tape(page.txtNom, "noe2");
  entrée(page.txtNom);
  EXPECT_FALSE(page.fraCadreNom.Visible());
  EXPECT_FALSE(page.lstDesEleves.Visible());
  EXPECT_EQ(page.lblBonjourMachin.Caption(),
            "\nBonjour NOE2.\n Pour protéger ton travail, tu auras besoin d'un code secret.\n"
            "Invente ce code, écris-le dans la fenêtre rouge.\nRETIENS-LE BIEN.\nPuis appuie sur ENTREE.");
  EXPECT_EQ(page.lblBonjourMachin.Height(), 1935);
  EXPECT_TRUE(page.txtEcrisCode.Visible());
  EXPECT_EQ(page.txtEcrisCode.Top(), page.lblBonjourMachin.Top() + page.lblBonjourMachin.Height());

  // Eleven characters are typed. The accented letter is dropped and the box stops at eight, so
  // AB123456 remains and the digits 7 and 8 are lost. The record must hold exactly what the box
  // showed.
  tape(page.txtEcrisCode, "ab1é2345678");
  EXPECT_EQ(page.txtEcrisCode.Text(), "AB123456");
  entrée(page.txtEcrisCode);
  EXPECT_EQ(read("résultats/CM1/NOE2.rec"), "NOE2\r\nAB123456\r\nCM1\r\n");
  EXPECT_EQ(read("résultats/CM1/NOE2.res"), "");
  EXPECT_EQ(module().NomElv, "NOE2");
  EXPECT_EQ(module().CodeSElv, "AB123456");
  EXPECT_EQ(choixDuTravail(), 1);
  EXPECT_FALSE(page.isLoaded());
}

TEST_F(SignIn, EmptyBoxesIgnoreEnter) {
  page.Load();
  entrée(page.txtNom);
  EXPECT_TRUE(page.fraCadreNom.Visible());
  tape(page.txtNom, "ZOE");
  entrée(page.txtNom);
  // The name is accepted at this point, but nothing is on the disk yet: the record is written only
  // once a code has been entered as well.
  entrée(page.txtEcrisCode);
  EXPECT_TRUE(page.txtEcrisCode.Visible());
  EXPECT_FALSE(exists("résultats/CM1/ZOE.rec"));
  EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(SignIn, ANameAlreadyUsedIsRefusedWhateverItsCase) {
  write("résultats/CM1/Lea.rec", "Lea\r\n1\r\nCM1\r\n");
  page.Load();
  tape(page.txtNom, "lea");
  entrée(page.txtNom);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().text, "Ce nom a déjà été utilisé.");
  EXPECT_EQ(boxes().last().title, "IMPOSSIBLE");
  EXPECT_EQ(boxes().last().style, platform::vbCritical);
  EXPECT_EQ(page.txtNom.Text(), "");
  EXPECT_TRUE(page.fraCadreNom.Visible());
}

TEST_F(SignIn, ARecordTheListDoesNotShowStillHoldsItsName) {
  // A class chosen in the tree lists its results files: a record without
  // one is a pupil all the same, whose code registration must not replace.
  deuxClasses();
  write("résultats/CM2/FICHESEULE.rec", "FICHESEULE\r\nSECRET\r\nCM2\r\n");
  page.Load();
  choisitClasse("CM2");
  tape(page.txtNom, "FICHESEULE");
  entrée(page.txtNom);
  EXPECT_EQ(boxes().last().text, "Ce nom a déjà été utilisé.");
  EXPECT_EQ(read("résultats/CM2/FICHESEULE.rec"), "FICHESEULE\r\nSECRET\r\nCM2\r\n");
}

TEST_F(SignIn, ARegistrationThatCannotBeWrittenSaysSoAndStays) {
  write("résultats/CM1/ZOE.res", "");
  // Holds the results file as another machine would. The lock must last until the code has been
  // entered, so it is a local of the whole test. No record may remain after the failure, or the
  // name would be taken by a pupil who never got in.
  platform::FileLock autreMachine(path("résultats/CM1/ZOE.res"));
  page.Load();
  tape(page.txtNom, "ZOE");
  entrée(page.txtNom);
  tape(page.txtEcrisCode, "12");
  entrée(page.txtEcrisCode);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "INSCRIPTION IMPOSSIBLE");
  EXPECT_FALSE(exists("résultats/CM1/ZOE.rec"));
  EXPECT_EQ(choixDuTravail(), 0);
  EXPECT_TRUE(page.isLoaded());
}

class FloppySignIn : public SignIn {
protected:
  // An ordinary folder plays the part of the drive. The floppy mode and the drive prefix are set
  // after the base SetUp and before any Load, so the page finds them in place.
  void SetUp() override {
    SignIn::SetUp();
    QDir(dir_.path()).mkpath("disquette");
    platform::setFloppyFolder(path("disquette"));
    module().ModeDisquette = 1;
    module().PréfixeLecteur = "a:";
  }
  void TearDown() override {
    // The folder is a setting of the platform layer and not of the fixture, so it is cleared here
    // to keep it from reaching the next tests.
    platform::setFloppyFolder({});
    SignIn::TearDown();
  }
};

TEST_F(FloppySignIn, ARegistrationPutsTheResultsFileOnTheFloppyAndNoRecord) {
  // The pupil already has results on the floppy. Registering must leave them as they are, whereas
  // NEO, who has no file there, gets an empty one further down. In both cases no record is written
  // to the class folder.
  write("disquette/ZOE.res", "RESULT\xa3\r\nPRADUNE\r\nAB\r\n");
  write("résultats/CM1/ZOE.rec", "ZOE\r\n1\r\nCM1\r\n");   // no check on a floppy
  page.Load();
  tape(page.txtNom, "ZOE");
  entrée(page.txtNom);
  tape(page.txtEcrisCode, "77");
  entrée(page.txtEcrisCode);
  EXPECT_EQ(read("disquette/ZOE.res"), "RESULT\xa3\r\nPRADUNE\r\nAB\r\n");
  EXPECT_EQ(read("résultats/CM1/ZOE.rec"), "ZOE\r\n1\r\nCM1\r\n");
  EXPECT_EQ(module().NomElv, "ZOE");
  EXPECT_EQ(choixDuTravail(), 1);

  page.Load();
  tape(page.txtNom, "NEO");
  entrée(page.txtNom);
  tape(page.txtEcrisCode, "8");
  entrée(page.txtEcrisCode);
  EXPECT_EQ(read("disquette/NEO.res"), "");
  EXPECT_FALSE(exists("résultats/CM1/NEO.rec"));
}

TEST_F(FloppySignIn, TheCodeIsTheOneInMemoryNotTheRecords) {
  élève("CM1", "LEA", "1234");
  // In floppy mode the code to match is the one already in memory. The record's 1234 is refused
  // with a box, while "flop" typed in small letters passes because the box turns it into capitals.
  module().CodeSElv = "FLOP";
  page.Load();
  choisitNom("LEA");
  tape(page.txtEcrisCode2, "1234");
  entrée(page.txtEcrisCode2);
  EXPECT_EQ(boxes().shown().size(), 1u);
  tape(page.txtEcrisCode2, "flop");
  entrée(page.txtEcrisCode2);
  EXPECT_EQ(choixDuTravail(), 1);
}

TEST_F(SignIn, EscapeInTheNameBoxLeavesThePage) {
  page.Load();
  QTest::keyClick(page.txtNom.widget(), Qt::Key_Escape);
  EXPECT_FALSE(page.isLoaded());
  EXPECT_EQ(choixDuTravail(), 0);
}

// ---- the arrow and the note ------------------------------------------------

TEST_F(SignIn, TheBackArrowIsCutFromTheButtonSheetAtItsOwnSize) {
  if (!QFile::exists(SUITE_DIR "/iconesfl.bmp"))
    GTEST_SKIP() << "no button sheet in the build's suite folder";
  QFile::copy(SUITE_DIR "/iconesfl.bmp", path("iconesfl.bmp"));
  page.Load();
  page.Form_Paint();
  EXPECT_EQ(page.picFlèRet.Width(), 1860);
  EXPECT_EQ(page.picFlèRet.Height(), 990);
  const QImage planche = platform::LoadPicture("iconesfl.bmp");
  // Point takes twips, 15 to a pixel, while the sheet is read in pixels. Pixel (40, 30) of the
  // arrow must equal (41, 32) of the sheet, as its cell starts at (1, 2). The size of 1860 by 990
  // twips is 124 by 66 pixels.
  EXPECT_EQ(page.picFlèRet.Point(15 * 40, 15 * 30), planche.pixelColor(1 + 40, 2 + 30));
}

TEST_F(SignIn, HoverMarksComeAndGo) {
  page.Load();
  page.picFlèRet.MouseMove(0, 0, 10, 10);
  page.imaInfos.MouseMove(0, 0, 10, 10);
  page.lblCmdChoixClasse.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(page.picFlèRet.BorderStyle(), 1);
  EXPECT_EQ(page.imaInfos.BorderStyle(), 1);
  EXPECT_EQ(page.lblCmdChoixClasse.BackColor(), platform::QBColor(12));
  // None of the three marks goes away by itself when the mouse leaves a control; it is the move
  // over the bare page that clears them all.
  page.Form_MouseMove(0, 0, 10, 10);
  EXPECT_EQ(page.picFlèRet.BorderStyle(), 0);
  EXPECT_EQ(page.imaInfos.BorderStyle(), 0);
  EXPECT_EQ(page.lblCmdChoixClasse.BackColor(), platform::QBColor(14));
}

TEST_F(SignIn, TheNoteTellsTheTeacherWhereTheClassesAre) {
  page.Load();
  page.imaInfos_Click();
  EXPECT_EQ(boxes().last().title, "INFORMATIONS POUR L'ENSEIGNANT(E)");
  EXPECT_EQ(boxes().last().style, platform::vbInformation);
  EXPECT_EQ(boxes().last().text,
            "Par défaut, les noms des élèves se trouvent dans le répertoire\n\n < Classe unique >.\n\n"
            "Mais vous pouvez aussi créer des classes. Exemple : CE2, CM1, CM2 ...\n\n"
            "Pour cela, allez dans < Options avancées >.");
}

} // namespace
} // namespace vantelo::test
