// The maze's form: its texts, the jokers shown as walls are bumped, the end
// with no joker left writing the walls found, the exit raising the level,
// and a stop leaving the file byte for byte.
#include "labyrinthe/laby.h"

#include "couloir.h"
#include "suitetest.h"

#include "common/ecrans.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace labyrinthe::test {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// Each test opens the form on the same saved corridor, whose NewLab of 0 marks it as a maze
// already begun.
class FormeLaby : public testing_support::SuiteFolderTest {
protected:
  // The corridor maze at level 4: hidden walls above and below the start.
  void SetUp() override {
    SuiteFolderTest::SetUp();
    SauveLaby("laby.srn", Couloir(4));
  }
  // The last setting is the callback for what follows the game; counting its calls in fins_ shows
  // whether and when it ran.
  std::unique_ptr<Laby> ouvre(int16_t jokers) {
    auto f = std::make_unique<Laby>(RéglagesLaby{QStringLiteral("laby.srn"), jokers, {}, [this] { ++fins_; }});
    f->Show();
    return f;
  }
  // Calls the key handler directly, so a disabled picL does not by itself stop the key from
  // reaching the form.
  void touche(Laby& f, int code) { f.picL_KeyDown(code); }
  int fins_ = 0;
};

TEST_F(FormeLaby, LesTextesDuJeu) {
  EXPECT_EQ(Laby::TexteRécompense(1, false),
            u8("\nTes résultats dans le problème que tu viens de faire te donnent droit à  1 joker.\n( 10 au maximum )"));
  // The flag adds the paragraph about someone having begun the maze, and 2 jokers take the plural.
  EXPECT_TRUE(Laby::TexteRécompense(2, true)
                  .endsWith(u8("à  2 jokers.\n( 10 au maximum )\n\nQuelqu'un a déjà commencé l'exploration de ce "
                               "labyrinthe. J'espère que c'est toi qui trouveras la sortie !!")));
  EXPECT_TRUE(Laby::TexteRègles().endsWith(u8("\n > Utilise les flèches pour te déplacer.  Bonne chance ...")));
  auto f = ouvre(3);
  EXPECT_EQ(f->lblNiv.Caption(), u8("\nNiveau\n 4"));
  EXPECT_EQ(f->lblJok.Caption(), u8("\nJokers\n 3"));
  EXPECT_EQ(f->fraComJouer.Caption(), u8("JEU/RECOMPENSE"));
  EXPECT_TRUE(f->lblComJouer.Caption().contains(u8("Quelqu'un a déjà commencé")));
}

TEST_F(FormeLaby, SansJokerLaPartieFinitEtGardeLesMurs) {
  auto f = ouvre(1);
  touche(*f, 37);  // the border costs nothing
  EXPECT_EQ(f->lblJok.Caption(), u8("\nJokers\n 1"));
  // The first bump uses the only joker, yet the game goes on at 0; the second, on the same wall,
  // ends it.
  touche(*f, 38);
  EXPECT_EQ(f->lblJok.Caption(), u8("\nJokers\n 0"));
  touche(*f, 38);
  ASSERT_EQ(f->EtatBox, 3);
  EXPECT_EQ(f->fraBox.Caption(), u8("C'est fini"));
  EXPECT_EQ(f->lblBox.Caption(),
            u8("\nTu as épuisé tous tes jokers. Tu ne peux sortir de ce labyrinthe.\nSans doute la prochaine fois."));
  EXPECT_FALSE(f->picL.Enabled());
  f->lblCmdBoxOui_Click();
  // What follows the game opens once the form has closed.
  EXPECT_FALSE(f->isLoaded());
  common::enchaîne();
  EXPECT_EQ(fins_, 1);
  // Read back from disk, the maze must be the same one with its bumped wall marked, ready for the
  // next player.
  const Lecture lu = LitLaby("laby.srn");
  EXPECT_EQ(lu.labyrinthe.NewLab, 0);
  EXPECT_EQ(lu.labyrinthe.MurHaut(0, 1), kTrouvé);
}

// Takes a stop back once, then confirms it, and compares the file's bytes with those from before.
// The second half leaves by the exit, which does rewrite the file.
TEST_F(FormeLaby, LaSortieMonteLeNiveauEtLArrêtNÉcritRien) {
  const QByteArray avant = read("laby.srn");
  auto arrêt = ouvre(2);
  arrêt->lblcmdAbandon_Click();
  EXPECT_EQ(arrêt->fraBox.Caption(), u8("Arrêter ?"));
  arrêt->lblCmdBoxNon_Click();
  EXPECT_TRUE(arrêt->picL.Enabled());
  arrêt->lblcmdAbandon_Click();
  arrêt->lblCmdBoxOui_Click();
  EXPECT_EQ(read("laby.srn"), avant);

  auto f = ouvre(2);
  // Cells 1 and 2, then column 3 outside the grid, which matches SortieX 4 less one.
  for (int k : {39, 39, 39})
    touche(*f, k);
  ASSERT_EQ(f->EtatBox, 2);
  EXPECT_EQ(f->fraBox.Caption(), u8("Bravo!!"));
  f->lblCmdBoxOui_Click();
  // NewLab is 1 and the level has gone from 4 to 5.
  EXPECT_TRUE(read("laby.srn").startsWith(" 1 \r\n 5 \r\n"));
}

// The level 3 is valid and survives although 999 columns are refused, so the new maze has 3 * 3 +
// 11 = 20 columns and 3 * 2 + 7 = 13 rows. It is already on disk before any move.
TEST_F(FormeLaby, UnFichierAbîméDonneUnLabyrintheNeufRéécrit) {
  write("laby.srn", " 0 \r\n 3 \r\n 999 \r\n");
  platform::Random::Randomize(4);
  auto f = ouvre(2);
  EXPECT_EQ(f->partie()->labyrinthe().NbCol, 20);
  EXPECT_TRUE(read("laby.srn").startsWith(" 1 \r\n 3 \r\n 20 \r\n 13 \r\n"));
}

TEST_F(FormeLaby, LaSolutionMontreLesMursEtLePionNeBougePlus) {
  RéglagesLaby r{QStringLiteral("laby.srn"), 2, {}, [this] { ++fins_; }};
  r.solution = true;
  r.textes.solution = u8("Regarde bien la solution.");
  Laby f(r);
  f.Show();
  EXPECT_TRUE(f.lblcmdVoirSol.Visible());
  f.lblcmdVoirSol_Click();
  EXPECT_TRUE(f.solutionVue());
  EXPECT_EQ(f.lblComJouer.Caption(), u8("Regarde bien la solution."));
  // The hidden wall above the start is drawn now.
  const double T = 240;
  // The point (360, 480) is the middle of the top side of cell (0, 1), the drawing being shifted
  // by one cell of 240 each way.
  EXPECT_EQ(f.picL.Point(T * 1.5, T * 2), f.picL.ForeColor);
  // Not even after a stop that is taken back does the pawn move.
  f.lblcmdAbandon_Click();
  f.lblCmdBoxNon_Click();
  EXPECT_FALSE(f.picL.Enabled());
  // The way right is open, so a pawn that could still move would be at column 1.
  touche(f, 39);
  EXPECT_EQ(f.partie()->PosX(), 0);
  f.lblcmdAbandon_Click();
  const QByteArray avant = read("laby.srn");
  // Confirming the stop after seeing the solution must leave the file alone too.
  f.lblCmdBoxOui_Click();
  EXPECT_EQ(read("laby.srn"), avant);
}

TEST_F(FormeLaby, LesTextesDUnProgramme) {
  RéglagesLaby r{QStringLiteral("laby.srn"), 2, {}, {}};
  r.textes.récompense = [](int jokers, bool) { return u8("jokers ") + QString::number(jokers); };
  r.textes.règles = [] { return u8("les règles"); };
  // The boxes come in the order stop, exit, no joker left, each with its title, its text and its
  // button.
  r.textes.boîtes = std::array<TextesLaby::Boîte, 3>{
      {{u8("Arrêter?"), u8("stop"), u8("OUI")}, {u8("Bravo!"), u8("sorti"), u8("Suite")}, {u8("C'est fini."), u8("fini"), u8("SUITE")}}};
  Laby f(r);
  f.Show();
  EXPECT_EQ(f.lblComJouer.Caption(), u8("jokers 2"));
  f.lblcmdComJouer_Click();
  EXPECT_EQ(f.lblComJouer.Caption(), u8("les règles"));
  f.lblcmdAbandon_Click();
  EXPECT_EQ(f.fraBox.Caption(), u8("Arrêter?"));
  EXPECT_EQ(f.lblBox.Caption(), u8("stop"));
  // Without r.solution the button that shows the solution stays hidden.
  EXPECT_FALSE(f.lblcmdVoirSol.Visible());
}

} // namespace
} // namespace labyrinthe::test
