// The teacher's area: the stage settings and the class results.
#include "pourenseignant.h"
#include "resultatsclasse.h"
#include "tables_fixture.h"

#include "platform/messagebox.h"

namespace tables::test {
namespace {

// Drives the teacher's form through its controls and checks what comes out: the boxes shown, the
// saved choice file, the title line of the start form and the report texts. paramétrage() loads
// the start form first and builds the teacher's form on it, so the tests write the pupils' files
// before they call it. It ends on the settings frame; the tests of the results then change frame
// with lblCmdChoix_Click(1) or (2).
class PourEnseignantTest : public TablesTest {
protected:
  // The area of a start form loaded for LEA, on its settings frame.
  PourEnseignant& paramétrage() {
    démarre(record());
    zone_ = std::make_unique<PourEnseignant>(*accueil_);
    zone_->Load();
    zone_->lblCmdChoix_Click(0);
    return *zone_;
  }
  void TearDown() override {
    // zone_ was built on *accueil_, so it goes before the fixture's own tear-down runs.
    zone_.reset();
    TablesTest::TearDown();
  }
  QByteArray choixProf() const { return read("résultats/CM1/ChoixProf.tbl"); }
  std::unique_ptr<PourEnseignant> zone_;
};

TEST_F(PourEnseignantTest, ImposingAStageIsConfirmedThenSaved) {
  PourEnseignant& p = paramétrage();
  p.chkZozoduDiv.setValue(1);
  p.lstEtapes.setListIndex(3);
  // The answer is set before the click, because the question is asked during the click itself.
  boxes().answer(platform::vbYes);
  p.imaZozoduDivOk_Click();
  EXPECT_EQ(titles(), (QStringList{"CONFIRMEZ-VOUS CE CHOIX?", ""}));
  EXPECT_EQ(texts(), (QStringList{"Vous voulez imposer l'étape < Les gardes du 5 >.", "VOTRE CHOIX EST ENREGISTRE."}));
  // The leading 1 goes with EtapeImposée, then come the list index 3 and the name of the stage.
  EXPECT_EQ(choixProf(), " 1/ 3/Les gardes du 5/0/0/0/0/0/0/0/\r\n");
  EXPECT_EQ(accueil_->lblTitre2.Caption(), QString::fromUtf8("Etape imposée : < Les gardes du 5 >."));
  EXPECT_EQ(état().EtapeImposée, 1);
}

TEST_F(PourEnseignantTest, NonLeavesTheChoiceAndTheTitleLineAsTheyWere) {
  PourEnseignant& p = paramétrage();
  p.chkZozoduDiv.setValue(1);
  boxes().answer(platform::vbNo);
  p.imaZozoduDivOk_Click();
  // No line of the list was picked, so the question shows 0 in place of a name.
  EXPECT_EQ(texts(), QStringList{"Vous voulez imposer l'étape < 0 >."});
  EXPECT_EQ(état().EtapeImposée, 0);
  EXPECT_EQ(accueil_->lblTitre2.Caption(), "Progression normale");
  EXPECT_EQ(choixProf(), " 0/ 0/0/0/0/0/0/0/0/0/\r\n");
  EXPECT_TRUE(p.fraZozoduDiv.Visible());
}

TEST_F(PourEnseignantTest, TheTestUnlockClosesTheAreaWithoutWriting) {
  PourEnseignant& p = paramétrage();
  p.chkDéverrouZozodu.setValue(1);
  p.imaZozoduDivOk_Click();
  EXPECT_EQ(état().DéverrouZozodu, 1);
  EXPECT_EQ(titles(), QStringList{"POUR VOS TESTS"});
  EXPECT_EQ(accueil_->lblTitre2.Caption(),
            QString::fromUtf8("Tous les modules sont ouverts pour les tests de l'enseignant(e)."));
  EXPECT_EQ(choixProf(), " 0/ 0/0/0/0/0/0/0/0/0/\r\n");
}

TEST_F(PourEnseignantTest, ThePupilsReportGivesEachStagesState) {
  // One letter for each stage, in order: D done, C to do again, B to continue, A not begun. The
  // fifth and ninth stages keep a round or a game in their letter, so E reads as round 2 and G as
  // game 4.
  progrès("DDCBEAAAGAA" + A(9));
  PourEnseignant& p = paramétrage();
  p.lblCmdChoix_Click(1);
  ASSERT_EQ(p.lstRésZozodu.ListCount(), 1);
  p.lstRésZozodu.setListIndex(0);
  p.lstRésZozodu_Click();
  EXPECT_EQ(p.txtRésZozodu.Text(), QString::fromUtf8(
      "LEA\r\n\r\n"
      "Présentation           fait\r\n"
      "Les exclus             fait\r\n"
      "La cour du roi 24      à refaire\r\n"
      "Les gardes du 5        à continuer\r\n"
      "Les cousins du 9       Manche No 2/6\r\n"
      "Les carrés             pas fait\r\n"
      "Le roi et la reine     pas fait\r\n"
      "Les courtisans         pas fait\r\n"
      "Jeux à la cour         Jeu No 4/16\r\n"
      "Divisions de pros      pas fait\r\n"
      "La fin                 pas fait\r\n"));
}

TEST_F(PourEnseignantTest, TheOverviewAndThePupilsByStage) {
  // Three D make three stages done; the B after them does not count. MAX has a single D, which
  // calls for the singular wording.
  progrès("DDDB" + A(16));
  write("résultats/CM1/ZOE.res", kAutreSection);
  write("résultats/CM1/MAX.res", "RESULT\xa3\r\nIvrosaZozodu\r\nDA" + A(18).toLatin1() + "\r\n");
  PourEnseignant& p = paramétrage();
  p.lblCmdChoix_Click(1);
  p.lblCmdVueGén_Click();
  EXPECT_EQ(p.txtRésZozodu.Text(), QString::fromUtf8("18/03/2024   CM1\r\n\r\n"
                                                     "LEA  :   3 étapes faites sur 11\r\n"
                                                     "MAX  :   1 étape faite sur 11\r\n"
                                                     "ZOE  : n'a pas commencé les Duzaze\r\n"));
  p.lblCmdChoix_Click(2);
  // Index 2 is the third letter, D for LEA and A for MAX, so LEA stands alone. Index 5 is A for
  // both, which gives the sentence for an empty list.
  p.lstRésEtapes.setListIndex(2);
  EXPECT_EQ(p.txtRésZozodu.Text(), QString::fromUtf8("18/03/2024\r\nElèves ayant fait < La cour du roi 24 > :\r\n\r\nLEA\r\n"));
  p.lstRésEtapes.setListIndex(5);
  EXPECT_EQ(p.txtRésZozodu.Text(),
            QString::fromUtf8("18/03/2024\r\nElèves ayant fait < Les carrés > :\r\n\r\nAucun élève n'a fait cette étape.\r\n"));
}

} // namespace
} // namespace tables::test
