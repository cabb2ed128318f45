// The teacher's protected zone of the home page.
#include "depart1.h"
#include "suite_fixture.h"

#include <QTest>

namespace vantelo::test {
namespace {

// Settings file as the tests find it, one item a line, with a space on each side of the numbers. A
// save writes those numbers bare (" 1 " becomes "1"), so comparing with this text also catches a
// rewrite that changes no value.
const QByteArray kSysGen = "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\nVantelo2\r\n";
const QString kFaux = "Code secret non valable";
const QString kTrop = "Nombre d'essais limité à 3. Le logiciel va s'arrêter.";
const QString kOuverte = "Code correct. La zone protégée est déverrouillée.";

// Drives a shown home page through key events, menu actions and direct handler calls, then checks
// the controls, the message boxes and the suite's files.
class Zone : public SuiteTest {
protected:
  // The suite's files must be in place before the page is built and shown. A test that changes
  // systeme.gen afterwards unloads the page and shows it again to have it read.
  void SetUp() override {
    SuiteTest::SetUp();
    installeSuite();
    accueil_ = std::make_unique<depart1>();
    accueil_->Show();
  }
  depart1& f() { return *accueil_; }

  // Opens the hard-disk menu and its code box, as the teacher does.
  void ouvreBoîte(const char* entrée = "mnuEcriCodHD") {
    // The menu never really opens here, so its Click is called by hand before the entry is
    // triggered.
    f().menu("mnuRésHD").Click();
    f().menu(entrée).action()->trigger();
  }
  // Types into a box as a keyboard does, then Enter.
  static void tape(platform::TextBox& box, const QString& text) {
    // Keys add to what the box already holds, so repeated tries rely on the page emptying it. An
    // empty text sends no key at all, which leaves Enter alone.
    QTest::keyClicks(box.widget(), text);
    QTest::keyClick(box.widget(), Qt::Key_Return);
  }
  void essaie(const QString& code) { tape(f().txtEcritCode, code); }

  // Held by pointer because a plain member would be built before SetUp has installed the suite.
  std::unique_ptr<depart1> accueil_;
};

// The box turns typed letters into capitals, so "prof" is compared as "PROF", the first item of
// systeme.gen.
TEST_F(Zone, RightCodeInSmallLettersUnlocksBothMenus) {
  ouvreBoîte();
  EXPECT_FALSE(f().picBonjour.Visible());
  EXPECT_TRUE(f().fraEcritCode.Visible());
  EXPECT_EQ(f().txtEcritCode.PasswordChar(), "*");
  essaie("prof");
  EXPECT_EQ(titles(), QStringList{kOuverte});
  EXPECT_EQ(boxes().last().text, "Cliquez sur OK puis sur <Résultats des élèves et Options>.\r\n\r\n"
                                 "Pour faire travailler les élèves, il faudra VERROUILLER la zone protégée.");
  EXPECT_TRUE(f().zoneOuverte());
  EXPECT_TRUE(f().menu("mnuBasculeHD").Enabled());
  EXPECT_FALSE(f().fraEcritCode.Visible());
  // The greeting stays hidden while the zone is open; locking brings it back.
  EXPECT_FALSE(f().picBonjour.Visible());
  EXPECT_TRUE(f().txtEcritCode.Text().isEmpty());
}

// An empty Enter counts as a try, and "PROFS" shows that starting with the right code is not
// enough. The third wrong code still leaves the program running; the end comes at the next Enter,
// whatever was typed.
TEST_F(Zone, ThreeWrongCodesThenTheFourthEnterEnds) {
  ouvreBoîte();
  for (const char* code : {"", "PROFS", "1234"}) {
    essaie(code);
    EXPECT_EQ(boxes().last().title, kFaux);
    EXPECT_TRUE(boxes().last().text.isEmpty());
    EXPECT_TRUE(f().txtEcritCode.Text().isEmpty());
    EXPECT_TRUE(f().fraEcritCode.Visible());
  }
  EXPECT_FALSE(platform::endRequested());
  essaie("PROF");   // right, but not compared any more
  EXPECT_EQ(boxes().last().title, kTrop);
  EXPECT_EQ(boxes().last().text, "Vous trouverez le code d'accès dans la documentation jointe au logiciel.");
  EXPECT_TRUE(platform::endRequested());
  EXPECT_FALSE(f().zoneOuverte());
}

// "A", "B" and an empty Enter use up the three tries. If reopening did not reset the count, "C"
// would be the fourth Enter and end the program; instead "PROF" is accepted as the third try of a
// new series.
TEST_F(Zone, OpeningTheMenuAgainGivesThreeNewTries) {
  ouvreBoîte();
  essaie("A");
  essaie("B");
  tape(f().txtEcritCode, "");   // third wrong one
  QTest::keyClick(f().txtEcritCode.widget(), Qt::Key_Escape);
  EXPECT_FALSE(f().fraEcritCode.Visible());
  EXPECT_TRUE(f().picBonjour.Visible());
  ouvreBoîte();
  essaie("C");
  essaie("D");
  essaie("PROF");
  EXPECT_FALSE(platform::endRequested());
  EXPECT_TRUE(f().zoneOuverte());
}

TEST_F(Zone, TheServiceCodeIsNeverATry) {
  // An empty list is enough here: its presence at the end shows that Cancel started no conversion.
  write("listelv.res", "");
  ouvreBoîte();
  // The answer is given before the key is sent, because the box is shown while that key is being
  // handled.
  boxes().answer(platform::vbCancel);
  essaie("kovitane");
  // With the first Enter this makes five questions, more than the three tries allowed, yet the
  // count stays at 0. Enter alone is enough because Cancel leaves the code in the box.
  for (int i = 0; i < 4; ++i) {
    boxes().answer(platform::vbCancel);
    QTest::keyClick(f().txtEcritCode.widget(), Qt::Key_Return);
  }
  EXPECT_EQ(titles().count("RECUPERATION DES RESULTATS ANTERIEURS"), 5);
  EXPECT_FALSE(f().zoneOuverte());
  EXPECT_EQ(module().NbEssaisCode, 0);
  // Cancel changed nothing and left the box open with its text.
  EXPECT_TRUE(f().fraEcritCode.Visible());
  EXPECT_EQ(f().txtEcritCode.Text(), "KOVITANE");
  EXPECT_TRUE(exists("listelv.res"));
}

// Only the typed side is put in capitals: "PROF" is compared with the stored "prof" as it stands,
// and differs.
TEST_F(Zone, AStoredCodeInSmallLettersCannotBeTyped) {
  write("systeme.gen", "prof\r\n 1 \r\nc:\r\n");
  f().Unload();
  f().Show();
  ouvreBoîte();
  essaie("prof");
  EXPECT_EQ(boxes().last().title, kFaux);
}

// Escape hides the box without emptying it. The floppy entry then shows "PR" again, whereas the
// hard-disk entry starts with an empty box.
TEST_F(Zone, FloppyEntryKeepsWhatTheBoxHeld) {
  ouvreBoîte();
  QTest::keyClicks(f().txtEcritCode.widget(), "PR");
  QTest::keyClick(f().txtEcritCode.widget(), Qt::Key_Escape);
  f().menu("mnuRésD").Click();
  f().mnuEcriCodD_Click();
  EXPECT_EQ(f().txtEcritCode.Text(), "PR");
  ouvreBoîte();
  EXPECT_TRUE(f().txtEcritCode.Text().isEmpty());
}

TEST_F(Zone, LockingDisablesTheEntriesAndShowsTheGreeting) {
  ouvreBoîte();
  essaie("PROF");
  f().menu("mnuVerrouHD").action()->trigger();
  EXPECT_FALSE(f().zoneOuverte());
  EXPECT_EQ(boxes().last().title, "La zone protégée est verrouillée.");
  EXPECT_EQ(boxes().last().text, "La zone protégée est verrouillée.");
  EXPECT_TRUE(f().picBonjour.Visible());
  EXPECT_TRUE(f().picIcone.Visible());
  EXPECT_TRUE(f().menu("mnuEcriCodHD").Enabled());

  // Opens the zone without going through the code box, to try the other lock entry. The previous
  // box had a text, so an empty one proves that a new box was shown.
  f().ouvreZone(true);
  f().mnuVerrouD_Click();
  EXPECT_FALSE(f().zoneOuverte());
  EXPECT_TRUE(boxes().last().text.isEmpty());
}

// ---- the teacher's new code -----------------------------------------------

class NouveauCode : public Zone {
protected:
  // Unlocks with the real code first, then forgets the box this showed, so that an empty list of
  // boxes means the code change itself said nothing.
  void SetUp() override {
    Zone::SetUp();
    ouvreBoîte();
    essaie("PROF");
    boxes().clearShown();
    f().menu("mnuChangeCodEnseignHD").action()->trigger();
  }
  void entre(const QString& code) { tape(f().txtNewCode, code); }
};

// The first Enter only holds the entry and the second compares and saves. "ecole7" and "ECOLE7"
// agree because both are taken in capitals.
TEST_F(NouveauCode, TypedTwiceItReplacesItemOne) {
  EXPECT_EQ(f().FraNewCode.Caption(), "Entrez le nouveau code et pressez ENTREE.(Esc=Retour)");
  EXPECT_FALSE(f().cmdNewCodeOk.Visible());
  EXPECT_EQ(f().txtNewCode.PasswordChar(), "*");
  entre("ecole7");
  EXPECT_EQ(read("systeme.gen"), kSysGen);   // not yet confirmed
  entre("ECOLE7");
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_EQ(f().FraNewCode.Caption(), "Le nouveau code est enregistré.");
  EXPECT_TRUE(f().cmdNewCodeOk.Visible());
  EXPECT_FALSE(f().txtNewCode.Visible());
  // The whole file is written again: only item one has a new value, but the numbers lose their
  // spaces.
  EXPECT_EQ(read("systeme.gen"), "ECOLE7\r\n1\r\nc:\r\n1\r\nVantelo\r\nLinux\r\n2013\r\n0\r\nVantelo2\r\n");
  EXPECT_EQ(module().RéglagesSuite.CodeEnseignant, "ECOLE7");
  f().cmdNewCodeOk.Click();
  EXPECT_FALSE(f().FraNewCode.Visible());

  // The next code box compares with the new code.
  f().mnuVerrouHD_Click();
  ouvreBoîte();
  essaie("ecole7");
  EXPECT_TRUE(f().zoneOuverte());
}

// After a mismatch the caption asks for the new code again, so the teacher starts over with a
// first entry.
TEST_F(NouveauCode, TwoDifferentEntriesWriteNothing) {
  entre("AAA");
  entre("AAB");
  EXPECT_EQ(boxes().last().title, "CODE NON ENREGISTRE");
  EXPECT_EQ(read("systeme.gen"), kSysGen);
  EXPECT_EQ(module().RéglagesSuite.CodeEnseignant, "PROF");
  EXPECT_EQ(f().FraNewCode.Caption(), "Entrez le nouveau code et pressez ENTREE.(Esc=Retour)");
}

TEST_F(NouveauCode, ACodeTheFileCannotHoldIsRefused) {
  for (const char* code : {"A,B", "\"AB", " AB"}) {
    // The text is set directly, and a single Enter follows: the refusal comes at the first entry,
    // before there is a second one to compare.
    f().txtNewCode.setText(QString::fromUtf8(code));
    QTest::keyClick(f().txtNewCode.widget(), Qt::Key_Return);
    EXPECT_EQ(boxes().last().title, "CODE NON ENREGISTRE") << code;
  }
  EXPECT_EQ(read("systeme.gen"), kSysGen);
}

// Two empty entries agree like any others and leave the first line of the file empty. An empty
// Enter, a wrong try against "PROF", then becomes the right code.
TEST_F(NouveauCode, AnEmptyCodeIsStoredAndThenAnEmptyEnterUnlocks) {
  entre("");
  entre("");
  EXPECT_TRUE(read("systeme.gen").startsWith("\r\n1\r\nc:\r\n"));
  f().mnuVerrouHD_Click();
  ouvreBoîte();
  essaie("");
  EXPECT_TRUE(f().zoneOuverte());
}

// Escape leaves the zone locked, so the teacher must give the code again to come back.
TEST_F(NouveauCode, EscapeLocksWithoutAWord) {
  QTest::keyClick(f().txtNewCode.widget(), Qt::Key_Escape);
  EXPECT_FALSE(f().FraNewCode.Visible());
  EXPECT_TRUE(f().picBonjour.Visible());
  EXPECT_FALSE(f().zoneOuverte());
  EXPECT_TRUE(boxes().shown().empty());
  EXPECT_EQ(read("systeme.gen"), kSysGen);
}

TEST_F(NouveauCode, ASaveThatFailsKeepsTheOldCodeAndSaysSo) {
  // Held until the test ends, so the save at the second Enter meets a locked file. The code in
  // memory must then stay "PROF", in step with what the file still holds.
  platform::FileLock autreMachine("systeme.gen");
  entre("NEUF");
  entre("NEUF");
  EXPECT_EQ(boxes().last().title, "ERREUR");
  EXPECT_NE(f().FraNewCode.Caption(), "Le nouveau code est enregistré.");
  EXPECT_EQ(module().RéglagesSuite.CodeEnseignant, "PROF");
}

// ---- floppy mode to hard disk ---------------------------------------------

TEST_F(Zone, SwitchToHardDiskRewritesItemThreeAndKeepsTheZoneOpen) {
  // Item three is "a:" instead of "c:", which puts the page in floppy mode once it is loaded
  // again.
  write("systeme.gen", "PROF\r\n 1 \r\na:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\nVantelo2\r\n");
  f().Unload();
  f().Show();
  ASSERT_TRUE(f().menu("mnuRésD").Visible());
  f().menu("mnuRésD").Click();
  f().menu("mnuEcriCodD").action()->trigger();
  essaie("PROF");
  f().menu("mnuBasculeHD").action()->trigger();
  EXPECT_EQ(read("systeme.gen"), "PROF\r\n1\r\nc:\r\n1\r\nVantelo\r\nLinux\r\n2013\r\n0\r\nVantelo2\r\n");
  EXPECT_EQ(boxes().last().title, "Enregistrement des résultats");
  EXPECT_EQ(boxes().last().text, "Maintenant, les résultats seront enregistrés sur le disque dur.");
  EXPECT_EQ(module().ModeDisquette, 0);
  EXPECT_EQ(module().PréfixeLecteur, "");
  EXPECT_FALSE(f().menu("mnuRésD").Visible());
  EXPECT_TRUE(f().menu("mnuRésHD").Visible());
  // The hard-disk entries are usable at once, without the code being typed a second time.
  EXPECT_TRUE(f().menu("mnuResElvHD").Enabled());
}

// ---- the teacher's pages --------------------------------------------------

TEST_F(Zone, ResultsEntriesOpenTheViewerInTheirView) {
  // The zone must be open first: a disabled QAction ignores trigger().
  f().ouvreZone(true);
  std::vector<int> vues;
  // Stands in for the viewer and notes the mode at the moment of opening, which shows that each
  // entry sets its mode before it opens the page.
  pages().Resultats = [&] { vues.push_back(module().ModeRésultats); };
  for (const char* entrée : {"mnuResElvHD", "mnuResExerHD", "mnuLireRésD", "mnuRésultatsJour"})
    f().menu(entrée).action()->trigger();
  EXPECT_EQ(vues, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Zone, ImposedWorkPageThatCannotLoadSaysSo) {
  f().ouvreZone(true);
  // The page's opener fails as it would on a missing file. The home page has to turn the exception
  // into a box, since none may escape from a Qt event handler.
  pages().SélExer = [] { throw platform::FileError(platform::FileErrorKind::NotFound, "depart.fic"); };
  f().menu("mnuImposerEx").action()->trigger();
  EXPECT_EQ(boxes().last().style, platform::vbCritical);
  EXPECT_EQ(boxes().last().text, "Impossible d'ouvrir cette page.\r\n\r\n"
                                 "Un nom d'élève ou son code secret a peut-être mal été enregistré.");
}

// ---- results of older installations ---------------------------------------

TEST_F(Zone, ConversionWritesARecordForEachPupilWhoseResultsAreThere) {
  // The list holds pairs of lines, name then code. A has a results file and B has none, so one run
  // covers both outcomes.
  write("listelv.res", "A\r\nCODEA\r\nB\r\nCODEB\r\n");
  write("A.res", "RESULT\xa3\r\nPRADUNE\r\nAAA\r\n");
  write("elvactif.res", "A\r\nCODEA\r\n0\r\n");
  ouvreBoîte();
  boxes().answer(platform::vbOK);
  essaie("KOVITANE");
  EXPECT_EQ(read("A.rec"), "A\r\nCODEA\r\npas de classe\r\n");
  EXPECT_FALSE(exists("B.rec"));
  EXPECT_FALSE(exists("listelv.res"));
  EXPECT_FALSE(exists("elvactif.res"));
  EXPECT_EQ(read("A.res"), "RESULT\xa3\r\nPRADUNE\r\nAAA\r\n");
  // In order: the question, the notice about B, then the closing message, which has no title.
  EXPECT_EQ(titles(), (QStringList{"RECUPERATION DES RESULTATS ANTERIEURS", "ELEVE NON TROUVE", ""}));
  EXPECT_EQ(boxes().shown()[1].text, "Les résultats ne B n'ont pas été trouvés.");
  EXPECT_EQ(boxes().shown()[2].text, "Les résultats antérieurs existants sont récupérés.");
  EXPECT_EQ(module().NomsElv, QStringList{"A"});
  EXPECT_FALSE(f().fraEcritCode.Visible());
  EXPECT_TRUE(f().picBonjour.Visible());
  EXPECT_FALSE(f().zoneOuverte());
}

TEST_F(Zone, ConversionWithoutAListWritesNothing) {
  ouvreBoîte();
  boxes().answer(platform::vbOK);
  essaie("KOVITANE");
  EXPECT_EQ(boxes().last().title, "PAS DE LISTE");
  EXPECT_EQ(boxes().last().text, "Aucune liste d'élèves n'a été trouvée.");
  EXPECT_FALSE(f().fraEcritCode.Visible());
}

// B has a name but no code line. A's record is already written when the reading stops there, and
// the list is kept. The last box is still the question, so no closing message was shown.
TEST_F(Zone, ConversionOfAListCutShortKeepsTheListForAnotherRun) {
  write("listelv.res", "A\r\nCODEA\r\nB\r\n");
  write("A.res", "");
  write("B.res", "");
  ouvreBoîte();
  boxes().answer(platform::vbOK);
  essaie("KOVITANE");
  EXPECT_EQ(read("A.rec"), "A\r\nCODEA\r\npas de classe\r\n");
  EXPECT_FALSE(exists("B.rec"));
  EXPECT_TRUE(exists("listelv.res"));
  EXPECT_EQ(boxes().last().title, "RECUPERATION DES RESULTATS ANTERIEURS");
}

// X.res does exist in the suite folder, so dropping the "..\" part would find it and write a
// record. The name is reported once as not found instead.
TEST_F(Zone, ConversionIgnoresANameThatIsNotAFileName) {
  write("listelv.res", "..\\X\r\nC\r\n");
  write("X.res", "");
  ouvreBoîte();
  boxes().answer(platform::vbOK);
  essaie("KOVITANE");
  EXPECT_EQ(titles().count("ELEVE NON TROUVE"), 1);
  EXPECT_TRUE(platform::listFiles(QString(), "*.rec").isEmpty());
}

} // namespace
} // namespace vantelo::test
