#pragma once
// A 3 × 3 maze drawn by hand: the exit on the right of row 1, a corridor
// from the start (0, 1) to it, the other walls hidden.
#include "labyrinthe/labyrinthe.h"

namespace labyrinthe::test {

inline Labyrinthe Couloir(int16_t niveau = 2) {
  Labyrinthe l;
  l.NewLab = 0;
  l.NivLab = niveau;
  l.dimensionne(3, 3);
  for (int x = 0; x < 3; ++x)
    l.MurHaut(x, 0) = l.MurHaut(x, 3) = kBord;
  for (int y = 0; y < 3; ++y)
    l.MurGauche(0, y) = l.MurGauche(3, y) = kBord;
  l.MurGauche(1, 1) = l.MurGauche(2, 1) = l.MurGauche(3, 1) = kOuvert;
  l.SortieX = 4, l.SortieY = 2;
  l.DépartX = 0, l.DépartY = 1;
  return l;
}

} // namespace labyrinthe::test
