// Deletion of pupils from the home page's protected menu.
#include "depart1.h"
#include "suite_fixture.h"

#include <QRegularExpression>

namespace vantelo::test {
namespace {

// Title of the box that reports a finished deletion. Its absence from the titles shows that
// nothing was announced as done.
const QString kFait = "C'EST FAIT";

// Drives a real home form through its menu, folder list and labels, then compares the class folder
// with its listing from before. Answers to message boxes are queued ahead of the gesture that
// asks, because the question comes up inside that gesture.
class Suppression : public SuiteTest {
protected:
  void SetUp() override {
    SuiteTest::SetUp();
    installeSuite();
    for (const char* élève : {"ELEVE1", "ELEVE2", "ELEVE3"})
      for (const char* ext : {".rec", ".res", ".ret"})
        write(QStringLiteral("résultats/CM1/") + élève + ext, élève);
    // ELEVE3 has no temporary copy, so a deletion here also meets a file that is already absent.
    QFile::remove(path("résultats/CM1/ELEVE3.ret"));
    // What else a class folder holds stays whatever happens.
    for (const char* autre : {"zverrou.txt", "zchange.txt", "imposerelv.txt", "ChoixProf.pdn",
                              "ELEVE2.mlk", "ORPHELIN.res"})
      write(QStringLiteral("résultats/CM1/") + autre, "garde");
    accueil_ = std::make_unique<depart1>();
    accueil_->Show();
    accueil_->ouvreZone(true);
  }
  depart1& f() { return *accueil_; }

  // Opens the frame in a mode and lists the pupils of CM1.
  void ouvreCM1(const char* entrée) {
    f().menu(entrée).action()->trigger();
    f().dirSuppElv.setPath(suitePathOf("résultats\\CM1"));
    f().lblCmdSuppElv.Click();
  }
  // One entry per row, blank for a pupil marked for deletion.
  QStringList liste() const {
    QStringList l;
    for (int i = 0; i < accueil_->lstSuppElv.ListCount(); ++i)
      l << accueil_->lstSuppElv.List(i);
    return l;
  }
  // Setting the index is enough to run the form's reaction to a click. Rows count from 0.
  void clique(int place) {
    f().lstSuppElv.setListIndex(place);
  }
  // Sorted, so that listings taken before and after a gesture can be compared directly.
  QStringList classe() const {
    QStringList fichiers = platform::listFiles(suitePathOf("résultats\\CM1"), "*");
    fichiers.sort();
    return fichiers;
  }
  // The hidden entries of CM1, sorted.
  QStringList cachés() const {
    // Qt leaves out dot files on Unix unless Hidden is asked for; the filter then drops the
    // ordinary names that come with them.
    return QDir(path("résultats/CM1"))
        .entryList(QDir::Files | QDir::Hidden, QDir::Name)
        .filter(QRegularExpression("^\\."));
  }
  // Takes the list by value, so the caller's "before" listing stays intact for later checks.
  static QStringList sauf(QStringList tout, const QStringList& partis) {
    for (const QString& p : partis)
      tout.removeAll(p);
    return tout;
  }

  // Built at the end of SetUp, once the suite's files and the class folder exist.
  std::unique_ptr<depart1> accueil_;
};

TEST_F(Suppression, OpeningTheFrameHidesThePicturesAndGivesTheInstruction) {
  f().menu("mnuSupp1Elv").action()->trigger();
  EXPECT_TRUE(f().fraSuppElv.Visible());
  EXPECT_FALSE(f().picQuitter.Visible());
  EXPECT_FALSE(f().picIcone.Visible());
  // The frame starts at the left edge and is sized by two marker labels, one giving its right
  // limit and the other its lower one.
  EXPECT_EQ(f().fraSuppElv.Left(), 0);
  EXPECT_EQ(f().fraSuppElv.Width(), f().lblBorneX.Left());
  EXPECT_EQ(f().fraSuppElv.Height(), f().lblBorneY.Top());
  EXPECT_EQ(f().dirSuppElv.Path(), module().RacineRésultats);
  // One class folder: the instruction names "< Classe unique >".
  EXPECT_EQ(f().lblInfSuppElv.Caption(),
            "Double cliquez sur < Classe unique > pour ouvrir ce répertoire/classe.\r\n"
            "Ensuite cliquez sur < Voir les noms >.");
  // Choosing another mode while the frame is open must change its caption without a return in
  // between.
  f().menu("mnuVider1Classe").action()->trigger();
  EXPECT_EQ(f().fraSuppElv.Caption(), "Vider une classe de ses élèves");
}

TEST_F(Suppression, OneNameDeletesItsThreeFilesAndNothingElse) {
  const QStringList avant = classe();
  ouvreCM1("mnuSupp1Elv");
  EXPECT_EQ(liste(), (QStringList{"ELEVE1", "ELEVE2", "ELEVE3"}));
  EXPECT_EQ(f().lblInfSuppElv.Caption(), "Maintenant, cliquez sur le nom de l'élève à supprimer.");
  boxes().answer(platform::vbYes);
  // Row 1 is ELEVE2. In this mode a click on a name asks at once, with no separate confirm button.
  clique(1);
  EXPECT_EQ(boxes().shown()[0].text, "Etes-vous sûr(e) de vouloir effacer les résultats de ELEVE2?");
  EXPECT_EQ(boxes().last().title, kFait);
  EXPECT_EQ(boxes().last().text, "Les résultats de ELEVE2 ont été effacés.");
  // ELEVE2.mlk stays although it bears the pupil's name: a deletion covers .rec, .res and .ret.
  EXPECT_EQ(classe(), sauf(avant, {"ELEVE2.rec", "ELEVE2.res", "ELEVE2.ret"}));
  EXPECT_FALSE(f().lstSuppElv.Visible());
  EXPECT_EQ(f().lstSuppElv.ListCount(), 0);
}

// ELEVE3 never had its .ret file; that must not count as a failure, so the question and the final
// box are the whole exchange.
TEST_F(Suppression, APupilWithoutTemporaryCopyIsDeletedWithoutAWord) {
  ouvreCM1("mnuSupp1Elv");
  boxes().answer(platform::vbYes);
  clique(2);
  EXPECT_EQ(titles(), (QStringList{"CONFIRMATION", kFait}));
  EXPECT_FALSE(exists("résultats/CM1/ELEVE3.rec"));
  EXPECT_FALSE(exists("résultats/CM1/ELEVE3.res"));
}

TEST_F(Suppression, NoToTheQuestionDeletesNothing) {
  const QStringList avant = classe();
  ouvreCM1("mnuSupp1Elv");
  boxes().answer(platform::vbNo);
  clique(0);
  EXPECT_EQ(classe(), avant);
  // The names remain listed after a No, so another can be chosen straight away.
  EXPECT_EQ(liste(), (QStringList{"ELEVE1", "ELEVE2", "ELEVE3"}));
}

TEST_F(Suppression, SeveralNamesAreMarkedUndoneThenDeletedTogether) {
  const QStringList avant = classe();
  ouvreCM1("mnuSuppXElv");
  EXPECT_TRUE(f().fraConfirmeSuppElv.Visible());
  clique(0);
  clique(2);
  // A marked name is blanked in its place instead of removed, so the other rows keep their
  // numbers.
  EXPECT_EQ(liste(), (QStringList{"", "ELEVE2", ""}));
  clique(1);
  clique(0);   // already marked: nothing
  // An index into the marks, not a row: after rows 0, 2 and 1 the last mark is number 2, and the
  // repeated click on row 0 adds none. With no mark it is -1.
  EXPECT_EQ(f().DernierMarqué, 2);
  f().lblCmdAnnSE.Click();
  // One click takes back the three marks, and each name returns to its own row.
  EXPECT_EQ(liste(), (QStringList{"ELEVE1", "ELEVE2", "ELEVE3"}));
  EXPECT_EQ(f().DernierMarqué, -1);

  clique(0);
  clique(2);
  boxes().answer(platform::vbYes);
  f().lblCmdCSE.Click();
  EXPECT_EQ(boxes().last().text, "Les résultats de ces élèves ont été effacés.");
  // Five files for two pupils, since ELEVE3 has no .ret.
  EXPECT_EQ(classe(), sauf(avant, {"ELEVE1.rec", "ELEVE1.res", "ELEVE1.ret", "ELEVE3.rec", "ELEVE3.res"}));
  EXPECT_FALSE(f().fraConfirmeSuppElv.Visible());
  EXPECT_EQ(f().DernierMarqué, -1);
}

TEST_F(Suppression, ConfirmingWithoutMarksOrWithNoDeletesNothing) {
  const QStringList avant = classe();
  ouvreCM1("mnuSuppXElv");
  // Without a mark there is nothing to confirm: a notice appears, and no answer is queued for it.
  f().lblCmdCSE.Click();
  EXPECT_EQ(boxes().last().text, "Vous n'avez cliqué sur aucun nom.");
  clique(1);
  boxes().answer(platform::vbNo);
  f().lblCmdCSE.Click();
  EXPECT_EQ(classe(), avant);
  // Row 1 was clicked, but it is the first mark, hence 0.
  EXPECT_EQ(f().DernierMarqué, 0);   // the mark stays
}

struct VideCase {
  const char* name;
  // Answers to the two questions, in the order they are put.
  int first, second;
  bool emptied;
};

class Vide : public Suppression, public testing::WithParamInterface<VideCase> {};

TEST_P(Vide, EmptyingTheClassTakesTwoConfirmations) {
  const QStringList avant = classe();
  // Queued before ouvreCM1, whose last click already asks both questions in this mode.
  boxes().answer(GetParam().first);
  boxes().answer(GetParam().second);
  ouvreCM1("mnuVider1Classe");
  EXPECT_EQ(f().lblInfSuppElv.Caption(), "SUPPRESSION DE TOUS LES ELEVES DE LA CLASSE SELECTIONNEE.\r\n");
  if (!GetParam().emptied) {
    EXPECT_EQ(classe(), avant);
    EXPECT_FALSE(titles().contains(kFait));
    return;
  }
  EXPECT_EQ(titles(), (QStringList{"CONFIRMATION", "DERNIERE CONFIRMATION", kFait}));
  // Emptying goes by the records: ORPHELIN.res has no .rec beside it, so it belongs to no listed
  // pupil and stays.
  EXPECT_EQ(boxes().last().text, "La classe est vidée de ses élèves.");
  // The folder stays with its other files, the orphan results file too.
  EXPECT_EQ(classe(), (QStringList{"ChoixProf.pdn", "ELEVE2.mlk", "ORPHELIN.res", "imposerelv.txt",
                                   "zchange.txt", "zverrou.txt"}));
  EXPECT_EQ(f().lstSuppElv.ListCount(), 0);
}

// In the first case an OK is queued behind the No, which shows that the second answer cannot make
// up for the first.
INSTANTIATE_TEST_SUITE_P(
    Answers, Vide,
    testing::Values(VideCase{"No", platform::vbNo, platform::vbOK, false},
                    VideCase{"YesThenCancel", platform::vbYes, platform::vbCancel, false},
                    VideCase{"YesThenOk", platform::vbYes, platform::vbOK, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A class is judged by its .rec files. With a lone results file it counts as empty: no question is
// asked and the file is left alone.
TEST_F(Suppression, AClassWithoutRecordsIsEmpty) {
  QDir(dir_.path()).mkpath("résultats/CE2");
  write("résultats/CE2/SEUL.res", "");
  f().menu("mnuVider1Classe").action()->trigger();
  f().dirSuppElv.setPath(suitePathOf("résultats\\CE2"));
  f().lblCmdSuppElv.Click();
  EXPECT_EQ(titles(), QStringList{"ATTENTION"});
  EXPECT_EQ(boxes().last().text, "Cette classe est vide.");
  EXPECT_TRUE(exists("résultats/CE2/SEUL.res"));
  EXPECT_FALSE(f().lstSuppElv.Visible());
}

// What killed writers leave: hidden copies named after the file each was to
// replace. Deleting a pupil removes those of its three files.
TEST_F(Suppression, DeletingAPupilRemovesTheStaleCopiesOfItsThreeFiles) {
  // Each copy is named with a dot, the target's name, eight hex digits and .tmp. The one in .REC
  // shows that case must not matter; the last three belong to another kind of file, another pupil
  // and the class itself.
  for (const char* copie : {".ELEVE2.res.0123abcd.tmp", ".ELEVE2.REC.89abcdef.tmp", ".ELEVE2.ret.00000000.tmp",
                            ".ELEVE2.mlk.01234567.tmp", ".ELEVE1.res.01234567.tmp", ".zverrou.txt.01234567.tmp"})
    write(QStringLiteral("résultats/CM1/") + copie, "x");
  ouvreCM1("mnuSupp1Elv");
  boxes().answer(platform::vbYes);
  clique(1);
  EXPECT_EQ(boxes().last().title, kFait);
  EXPECT_EQ(cachés(), (QStringList{".ELEVE1.res.01234567.tmp", ".ELEVE2.mlk.01234567.tmp", ".zverrou.txt.01234567.tmp"}));

  // Emptying the class clears the copies too: ELEVE1 still has its record, so its stale .res copy
  // goes now, while those of the .mlk and of zverrou.txt remain.
  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbOK);
  ouvreCM1("mnuVider1Classe");
  EXPECT_EQ(boxes().last().title, kFait);
  EXPECT_EQ(cachés(), (QStringList{".ELEVE2.mlk.01234567.tmp", ".zverrou.txt.01234567.tmp"}));
}

// A program's rewrite in flight holds the lock of the pupil's results file:
// the deletion waits for it rather than let it put the file back.
TEST_F(Suppression, APupilWhoseResultsAreBeingRewrittenIsNotDeleted) {
  const QStringList avant = classe();
  ouvreCM1("mnuSupp1Elv");
  boxes().answer(platform::vbYes);
  {
    // Held just for the click and released at the end of the block. The pupil's record and
    // temporary copy must survive along with the locked file, or a half-deleted pupil would be
    // left.
    platform::FileLock réécriture(path("résultats/CM1/ELEVE2.res"));
    clique(1);
  }
  EXPECT_EQ(boxes().last().title, "ATTENTION");
  EXPECT_EQ(classe(), avant);
}

TEST_F(Suppression, AFileThatCannotBeDeletedIsReportedNotDone) {
  // A folder in the place of a results file cannot be removed as a file.
  QFile::remove(path("résultats/CM1/ELEVE1.res"));
  QDir(dir_.path()).mkpath("résultats/CM1/ELEVE1.res");
  ouvreCM1("mnuSupp1Elv");
  boxes().answer(platform::vbYes);
  clique(0);
  EXPECT_FALSE(titles().contains(kFait));
  EXPECT_EQ(boxes().last().title, "ATTENTION");
  // The record must outlive the failure: it is what puts the pupil in the list, so the deletion
  // can be tried again.
  EXPECT_TRUE(exists("résultats/CM1/ELEVE1.rec"));
}

TEST_F(Suppression, SeveralClassesGiveTheOpeningInstructionAndKeysGoBackToTheRoot) {
  QDir(dir_.path()).mkpath("résultats/CM2");
  // The form was first shown when CM1 was the one class. It is unloaded and shown again to take
  // CM2 into account, and the protected zone is then reopened.
  f().Unload();
  f().Show();
  f().ouvreZone(true);
  f().menu("mnuVider1Classe").action()->trigger();
  f().dirSuppElv_Click();
  EXPECT_EQ(f().lblInfSuppElv.Caption(), "Ouvrez le répertoire/classe à vider de ses élèves.\r\n"
                                         "Pour cela, double cliquez dessus.\r\n"
                                         "Ensuite cliquez sur < Voir les noms >.");
  f().dirSuppElv.setPath(suitePathOf("résultats\\CM2"));
  int touche = 'x';
  // The key has no meaning of its own; pressed inside CM2, it brings the folder list back to the
  // results root.
  f().dirSuppElv_KeyPress(touche);
  EXPECT_EQ(f().dirSuppElv.Path(), module().RacineRésultats);
}

TEST_F(Suppression, ReturnClosesTheFrameAndShowsThePicturesAgain) {
  ouvreCM1("mnuSuppXElv");
  f().lblCmdRetEffElv.Click();
  EXPECT_FALSE(f().fraSuppElv.Visible());
  EXPECT_FALSE(f().lstSuppElv.Visible());
  EXPECT_TRUE(f().picQuitter.Visible());
  EXPECT_TRUE(f().picIcone2.Visible());
  // The hard-disk menu's click hides the frame alone.
  ouvreCM1("mnuSupp1Elv");
  // The pictures were hidden when the frame opened. Lines that close the frame through this menu
  // must leave them so, whereas the return label brings them back.
  f().menu("mnuRésHD").Click();
  EXPECT_FALSE(f().fraSuppElv.Visible());
  EXPECT_FALSE(f().picQuitter.Visible());
}

} // namespace
} // namespace vantelo::test
