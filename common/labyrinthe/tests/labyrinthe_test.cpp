// The maze: its sizes by level, the walk from its exit (over many seeds at
// every level), its file and what a damaged one gives, the moves, bumps and
// jokers of a game, and what each end of a game leaves for the next.
#include "labyrinthe/labyrinthe.h"

#include "couloir.h"
#include "suitetest.h"

#include "platform/clock.h"

#include <QFile>
#include <gtest/gtest.h>

#include <queue>

namespace labyrinthe::test {
namespace {

// The random generator is shared by the whole process, so it is reset after each test to keep one
// test's seed from reaching the next.
class Labyrinthes : public testing_support::SuiteFolderTest {
protected:
  void TearDown() override {
    platform::Random::reset();
    SuiteFolderTest::TearDown();
  }
};

// A level and the number of columns and rows expected for it, used by both size suites.
struct CasTaille {
  int16_t niveau;
  int colonnes, lignes;
};

class TailleParNiveau : public Labyrinthes, public testing::WithParamInterface<CasTaille> {};

TEST_P(TailleParNiveau, SuitLeNiveauJusquAuxBornes) {
  platform::Random::Randomize(3);
  // Called without sizes, so the default Tailles are what is measured here.
  const Labyrinthe l = NouveauLabyrinthe(GetParam().niveau);
  EXPECT_EQ(l.NbCol, GetParam().colonnes);
  EXPECT_EQ(l.NbLig, GetParam().lignes);
  EXPECT_EQ(l.NewLab, 1);
}

// Columns are 3 * level + 11 up to 29, rows 2 * level + 7 up to 25. Level 6 reaches 29 exactly,
// level 7 would give 32, and level 10 would give 27 rows.
INSTANTIATE_TEST_SUITE_P(Labyrinthe, TailleParNiveau,
                         testing::Values(CasTaille{1, 14, 9}, CasTaille{2, 17, 11}, CasTaille{3, 20, 13},
                                         CasTaille{4, 23, 15}, CasTaille{5, 26, 17}, CasTaille{6, 29, 19},
                                         CasTaille{7, 29, 21}, CasTaille{8, 29, 23}, CasTaille{9, 29, 25},
                                         CasTaille{10, 29, 25}),
                         [](const testing::TestParamInfo<CasTaille>& i) { return "Niveau" + std::to_string(i.param.niveau); });

// Sizes that step down by two while the screen cannot hold them: the
// design screen (a cell of 240 twips, the jokers at 8280, a form 7200 high).
class TailleÀLÉcran : public Labyrinthes, public testing::WithParamInterface<CasTaille> {};

TEST_P(TailleÀLÉcran, DescendDeDeuxEnDeux) {
  platform::Random::Randomize(3);
  // The ceilings come out at 30 columns and 25 rows.
  const Tailles t{.colonnesBase = 11, .colonnesPas = 3, .colonnesMax = PlafondÀLÉcran(8280, 240),
                  .lignesBase = 7, .lignesPas = 2, .lignesMax = PlafondÀLÉcran(7200, 240), .pasRéduction = 2};
  const Labyrinthe l = NouveauLabyrinthe(GetParam().niveau, t);
  EXPECT_EQ(l.NbCol, GetParam().colonnes);
  EXPECT_EQ(l.NbLig, GetParam().lignes);
}

// Stepping by two keeps the parity, so the width swings near the ceiling: level 7 goes from 32 to
// 30, level 8 from 35 to 29, level 9 from 38 to 30.
INSTANTIATE_TEST_SUITE_P(Écran, TailleÀLÉcran,
                         testing::Values(CasTaille{1, 14, 9}, CasTaille{6, 29, 19}, CasTaille{7, 30, 21},
                                         CasTaille{8, 29, 23}, CasTaille{9, 30, 25}, CasTaille{10, 29, 25}),
                         [](const testing::TestParamInfo<CasTaille>& i) { return "Niveau" + std::to_string(i.param.niveau); });

// The openings of the border, as wall coordinates (top side or left side).
std::vector<std::tuple<bool, int, int>> Ouvertures(const Labyrinthe& l) {
  std::vector<std::tuple<bool, int, int>> o;
  // The scan stops before x = NbCol for top walls, and before y = NbLig for left walls below:
  // those spare slots are the side of no cell and PoseLeBord leaves them unset.
  for (int x = 0; x < l.NbCol; ++x)
    for (int y : {0, int(l.NbLig)})
      if (l.MurHaut(x, y) != kBord)
        o.emplace_back(true, x, y);
  for (int y = 0; y < l.NbLig; ++y)
    for (int x : {0, int(l.NbCol)})
      if (l.MurGauche(x, y) != kBord)
        o.emplace_back(false, x, y);
  return o;
}

// The cells reachable from one cell through open walls.
std::vector<bool> Atteintes(const Labyrinthe& l, int x0, int y0) {
  std::vector<bool> vu(std::size_t(l.NbCol * l.NbLig));
  std::queue<std::pair<int, int>> file;
  file.push({x0, y0});
  // Cells are marked when queued, not when taken out, so each enters the queue once.
  vu[std::size_t(y0 * l.NbCol + x0)] = true;
  while (!file.empty()) {
    auto [x, y] = file.front();
    file.pop();
    // The walls at x + 1 and y + 1 exist even for the last cell, thanks to the extra column and
    // row of the arrays.
    const std::tuple<int, int, int16_t> voisins[] = {{x - 1, y, l.MurGauche(x, y)},
                                                      {x + 1, y, l.MurGauche(x + 1, y)},
                                                      {x, y - 1, l.MurHaut(x, y)},
                                                      {x, y + 1, l.MurHaut(x, y + 1)}};
    for (auto [nx, ny, mur] : voisins) {
      // The exit is an open wall that leads outside the grid, so the bounds must be tested before
      // vu is indexed.
      if (mur != kOuvert || nx < 0 || ny < 0 || nx >= l.NbCol || ny >= l.NbLig || vu[std::size_t(ny * l.NbCol + nx)])
        continue;
      vu[std::size_t(ny * l.NbCol + nx)] = true;
      file.push({nx, ny});
    }
  }
  return vu;
}

TEST_F(Labyrinthes, SurDeNombreusesGrainesUneSeuleSortieEtUnDépartAtteintÀBonneDistance) {
  for (int16_t niveau = 1; niveau <= kNiveauMax; ++niveau)
    for (int graine = 1; graine <= 60; ++graine) {
      // Levels stay below 31, so each pair of level and seed gives a different number.
      platform::Random::Randomize(graine * 31 + niveau);
      Labyrinthe l;
      l.NivLab = niveau;
      l.dimensionne(std::min<int16_t>(int16_t(niveau * 3 + 11), 29), std::min<int16_t>(int16_t(niveau * 2 + 7), 25));
      // ConstruitLaby is called directly, without NouveauLabyrinthe, so the exit is still in wall
      // coordinates and can be compared with the opening found.
      ConstruitLaby(l);
      const auto ouvertures = Ouvertures(l);
      ASSERT_EQ(ouvertures.size(), 1u) << "level " << niveau << " seed " << graine;
      auto [haut, ox, oy] = ouvertures.front();
      EXPECT_EQ(ox, l.SortieX);
      EXPECT_EQ(oy, l.SortieY);
      // Both distances must hold together: at level 1, with 14 columns and 9 rows, at least 7
      // columns and 4 rows.
      EXPECT_GE(std::abs(l.DépartX - l.SortieX), l.NbCol / 2);
      EXPECT_GE(std::abs(l.DépartY - l.SortieY), l.NbLig / 2);
      // The cell inside the opening reaches the start.
      const int ix = haut ? ox : std::min<int>(ox, l.NbCol - 1);
      const int iy = haut ? std::min<int>(oy, l.NbLig - 1) : oy;
      EXPECT_TRUE(Atteintes(l, ix, iy)[std::size_t(l.DépartY * l.NbCol + l.DépartX)])
          << "level " << niveau << " seed " << graine;
    }
}

// Exactly one coordinate may lie outside. Along its side the exit keeps off the corners, so the
// other one, plus one, stays between 2 and the size less 1.
TEST_F(Labyrinthes, UnNouveauLabyrintheTientLaSortieCommeLaCaseDehorsPlusUn) {
  for (int graine = 1; graine <= 40; ++graine) {
    platform::Random::Randomize(graine);
    const Labyrinthe l = NouveauLabyrinthe(1);
    const bool colonneDehors = l.SortieX == 0 || l.SortieX == l.NbCol + 1;
    const bool ligneDehors = l.SortieY == 0 || l.SortieY == l.NbLig + 1;
    EXPECT_NE(colonneDehors, ligneDehors) << l.SortieX << "," << l.SortieY;
  }
}

// Three jokers pay for three bumps, two of them on the same wall. With 0 left the pawn can still
// walk the corridor, from column 0 to column 3 outside the grid, after which keys are ignored.
TEST_F(Labyrinthes, LesCoupsCognentAvancentEtSortent) {
  Partie p(Couloir(), 3);
  EXPECT_EQ(p.Déplace(65), Partie::Coup::Ignoré);
  EXPECT_EQ(p.Déplace(37), Partie::Coup::Bord);       // the border costs nothing
  EXPECT_EQ(p.NbJokers(), 3);
  EXPECT_EQ(p.Déplace(38), Partie::Coup::Cogné);      // a hidden wall, found
  EXPECT_EQ(p.labyrinthe().MurHaut(0, 1), kTrouvé);
  EXPECT_EQ(p.Déplace(38), Partie::Coup::Cogné);      // the same wall again
  EXPECT_EQ(p.Déplace(40), Partie::Coup::Cogné);
  EXPECT_EQ(p.NbJokers(), 0);
  EXPECT_EQ(p.Déplace(39), Partie::Coup::Avancé);
  EXPECT_EQ(p.Déplace(39), Partie::Coup::Avancé);
  EXPECT_EQ(p.Déplace(39), Partie::Coup::Sorti);
  EXPECT_EQ(p.PosX(), 3);
  EXPECT_EQ(p.Déplace(37), Partie::Coup::Ignoré);
}

TEST_F(Labyrinthes, UnCoupSansJokerFinitEtGardeLesMursTrouvés) {
  Partie p(Couloir(), 1);
  EXPECT_EQ(p.Déplace(38), Partie::Coup::Cogné);
  EXPECT_EQ(p.Déplace(40), Partie::Coup::Épuisé);
  // The corridor to the right is open, so it is the end of the game that stops this move.
  EXPECT_EQ(p.Déplace(39), Partie::Coup::Ignoré);
  const Labyrinthe suite = p.Épuisement();
  EXPECT_EQ(suite.NewLab, 0);
  EXPECT_EQ(suite.NivLab, 2);
  EXPECT_EQ(suite.MurHaut(0, 1), kTrouvé);
  // The bump that ended the game has marked its wall as well.
  EXPECT_EQ(suite.MurHaut(0, 2), kTrouvé);
  // The round trip through the file must give back the same walls, exit and start.
  SauveLaby("laby.srn", suite);
  const Lecture lu = LitLaby("laby.srn");
  EXPECT_TRUE(lu.sain);
  EXPECT_EQ(lu.labyrinthe.murHaut, suite.murHaut);
  EXPECT_EQ(lu.labyrinthe.murGauche, suite.murGauche);
  EXPECT_EQ(lu.labyrinthe.SortieX, 4);
  EXPECT_EQ(lu.labyrinthe.DépartY, 1);
}

TEST_F(Labyrinthes, LaSortieMonteLeNiveauJusquÀDix) {
  Labyrinthe l = Couloir();
  EXPECT_EQ(Partie(l, 1).Sortie().NivLab, 3);
  l.NivLab = 10;
  const Labyrinthe suite = Partie(l, 1).Sortie();
  EXPECT_EQ(suite.NivLab, 10);
  EXPECT_EQ(suite.NewLab, 1);
  SauveLaby("laby.srn", suite);
  platform::Random::Randomize(5);
  // The stored grid is still 3 × 3, but NewLab 1 has it ignored and a maze of level 10 drawn in
  // its place.
  const Lecture lu = LitLaby("laby.srn");
  EXPECT_EQ(lu.labyrinthe.NbCol, 29);
  EXPECT_EQ(lu.labyrinthe.NbLig, 25);
}

TEST_F(Labyrinthes, LeFichierSÉcritUnEntierParLigne) {
  SauveLaby("laby.srn", Couloir());
  const QByteArray octets = read("laby.srn");
  // State, level, columns and rows, then the top and left walls of cell (0, 0), both border.
  EXPECT_TRUE(octets.startsWith(" 0 \r\n 2 \r\n 3 \r\n 3 \r\n 2 \r\n 2 \r\n"));
  EXPECT_TRUE(octets.endsWith(" 4 \r\n 2 \r\n 0 \r\n 1 \r\n"));
  // Four header lines, two walls for each of the 4 × 4 slots of a 3 × 3 maze, then four lines for
  // exit and start: 40 in all.
  EXPECT_EQ(octets.count("\r\n"), 4 + 2 * 4 * 4 + 4);
}

// A damaged file and the level its replacement must have.
struct CasFichier {
  const char* nom;
  const char* contenu;   // nullptr: no file
  int16_t niveau;
};

class FichierAbîmé : public Labyrinthes, public testing::WithParamInterface<CasFichier> {};

// The replacement is marked as not read soundly through sain, yet it is a complete new maze.
TEST_P(FichierAbîmé, DonneUnNouveauLabyrintheDeSonNiveau) {
  if (GetParam().contenu)
    write("laby.srn", GetParam().contenu);
  platform::Random::Randomize(2);
  const Lecture lu = LitLaby("laby.srn");
  EXPECT_FALSE(lu.sain);
  EXPECT_EQ(lu.labyrinthe.NewLab, 1);
  EXPECT_EQ(lu.labyrinthe.NivLab, GetParam().niveau);
  EXPECT_EQ(lu.labyrinthe.NbCol, std::min(GetParam().niveau * 3 + 11, 29));
}

// The level falls back to 1 when it is absent or outside 1 to 10. In the last three cases it was
// read before the fault was met, so it is kept.
INSTANTIATE_TEST_SUITE_P(Labyrinthe, FichierAbîmé,
                         testing::Values(CasFichier{"Absent", nullptr, 1}, CasFichier{"Vide", "", 1},
                                         CasFichier{"NiveauOnze", " 1 \r\n 11 \r\n", 1},
                                         CasFichier{"NiveauZero", " 0 \r\n 0 \r\n", 1},
                                         CasFichier{"EtatInconnu", " 7 \r\n 3 \r\n", 3},
                                         CasFichier{"Tronque", " 0 \r\n 4 \r\n 3 \r\n 3 \r\n 2 \r\n", 4},
                                         CasFichier{"TropGrand", " 0 \r\n 2 \r\n 300 \r\n 3 \r\n", 2}),
                         [](const testing::TestParamInfo<CasFichier>& i) { return std::string(i.param.nom); });

// SauveLaby writes what it is given, which lets the test store a wall of 7, then a start in column
// 3 when the last is 2. Either one is enough to refuse the file.
TEST_F(Labyrinthes, UnMurHorsDesValeursRendLeFichierInjouable) {
  Labyrinthe l = Couloir();
  l.MurHaut(1, 1) = 7;
  SauveLaby("laby.srn", l);
  EXPECT_FALSE(LitLaby("laby.srn").sain);
  l = Couloir();
  l.DépartX = 3;
  SauveLaby("laby.srn", l);
  EXPECT_FALSE(LitLaby("laby.srn").sain);
}

// With a state of 1 the level is the last thing read, so two lines make a sound file and the sizes
// are those of level 1.
TEST_F(Labyrinthes, LesDeuxLignesDuRetourAuNiveauUnDonnentUnLabyrintheNeuf) {
  write("laby.srn", " 1 \r\n 1 \r\n");
  platform::Random::Randomize(9);
  const Lecture lu = LitLaby("laby.srn");
  EXPECT_TRUE(lu.sain);
  EXPECT_EQ(lu.labyrinthe.NbCol, 14);
  EXPECT_EQ(lu.labyrinthe.NbLig, 9);
}

} // namespace
} // namespace labyrinthe::test
