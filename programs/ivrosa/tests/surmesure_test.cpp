// The teacher's area: what each work-mode decision saves and tells the
// pupils, the reward game and the times-tables frames, the results of
// custom operations, the copy to another class and the times-tables report.
#include "ivrosa_fixture.h"

#include "surmesure.h"

#include "results/decoders/duzaze.h"
#include "results/resultvt2.h"

#include "platform/printer.h"

#include <QDir>

namespace ivrosa::test {
namespace {

const QByteArray kOpérations = "Tables 7\r\n 2 \r\n 2 \r\n0/1/10/1/0/7/7/1/0/8/\r\n"
                               "Compter\r\n 4 \r\n 0 \r\n 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/ 10/\r\n"
                               "Moiti\xe9\r\n 3 \r\n 2 \r\n0/2/100/2/0/2/2/1/0/10/\r\n";

class Enseignant : public IvrosaTest {
protected:
  void SetUp() override {
    IvrosaTest::SetUp();
    élèveLEA();
    état().ClasseElève = QStringLiteral("CM1");
    write("résultats/CM1/ChoixProf.ivr", " 1/15 mai 2008/0/ 0/ 0/ 0/ 120/ 0/ 1/ 60/ 0/ 0/ 0/ 0/\r\n");
    état().choix = ChargeChoixProf(classe());
  }
  void TearDown() override {
    area_.reset();
    IvrosaTest::TearDown();
  }
  SurMesure& ouvre() {
    area_ = std::make_unique<SurMesure>();
    area_->Show();
    return *area_;
  }
  QString choix() const { return QString::fromLatin1(read("résultats/CM1/ChoixProf.ivr")); }
  const platform::Label& notice() const { return accueil_->lblInfoOpImposée; }
  static void clicCase(SurMesure& s, int colonne, int rangée) {
    s.picGrille_MouseDown(colonne * 720 + 100, rangée * 810 + 100);
    s.picGrille_Click();
  }
  static void option(SurMesure& s, int i) {
    s.optNOp(i).setValue(true);
    s.optNOp_Click(i);
  }
  std::unique_ptr<SurMesure> area_;
};

TEST_F(Enseignant, TheHubListsItsEightChoicesAndTheModeInForce) {
  SurMesure& s = ouvre();
  EXPECT_EQ(s.lblCmdChoix(0).Caption(), QString::fromUtf8("Mode de travail des élèves"));
  EXPECT_EQ(s.lblCmdChoix(7).Caption(), QString::fromUtf8("Résultats des <tables de division/multiplication>"));
  EXPECT_EQ(s.lblInfoChoix.Caption(), QString::fromUtf8("Actuellement, l'élève travaille sur une opération imposée."));
  s.lblCmdChoix_Click(0);
  EXPECT_EQ(s.fraModTrav.Caption(), "Mode de travail pour < CM1 >");
  EXPECT_FALSE(s.fraChoix.Visible());
}

TEST_F(Enseignant, TheFreeChoiceClearsWhatWasImposed) {
  write("résultats/CM1/operatio.ivr", kOpérations);
  SurMesure& s = ouvre();
  s.lblCmdChoix_Click(0);
  boxes().answer(platform::vbYes);
  s.cmd104op_Click();
  EXPECT_EQ(choix(), " 0/15 mai 2008/0/ 0/ 0/ 0/ 120/ 0/ 0/ 60/ 0/ 0/ 0/ 0/\r\n");
  EXPECT_EQ(texts().last(), QString::fromUtf8("Les élèves travailleront :\n\n > soit sur une des 104 opérations toutes "
                                              "prêtes,\n\n > soit sur une des opérations sur mesure que vous avez créées."));
  EXPECT_FALSE(notice().Visible());
  EXPECT_TRUE(s.fraChoix.Visible());
}

TEST_F(Enseignant, OneOperationOfTheGridIsImposed) {
  SurMesure& s = ouvre();
  s.lblCmdChoix_Click(0);
  s.cmdImposerOp_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Actuellement, l'opération imposée est la No  60."));
  EXPECT_TRUE(s.optNOp(1).Value());
  option(s, 1);
  EXPECT_EQ(s.lblOpImposée.Caption(), QString::fromUtf8("Cliquez sur l'opération voulue."));
  boxes().answer(platform::vbNo);
  clicCase(s, 0, 0);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Vous allez imposer l'opération No  1.\n\nConfirmez-vous?"));
  EXPECT_EQ(choix(), " 1/15 mai 2008/0/ 0/ 0/ 0/ 120/ 0/ 1/ 60/ 0/ 0/ 0/ 0/\r\n") << "No saves nothing";
  boxes().answer(platform::vbYes);
  clicCase(s, 12, 7);
  EXPECT_EQ(s.NoCase, 104);
  EXPECT_EQ(choix(), " 1/15 mai 2008/0/ 0/ 0/ 0/ 120/ 0/ 1/ 104/ 0/ 0/ 0/ 0/\r\n");
  EXPECT_EQ(notice().Caption(), QString::fromUtf8("1 opération imposée :\n DIVISION par 1000 d'un nombre à virgule à 1 "
                                                  "chiffre décimal (Niv.5) "));
  EXPECT_TRUE(notice().Visible());
}

TEST_F(Enseignant, ARunIsOrderedAndTwiceTheSameCellStartsAgain) {
  SurMesure& s = ouvre();
  s.lblCmdChoix_Click(0);
  s.cmdImposerOp_Click();
  option(s, 2);
  clicCase(s, 1, 1);
  clicCase(s, 1, 1);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Vous avez cliqué 2 fois sur la même.\nRecommencez les 2 sélections."));
  clicCase(s, 0, 3);   // 40
  boxes().answer(platform::vbCancel);
  clicCase(s, 11, 0);  // 12
  EXPECT_EQ(texts().last(), "Recommencez les 2 sélections.");
  EXPECT_EQ(choix(), " 1/15 mai 2008/0/ 0/ 0/ 0/ 120/ 0/ 1/ 60/ 0/ 0/ 0/ 0/\r\n");
  clicCase(s, 0, 3);
  boxes().answer(platform::vbOK);
  clicCase(s, 11, 0);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Les opérations imposées iront de la No  12 à la No  40."));
  EXPECT_EQ(choix(), " 2/15 mai 2008/0/ 0/ 0/ 0/ 120/ 0/ 2/ 12/ 0/ 0/ 40/ 0/\r\n");
  EXPECT_EQ(notice().Caption(), QString::fromUtf8("Opérations imposées :\nde la No  12 à la No  40."));
}

TEST_F(Enseignant, NothingImposedIsTheFreeChoiceAgain) {
  SurMesure& s = ouvre();
  s.lblCmdChoix_Click(0);
  s.cmdImposerOp_Click();
  boxes().answer(platform::vbYes);
  option(s, 0);
  EXPECT_EQ(texts().last(), QString::fromUtf8("L'élève peut choisir parmi les 104 opérations.\n\nConfirmez-vous ce choix?"));
  EXPECT_EQ(choix(), " 0/15 mai 2008/0/ 0/ 0/ 0/ 120/ 0/ 0/ 60/ 0/ 0/ 0/ 0/\r\n");
  EXPECT_FALSE(notice().Visible());
  s.lblCmdChoix_Click(0);
  s.cmdImposerOp_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Actuellement, aucune opération n'est imposée."));
  EXPECT_TRUE(s.optNOp(0).Value());
}

TEST_F(Enseignant, ACustomOperationIsImposedByItsPlaceOnceConfirmed) {
  write("résultats/CM1/operatio.ivr", kOpérations);
  SurMesure& s = ouvre();
  s.lblCmdChoix_Click(0);
  s.cmdUneOpSM_Click();
  ASSERT_EQ(s.lstNomsOpSM.ListCount(), 3);
  boxes().answer(platform::vbNo);
  s.lstNomsOpSM.setListIndex(2);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Les élèves travailleront EXCLUSIVEMENT sur : \nMoitié"));
  EXPECT_EQ(choix(), " 1/15 mai 2008/0/ 0/ 0/ 0/ 120/ 0/ 1/ 60/ 0/ 0/ 0/ 0/\r\n") << "field 8 waits for a Yes";
  EXPECT_EQ(état().choix.EtatSurMesure, 0);
  boxes().answer(platform::vbYes);
  s.lstNomsOpSM.setListIndex(-1);
  s.lstNomsOpSM.setListIndex(2);
  EXPECT_EQ(choix(), " 3/15 mai 2008/0/ 0/ 3/ 0/ 120/ 1/ 1/ 60/ 0/ 0/ 0/ 0/\r\n");
  EXPECT_EQ(notice().Caption(), QString::fromUtf8("Opération sur mesure imposée :\nMoitié"));
}

TEST_F(Enseignant, ThePupilsChooseAmongTheCustomOperations) {
  SurMesure& s = ouvre();
  s.lblCmdChoix_Click(0);
  s.cmdChoixElv_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Aucune opération sur mesure n'a été créée."));
  EXPECT_EQ(titles().last(), QString::fromUtf8("PAS D'OPERATION SUR MESURE"));
  write("résultats/CM1/operatio.ivr", kOpérations);
  boxes().answer(platform::vbYes);
  s.cmdChoixElv_Click();
  EXPECT_EQ(choix(), " 4/15 mai 2008/0/ 0/ 0/ 0/ 120/ 0/ 0/ 60/ 0/ 0/ 0/ 0/\r\n");
  EXPECT_FALSE(notice().Visible());
}

TEST_F(Enseignant, TheNamesListCreatesAMissingFile) {
  SurMesure& s = ouvre();
  s.lblCmdChoix_Click(2);
  EXPECT_TRUE(exists("résultats/CM1/operatio.ivr"));
  EXPECT_EQ(read("résultats/CM1/operatio.ivr"), "");
  s.lblCmdChoix_Click(2);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Il n'y a aucune opération sur mesure enregistrée."));
}

TEST_F(Enseignant, TheRewardGameFrame) {
  write("résultats/CM1/laby.ivr", " 0 \r\n 4 \r\nmaze\r\n");
  SurMesure& s = ouvre();
  s.lblCmdChoix_Click(4);
  EXPECT_EQ(s.chkParamJeu(0).Value(), 1);
  s.chkParamJeu(0).setValue(0);
  s.chkParamJeu(1).setValue(1);
  s.lblCmdAnnulerJeu_Click();
  EXPECT_EQ(choix(), " 1/15 mai 2008/0/ 0/ 0/ 0/ 120/ 0/ 1/ 60/ 0/ 0/ 0/ 0/\r\n");
  s.lblCmdChoix_Click(4);
  s.chkParamJeu(0).setValue(0);
  s.chkParamJeu(2).setValue(1);
  s.lblCmdSauverJeu_Click();
  EXPECT_EQ(choix(), " 1/15 mai 2008/0/ 0/ 0/ 1/ 0/ 0/ 1/ 60/ 0/ 0/ 0/ 0/\r\n");
  EXPECT_EQ(read("résultats/CM1/laby.ivr"), " 1 \r\n 1 \r\n");
  EXPECT_EQ(texts().last(), QString::fromUtf8("Paramètres enregistrés"));
  EXPECT_TRUE(s.fraChoix.Visible());
}

TEST_F(Enseignant, TheTimesTablesAccessFrame) {
  SurMesure& s = ouvre();
  s.lblCmdChoix_Click(6);
  s.chkDéverrouZozodu.setValue(1);
  s.chkDéverrouZozodu_Click();
  EXPECT_EQ(état().DéverrouZozodu, 1);
  s.chkZozoduDiv.setValue(1);
  s.fraZozoduDiv_Click();
  EXPECT_EQ(choix(), " 1/15 mai 2008/0/ 0/ 0/ 0/ 120/ 0/ 1/ 60/ 0/ 0/ 0/ 0/\r\n");
  s.lblCmdChoix_Click(6);
  EXPECT_EQ(s.chkDéverrouZozodu.Value(), 1) << "the box shows the unlock as it stands";
  s.chkZozoduDiv.setValue(1);
  s.imaZozoduDivOk_Click();
  EXPECT_EQ(choix(), " 1/15 mai 2008/0/ 0/ 0/ 0/ 120/ 0/ 1/ 60/ 0/ 0/ 0/ 1/\r\n");
  EXPECT_EQ(texts().last(),
            QString::fromUtf8("Maintenant, l'élève pourra accéder à toutes les étapes de tables de division/multiplication."));
  s.lblCmdChoix_Click(6);
  s.chkZozoduDiv.setValue(0);
  s.imaZozoduDivOk_Click();
  EXPECT_TRUE(choix().endsWith("/ 0/\r\n"));
  EXPECT_EQ(texts().last(), QString::fromUtf8("Maintenant, c'est l'ordinateur qui gèrera la progression des élèves."));
  EXPECT_EQ(titles().last(), QString::fromUtf8("VOTRE CHOIX EST ENREGISTRE."));
}

TEST_F(Enseignant, ResultsAreShownPrintedSixtyLinesAPageAndEmptied) {
  SurMesure& s = ouvre();
  s.lblCmdChoix_Click(3);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Aucun résultat d'une opération sur mesure n'est enregistré."));
  EXPECT_TRUE(exists("résultats/CM1/résult.ivr"));
  EXPECT_EQ(s.txtRésultOpSM.Text(), "RESULTATS - OPERATIONS SUR MESURE - \r\n=====================================\r\n");
  QByteArray fichier;
  for (int i = 0; i < 58; ++i)
    fichier += "LEA\r\n27/12/2026\r\nTables 7\r\n 32 \r\n 10 \r\n";
  write("résultats/CM1/résult.ivr", fichier);
  s.lblCmdChoix_Click(3);
  EXPECT_TRUE(s.txtRésultOpSM.Text().endsWith("\r\n\tLEA - 27/12/2026\tTables 7\t\tScore :  32 sur  40"));
  platform::PrintRecorder imprimé;
  platform::Printer::recordPages(&imprimé);
  boxes().answer(platform::vbYes);
  s.cmdImprRésultOpSM_Click();
  platform::Printer::recordPages(nullptr);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Avez-vous pensé à brancher votre imprimante ?"));
  ASSERT_EQ(imprimé.pages.size(), 2u);
  EXPECT_EQ(imprimé.texts(0).size(), 60);
  EXPECT_EQ(imprimé.texts(0).first(), "RESULTATS - OPERATIONS SUR MESURE - ");
  EXPECT_EQ(imprimé.texts(1), QStringList{"\tLEA - 27/12/2026\tTables 7\t\tScore :  32 sur  40"});
  boxes().answer(platform::vbNo);
  s.cmdEffRésOpSM_Click();
  EXPECT_EQ(read("résultats/CM1/résult.ivr"), fichier);
  boxes().answer(platform::vbYes);
  s.cmdEffRésOpSM_Click();
  EXPECT_EQ(read("résultats/CM1/résult.ivr"), "");
  EXPECT_EQ(s.txtRésultOpSM.Text(), "");
}

TEST_F(Enseignant, APrinterThatFailsCanBeGivenUp) {
  SurMesure& s = ouvre();
  s.lblCmdChoix_Click(3);
  platform::PrintRecorder imprimé;
  imprimé.failures = 100;
  platform::Printer::recordPages(&imprimé);
  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbYes);   // try again once
  boxes().answer(platform::vbNo);    // then give up
  s.cmdImprRésultOpSM_Click();
  platform::Printer::recordPages(nullptr);
  EXPECT_EQ(texts().filter(QStringLiteral("Voulez-vous reprendre l'impression?")).size(), 2);
  EXPECT_EQ(imprimé.ended, 0);
  EXPECT_EQ(texts().last(), QString::fromUtf8("Voulez-vous reprendre l'impression?"));
}

TEST_F(Enseignant, TheCopyRefusesWhatCannotBeCopiedAndReplacesAfterAsking) {
  SurMesure& s = ouvre();
  write("résultats/CM2/LEO.res", "");
  const QString cm2 = platform::suitePath(path("résultats/CM2"));
  s.lblCmdChoix_Click(5);
  EXPECT_EQ(s.lblCopierOp.Caption(),
            QString::fromUtf8("Choisissez la classe où vous voulez copier les opérations créees dans < CM1 >."));
  auto vers = [&s](const QString& dossier) {
    s.dirCopierOp.setPath(dossier);
    s.dirCopierOp.setListIndex(-1);
    s.dirCopierOp.Click();
  };
  s.imaOkCopier_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Vous n'avez sélectionné aucun répertoire/classe."));
  vers(cm2);
  s.imaOkCopier_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Il n'y a aucune opération sur mesure à copier dans cette classe."));
  write("résultats/CM1/operatio.ivr", kOpérations);
  vers(classe());
  s.imaOkCopier_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Les opérations sont déjà dans cette classe. Choisissez une autre classe."));
  write("résultats/CE2/LIA.res", "");
  vers(platform::suitePath(path("résultats/CE2")));
  QDir(path("résultats/CE2")).removeRecursively();
  s.imaOkCopier_Click();
  EXPECT_TRUE(texts().last().endsWith(QString::fromUtf8("n'est pas un répertoire/classe.")));
  boxes().answer(platform::vbCancel);
  vers(cm2);
  s.imaOkCopier_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Vous allez copier < operatio.ivr > dans la classe :\n\n") + cm2);
  EXPECT_FALSE(exists("résultats/CM2/operatio.ivr"));
  write("résultats/CM2/operatio.ivr", "Autre\r\n 0 \r\n 2 \r\n0/1/9/1/0/1/9/1/0/9/\r\n");
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbNo);
  s.imaOkCopier_Click();
  EXPECT_EQ(read("résultats/CM2/operatio.ivr"), "Autre\r\n 0 \r\n 2 \r\n0/1/9/1/0/1/9/1/0/9/\r\n");
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbYes);
  s.imaOkCopier_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Le fichier est copié."));
  EXPECT_EQ(read("résultats/CM2/operatio.ivr"), kOpérations);
  EXPECT_EQ(read("résultats/CM1/operatio.ivr"), kOpérations);
}

TEST_F(Enseignant, TheTimesTablesReportNamesTheStagesAsTheCourseAndTheLauncherDo) {
  const QString item = QStringLiteral("DDDCEFKSBAJAAAAAAAAA");
  write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nIvrosaZozodu\r\n" + item.toLatin1() + "\r\n");
  write("résultats/CM1/TOM.res", kAutreSection);
  SurMesure& s = ouvre();
  s.lblCmdChoix_Click(7);
  ASSERT_EQ(s.lstRésZozodu.ListCount(), 2);
  const int lea = s.lstRésZozodu.List(0) == "LEA" ? 0 : 1;
  s.lstRésZozodu.setListIndex(1 - lea);
  EXPECT_EQ(texts().last(), QString::fromUtf8("TOM n'a pas encore travaillé sur les tables de division/multiplication."));
  s.lstRésZozodu.setListIndex(lea);
  const QString attendu = QString::fromUtf8(
      "LEA\r\n\r\n"
      "Présentation           fait\r\n"
      "Les exclus             fait\r\n"
      "La cour du roi 24      fait\r\n"
      "Les gardes du 5        à refaire\r\n"
      "Les cousins du 9       Manche No 2/6\r\n"
      "Les carrés             Manche No 3/6\r\n"
      "Le roi et la reine     Jeu No 8/16\r\n"
      "Les courtisans         Jeu No 16/16\r\n"
      "Jeux à la cour         à continuer\r\n"
      "Divisions de pros      pas fait\r\n"
      "La fin                 Jeu No 7/16\r\n");
  EXPECT_EQ(s.txtRésZozodu.Text(), attendu);
  // The launcher's viewer names the same state for every stage.
  vantelo::RésultVT2 f(QStringList{"Duzaze"});
  f.DonnéesVT2 = item;
  vantelo::resultats::BilanVT2IvrosaZozodu().Bilan(f);
  for (const QString& ligne : attendu.split(QStringLiteral("\r\n")).mid(2, 11))
    EXPECT_TRUE(f.txtRésVT2.Text().contains(ligne.trimmed())) << ligne.toStdString();
}

} // namespace
} // namespace ivrosa::test
