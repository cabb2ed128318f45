// The teacher's area: the class settings saved in order and given back on
// Cancel, the hub's buttons after a save, and the pupils' results panel.
#include "present_fixture.h"

#include "choixprof.h"
#include "pourenseign.h"
#include "resultatsperso.h"

#include "formaudit.h"
#include "items/vaziruv.h"
#include "platform/messagebox.h"

namespace present::test {
namespace {

// Drives the teacher's form by calling its click handlers and setting its controls, then checks
// the message boxes, the class files, the shared settings and the captions of the start form. The
// start form is loaded first, from the launcher's record, because a save in the teacher's form
// also changes what it displays. Panels are opened from the hub with LblChoix_Click(), and answers
// to boxes are given before the click that raises them. Class folder CM1 is the one open; CM2
// serves as the other end of the copies.
class PourEnseignTest : public PresentTest {
protected:
  void SetUp() override {
    PresentTest::SetUp();
    démarre(recordDuLanceur());
    ASSERT_TRUE(accueil_->isLoaded());
    zone_ = std::make_unique<PourEnseign>();
    zone_->Load();
    // Boxes raised while loading are dropped, so that tests can count and index from the first box
    // of their own.
    boxes().clearShown();
  }
  // The teacher's form is destroyed before the base class destroys the start form and resets the
  // module.
  void TearDown() override {
    zone_.reset();
    PresentTest::TearDown();
  }
  // Since the last line also ends with CR LF, the split gives one empty element more than there
  // are lines.
  QStringList fichierChoix() const {
    return QString::fromLatin1(read("CM1/choixprof.pre")).split(QStringLiteral("\r\n"));
  }
  // Supplied exercises, the tense and the series at the rows given.
  void imposeUneSérie(int temps, int série) {
    // The order follows the screen: open the panel, choose the kind of exercise, then tick each
    // box before picking a row in its list. Rows count from 0, and -1 leaves the series list
    // without a selection.
    PourEnseign& z = *zone_;
    z.LblChoix_Click(0);
    z.optFourniPerso(0).setValue(true);
    z.chkTempsImposé.setValue(1);
    z.lstTempsFournis.setListIndex(temps);
    z.chkExImposé.setValue(1);
    z.lstExImposé.setListIndex(série);
  }
  std::unique_ptr<PourEnseign> zone_;
};

TEST_F(PourEnseignTest, AnImposedSeriesIsSavedInOrderAndShownOnTheStartForm) {
  imposeUneSérie(1, 1);
  zone_->optAléa(1).setValue(true);
  boxes().answer(platform::vbOK);
  zone_->lblCmdSauver_Click();
  // An accepted save raises two boxes: the summary to confirm, then the notice that the settings
  // are stored.
  ASSERT_EQ(boxes().shown().size(), 2u);
  EXPECT_EQ(boxes().shown()[0].title, QStringLiteral("Confirmation"));
  EXPECT_EQ(boxes().shown()[0].text.toStdString(),
            QString::fromUtf8("> Exercices fournis\n> Temps imposé : FUTUR\n> Exercice imposé : Aller faire venir\n\n"
                              "Pas le droit de refaire un exercice déjà fait\n\nAffichage des phrases aléatoire")
                .toStdString());
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Les paramètres sont enregistrés."));
  const QStringList lignes = fichierChoix();
  ASSERT_EQ(lignes.size(), 24);   // 23 lines, each ended
  EXPECT_EQ(lignes.mid(0, 10), (QStringList{" 0 ", " 0 ", " 0 ", " 0 ", " 1 ", " 20 ", " 20 ", " 5 ", " 2 ", " 2 "}));
  // These are the five lines of the find-the-tense game, untouched by this panel; the test of that
  // game's own panel changes the first three of them.
  EXPECT_EQ(lignes.mid(15, 5), (QStringList{" 0 ", " 0 ", " 20 ", " 80 ", " 0 "}));
  EXPECT_EQ(accueil_->lblSousTitre.Caption(), QString::fromUtf8("Exercice imposé : FUTUR : Aller faire venir"));
  EXPECT_EQ(accueil_->lblTypeTravail.Caption(), QString::fromUtf8("Travail sur les exercices fournis avec le logiciel"));
  // After the save the hub is back.
  EXPECT_FALSE(zone_->fraParam.Visible());
  EXPECT_TRUE(zone_->fraSommaire.Visible());
}

TEST_F(PourEnseignTest, ATenseAloneGrantsTheRightToRedo) {
  // Row -1 with the box then unticked leaves the tense imposed and no series. The summary then
  // grants the right to redo, which it refuses in the test above where a series is imposed.
  imposeUneSérie(0, -1);
  zone_->chkExImposé.setValue(0);
  boxes().answer(platform::vbOK);
  zone_->lblCmdSauver_Click();
  EXPECT_TRUE(boxes().shown()[0].text.contains(QString::fromUtf8("> Pas d'exercice imposé\n\nDroit de refaire")));
  EXPECT_EQ(module().choix.DroitRefaire, 1);
  EXPECT_EQ(accueil_->lblSousTitre.Caption(), QString::fromUtf8("Temps imposé : PRESENT"));
}

TEST_F(PourEnseignTest, CancelGivesBackTheSettingsAsTheyWere) {
  Module& m = module();
  m.choix.ModeExercices = 1;
  m.choix.ExCrééImposé = 1;
  m.choix.NomExCrééImposé = QStringLiteral("ex1");
  // A copy taken before the panel opens, because the controls write into the shared settings at
  // once, ahead of any save.
  const ChoixProfVazuriz avant = m.choix;
  const QByteArray fichier = read("CM1/choixprof.pre");
  // The settings ask for a teacher-made exercise but CM1 holds none, so opening the panel raises
  // this box.
  zone_->LblChoix_Click(0);
  ASSERT_EQ(boxes().last().text, QString::fromUtf8("Aucun exercice n'a été créé dans cette classe."));
  zone_->optFourniPerso(0).setValue(true);   // clears the imposed exercise at once
  EXPECT_EQ(m.choix.ExCrééImposé, 0);
  boxes().answer(platform::vbCancel);
  zone_->lblCmdSauver_Click();
  // Comparing the written form of the settings covers all the lines of the file in one go,
  // including the imposed exercise cleared just above.
  EXPECT_EQ(LignesChoixProf(m.choix), LignesChoixProf(avant));
  EXPECT_EQ(read("CM1/choixprof.pre"), fichier);
  // After Cancel the panel stays open, unlike after a confirmed save, which returns to the hub.
  EXPECT_TRUE(zone_->fraParam.Visible());
}

// No answer is prepared here, since each attempt must stop before the confirmation. Without a kind
// the click is silent; a ticked tense box without a row, then a ticked series box without a row,
// each raise their own message.
TEST_F(PourEnseignTest, NothingHappensWithoutAKindChosenAndTheChecksStopTheSave) {
  zone_->LblChoix_Click(0);
  zone_->lblCmdSauver_Click();
  EXPECT_TRUE(boxes().shown().empty());
  zone_->optFourniPerso(0).setValue(true);
  zone_->chkTempsImposé.setValue(1);
  zone_->lblCmdSauver_Click();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Aucun temps n'a été sélectionné."));
  zone_->lstTempsFournis.setListIndex(0);
  zone_->chkExImposé.setValue(1);
  zone_->lblCmdSauver_Click();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Aucun exercice n'a été sélectionné."));
}

TEST_F(PourEnseignTest, TheResultsPanelShowsAPupilAndDeletesHisResults) {
  // Gives LEA a record of 2 right answers out of 2, which creates the LEA.prr file that the
  // deletion must remove.
  ajouteLignePerso(classe(), QStringLiteral("LEA"), QStringLiteral("27/12/2026£ex1£Terminé£ 2£ 2£ 0£ 9£ 9£"));
  zone_->LblChoix_Click(3);
  EXPECT_EQ(zone_->fraTsRés.Caption(),
            QString::fromUtf8("Résultats des élèves dans < CM1 >          click gauche = voir          "
                              "click gauche puis click droit = supprimer"));
  ASSERT_EQ(zone_->lstElvRés.ListCount(), 1);
  zone_->lstElvRés.setListIndex(0);
  // The left button displays the selected pupil's results; the right button, used further down,
  // asks and then deletes them.
  zone_->lstElvRés_MouseUp(platform::vbLeftButton);
  EXPECT_TRUE(zone_->txtTsRés.Text().contains(QString::fromUtf8("ex1  Terminé\r\n     Mots justes :  2 sur  2")));
  boxes().answer(platform::vbYes);
  zone_->lstElvRés_MouseUp(platform::vbRightButton);
  // The question is the last box but one, as the report of the deletion follows it.
  EXPECT_EQ(boxes().shown()[boxes().shown().size() - 2].text,
            QString::fromUtf8("Voulez-vous vraiment supprimer les résultats de < lea >?"));
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Résultats de < lea > supprimés"));
  EXPECT_FALSE(exists("CM1/LEA.prr"));
  EXPECT_FALSE(zone_->txtTsRés.Visible());
}

TEST_F(PourEnseignTest, TheFindTheTensePanelWritesItsFiveLinesWithTheOthers) {
  PourEnseign& z = *zone_;
  z.Show();
  z.Form_Activate();
  z.LblChoix_Click(5);
  EXPECT_FALSE(z.fraSommaire.Visible());
  EXPECT_EQ(testing_support::auditForm(z), testing_support::AuditFindings{});
  z.paramOstrevi.optModeTravOstrevi(2).setValue(true);
  z.paramOstrevi.lstModulesOstrevi.setListIndex(12);
  z.paramOstrevi.cmbNQMinOstrevi.setText(QStringLiteral("35"));
  boxes().answer(platform::vbOK);
  z.paramOstrevi.lblSauveParamOstrevi_Click();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Les paramètres sont enregistrés."));
  const QStringList lignes = fichierChoix();
  ASSERT_EQ(lignes.size(), 24);
  // Mode 2, module row 12 and the typed minimum of 35 replace 0, 0 and 20; 80 and 0 stay. The file
  // still has its 23 lines, so this panel rewrites it whole rather than adding to it.
  EXPECT_EQ(lignes.mid(15, 5), (QStringList{" 2 ", " 12 ", " 35 ", " 80 ", " 0 "}));
  EXPECT_EQ(module().choix.MinPhrasesOstrevi, 35);
  z.paramOstrevi.imaRetourParamOstrevi_Click();
  EXPECT_TRUE(z.fraSommaire.Visible());
}

// Export and import copy the exercise's file alone, byte for byte; onto
// itself they are refused, over another of the same name they ask first.
TEST_F(PourEnseignTest, AnExerciseIsExportedAndImportedWithoutItsOtherFiles) {
  PourEnseign& z = *zone_;
  // The .prv and .prr files share the folder and must stay behind. CM2 receives an ex1 with other
  // contents, so that an overwrite can be told from a refusal.
  write("CM1/ex1.prd", "Consigne\r\n");
  write("CM1/ex1.prv", "ancienne\r\n");
  write("CM1/LEA.prr", "ex1\r\n");
  write("CM2/ex2.prd", "Autre\r\n");
  write("CM2/ex1.prd", "A garder\r\n");
  z.LblChoix_Click(4);
  z.lblCmdAutresF_Click(0);
  EXPECT_EQ(z.lblConsigneAutresF.Caption(), QString::fromUtf8("Choisissez l'exercice à exporter."));
  z.lstNomsEx.setListIndex(0);
  ASSERT_TRUE(z.dirCopierRév.Visible());
  // Onto itself: refused.
  z.dossierCopie(classe());
  z.imaOkCopier_Click();
  EXPECT_EQ(boxes().last().text, QString::fromUtf8("Impossible de copier cet exercice.\n\nSans doute, le "
                                                   "répertoire/source est-il le même que le répertoire/destination."));
  // Over an exercise of CM2 of the same name: No keeps it, Yes replaces it.
  z.dossierCopie(platform::suitePath(path("CM2")));
  boxes().answer(platform::vbNo);
  z.imaOkCopier_Click();
  EXPECT_EQ(read("CM2/ex1.prd"), "A garder\r\n");
  // A refusal leaves the panel open with the exercise and the folder still chosen, so the same OK
  // can be clicked again with another answer.
  EXPECT_TRUE(z.fraAutresF.Visible());
  boxes().answer(platform::vbYes);
  z.imaOkCopier_Click();
  EXPECT_EQ(read("CM2/ex1.prd"), "Consigne\r\n");
  EXPECT_FALSE(exists("CM2/ex1.prv"));
  EXPECT_FALSE(exists("CM2/LEA.prr"));
  EXPECT_TRUE(boxes().last().text.startsWith(QString::fromUtf8("L'exercice < ex1 > a été copié dans ")));
  EXPECT_TRUE(z.fraSommaire.Visible());

  // The successful copy went back to the hub, so the panel is opened anew, now with button 1 for
  // import. Here the source folder comes first and the exercise second, the reverse of the export.
  z.LblChoix_Click(4);
  z.lblCmdAutresF_Click(1);
  z.dossierCopie(platform::suitePath(path("CM2")));
  z.imaOkCopier_Click();
  EXPECT_EQ(z.lblConsigneAutresF.Caption(), QString::fromUtf8("Cliquez sur l'exercice à importer."));
  // Selecting the row performs the import by itself, with no OK afterwards. The row is looked up
  // by name because CM2 also holds ex1.
  for (int i = 0; i < z.lstNomsEx.ListCount(); ++i)
    if (z.lstNomsEx.List(i) == "ex2")
      z.lstNomsEx.setListIndex(i);
  EXPECT_EQ(read("CM1/ex2.prd"), "Autre\r\n");
  EXPECT_TRUE(boxes().last().text.startsWith(QString::fromUtf8("L'exercice < ex2 > a été importé dans :\n\n")));
  // Deleting is done by hand: nothing changes.
  z.lblCmdAutresF_Click(2);
  EXPECT_TRUE(boxes().last().text.contains(QStringLiteral("utilisez le gestionnaire de fichiers. Vous pourrez")));
  EXPECT_TRUE(exists("CM1/ex1.prd"));
}

// The audit looks at the form as it stands, so it is repeated after each change of panel or kind
// of exercise. A default AuditFindings stands for no finding at all.
TEST_F(PourEnseignTest, TheHubAndItsPanelsPassTheAudit) {
  PourEnseign& z = *zone_;
  z.Show();
  z.Form_Activate();
  EXPECT_EQ(testing_support::auditForm(z), testing_support::AuditFindings{});
  imposeUneSérie(1, 1);
  EXPECT_EQ(testing_support::auditForm(z), testing_support::AuditFindings{});
  z.optFourniPerso(1).setValue(true);
  EXPECT_EQ(testing_support::auditForm(z), testing_support::AuditFindings{});
  z.imaRetourParam_Click();
  z.imaRetourParam_Click();
  z.LblChoix_Click(4);
  z.lblCmdAutresF_Click(1);
  EXPECT_EQ(testing_support::auditForm(z), testing_support::AuditFindings{});
  z.imaRetourAutresF_Click();
  z.LblChoix_Click(3);
  z.lstElvRés.setListIndex(0);
  z.lstElvRés_MouseUp(platform::vbLeftButton);
  EXPECT_EQ(testing_support::auditForm(z), testing_support::AuditFindings{});
}

} // namespace
} // namespace present::test
