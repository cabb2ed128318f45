// The letter pyramid: its cells for 3 and 13 letters, the pauses of the
// letters, the font that stops shrinking, the rebuild by clicks, an emptied
// cell, a wrong letter recorded once, and the end of the exercise.
#include "exercices_fixture.h"

#include "exercises/pyramid1.h"

#include "common/scaling.h"
#include "formaudit.h"
#include "platform/screen.h"

namespace melkavi::test {
namespace {

// Writes a module of four steps and plays the form through its handlers. A word goes through its
// definition, its letters, then clicks on cells, which empty one after another as the word's row
// fills up. The box opened by the last letter leads to the next definition, or to the closing box
// after the last word. Cells are looked up by their letter because their places are shuffled, and
// the words and definitions come from the shared state.
class Pyramide : public ExercicesTest {
protected:
  void SetUp() override {
    ExercicesTest::SetUp();
    // Each step gives a count, its words, then the pause in seconds. Step 2 passes from 4 letters
    // to 13 and back to 5, while steps 3 and 4 are there to be refused.
    écris("data01.mlk", {"$Modul1", "$jeu1", "2", "lune", "table", "1",
                         "$jeu2", "3", "chat", "locomotivesss", "table", "0.5",
                         "$jeu3", "1", "le", "1", "$jeu4", "1", "lune", "1e30", "$Modul2"});
    état().NoEtape = 1;
  }

  // Shows the step's pyramid, its definition read, its letters all shown.
  void construit(Pyramid1& f) {
    // The block must be read before the form is shown. A failure here leaves only this helper.
    ASSERT_TRUE(f.litBloc());
    f.Show();
    f.picSuite_Click();   // the definition
    f.picSuite_Click();   // the letters appear
  }
  // A shown cell that holds `lettre`, -1 when none does.
  static int caseDe(Pyramid1& f, const QString& lettre) {
    // A clicked cell loses its letter, so a search repeated for a doubled letter finds the next
    // cell that still has it.
    for (int k = 0; k < f.NbCases; ++k)
      if (f.lblLet(k).Visible() && f.lblLet(k).Caption() == lettre)
        return k;
    return -1;
  }
  // Every letter must still be on the board when its turn comes; otherwise caseDe gives -1 and
  // that is what gets clicked.
  static void écrit(Pyramid1& f, const QString& mot) {
    for (QChar c : mot)
      f.lblLet_Click(caseDe(f, c));
  }
};

TEST(PlacesDeLaPyramide, RangéesCentréesEtNombreDeCases) {
  // A word of n letters has n - 1 rows, which makes n(n - 1)/2 cells: 1 + 2 for three letters, 12
  // × 13 / 2 = 78 for thirteen.
  EXPECT_EQ(pyramide::nombreCases(3), 3);
  EXPECT_EQ(pyramide::nombreCases(4), 6);
  EXPECT_EQ(pyramide::nombreCases(13), 78);
  struct Cas {
    int i;
    double x, y;
  };
  // Each row starts half a cell further left and one cell lower. Cell 66 opens row 11, counted
  // from 0: x is 1000 - 11 × 250 = -1750 and y is 960 + 11 × 500 = 6460. Cell 77 ends that row, 11
  // cells to the right, at 3750.
  for (const Cas& c : {Cas{0, 1000, 960}, Cas{1, 750, 1460}, Cas{2, 1250, 1460}, Cas{3, 500, 1960},
                       Cas{5, 1500, 1960}, Cas{66, -1750, 6460}, Cas{77, 3750, 6460}}) {
    const QPointF p = pyramide::placeCase(c.i, 1000, 960, 500, 500);
    EXPECT_EQ(p, QPointF(c.x, c.y)) << c.i;
  }
}

TEST(PausesDesLettres, DécroissentJusquÀUneDemiSeconde) {
  // The pause loses a tenth of a second per letter from the first on, and stops at 0.5: with a
  // base of 1, letters 5, 6 and 7 all wait half a second.
  const float attendues[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.5f, 0.5f};
  for (int k = 1; k <= 7; ++k)
    EXPECT_NEAR(pyramide::pauseLettre(1, k), attendues[k - 1], 1e-6) << k;
  EXPECT_NEAR(pyramide::pauseLettre(2, 3), 1.7f, 1e-6);
}

TEST_F(Pyramide, LaDéfinitionPuisLesLettresSansRemplissagePourTroisLettres) {
  écris("data01.mlk", {"$Modul1", "$jeu1", "1", "bol", "1", "$Modul2"});
  état().MotsModule << "bol";
  // Only the first " : " separates the word from its definition; the second belongs to the text
  // and must be shown.
  état().DéfinitionsMots << "bol : récipient : pour le lait.";
  Pyramid1 f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  EXPECT_EQ(f.lblConsigne.Caption(), "\nTu devras trouver des mots à partir de leur définition.\nDe plus, je "
                                     "ferai apparaître leurs lettres une à une dans une sorte de pyramide.");
  EXPECT_EQ(f.lblScore.Caption(), " 0 /  1");
  f.picSuite_Click();
  EXPECT_EQ(f.lblConsigne.Caption(), "\nDéfinition du mot à trouver : récipient : pour le lait.\n");
  EXPECT_EQ(f.lblConsigne.BackColor(), platform::QBColor(13));
  f.picSuite_Click();
  EXPECT_EQ(f.NbCases, 3);
  // The letters are sorted before the comparison because their order in the cells is not fixed.
  QString lettres;
  for (int k = 0; k < 3; ++k)
    lettres += f.lblLet(k).Caption();
  std::sort(lettres.begin(), lettres.end());
  EXPECT_EQ(lettres, "blo");   // no filler letter
  // Cells 1 and 2 form the second row, right under cell 0, and the word's row follows two cell
  // heights below the top.
  EXPECT_EQ(f.lblLet(1).Top(), f.lblLet(2).Top());
  EXPECT_EQ(f.lblLet(1).Top(), f.lblLet(0).Top() + f.lblLet(0).Height());
  EXPECT_EQ(f.lblMot(0).Top(), f.lblLet(0).Top() + 2 * f.lblLet(0).Height());
  EXPECT_TRUE(f.lblMot(2).Visible());
  EXPECT_EQ(f.lblConsigne.Caption(), "\nReconstruis le mot en cliquant sur les lettres qui conviennent.\n"
                                     "Définition : récipient : pour le lait.");
  EXPECT_TRUE(f.lblAide.Visible());
  EXPECT_EQ(f.lblAide.Caption(), "\nAIDE\n\nClique sur Infos et Options\npuis sur Voir les mots du module.");
}

// A definition of two lines keeps them both in the instruction band on a
// 4:3 screen: the closing line feed gives way.
TEST_F(Pyramide, UneLongueDéfinitionTientDansLaConsigne) {
  écris("data01.mlk", {"$Modul1", "$jeu1", "1", "casse", "1", "$Modul2"});
  état().MotsModule << "casse";
  état().DéfinitionsMots << "casse : grande boîte à petits casiers où l'on rangeait les lettres d'imprimerie.";
  // The screen size outlives the form, so it is put back at the end for the tests that follow.
  platform::Screen::set(1024 * 15, 768 * 15, 15);
  Pyramid1 f;
  ASSERT_TRUE(f.litBloc());
  f.Show();
  f.picSuite_Click();
  EXPECT_EQ(f.lblConsigne.Caption(), "\nDéfinition du mot à trouver : grande boîte à petits casiers où l'on rangeait "
                                     "les lettres d'imprimerie.");
  EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{});
  platform::Screen::reset();
}

// On both screens the top cell stands clear under the instruction band and
// the word's row above the buttons, for a short and for the longest word.
TEST_F(Pyramide, LaPyramideResteEntreLaConsigneEtLesBoutons) {
  état().MotsModule << "lune" << "chat" << "locomotivesss";
  for (const auto& [largeur, hauteur] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
    platform::Screen::set(largeur * 15, hauteur * 15, 15);
    // Step 1 shows four letters at once; step 2 begins with "chat", which has to be solved to
    // reach the long word.
    for (int16_t étape : {1, 2}) {
      état().NoEtape = étape;
      Pyramid1 f;
      construit(f);
      if (étape == 2) {   // past "chat" to the thirteen letters
        écrit(f, "chat");
        f.lblCmdBoxOui_Click();
        f.picSuite_Click();
      }
      const int n = f.lblMot.Count();
      const double bande = f.lblConsigne.Top() + f.lblConsigne.Height();
      // 15 twips are one pixel.
      EXPECT_GE(f.lblLet(0).Top(), bande + 15) << largeur << " " << n;   // at least a pixel apart
      EXPECT_LE(f.lblMot(n - 1).Top() + f.lblMot(n - 1).Height(), f.picInfos.Top()) << largeur << " " << n;
      EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << largeur << " " << n;
    }
  }
  platform::Screen::reset();
}

TEST_F(Pyramide, TreizeLettresEtUnePoliceQuiNeDescendPasSousHuitPoints) {
  état().NoEtape = 2;
  état().MotsModule << "locomotivesss";
  Pyramid1 f;
  construit(f);
  écrit(f, "chat");
  f.lblCmdBoxOui_Click();   // "Bravo", then the long word's definition
  f.picSuite_Click();
  EXPECT_EQ(f.NbCases, 78);
  EXPECT_TRUE(f.lblMot(12).Visible());
  EXPECT_DOUBLE_EQ(f.lblMot(0).Top(), f.lblLet(77).Top() + f.lblLet(77).Height());
  const double hauteur = f.lblLet(0).Height();
  const double police = f.lblLet(0).FontSize();
  EXPECT_LT(hauteur, 495);
  EXPECT_EQ(police, 16.25);
  écrit(f, "locomotivesss");
  f.lblCmdBoxOui_Click();
  // The cells do not grow back: "table" would fit in larger ones but keeps the height and the font
  // set for thirteen letters.
  f.picSuite_Click();   // a short word keeps the smaller cells
  EXPECT_EQ(f.lblLet(0).Height(), hauteur);
  EXPECT_EQ(f.lblLet(4).FontSize(), police);

  // The font is set before the pyramid is built, and the long word takes 4 points off it: 12 gives
  // 8, while 9 and 8 would give 5 and 4 and are held at 8.
  for (double départ : {12.0, 9.0, 8.0}) {   // again and again: never below 8 points
    Pyramid1 g;
    état().NoEtape = 2;
    g.lblLet(0).setFontSize(départ);
    construit(g);
    écrit(g, "chat");
    g.lblCmdBoxOui_Click();
    g.picSuite_Click();
    EXPECT_EQ(g.lblLet(0).FontSize(), std::max(départ - 4, 8.0)) << départ;
    EXPECT_EQ(g.lblMot(5).FontSize(), g.lblLet(0).FontSize());
  }
}

TEST_F(Pyramide, UneCaseVideEtTroisFautesNotéesUneFois) {
  Pyramid1 f;
  construit(f);
  // The index is kept because the cell can no longer be found by its letter once the first click
  // has moved that letter to the word.
  const int l = caseDe(f, "l");
  f.lblLet_Click(l);
  EXPECT_EQ(f.lblMot(0).Caption(), "l");
  EXPECT_EQ(f.lblLet(l).Caption(), "");
  f.lblLet_Click(l);
  EXPECT_EQ(f.EtatBox, 2);
  EXPECT_EQ(f.fraBox.Caption(), "Attention");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nNe clique pas sur une case vide.");
  EXPECT_EQ(f.fraBox.BackColor(), platform::QBColor(9));
  // The cells are disabled while the box is open, so it has to be closed before the next click
  // counts.
  EXPECT_FALSE(f.lblLet(caseDe(f, "u")).Enabled());
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(état().NbFautesElève, 0);
  // The word expects "u", so "n" is refused and stays in its cell, ready to be clicked again.
  // Three refusals leave a single "lune/" and a count of 1.
  for (int fois = 0; fois < 3; ++fois) {
    f.lblLet_Click(caseDe(f, "n"));
    EXPECT_EQ(f.lblBox.Caption(), "\n\nCe n'est pas la bonne lettre.");
    EXPECT_EQ(f.fraBox.BackColor(), platform::QBColor(12));
    EXPECT_EQ(f.EtatBox, 4);
    f.lblCmdBoxOui_Click();
  }
  EXPECT_EQ(état().FautesElève, "lune/");
  EXPECT_EQ(état().FautesClasse, "lune/");
  EXPECT_EQ(état().NbFautesElève, 1);
  // The "l" is already in place, so the three remaining letters finish the word.
  écrit(f, "une");
  EXPECT_EQ(f.fraBox.Caption(), "Bravo");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trouvé le mot.");
  EXPECT_EQ(f.lblMot(0).Top(), f.lblAide.Top());
  // The score counts the word as soon as it is found, before the box is closed.
  EXPECT_EQ(f.lblScore.Caption(), " 1 /  2");
  f.lblCmdBoxOui_Click();   // the next word's definition
  EXPECT_EQ(f.lblConsigne.Caption(), "\nDéfinition du mot à trouver : meuble sur lequel on mange.\n");
  f.picSuite_Click();
  f.lblLet_Click(caseDe(f, "a"));   // a new word: its first wrong letter counts again
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(état().FautesElève, "lune/table/");
  écrit(f, "table");
  // This click opens the closing box instead of a definition, since no word is left; the click
  // after it ends the exercise and moves to step 2.
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.fraBox.Caption(), "Fin de l'exercice");
  EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trouvé les mots.");
  EXPECT_EQ(f.fraBox.BackColor(), platform::QBColor(4));
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(f.fin(), CadreExercice::Fin::Suite);
  EXPECT_EQ(état().NoEtape, 2);
}

TEST_F(Pyramide, LArrêtRendLaMainÀLaRecherche) {
  Pyramid1 f;
  construit(f);
  f.picRetour_Click();
  // State 1 is the question asked before leaving. Answering no gives the cells back as they were,
  // and the "l" ignored under the box can then be placed.
  EXPECT_EQ(f.EtatBox, 1);
  f.lblLet_Click(caseDe(f, "l"));   // under the box the cells do nothing
  EXPECT_EQ(f.lblMot(0).Caption(), "");
  f.lblCmdBoxNon_Click();
  f.lblLet_Click(caseDe(f, "l"));
  EXPECT_EQ(f.lblMot(0).Caption(), "l");
}

TEST_F(Pyramide, UnMotDeDeuxLettresOuUnePauseSansFinSontRefusés) {
  // Step 3 holds the two-letter word and step 4 a pause of 1e30 seconds. Both are refused while
  // the block is read, before the form is shown.
  for (int16_t étape : {3, 4}) {
    état().NoEtape = étape;
    Pyramid1 f;
    EXPECT_FALSE(f.litBloc()) << étape;
  }
}

} // namespace
} // namespace melkavi::test
