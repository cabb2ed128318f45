#pragma once
// The maze of the Labyrinthe series as a model: one item's block, the wall
// tables it builds, the pawn and the rules of its moves. The form draws
// what the model decides.
//
// A maze is W columns by H rows of cells. MursH(i, j) is the wall on top of
// cell (i, j), so MursH(i, H) is the border under the last row; MursV(i, j)
// the wall on the left of cell (i, j), so MursV(W, j) is the right border.
// The pawn starts in the margin of one cell around the maze, beyond the
// entry opening.
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace pradune {

struct BlocLaby {
  int16_t TypeLaby = 0;     // 2 scanner, 3 hidden barrier, other: plain
  int16_t NColonnes = 0;    // W
  int16_t NLignes = 0;      // H
  QStringList LignesMursH;  // H - 1 texts: "0" an opening under a cell
  QStringList LignesMursV;  // H texts: "0" an opening between two cells
  int16_t Echelle = 2;      // cell side = 8 pixels × level
  int16_t ColEntrée = 0, LigEntrée = 0;
  int16_t ColSortie = 0, LigSortie = 0;
  QString MotPasse;
  QString LettresMotPasse;      // one shown letter per password letter
  std::vector<QPoint> lettres;  // the cell of each shown letter
  int16_t TypeIndice = 0;       // 1 a text, 2 a picture of imaLaby1.pdn
  QString TxtIndice;
  QRect ZoneIndice;
  int16_t CréditsDépart = 0;
  int16_t TypeIndice2 = 0;  // after a wrong password: 1 a text, 2 a picture
  QString TxtIndice2;
  QString NomImage2;
  QRect ZoneIndice2;
  int16_t NCoupsRéf = 1;  // key presses of a perfect exit pass
  int16_t PointsLaby = 0;
  int16_t PointsPossibles = 0;
};

inline constexpr int kLabyTypeScanner = 2;
inline constexpr int kLabyTypeBarrière = 3;

// Throws série::DonnéesInvalides, also for a maze the game cannot build: a
// size out of range, an entry on no border, a letter outside the maze, a
// password and shown letters of different lengths.
BlocLaby lisBlocLaby(const QString& fichier, int n);

enum Mur : int16_t {
  kNonDécouvert = 0,  // an inner wall the pawn has not bumped into
  kDécouvert = 1,     // bumped into: drawn
  kBord = 2,          // the border: drawn, silently refused
  kOuverture = 3,
  kBarrière = 4,  // the exit of a hidden-barrier maze: left and right only
};

// Which side the pawn entered from, while it still stands outside.
enum CôtéEntrée : int16_t { kDedans = 0, kGauche = 1, kDroite = 2, kDessus = 3, kDessous = 4 };

class Dédale {
public:
  // Borders, inner openings, the entry (pawn in the margin beyond it) and
  // the exit opening.
  explicit Dédale(const BlocLaby& bloc);

  int W() const { return w_; }
  int H() const { return h_; }
  // A wall of the tables, nothing for a place outside them.
  std::optional<int16_t> mursH(int i, int j) const;
  std::optional<int16_t> mursV(int i, int j) const;

  QPoint pion() const { return pion_; }
  int16_t côtéEntrée() const { return côté_; }
  QPoint sortie() const { return sortie_; }

  enum class Pas { Refusé, Avancé, Cogné };
  struct Déplacement {
    Pas pas = Pas::Refusé;
    bool horizontal = false;  // the wall ahead: MursH (true) or MursV
    int i = 0, j = 0;
  };
  // One key (the arrow codes 37 to 40; any other key changes nothing): the
  // pawn moves, is refused, or bumps into the wall ahead, which becomes
  // discovered.
  Déplacement touche(int keyCode);

private:
  int16_t* mur(bool horizontal, int i, int j);
  int w_, h_;
  std::vector<int16_t> mursH_, mursV_;  // (W + 1) × (H + 1) each
  QPoint pion_;
  int16_t côté_ = kDedans;
  QPoint sortie_;
};

}  // namespace pradune
