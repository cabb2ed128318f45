#pragma once
// The fixed content of the course's games: the falling numbers, the
// orderings, the two which-family games, the right-cell grids and the
// crossings. Every game always has the same content; only the crossing
// draws its order at random.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace tables {

// Kinds of game (`EtapeJeu`): the stage whose closing game it is, 8 the
// court's falling numbers, 9 the court's orderings.
inline constexpr int16_t kJeuChuteCour = 8;
inline constexpr int16_t kJeuClassCour = 9;

// A falling-numbers game: eight target operations ("5 x 6"), the numbers
// in falling order and, for each, the letter of its target (A = target 0).
struct JeuChute {
  QString code;
  int16_t EtapeJeu;
  QStringList OpsCibles;
  QStringList NombresChute;
  QString CodeRéponses;
};

// An ordering: the operations from the bottom of the column up, their
// products, and the letters of the operations in ascending products.
struct JeuClass {
  int16_t EtapeJeu;
  QStringList OpsJeu;
  QStringList RépsJeu;
  QString CodeRéponses;
};

// A which-family game: the lines of its list, the numbers shown, and for
// each number the letter of its line.
struct JeuFamille {
  QString légende;
  QStringList lignes;
  std::vector<int16_t> nombres;
  QString CodeRéponses;
};

// A right-cell grid: the factors heading its columns and rows, the black
// cells, and the ten products with the one cell where each goes (cells
// numbered row by row from 0).
struct JeuGrille {
  std::vector<int16_t> FacteursCol;
  std::vector<int16_t> FacteursLig;
  std::vector<int16_t> CasesNoires;
  std::vector<int16_t> NombresGrille;
  std::vector<int16_t> CasesJustes;
};

// The falling numbers of code "26-3", "26-4", "19-6", "Jeu3" or "Jeu11";
// nothing for another code.
const JeuChute* jeuChute(const QString& code);
const std::vector<JeuChute>& jeuxChute();

// The ordering of stage F ("26-5") or H ("22-7"); nothing for another code.
const JeuClass* classementEtape(const QString& code);
// The ordering of court game 4, 6 or 12; nothing for another game.
const JeuClass* classementCour(int jeu);
std::vector<const JeuClass*> classements();

// Court game 0 or 1; nothing for another game.
const JeuFamille* jeuFamille(int jeu);

// Court game 3, 5, 10 or 15; nothing for another game.
const JeuGrille* jeuGrille(int jeu);
std::vector<int> jeuxGrille();

// The fifteen operations and products of the crossing of court game 9 or
// 14, from the top of the column; empty for another game.
struct SérieTrav {
  QStringList OpsJeu;
  QStringList RépsJeu;
};
SérieTrav sérieTraversée(int jeu);

} // namespace tables
