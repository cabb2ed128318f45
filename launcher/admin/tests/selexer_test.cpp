/*
 * Drives the form that imposes programs on a class or on chosen pupils, and judges it by what it
 * leaves behind: the bytes of imposerelv.txt, the titles and texts of the message boxes and the
 * captions on the form. The helpers stand in for the teacher by setting controls and calling
 * handlers directly. Answers to the boxes are queued before the call that raises them and are
 * taken in order. Several tests read the saved file back through LitTravailImposé and
 * CalculeTravailImposé, so writer and reader must agree on its format.
 */
#include "admin_fixture.h"

#include "admin/admin.h"
#include "imposes.h"
#include "admin/selexer.h"

#include <memory>

namespace vantelo::admin::test {
namespace {

class SélExerTest : public AdminTest {
protected:
  void SetUp() override {
    AdminTest::SetUp();
    // Must exist before a form is shown, since an opening without it throws platform::FileError.
    // The blanks and the CR LF around the number must not disturb its reading.
    write("depart.fic", " 29 \r\n");
  }

  // The form opened on a class, past "Suite" (or "Compléter").
  std::unique_ptr<SélExer> ouvre() {
    // Goes no further than Show(): a test chooses its class and clicks Suite or Compléter itself.
    // The pointer keeps the form alive after the helper returns.
    auto f = std::make_unique<SélExer>();
    f->Show();
    return f;
  }
  // Setting ListIndex is enough to make the form react, so no handler is called here. A name that
  // is not in the list changes nothing.
  void choisitClasse(SélExer& f, const QString& nom) {
    for (int i = 0; i < f.lstClasses.ListCount(); ++i)
      if (f.lstClasses.List(i) == nom)
        f.lstClasses.setListIndex(i);
  }
  // Takes program numbers counted from 1, while the control array counts from 0: 43 ticks
  // optSélExer[42].
  void coche(SélExer& f, std::initializer_list<int> lettres) {
    for (int k : lettres)
      f.optSélExer[k - 1].setValue(platform::CheckBox::vbChecked);
  }
  void marque(SélExer& f, const QString& nom) {
    for (int i = 0; i < f.lstListElv.ListCount(); ++i)
      if (f.lstListElv.List(i) == nom) {
        f.lstListElv.setSelected(i, true);
        // Called by hand once the row is selected. It may raise a box when the pupil already has a
        // selection, so that answer has to be queued before marque().
        f.lstListElv_Click(i);
      }
  }
  // What the work-choice page makes of the class's file for a pupil.
  TravailImposé imposéÀ(const QString& classe, const QString& nom) {
    // The parameter hides the fixture's method of the same name, hence this->. The 29 repeats the
    // number SetUp() writes to depart.fic; keep the two equal.
    return CalculeTravailImposé(LitTravailImposé(this->classe(classe)), classe, nom, 29);
  }
};

TEST_F(SélExerTest, WholeClassSelectionWritesTheClassAndItsMaskAndRestrictsEveryPupil) {
  classes({"CM1", "CM2"});
  auto f = ouvre();
  EXPECT_TRUE(f->lstClasses.Visible());
  choisitClasse(*f, "CM2");
  EXPECT_EQ(f->lblInfoOldSél.Caption(), "Aucune précédente sélection n'est enregistrée.\nCliquez sur <Suite> pour en créer une.");
  f->lblSuite_Click();
  EXPECT_EQ(f->optATous.Caption(), "A tous les élèves de < CM2 >");
  f->optATous.setValue(true);
  coche(*f, {2, 43});
  boxes().answer(platform::vbYes);
  f->lblCmdSélOk_MouseDown(platform::vbLeftButton);

  // A whole-class selection is a single pair of lines: the class name where a pupil's name would
  // stand, then the mask.
  EXPECT_EQ(read("résultats/CM2/imposerelv.txt"), "CM2\r\n" + masque({2, 43}) + "\r\n");
  EXPECT_EQ(titles(), QStringList({"CONFIRMATION DE SELECTION", "ENREGISTREMENT TERMINE"}));
  EXPECT_EQ(boxes().last().text, "Sélection pour la classe < CM2 > enregistrée.\n\nCliquez sur <<< Retour.");
  // ZOE was never enrolled in this test; she is restricted through the class's own line.
  const TravailImposé t = imposéÀ("CM2", "ZOE");
  EXPECT_EQ(t.icônes, QList<int>({1}));
  // Numbers up to 29 become icons counted from 0, so 2 gives 1. Later ones restart from 0 in the
  // second list: 43 - 30 = 13.
  EXPECT_EQ(t.nouveautés, QList<int>({13}));

  // Opening again shows what is imposed on the class.
  auto g = ouvre();
  choisitClasse(*g, "CM2");
  EXPECT_TRUE(g->fraGarderChanger.Visible());
  EXPECT_EQ(g->txtOldSél.Text(), "Logiciels imposés à toute la classe :\r\n\r\nBivola\r\nLustracor\r\n");
}

TEST_F(SélExerTest, TwoPupilsGetAPairEachAndTheOthersStayFree) {
  classes({"CM1"});
  for (const char* n : {"LEA", "TOM", "ZOE"})
    élève("CM1", n);
  auto f = ouvre();
  // With a single class there is nothing to choose: the list stays hidden and ClasseChoisie is
  // already filled.
  EXPECT_FALSE(f->lstClasses.Visible());
  EXPECT_EQ(f->ClasseChoisie, "CM1");
  f->lblSuite_Click();
  f->optElv.setValue(true);
  EXPECT_EQ(f->lstListElv.ListCount(), 3);
  coche(*f, {1, 30});
  marque(*f, "LEA");
  marque(*f, "TOM");
  boxes().answer(platform::vbYes);   // the selection suits
  boxes().answer(platform::vbNo);    // no more pupils: save
  f->lblCmdSélOk_MouseDown(platform::vbLeftButton);

  const QByteArray m = masque({1, 30});
  // Each marked pupil gets a name line and a copy of the same mask.
  EXPECT_EQ(read("résultats/CM1/imposerelv.txt"), "LEA\r\n" + m + "\r\nTOM\r\n" + m + "\r\n");
  EXPECT_EQ(boxes().last().text, "Sélection pour la classe < CM1 > enregistrée");
  EXPECT_EQ(f->txtImposé.Text(), "LEA\r\n     Fimbrel\r\n     Duzaze\r\nTOM\r\n     Fimbrel\r\n     Duzaze\r\n");
  EXPECT_EQ(imposéÀ("CM1", "TOM").icônes, QList<int>({0}));
  EXPECT_EQ(imposéÀ("CM1", "TOM").nouveautés, QList<int>({0}));
  // ZOE has no line in the file, and neither has the class, so she stays free.
  EXPECT_FALSE(imposéÀ("CM1", "ZOE").restreint());
}

TEST_F(SélExerTest, CompletingKeepsTheEarlierPairsAndTheLastPairOfAPupilCounts) {
  classes({"CM1"});
  for (const char* n : {"LEA", "TOM"})
    élève("CM1", n);
  // Written before the opening, because the form decides while showing whether to offer Compléter.
  write("résultats/CM1/imposerelv.txt", "LEA\r\n" + masque({4}) + "\r\n");
  auto f = ouvre();
  EXPECT_TRUE(f->fraCompléterRefaire.Visible());
  EXPECT_EQ(f->txtOldSél.Text(), "LEA\r\n     Kerta\r\n");
  f->lblCompléter_Click();
  f->optElv.setValue(true);
  coche(*f, {11});
  boxes().answer(platform::vbYes);   // LEA was chosen before: new exercises for her
  marque(*f, "LEA");
  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbNo);
  f->lblCmdSélOk_MouseDown(platform::vbLeftButton);

  EXPECT_EQ(titles(), QStringList({"NOUVEAUX EXERCICES IMPOSES?", "CONFIRMATION DE SELECTION",
                                   "CONTINUER LES SELECTIONS", "ENREGISTREMENT TERMINE"}));
  // The new pair is appended and the old one kept, so LEA appears twice.
  EXPECT_EQ(read("résultats/CM1/imposerelv.txt"),
            "LEA\r\n" + masque({4}) + "\r\nLEA\r\n" + masque({11}) + "\r\n");
  EXPECT_EQ(boxes().last().text, "Complément de la sélection pour la classe < CM1 > enregistré");
  // Program 11 gives icon 10. Icon 3, from her earlier pair with program 4, is gone: the last pair
  // replaces the others instead of adding to them.
  EXPECT_EQ(imposéÀ("CM1", "LEA").icônes, QList<int>({10}));
}

// Walks through the refusals one after the other on the same form. Each shows its reason in
// lblSél, and the confirmation box comes up only once both a recipient and an exercise are set.
TEST_F(SélExerTest, IncompleteSelectionsAreRefusedAndWriteNothing) {
  classes({"CM1"});
  élève("CM1", "LEA");
  auto f = ouvre();
  f->lblSuite_Click();
  f->lblCmdSélOk_MouseDown(platform::vbLeftButton);
  EXPECT_EQ(f->lblSél.Caption(), "\n\nA qui imposer le ou les exercices?");
  f->optElv.setValue(true);
  coche(*f, {3});
  f->lblCmdSélOk_MouseDown(platform::vbLeftButton);
  EXPECT_EQ(f->lblSél.Caption(), "\nVous n'avez sélectionné aucun élève.");
  f->optATous.setValue(true);
  f->optSélExer[2].setValue(platform::CheckBox::vbUnchecked);
  f->lblCmdSélOk_MouseDown(platform::vbLeftButton);
  EXPECT_EQ(f->lblSél.Caption(), "\nVous n'avez sélectionné aucun exercice.");
  // "Non" at the confirmation clears the boxes and saves nothing.
  coche(*f, {3});
  boxes().answer(platform::vbNo);
  f->lblCmdSélOk_MouseDown(platform::vbLeftButton);
  EXPECT_EQ(f->optSélExer[2].Value(), platform::CheckBox::vbUnchecked);
  // The right button shows the help text for the command instead of validating.
  f->lblCmdSélOk_MouseDown(platform::vbRightButton);
  EXPECT_EQ(f->lblSél.Caption(), "Cette commande permettra de valider la sélection qui vient d'être faite.");
  EXPECT_FALSE(exists("résultats/CM1/imposerelv.txt"));
}

TEST_F(SélExerTest, ClearingTheClassLeavesOnlyVideAndTheNextOpeningSaysSo) {
  classes({"CM1", "CM2"});
  write("résultats/CM1/imposerelv.txt", "CM1\r\n" + masque({1}) + "\r\n");
  auto f = ouvre();
  choisitClasse(*f, "CM1");
  f->lblChanger_Click();
  boxes().answer(platform::vbYes);
  f->lblSauverVide_MouseDown(platform::vbLeftButton);
  // The marker line replaces the whole file. It lets the next opening tell a cleared selection
  // from one that never existed.
  EXPECT_EQ(read("résultats/CM1/imposerelv.txt"), "$vide\r\n");
  EXPECT_EQ(titles(), QStringList({"ATTENTION", "RAZ"}));
  EXPECT_FALSE(imposéÀ("CM1", "LEA").restreint());

  auto g = ouvre();
  choisitClasse(*g, "CM1");
  EXPECT_EQ(g->lblInfoOldSél.Caption(),
            "La précédente sélection a été supprimée.\nCliquez sur <Suite> pour en créer une nouvelle.");
  EXPECT_TRUE(g->lblSuite.Visible());
}

TEST_F(SélExerTest, ASaveThatFailsSaysSoAndNeverThatItWorked) {
  classes({"CM1"});
  auto f = ouvre();
  // Removed after the opening, so that the form loads normally and the save alone fails for want
  // of a folder.
  QDir(path("résultats/CM1")).removeRecursively();
  f->lblSuite_Click();
  f->optATous.setValue(true);
  coche(*f, {1});
  boxes().answer(platform::vbYes);
  f->lblCmdSélOk_MouseDown(platform::vbLeftButton);
  EXPECT_EQ(titles(), QStringList({"CONFIRMATION DE SELECTION", "ERREUR D'ENREGISTREMENT"}));
}

TEST_F(SélExerTest, TheHomePageOpensItModelessAndAMissingProgramListFailsTheOpening) {
  classes({"CM1"});
  enregistrePagesAdmin();
  // Qualified because the fixture's own ouvre() hides the function that opens pages.
  vantelo::ouvre(pages().SélExer);
  ASSERT_NE(sélExerOuvert(), nullptr);
  EXPECT_TRUE(sélExerOuvert()->isVisible());
  sélExerOuvert()->lblCmdRetour_Click();
  // After the return the pointer still leads to a form, now unloaded; after the failed opening
  // below it is null.
  EXPECT_FALSE(sélExerOuvert()->isLoaded());

  QFile::remove(path("depart.fic"));
  EXPECT_THROW(vantelo::ouvre(pages().SélExer), platform::FileError);
  EXPECT_EQ(sélExerOuvert(), nullptr);
}

TEST_F(SélExerTest, PrintOutPutsFiveBlanksBeforeEveryLineAndSixtyLinesOnAPage) {
  classes({"CM1"});
  auto f = ouvre();
  f->txtImposé.setText("LEA\r\n     Kerta\r\nZ");
  f->lblCmdImprimer_Click();
  ASSERT_EQ(printed_.pages.size(), 1u);
  EXPECT_EQ(printed_.texts(0), QStringList({"", "          EXERCICES IMPOSES le 18/03/2024", "     ",
                                            "     LEA", "          Kerta", "     Z"}));
  EXPECT_EQ(printed_.pages[0][1].font.family(), "Courier New");
  EXPECT_EQ(printed_.ended, 1);

  // The heading and the blank line count among the 60 lines of a page.
  QString texte;
  for (int i = 1; i <= 59; ++i)
    texte += QString("L%1\r\n").arg(i);
  f->txtImposé.setText(texte);
  f->lblCmdImprimer_Click();
  ASSERT_EQ(printed_.pages.size(), 3u);
  // An empty first entry plus 60 lines: the heading, the blank line and L1 to L58. L59 therefore
  // falls on the next page.
  EXPECT_EQ(printed_.texts(1).size(), 61);
  EXPECT_EQ(printed_.texts(2), QStringList({"", "     L59"}));
}

TEST_F(SélExerTest, ExplanationsShowTheTopicClicked) {
  classes({"CM1"});
  auto f = ouvre();
  f->lblCmdInfo_Click();
  EXPECT_TRUE(f->fraExplic.Visible());
  ASSERT_EQ(f->lstExplic.ListCount(), 7);
  f->lstExplic.setListIndex(4);
  EXPECT_TRUE(f->txtExplic.Text().startsWith("ANNULER LA SELECTION EN COURS\r\n\r\n"));
  f->lstExplic.setListIndex(6);
  EXPECT_TRUE(f->txtExplic.Text().contains("imposerelv.txt"));
  f->fraExplic_Click();
  EXPECT_FALSE(f->fraExplic.Visible());
}

} // namespace
} // namespace vantelo::admin::test
