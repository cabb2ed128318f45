#pragma once
// The maze of the reward game: a grid of cells whose inner walls are
// invisible until the player bumps into them, built by a random walk of
// straight segments from its exit to its start, and kept between games in
// one file, so that a maze left with its walls found is offered again and
// a maze got out of raises the level.
//
// Walls: MurHaut(x, y) is the top side of cell (x, y), for y up to NbLig
// (the bottom border); MurGauche(x, y) the left side, for x up to NbCol
// (the right border). Columns and rows count from 0.
//
// The maze file, one Integer a line (" 3 "): NewLab, NivLab, NbCol, NbLig,
// then for x from 0 to NbCol and, inside, y from 0 to NbLig, MurHaut(x, y)
// and MurGauche(x, y), then SortieX, SortieY, DépartX, DépartY. Only the
// first two lines are read when NewLab is 1 (a new maze to build).
#include <QString>

#include <cstdint>
#include <vector>

namespace labyrinthe {

enum Mur : int16_t { kCaché = 0, kTrouvé = 1, kBord = 2, kOuvert = 3 };

inline constexpr int kNiveauMax = 10;

// The size of a new maze by level: base + level × step, capped. With a
// step down, a size beyond its cap comes down by that step until it fits
// (so it keeps its parity); without, it is the cap.
struct Tailles {
  int colonnesBase = 11, colonnesPas = 3, colonnesMax = 29;
  int lignesBase = 7, lignesPas = 2, lignesMax = 25;
  int pasRéduction = 0;
};
// The largest counts of cells of side `côté` that leave four cells' room
// within a width and a height (twips).
int PlafondÀLÉcran(double place, double côté);

struct Labyrinthe {
  int16_t NewLab = 1;
  int16_t NivLab = 1;
  int16_t NbCol = 0, NbLig = 0;
  std::vector<int16_t> murHaut, murGauche;   // (NbCol + 1) × (NbLig + 1), by column
  // The exit: while it is built the opened border wall, once built the
  // cell just outside it, each coordinate plus one.
  int16_t SortieX = 0, SortieY = 0;
  int16_t DépartX = 0, DépartY = 0;

  void dimensionne(int16_t colonnes, int16_t lignes);
  int16_t& MurHaut(int x, int y) { return murHaut[index(x, y)]; }
  int16_t& MurGauche(int x, int y) { return murGauche[index(x, y)]; }
  int16_t MurHaut(int x, int y) const { return murHaut[index(x, y)]; }
  int16_t MurGauche(int x, int y) const { return murGauche[index(x, y)]; }

private:
  std::size_t index(int x, int y) const { return std::size_t(x) * std::size_t(NbLig + 1) + std::size_t(y); }
};

// A new maze of the level: its size, its walls, its exit (converted) and
// its start.
Labyrinthe NouveauLabyrinthe(int16_t niveau, const Tailles& tailles = {});
// The walk itself on a dimensioned grid; the exit stays the wall opened.
void ConstruitLaby(Labyrinthe& l);

// The state of the file, for the next game. A missing or unreadable file,
// or one whose values are out of range (a level outside 1 to 10, a size
// beyond the level's, a wall value, an exit or a start off the grid),
// gives a new maze of its level when that reads, else of level 1; `sain`
// tells whether the file was used as it stands.
struct Lecture {
  Labyrinthe labyrinthe;
  bool sain = true;
};
Lecture LitLaby(const QString& fichier, const Tailles& tailles = {});
// Writes the whole state under the file's lock. Throws platform::FileError.
void SauveLaby(const QString& fichier, const Labyrinthe& l);

// One game on a maze: the player's cell, the jokers, the moves.
class Partie {
public:
  Partie(Labyrinthe l, int jokers);

  enum class Coup {
    Ignoré,      // not an arrow
    Avancé,      // moved to the next cell
    Bord,        // the border: nothing happens
    Cogné,       // a wall found, one joker less
    Sorti,       // moved onto the cell outside the exit
    Épuisé,      // a wall bumped with no joker left
  };
  // The arrow keys 37 (left), 38 (up), 39 (right), 40 (down).
  Coup Déplace(int touche);

  const Labyrinthe& labyrinthe() const { return l_; }
  int PosX() const { return x_; }
  int PosY() const { return y_; }
  int NbJokers() const { return jokers_; }
  // The wall last bumped: true for a top side, with the cell it belongs to.
  struct MurCogné {
    bool haut;
    int x, y;
  };
  MurCogné dernierMur() const { return dernier_; }

  // The ends of a game, as they leave the file's state.
  Labyrinthe Sortie() const;      // the level raised (10 stays 10), a new maze next time
  Labyrinthe Épuisement() const;  // this maze with its walls found, for the next game

private:
  Labyrinthe l_;
  int x_, y_;
  int jokers_;
  MurCogné dernier_{};
};

} // namespace labyrinthe
