// The striped words: the free help up to the block's limit (10, 0 and 11),
// the clean word at the end of the thinning, a wrong answer and its cost,
// exact comparison, and a pass with a failure followed by the new pass.
#include "exercices_fixture.h"

#include "exercises/rayures.h"

namespace melkavi::test {
namespace {

class RayuresTest : public ExercicesTest {
protected:
  void SetUp() override {
    ExercicesTest::SetUp();
    écris("data01.mlk", {"$Modul1", "$jeu1", "2", "table", "lune", "10", "$jeu2", "1", "chat", "0",
                         "$jeu3", "1", "chat", "11", "$Modul2"});
    état().NoEtape = 1;
  }
  static void répond(Rayures& f, const QString& texte) {
    f.imaBoutonStylo_Click();
    f.txtRép.setText(texte);
    int k = 13;
    f.txtRép_KeyPress(k);
  }
};

TEST_F(RayuresTest, LAideGratuiteSArrêteÀSaLimite) {
  struct Cas {
    int16_t étape;
    int clics;          // eye clicks before a box opens
    const char* boîte;
  };
  for (const Cas& c : {Cas{1, 1, "Fin de l'aide"}, Cas{2, 11, "Fin de l'aide"}, Cas{3, 12, "Mot entier"}}) {
    état().NoEtape = c.étape;
    Rayures f;
    ASSERT_TRUE(f.litBloc());
    f.Show();
    EXPECT_EQ(f.lblConsigne.Caption(), "\nJe vais te présenter des mots presque effacés par des taches ou des "
                                       "rayures.\nTu devras les retrouver malgré les défauts de l'affichage. "
                                       "Bon courage.");
    f.picSuite_Click();
    EXPECT_EQ(f.lblConsigne.Caption(), "\nSi tu veux diminuer le défaut d'affichage, clique sur\nMIEUX VOIR");
    EXPECT_EQ(f.picMot.DrawWidth, 12);
    for (int i = 1; i < c.clics; ++i) {
      f.imaBoutonOeil_Click();
      ASSERT_FALSE(f.fraBox.Visible()) << c.étape << " click " << i;
      EXPECT_EQ(f.picMot.DrawWidth, std::max(12 - i, 1));
    }
    f.imaBoutonOeil_Click();
    EXPECT_EQ(f.fraBox.Caption(), c.boîte) << c.étape;
    EXPECT_EQ(f.lblCmdBoxOui.Caption(), "Fermer");
    EXPECT_EQ(f.fraBox.BackColor(), platform::QBColor(9));
    if (c.étape == 3) {
      EXPECT_EQ(f.lblBox.Caption(), "\n\nJe te fournis le mot sans défaut. Récris-le.");
      EXPECT_EQ(f.picMot.DrawWidth, 1);   // a drawing from width 0 keeps the last pen
    } else {
      EXPECT_EQ(f.lblBox.Caption(), "\n\nMaintenant, il faut essayer d'écrire le mot.");
    }
    f.lblCmdBoxOui_Click();   // straight to writing
    EXPECT_TRUE(f.txtRép.Visible());
    EXPECT_FALSE(f.imaBoutonOeil.Visible());
    EXPECT_EQ(f.fraActions.Caption(), "Ecris le mot et presse ENTREE.");
  }
}

TEST_F(RayuresTest, UneFauteCoûteUneÉpaisseurEtLaComparaisonEstExacte) {
  Rayures f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  f.picSuite_Click();
  EXPECT_EQ(f.Epaisseur, 11);
  répond(f, "   ");   // nothing but blanks: ignored
  EXPECT_FALSE(f.fraBox.Visible());
  répond(f, "Table");
  EXPECT_EQ(f.fraBox.Caption(), "Erreur");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nTu t'es trompé(e). Demande à mieux voir le mot.");
  EXPECT_EQ(f.fraBox.BackColor(), platform::QBColor(12));
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.EchecMot, 1);
  EXPECT_EQ(f.Epaisseur, 10);   // no drawing: the next eye draws two widths thinner
  EXPECT_TRUE(f.imaBoutonOeil.Visible());
  EXPECT_FALSE(f.txtRép.Visible());
  f.imaBoutonOeil_Click();
  EXPECT_EQ(f.picMot.DrawWidth, 10);
  EXPECT_FALSE(f.fraBox.Visible());   // below the limit now: no "Fin de l'aide"
  répond(f, "  table ");
  EXPECT_EQ(f.fraBox.Caption(), "Mot correct");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as fini par écrire le mot, mais avec trop d'aide(s).");
  EXPECT_TRUE(f.fraEchecs.Visible());
  EXPECT_EQ(f.lstEchecs.List(0), "table");
  EXPECT_EQ(état().NbFautesElève, 0);
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.lblScore.Caption(), " 1 /  2");
  EXPECT_EQ(f.Epaisseur, 11);
  EXPECT_EQ(f.fraActions.Caption(), "Que veux-tu faire ?");
  f.imaBoutonOeil_Click();   // the free help is used: still "Bravo"
  f.lblCmdBoxOui_Click();
  répond(f, "lune");
  EXPECT_EQ(f.fraBox.Caption(), "Bravo");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trouvé le bon mot.");
  EXPECT_EQ(f.lstEchecs.ListCount(), 1);

  f.lblCmdBoxOui_Click();   // the pass ends with one failure
  EXPECT_EQ(f.fraBox.Caption(), "Regarde bien la liste de droite.");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nJe vais te présenter à nouveau le mot où tu as échoué.");
  EXPECT_EQ(f.fraBox.Left(), 0);
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.MotsJeu, QStringList{"table"});
  EXPECT_EQ(f.LimiteAide, 10);   // 10 is never lowered
  EXPECT_FALSE(f.fraEchecs.Visible());
  EXPECT_TRUE(f.picSuite.Visible());
  EXPECT_EQ(f.lblScore.Caption(), " 2 /  2");
  EXPECT_EQ(f.lblConsigne.Caption(), "\nJe vais te présenter à nouveau le mot où tu as échoué. Tu devras le"
                                     " retrouver malgré les défauts de l'affichage. Bon courage.");
  EXPECT_EQ(f.lblConsigne.BackColor(), platform::QBColor(11));
  f.picSuite_Click();
  répond(f, "table");
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.lblScore.Caption(), " 1 /  1");
  EXPECT_EQ(f.fraBox.Caption(), "Fin de jeu");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trouvé les mots.\n");
  EXPECT_EQ(f.fraBox.BackColor(), platform::QBColor(4));
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.fin(), CadreExercice::Fin::Suite);
  EXPECT_EQ(état().NoEtape, 2);
}

TEST_F(RayuresTest, UnNouveauPassageAbaisseLaLimite) {
  état().NoEtape = 2;
  Rayures f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  f.picSuite_Click();
  répond(f, "chien");
  f.lblCmdBoxOui_Click();
  répond(f, "chat");
  f.lblCmdBoxOui_Click();
  f.lblCmdBoxOui_Click();   // "Regarde bien la liste de droite."
  EXPECT_EQ(f.LimiteAide, -1);
  f.picRetour_Click();
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.fin(), CadreExercice::Fin::Arrêt);
  EXPECT_EQ(état().NbFautesElève, 0);
}

} // namespace
} // namespace melkavi::test
