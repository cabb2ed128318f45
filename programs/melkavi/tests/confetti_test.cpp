// Confetti: the row of the words and its erased cells, the groups slid with
// the arrows and dropped with the space bar, the hint of a wrong drop, the
// keys that do nothing before the start, behind a box and after the last
// group, the isolated exercise, and the blocks refused.
#include "exercices_fixture.h"

#include "exercises/confetti.h"

#include "platform/keys.h"

namespace melkavi::test {
namespace {

class ConfettiTest : public ExercicesTest {
protected:
  void SetUp() override {
    ExercicesTest::SetUp();
    écris("data01.mlk", {"$Modul1",
                         "$jeu1", "2", "le", "chat", "*e-*h*t", "2",
                         "l,0", "Cherche le début du premier mot, celui-ci.",
                         "c a,3", "Le chat est un animal.", "1", "3",
                         "CONFETTI", "$jeu2", "1", "bol", "***", "1", "bol,0", "Tout le mot.", "0", "3",
                         "$jeu3", "2", "le", "chat", "le-chat", "1", "abcd,0", "Trop long.", "1", "3",
                         "$jeu4", "2", "le", "chat", "le-chat", "1", "ab,6", "Hors de portée.", "1", "3",
                         "$jeu5", "2", "le", "chat", "le-cha", "1", "ab,0", "Masque court.", "1", "3",
                         "$Modul2"});
    état().NoEtape = 1;
  }
  static void touche(Confetti& f, int code) { f.Form_KeyDown(code, 0); }
  static QString rangée(Confetti& f) {
    QString r;
    for (int i = 0; i < f.LigneMots.size(); ++i)
      r += f.lblLet(i).Caption().isEmpty() ? QStringLiteral("*") : f.lblLet(i).Caption();
    return r;
  }
};

TEST_F(ConfettiTest, LaRangéeLeTiretEtLesCasesEffacées) {
  for (const auto& [séparateur, ligne, consigne] :
       {std::tuple{"1", "le-chat", "tiret."}, std::tuple{"0", "le chat", "espace."}}) {
    écris("data01.mlk", {"$Modul1", "$jeu1", "2", "le", "chat", "*e-*h*t", "1", "lec,0", "Aide.", séparateur,
                         "3", "$Modul2"});
    Confetti f;
    ASSERT_TRUE(f.litBloc());
    f.Show();
    EXPECT_EQ(f.LigneMots, ligne);
    EXPECT_EQ(rangée(f), ligne);
    EXPECT_EQ(f.lblConsigne.Caption(), QString("\nVoici des mots séparés par un ") + consigne +
                                           "\nJe vais effacer presque toutes les lettres que tu devras retrouver.");
    EXPECT_EQ(f.lblScore.Caption(), " 0 /  1");
    touche(f, platform::vbKeyRight);   // before the start the keys do nothing
    touche(f, platform::vbKeySpace);
    EXPECT_EQ(f.PosGroupe, 0);
    EXPECT_EQ(f.NoGroupe, 0);
    f.picSuite_Click();
    EXPECT_EQ(rangée(f), "*e-*h*t");
    EXPECT_EQ(f.lblLet(2).Caption(), "-");   // a kept separator, on the kept letters' green
    EXPECT_EQ(f.lblLet(2).BackColor(), platform::QBColor(10));
    EXPECT_NE(f.lblLet(0).BackColor(), platform::QBColor(10));
    EXPECT_EQ(f.lblLet(0).BorderStyle(), 1);
    EXPECT_EQ(f.lblConsigne.BackColor(), platform::QBColor(13));
    EXPECT_EQ(f.PosGroupe, 2);   // centred on the row
    EXPECT_EQ(f.lblCoulisse(0).Left(), f.lblLet(2).Left());
    EXPECT_EQ(f.lblCoulisse(2).Caption(), "c");
  }
}

TEST_F(ConfettiTest, UnIndiceAuMauvaisEndroitPuisLesGroupesÀLeurPlace) {
  Confetti f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  f.picSuite_Click();
  EXPECT_EQ(f.PosGroupe, 3);
  touche(f, platform::vbKeySpace);
  EXPECT_EQ(f.lblConsigne.Caption(), "\nCherche le début du premier mot, celui-ci.");
  EXPECT_EQ(f.lblConsigne.ForeColor(), platform::QBColor(14));
  EXPECT_EQ(f.lblConsigne.BackColor(), platform::QBColor(12));
  EXPECT_EQ(f.NoGroupe, 0);
  for (int i = 0; i < 5; ++i)   // the left arrow stops at the first cell
    touche(f, platform::vbKeyLeft);
  EXPECT_EQ(f.PosGroupe, 0);
  EXPECT_EQ(f.lblCoulisse(0).Left(), f.lblLet(0).Left());
  touche(f, 'A');   // another key: nothing
  touche(f, platform::vbKeySpace);
  EXPECT_EQ(rangée(f), "le-*h*t");
  EXPECT_EQ(f.lblLet(0).BackColor(), platform::QBColor(10));
  EXPECT_EQ(f.lblScore.Caption(), " 1 /  2");
  // The hint gives way to the rule again, not to an empty band.
  EXPECT_TRUE(f.lblConsigne.Visible());
  EXPECT_EQ(f.lblConsigne.Caption(),
            "Le groupe de lettres jaunes doit être placé au bon endroit.\n"
            "Avec les flèches du clavier, déplace ce groupe vers la gauche ou vers la droite.\n"
            "Quand il sera au bon endroit, appuie sur la barre d'espacement pour mettre les lettres à leur place.\n"
            "Bien sûr, il y aura d'autres groupes de lettres jaunes quand tu auras placé celui-là.");
  EXPECT_EQ(f.lblConsigne.BackColor(), platform::QBColor(13));
  EXPECT_EQ(f.lblConsigne.ForeColor(), platform::RGB(0, 0, 128));
  EXPECT_EQ(f.lblCoulisse(0).Top(), 4440 - 495);   // one cell higher
  EXPECT_EQ(f.PosGroupe, 2);
  for (int i = 0; i < 6; ++i)   // the right arrow stops at the last reachable cell
    touche(f, platform::vbKeyRight);
  EXPECT_EQ(f.PosGroupe, 4);
  touche(f, platform::vbKeyLeft);

  f.picRetour_Click();   // behind the stop box the keys do nothing
  touche(f, platform::vbKeySpace);
  EXPECT_EQ(f.NoGroupe, 1);
  f.lblCmdBoxNon_Click();
  touche(f, platform::vbKeySpace);   // "c a" over erased, kept "h", erased
  EXPECT_EQ(rangée(f), "le-chat");
  EXPECT_EQ(f.lblScore.Caption(), " 2 /  2");
  EXPECT_EQ(f.fraBox.Caption(), "Bravo");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trouvé les mots.");
  EXPECT_EQ(f.EtatBox, 2);
  touche(f, platform::vbKeyLeft);   // after the last group: nothing, no crash
  touche(f, platform::vbKeySpace);
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.fin(), CadreExercice::Fin::Suite);
  EXPECT_EQ(état().NoEtape, 2);
  EXPECT_EQ(état().NbFautesElève, 0);
}

TEST_F(ConfettiTest, UneRangéeTropLargeRétrécitSesCases) {
  QStringList lignes = {"$Modul1", "$jeu1", "6"};
  for (int i = 0; i < 6; ++i)
    lignes << "abcd";
  const QString rangée = QStringLiteral("abcd-abcd-abcd-abcd-abcd-abcd");   // 29 cells
  lignes << rangée << "1" << "a,0" << "Aide." << "1" << "1" << "$Modul2";
  écris("data01.mlk", lignes);
  Confetti f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  EXPECT_EQ(f.lblLet(0).Width(), 330);   // 375 less 15 three times: 29 × 330 < 9615
  EXPECT_EQ(f.lblLet(0).Left(), (9615 - 29 * 330) / 2.0);
  EXPECT_EQ(f.lblLet(28).Left(), f.lblLet(0).Left() + 28 * 330);
  EXPECT_EQ(f.lblCoulisse(0).Width(), 330);
}

TEST_F(ConfettiTest, LExerciceIsoléFinitSansAvancerLÉtape) {
  Etat& e = état();
  e.ExIsolé = 1;
  e.LigneExIsolé = "CONFETTI";
  Confetti f;
  ASSERT_TRUE(f.litBloc());
  EXPECT_EQ(e.NoEtape, 2);
  f.Show();
  f.picSuite_Click();
  EXPECT_EQ(f.lblLet(1).Caption(), "");
  touche(f, platform::vbKeySpace);   // a group as long as the row: it cannot move, it is in place
  EXPECT_EQ(f.fraBox.Caption(), "Bravo");
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.fin(), CadreExercice::Fin::Suite);
  EXPECT_EQ(e.NoEtape, 2);
}

TEST_F(ConfettiTest, LesGroupesImpossiblesSontRefusés) {
  for (int16_t étape : {3, 4, 5}) {   // longer than its cells, out of reach, a short mask
    état().NoEtape = étape;
    Confetti f;
    EXPECT_FALSE(f.litBloc()) << étape;
  }
}

} // namespace
} // namespace melkavi::test
