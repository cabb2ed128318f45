/*
 * Runs the contest form against real files: the settings in ChoixProf.ccs and the pupils' points
 * in Résultats.ccs, both in the class's folder under résultats. A test either operates the form
 * and reads the files back byte for byte, or writes them first and checks what the form shows,
 * asks, deletes or prints. Answers to message boxes are queued with boxes().answer before the call
 * that raises the boxes, in the order they appear. Printed pages are read from printed_, except in
 * the PDF test, which detaches that record and prints to a file.
 */
#include "admin_fixture.h"

#include "admin/concours.h"

#include <QProcess>
#include <QTest>
#include <QStandardPaths>

#include <memory>

namespace vantelo::admin::test {
namespace {

class ConcoursTest : public AdminTest {
protected:
  void SetUp() override {
    AdminTest::SetUp();
    classes({"CM1", "CM2"});
  }
  std::unique_ptr<Concours> ouvre() {
    auto f = std::make_unique<Concours>();
    f->Show();
    return f;
  }
  // Adds to the selection and never clears it, so successive calls accumulate. A name that is not
  // in the list selects nothing and raises no failure here.
  static void choisit(Concours& f, const QString& logiciel) {
    for (int i = 0; i < f.lstLogCcs.ListCount(); ++i)
      if (f.lstLogCcs.List(i) == logiciel)
        f.lstLogCcs.setSelected(i, true);
  }
  // The settings frame opened, as the teacher ticks "Organiser un concours".
  void ouvreParamètres(Concours& f) {
    // The click goes through the widget, so the box's own toggling runs as well as the form's
    // reaction to it.
    QTest::mouseClick(f.chkCcs.widget(), Qt::LeftButton);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(f.fraParamCcs.Visible());
  }
  // The ranking of a class as its list shows it.
  QStringList classement(Concours& f, const QString& nom) {
    // The ranking frame is opened first, then the click on the class fills the list. A class
    // without results gives an empty list.
    f.lblCmdRésCcs_Click();
    clique(f.DirClassementCcs, nom);
    QStringList l;
    for (int i = 0; i < f.lstClassementCcs.ListCount(); ++i)
      l << f.lstClassementCcs.List(i);
    return l;
  }
};

// The first click ticks the box and opens the settings, the second unticks
// it and closes them; a release away from the box changes nothing.
TEST_F(ConcoursTest, TickingTheContestBoxOpensTheSettingsAndUntickingClosesThem) {
  auto f = ouvre();
  QWidget* box = f->chkCcs.widget();
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(f->chkCcs.Value(), platform::CheckBox::vbChecked);
  EXPECT_TRUE(f->fraParamCcs.Visible());
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(f->chkCcs.Value(), platform::CheckBox::vbUnchecked);
  EXPECT_FALSE(f->fraParamCcs.Visible());
  QTest::mousePress(box, Qt::LeftButton);
  // Positions are relative to the box: the press lands in its centre, the release 20 pixels beyond
  // its right edge. The box was unticked before, so a toggle on release would show as ticked.
  QTest::mouseMove(box, QPoint(box->width() + 20, box->height() / 2));
  QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() + 20, box->height() / 2));
  EXPECT_EQ(f->chkCcs.Value(), platform::CheckBox::vbUnchecked);
  EXPECT_FALSE(f->fraParamCcs.Visible());
}

TEST_F(ConcoursTest, SavedSettingsNameTheProgramsInListOrderAndTheOptions) {
  auto f = ouvre();
  EXPECT_EQ(f->cmbCcs.Text(), "Nommez ici votre concours");
  EXPECT_EQ(f->lstLogCcs.ListCount(), 12);
  ouvreParamètres(*f);
  EXPECT_TRUE(f->fraParamCcs.Visible());
  clique(f->dirClasses, "CM1");
  // Selected in the reverse of list order, so the file below shows that the list decides the
  // order, not the clicks.
  choisit(*f, "Kerta");
  choisit(*f, "Ivrosa");
  f->cmbCcs.setText("de calcul mental");
  // The confirmation box is raised inside imaOk_Click, so its answer must already be waiting.
  boxes().answer(platform::vbOK);
  f->imaOk_Click();
  // After the name come the number of programs, here 2, their names, then the four options in the
  // order of chkParamCcs 0 to 3. The numbers carry a leading space, except the first one.
  EXPECT_EQ(read("résultats/CM1/ChoixProf.ccs"), "1/de calcul mental/ 2/Ivrosa/Kerta/ 1/ 0/ 1/ 0/\r\n");
  // The first box shown is the confirmation, the last one the report that follows the save.
  EXPECT_EQ(boxes().shown()[0].title, "CONFIRMEZ L'ENREGISTREMENT");
  EXPECT_EQ(boxes().shown()[0].text,
            "NOM DU CONCOURS : de calcul mental\nNOM DE LA CLASSE : CM1\n\nLOGICIELS DU CONCOURS :\n - Ivrosa\n - Kerta");
  EXPECT_EQ(boxes().last().text, "Les paramètres du concours sont enregistrés.");

  // The word of present's conjugation program, and options as ticked.
  choisit(*f, "Dozozor");
  f->chkParamCcs[1].setValue(platform::CheckBox::vbChecked);
  f->chkParamCcs[2].setValue(platform::CheckBox::vbUnchecked);
  boxes().answer(platform::vbOK);
  f->imaOk_Click();
  EXPECT_EQ(read("résultats/CM1/ChoixProf.ccs"), "1/de calcul mental/ 3/Ivrosa/Kerta/pr\xe9sent/ 1/ 1/ 0/ 0/\r\n");
}

TEST_F(ConcoursTest, SavingChecksProgramsThenNameThenClass) {
  auto f = ouvre();
  ouvreParamètres(*f);
  // No program, no name of its own and no class yet: the complaint about programs must come first.
  f->imaOk_Click();
  EXPECT_EQ(boxes().last().text, "Aucun logiciel n'est sélectionné.");
  choisit(*f, "Gresk");
  // The name box still holds its invitation text, which does not count as a name.
  f->imaOk_Click();
  EXPECT_EQ(boxes().last().title, "AUTRE NOM");
  // The slash separates the fields of ChoixProf.ccs, so a name that contains one is refused.
  f->cmbCcs.setText("de lecture/bis");
  f->imaOk_Click();
  EXPECT_EQ(boxes().last().title, "AUTRE NOM");
  f->cmbCcs.setText("");
  f->imaOk_Click();
  EXPECT_EQ(boxes().last().title, "QUELLE CLASSE?");
  EXPECT_FALSE(exists("résultats/CM2/ChoixProf.ccs"));
  // An empty name is a name.
  clique(f->dirClasses, "CM2");
  boxes().answer(platform::vbOK);
  f->imaOk_Click();
  EXPECT_EQ(read("résultats/CM2/ChoixProf.ccs"), "1// 1/Gresk/ 1/ 0/ 1/ 0/\r\n");
}

TEST_F(ConcoursTest, ChoosingAClassWithAContestOffersToReplaceIt) {
  write("résultats/CM1/ChoixProf.ccs", "1/d'orthographe/ 1/Fimbrel/ 1/ 0/ 1/ 0/\r\n");
  write("résultats/CM1/Résultats.ccs", "LEA/4/\r\n");
  auto f = ouvre();
  ouvreParamètres(*f);
  // The question comes from the click on the class itself, before anything is saved.
  boxes().answer(platform::vbNo);
  clique(f->dirClasses, "CM1");
  EXPECT_EQ(boxes().last().title, "REMPLACER LE CONCOURS?");
  // The stored name is put straight after "Un concours ", which is why names begin with "de" or
  // "d'".
  EXPECT_EQ(boxes().last().text, "Un concours d'orthographe est organisé dans cette classe.\n\nSouhaitez-vous le remplacer?");
  // New settings over the old contest keep the pupils' points.
  choisit(*f, "Fimbrel");
  f->cmbCcs.setText("d'orthographe");
  boxes().answer(platform::vbOK);
  f->imaOk_Click();
  EXPECT_EQ(read("résultats/CM1/Résultats.ccs"), "LEA/4/\r\n");

  // One answer for the replacement question and one for the confirmation after it. CM2 has no
  // contest, so the click there uses up neither.
  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbYes);
  clique(f->dirClasses, "CM2");
  clique(f->dirClasses, "CM1");
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.ccs"));
  EXPECT_FALSE(exists("résultats/CM1/Résultats.ccs"));
  EXPECT_EQ(boxes().last().text, "Concours et résultats viennent d'être effacés.");
  // Deleting the old contest leaves CM1 as the chosen class, ready for new settings.
  EXPECT_EQ(f->DossierClasseCcs, classe("CM1"));
}

TEST_F(ConcoursTest, DeletingAContestRemovesBothFilesAndSaysWhenThereWereNoPoints) {
  write("résultats/CM1/ChoixProf.ccs", "1/de lecture/ 1/Gresk/ 1/ 0/ 1/ 0/\r\n");
  write("résultats/CM1/Résultats.ccs", "LEA/4/\r\n");
  write("résultats/CM2/ChoixProf.ccs", "1/de/ 1/Kerta/ 1/ 0/ 1/ 0/\r\n");
  auto f = ouvre();
  f->lblCmdKillCcs_Click();
  // A mouse release follows the click; with the left button it must leave the frame open and the
  // instruction unchanged. The right button gives the help text instead.
  f->lblCmdKillCcs_MouseUp(platform::vbLeftButton);
  EXPECT_TRUE(f->fraSuppCcs.Visible());
  EXPECT_EQ(f->lblInfoSuppCcs.Caption(), "Cliquez sur la classe dont le concours doit être supprimé.");

  // Deleting takes two agreements; the third box in the titles below is the closing report.
  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbYes);
  clique(f->DirSuppCcs, "CM1");
  EXPECT_EQ(titles(), QStringList({"SUPPRIMER LE CONCOURS?", "CONFIRMATION?", ""}));
  EXPECT_FALSE(exists("résultats/CM1/ChoixProf.ccs"));
  EXPECT_FALSE(exists("résultats/CM1/Résultats.ccs"));
  EXPECT_FALSE(f->fraSuppCcs.Visible());

  boxes().clearShown();
  f->lblCmdKillCcs_Click();
  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbYes);
  clique(f->DirSuppCcs, "CM2");
  EXPECT_FALSE(exists("résultats/CM2/ChoixProf.ccs"));
  EXPECT_EQ(boxes().last().text, "Ce concours n'avait pas encore de résultats.\nNéanmoins, il a été supprimé.");
  // The frame stays open here, whereas it closed after CM1, whose points file was deleted too.
  EXPECT_TRUE(f->fraSuppCcs.Visible());

  // CM1 lost its contest above, so the click gives a notice and needs no queued answer.
  clique(f->DirSuppCcs, "CM1");
  EXPECT_EQ(boxes().last().title, "PAS DE CONCOURS");
  EXPECT_EQ(boxes().last().text, "Aucun concours n'est organisé dans cette classe.");
}

TEST_F(ConcoursTest, HelpTextsComeWithTheRightButton) {
  auto f = ouvre();
  f->chkParamCcs_MouseUp(1, platform::vbRightButton);
  EXPECT_EQ(f->lblInfosCcs.Caption(),
            "\nPar défaut, le nom du leader du concours n'est pas affiché.\nSi vous cochez cette case, ce nom sera affiché.");
  f->lblCmdKillCcs_MouseUp(platform::vbRightButton);
  EXPECT_TRUE(f->lblInfosCcs.Caption().startsWith("\nCette fonction permet de supprimer"));
  // The right button only explains. These options keep their defaults, the same 1 and 0 that an
  // untouched save writes first and last.
  EXPECT_EQ(f->chkParamCcs[0].Value(), platform::CheckBox::vbChecked);
  EXPECT_EQ(f->chkParamCcs[3].Value(), platform::CheckBox::vbUnchecked);
}

// ---- the ranking ----------------------------------------------------------------

TEST_F(ConcoursTest, RankingOrdersByPointsKeepingFileOrderAndShowsOnlyValidLines) {
  write("résultats/CM1/ChoixProf.ccs", "1/de calcul mental/ 1/Ivrosa/ 1/ 0/ 1/ 0/\r\n");
  for (const char* n : {"ZOE", "LEA", "TOM", "MAX"})
    élève("CM1", n);
  // PAUL left the class; one line is damaged.
  write("résultats/CM1/Résultats.ccs", "ZOE/5/\r\nPAUL/99/\r\nLEA/12/\r\n???\r\nTOM/5/\r\nMAX/0/\r\n");
  auto f = ouvre();
  EXPECT_EQ(classement(*f, "CM1"),
            QStringList({"1 - LEA  :  12", "2 - ZOE  :  5", "3 - TOM  :  5", "4 - MAX  :  0"}));
  EXPECT_TRUE(f->lstClassementCcs.Visible());
  // Lines left out of the ranking are passed over without a message.
  EXPECT_TRUE(boxes().shown().empty());

  // Printing takes two clicks: the first fills the text box and renames the button, the second
  // asks for confirmation and prints.
  f->lblCmdImprimerCcs_Click();
  EXPECT_EQ(f->txtImprimerCcs.Text(), "Concours de calcul mental\r\n\r\nRésultats du 18/03/2024\r\n\r\n"
                                      "     1 - LEA  :  12\r\n     2 - ZOE  :  5\r\n     3 - TOM  :  5\r\n"
                                      "     4 - MAX  :  0\r\n");
  EXPECT_EQ(f->lblCmdImprimerCcs.Caption(), "Lancer l'impression");
  EXPECT_TRUE(printed_.pages.empty());

  boxes().answer(platform::vbOK);
  f->lblCmdImprimerCcs_Click();
  ASSERT_EQ(printed_.pages.size(), 1u);
  // The page starts with a blank line above the text of the box: a title block of five lines, then
  // the four entries.
  EXPECT_EQ(printed_.texts(0), QStringList({"", "Concours de calcul mental", "", "Résultats du 18/03/2024", "",
                                            "     1 - LEA  :  12", "     2 - ZOE  :  5", "     3 - TOM  :  5",
                                            "     4 - MAX  :  0"}));
  EXPECT_EQ(printed_.pages[0][1].font.family().toLower(), "courier new");
  EXPECT_EQ(printed_.ended, 1);
  EXPECT_EQ(boxes().last().title, "IMPRESSION");
}

TEST_F(ConcoursTest, AClassWithoutPointsSaysSoAndARankingWithoutSettingsHasNoName) {
  auto f = ouvre();
  EXPECT_TRUE(classement(*f, "CM2").isEmpty());
  EXPECT_EQ(boxes().last().title, "PAS DE CONCOURS");
  EXPECT_EQ(boxes().last().text, "Aucun résultat de concours n'a été trouvé dans cette classe.");
  EXPECT_FALSE(f->lstClassementCcs.Visible());

  // Both are needed for an entry to show: the pupil in the class and the line in the results file.
  // ChoixProf.ccs is left out on purpose, as the title takes the contest's name from it.
  élève("CM2", "LEA");
  write("résultats/CM2/Résultats.ccs", "LEA/3/\r\n");
  EXPECT_EQ(classement(*f, "CM2"), QStringList({"1 - LEA  :  3"}));
  f->lblCmdImprimerCcs_Click();
  EXPECT_TRUE(f->txtImprimerCcs.Text().startsWith("Concours \r\n"));
}

TEST_F(ConcoursTest, SixtyOneEntriesFillAPageOfFiftySixAfterTheTitleBlock) {
  QByteArray lignes;
  for (int i = 1; i <= 61; ++i) {
    // Names run from E01 to E61 and points from 99 down to 39, so file order and ranking agree and
    // the rank equals the number in the name.
    const QString nom = QString("E%1").arg(i, 2, 10, QChar('0'));
    élève("CM1", nom);
    lignes += nom.toLatin1() + "/" + QByteArray::number(100 - i) + "/\r\n";
  }
  write("résultats/CM1/Résultats.ccs", lignes);
  auto f = ouvre();
  EXPECT_EQ(classement(*f, "CM1").size(), 61);
  f->lblCmdImprimerCcs_Click();

  // One printer error, tried again.
  printed_.failures = 1;
  // The first answer starts the printing, the second asks for another try after the error.
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbYes);
  f->lblCmdImprimerCcs_Click();
  EXPECT_EQ(titles(), QStringList({"IMPRESSION", "ERREUR D'IMPRIMANTE"}));
  ASSERT_EQ(printed_.pages.size(), 2u);
  // The five title lines and entries 1 to 56 make 61 lines. The second page has a blank line and
  // entries 57 to 61, so 6 lines. Entry 56 has 100 - 56 = 44 points. The failed attempt leaves no
  // extra page.
  EXPECT_EQ(printed_.texts(0).size(), 61);
  EXPECT_EQ(printed_.texts(0).last(), "     56 - E56  :  44");
  EXPECT_EQ(printed_.texts(1).size(), 6);
  EXPECT_EQ(printed_.texts(1).first(), "");

  // Giving up after an error abandons the document and closes the window.
  printed_.failures = 1;
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbNo);
  f->lblCmdImprimerCcs_Click();
  // Both counts are still those of the earlier successful print.
  EXPECT_EQ(printed_.pages.size(), 2u);
  EXPECT_EQ(printed_.ended, 1);
  EXPECT_FALSE(f->isLoaded());
}

TEST_F(ConcoursTest, PrintedRankingReadsBackFromItsPdf) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty())
    GTEST_SKIP() << "pdftotext is not installed: the PDF of the ranking is not read back";
  élève("CM1", "LEA");
  élève("CM1", "CHLOÉ");
  // The byte \xc9 is É in Latin-1 and must match the pupil's name. LEA comes first in the file but
  // has fewer points, so the order has to come from the ranking.
  write("résultats/CM1/Résultats.ccs", "LEA/7/\r\nCHLO\xc9/9/\r\n");
  auto f = ouvre();
  classement(*f, "CM1");
  f->lblCmdImprimerCcs_Click();
  // The page record is detached before the confirming click, so that this print goes to the PDF.
  platform::Printer::recordPages(nullptr);
  const QString pdf = path("classement.pdf");
  platform::Printer::printToPdf(pdf);
  boxes().answer(platform::vbOK);
  f->lblCmdImprimerCcs_Click();
  // The target is set through a static call, so it would outlive this test if it were not reset.
  platform::Printer::printToPdf({});
  QProcess lecture;
  lecture.start(pdftotext, {"-layout", pdf, "-"});
  // False if the tool does not start or takes longer than 30 seconds.
  ASSERT_TRUE(lecture.waitForFinished(30000));
  const QString texte = QString::fromUtf8(lecture.readAllStandardOutput());
  EXPECT_TRUE(texte.contains("Concours")) << texte.toStdString();
  // The text layout may narrow the double spaces around the colon, so both spacings are accepted.
  EXPECT_TRUE(texte.contains("1 - CHLOÉ : 9") || texte.contains("1 - CHLOÉ  :  9")) << texte.toStdString();
  // If LEA were missing, indexOf would give -1 and the comparison would fail as well.
  EXPECT_TRUE(texte.indexOf("CHLOÉ") < texte.indexOf("LEA")) << texte.toStdString();
}

} // namespace
} // namespace vantelo::admin::test
