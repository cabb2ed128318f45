// The teacher's reading of the pupils' codes on the home page, and the
// switch of the pupils' permission to change their own code.
#include "codes.h"
#include "depart1.h"
#include "depart2.h"
#include "suite_fixture.h"

#include <QFile>

namespace vantelo::test {
namespace {

// The home form is built but not loaded here, so the start-up sequence does not run and the tests
// set by hand the results root and the class count it would have found.
class TeacherCodes : public SuiteTest {
protected:
  void SetUp() override {
    SuiteTest::SetUp();
    installeSuite();
    write("résultats/CM1/LEA.rec", "LEA\r\nab12\r\nCM1\r\n");
    write("résultats/CM1/BOB.rec", "BOB\r\nK9\r\nCM1\r\n");
    write("résultats/CM1/BOB.res", "");
    Module& m = module();
    m.RacineRésultats = suitePathOf("résultats");
    m.NbClasses = 1;
    // The entry has to be in place before the form is built, because the form's construction runs
    // it and that is where the object under test is made.
    pages().compléteAccueil = [this](depart1& a) { codes = new CodesSecrets(a); };
    accueil.emplace();
  }
  void TearDown() override {
    // The form is destroyed before the base clears up, in the reverse order of SetUp.
    accueil.reset();
    SuiteTest::TearDown();
  }
  platform::Menu& menu(const char* nom) { return accueil->menu(QString::fromUtf8(nom)); }
  QStringList noms() const {
    QStringList n;
    for (int i = 0; i < codes->lstLireCodesSElv.ListCount(); ++i)
      n << codes->lstLireCodesSElv.List(i);
    return n;
  }

  std::optional<depart1> accueil;
  // Filled in while the form is built; null means that the entry was not run, which the first test
  // asserts before anything else.
  CodesSecrets* codes = nullptr;
};

TEST_F(TeacherCodes, TheFrameCoversTheWorkingAreaAndOpensOnTheResultsRoot) {
  ASSERT_NE(codes, nullptr);
  EXPECT_FALSE(codes->fraLireCodesElv.Visible());
  menu("mnuLireCodSHD").Click();
  EXPECT_TRUE(codes->fraLireCodesElv.Visible());
  EXPECT_EQ(codes->fraLireCodesElv.Caption(), "Lire les codes secrets des élèves");
  EXPECT_EQ(codes->fraLireCodesElv.Left(), 0);
  EXPECT_EQ(codes->fraLireCodesElv.Top(), 0);
  // The frame takes its size from two marker labels of the home form, so it follows the form's
  // layout and has no measures of its own.
  EXPECT_EQ(codes->fraLireCodesElv.Width(), accueil->lblBorneX.Left());
  EXPECT_EQ(codes->fraLireCodesElv.Height(), accueil->lblBorneY.Top());
  EXPECT_FALSE(accueil->picQuitter.Visible());
  EXPECT_FALSE(accueil->picIcone.Visible());
  EXPECT_FALSE(accueil->picIcone2.Visible());
  EXPECT_EQ(codes->dirLireCodesElv.Path(), suitePathOf("résultats"));
  EXPECT_EQ(codes->lblInfLireCSE.Caption(), "Double cliquez sur < Classe unique > pour ouvrir ce répertoire/classe.\n"
                                            "Ensuite cliquez sur < Voir les noms >.");
  // Closing gives back what opening hid. The home page's pictures and its quit button would
  // otherwise stay out of reach.
  codes->lblCmdFermerFCSE_Click();
  EXPECT_FALSE(codes->fraLireCodesElv.Visible());
  EXPECT_TRUE(accueil->picQuitter.Visible());
  EXPECT_TRUE(accueil->picIcone2.Visible());
}

TEST_F(TeacherCodes, SeveralClassesAskToOpenTheRightOne) {
  // Changed after the form was built: the advice is chosen at each opening, from the class count
  // of that moment.
  module().NbClasses = 2;
  menu("mnuLireCodSHD").Click();
  EXPECT_EQ(codes->lblInfLireCSE.Caption(), "Ouvrez le répertoire/classe de l'élève recherché.\n"
                                            "Pour cela, double cliquez dessus.\nEnsuite cliquez sur < Voir les noms >.");
}

TEST_F(TeacherCodes, APupilsCodeAndRegistrationDateAreShown) {
  QFile fiche(path("résultats/CM1/LEA.rec"));
  // setFileTime works only on an open file, and the file is closed again before the page reads it.
  ASSERT_TRUE(fiche.open(QIODevice::ReadWrite));
  // The registration date shown is the record's modification time: 3 March 2024 at 14:05:09 must
  // appear as 03/03/2024, without the hour.
  fiche.setFileTime(QDateTime(QDate(2024, 3, 3), QTime(14, 5, 9)), QFileDevice::FileModificationTime);
  fiche.close();
  menu("mnuLireCodSHD").Click();
  codes->dirLireCodesElv.setPath(suitePathOf("résultats/CM1"));
  codes->lblCmdLireCodeSElv_Click();
  EXPECT_TRUE(codes->lstLireCodesSElv.Visible());
  // LEA was written first but BOB leads, so the names come sorted. BOB has two files, .rec and
  // .res, and still appears once.
  EXPECT_EQ(noms(), (QStringList{"BOB", "LEA"}));
  EXPECT_EQ(codes->lblInfLireCSE.Caption(), "Maintenant, cliquez sur le nom de l'élève recherché.");
  // Selecting an entry from code acts like a click and shows the code at once; index 1 is LEA in
  // the sorted list.
  codes->lstLireCodesSElv.setListIndex(1);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "CODE SECRET ET DATE D'INSCRIPTION");
  EXPECT_EQ(boxes().last().text, "Le code secret de LEA est : ab12.\n\nInscription faite le 03/03/2024.");
  EXPECT_EQ(boxes().last().style, platform::vbOKOnly);

  // A click in the folder list empties the list, which stays shown.
  codes->dirLireCodesElv_Click();
  EXPECT_EQ(codes->lstLireCodesSElv.ListCount(), 0);
  EXPECT_TRUE(codes->lstLireCodesSElv.Visible());
}

TEST_F(TeacherCodes, ARecordThatCannotBeReadIsSaidSo) {
  // The record stops after the name, without code or class. ABIME sorts before BOB and LEA, which
  // makes it index 0 below.
  write("résultats/CM1/ABIME.rec", "ABIME\r\n");
  menu("mnuLireCodSHD").Click();
  codes->dirLireCodesElv.setPath(suitePathOf("résultats/CM1"));
  codes->lblCmdLireCodeSElv_Click();
  codes->lstLireCodesSElv.setListIndex(0);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().text, "La fiche de ABIME ne peut pas être lue.\n\nElle est absente ou abîmée.");
}

TEST_F(TeacherCodes, ThePermissionSwitchesBackAndForthAfterOK) {
  module().Options.ChangeCodeElv = "0";
  // The answer is given beforehand because the click shows the question and goes on without
  // returning to the test.
  boxes().answer(platform::vbOK);
  menu("mnuChangeCodeSElv").Click();
  // The click shows two boxes: the first is the question, the last confirms that the choice is
  // saved.
  EXPECT_EQ(boxes().shown()[0].title, "Permettre aux élèves de changer leur code secret");
  EXPECT_EQ(boxes().shown()[0].text,
            "Si vous cliquez sur <OK>, les élèves pourront eux-mêmes changer leur code secret.\n\n"
            "Attention : Si Pierre connaît le code de Paul et que Pierre change le code de Paul, ce dernier ne "
            "pourra plus travailler.    ");
  EXPECT_EQ(boxes().shown()[0].style, platform::vbOKCancel);
  EXPECT_EQ(boxes().last().text, "Votre choix est enregistré.\n\nIl est réversible.");
  EXPECT_EQ(module().Options.ChangeCodeElv, "1");
  EXPECT_EQ(menu("mnuChangeCodeSElv").Caption(), "Interdire aux élèves de cha&nger leur code secret");
  // The permission is the first line of param.gen, so the start of the file is enough to show that
  // it was written.
  EXPECT_TRUE(read("param.gen").startsWith("1\r\n"));

  // Without this, index 0 would still be the first switch's question.
  boxes().clearShown();
  boxes().answer(platform::vbOK);
  menu("mnuChangeCodeSElv").Click();
  EXPECT_EQ(boxes().shown()[0].title, "Interdire aux élèves de changer leur code secret");
  EXPECT_EQ(boxes().shown()[0].text, "Si vous cliquez sur <OK>, les élèves ne pourront plus changer leur code secret.");
  EXPECT_EQ(module().Options.ChangeCodeElv, "0");
  EXPECT_EQ(menu("mnuChangeCodeSElv").Caption(), "Permettre aux élèves de cha&nger leur code secret");
  EXPECT_TRUE(read("param.gen").startsWith("0\r\n"));
}

TEST_F(TeacherCodes, CancelChangesNothing) {
  module().Options.ChangeCodeElv = "1";
  // The whole file is kept for comparison, so that even rewriting another of its lines on Cancel
  // would be noticed.
  const QByteArray avant = read("param.gen");
  boxes().answer(platform::vbCancel);
  menu("mnuChangeCodeSElv").Click();
  EXPECT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(module().Options.ChangeCodeElv, "1");
  EXPECT_EQ(read("param.gen"), avant);
}

// A value that is neither "0" nor "1" has no wording of its own: the question comes up with an
// empty title and text, and OK saves the 7 unchanged instead of turning it into one of the two.
TEST_F(TeacherCodes, AnOddPermissionStaysButIsSavedAsItIs) {
  module().Options.ChangeCodeElv = "7";
  boxes().answer(platform::vbOK);
  menu("mnuChangeCodeSElv").Click();
  EXPECT_EQ(boxes().shown()[0].title, "");
  EXPECT_EQ(boxes().shown()[0].text, "");
  EXPECT_EQ(boxes().last().text, "Votre choix est enregistré.\n\nIl est réversible.");
  EXPECT_EQ(module().Options.ChangeCodeElv, "7");
  EXPECT_TRUE(read("param.gen").startsWith("7\r\n"));
}

TEST_F(TeacherCodes, APermissionThatCannotBeSavedIsNotTaken) {
  module().Options.ChangeCodeElv = "0";
  // The lock stands for another machine and is held until the test ends, so the save inside the
  // click cannot get it.
  platform::FileLock autreMachine("param.gen");
  boxes().answer(platform::vbOK);
  menu("mnuChangeCodeSElv").Click();
  EXPECT_EQ(boxes().last().title, "ERREUR");
  EXPECT_EQ(boxes().last().text, "Votre choix n'a pas pu être enregistré.\n\nLe fichier <param.gen> ne peut pas être écrit.");
  EXPECT_EQ(module().Options.ChangeCodeElv, "0");
  // The menu still has the caption of its design, as the form was never loaded; it must change
  // only after a successful save, together with the option.
  EXPECT_EQ(menu("mnuChangeCodeSElv").Caption(), "Per&mettre à l'élève de changer son code secret");
}

// The frame is left open on purpose. The form keeps its controls from one showing to the next, so
// the page itself has to put the frame away.
TEST_F(TeacherCodes, TheFrameIsGoneWhenTheHomePageComesBack) {
  menu("mnuLireCodSHD").Click();
  accueil->Show();
  accueil->Unload();
  EXPECT_FALSE(codes->fraLireCodesElv.Visible());
}

} // namespace
} // namespace vantelo::test
