/*
 * Draws a maze by a random walk from its exit, keeps it in a text file and plays a pawn through
 * walls that are found by bumping into them. LitLaby reads a stored maze back or has
 * NouveauLabyrinthe draw one; Partie plays it, and Sortie or Épuisement gives the maze that
 * SauveLaby can write for next time. NewLab links these steps: 1 makes the next reading draw
 * afresh at the stored level, 0 brings the same walls back. ConstruitLaby needs dimensionne to
 * have sized the wall arrays first.
 */
#include "labyrinthe/labyrinthe.h"

#include "platform/clock.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace labyrinthe {
namespace {

// Past this many segments without reaching a start far enough, the walk
// starts again from a new exit.
constexpr int kMaxSegments = 5000;
constexpr int kLongueurMax = 8;

int Int(double v) { return int(v); }
double Rnd() { return double(platform::Random::Rnd()); }

// Steps down by pas instead of clipping: 35 under a ceiling of 30 with a step of 2 goes 33, 31,
// 29. It stops before a step that would fall under 3.
int16_t Plafonné(int taille, int plafond, int pas) {
  if (pas <= 0)
    return int16_t(std::min(taille, plafond));
  while (taille > plafond && taille - pas >= 3)
    taille -= pas;
  return int16_t(taille);
}
int16_t Colonnes(int niveau, const Tailles& t) {
  return Plafonné(niveau * t.colonnesPas + t.colonnesBase, t.colonnesMax, t.pasRéduction);
}
int16_t Lignes(int niveau, const Tailles& t) {
  return Plafonné(niveau * t.lignesPas + t.lignesBase, t.lignesMax, t.pasRéduction);
}

void PoseLeBord(Labyrinthe& l) {
  for (int x = 0; x < l.NbCol; ++x)
    l.MurHaut(x, 0) = l.MurHaut(x, l.NbLig) = kBord;
  for (int y = 0; y < l.NbLig; ++y)
    l.MurGauche(0, y) = l.MurGauche(l.NbCol, y) = kBord;
}

// Opens the exit on a side drawn at random and puts the walker inside it.
void OuvreLaSortie(Labyrinthe& l, int& x, int& y) {
  // The exit is in wall coordinates here, so the right side is NbCol and the bottom NbLig. Along a
  // side it keeps off the corners: with 9 rows, 1 to 7.
  switch (Int(Rnd() * 4)) {
  case 0:
    l.SortieY = int16_t(Int(Rnd() * (l.NbLig - 2)) + 1);
    l.SortieX = 0;
    l.MurGauche(0, l.SortieY) = kOuvert;
    x = 0, y = l.SortieY;
    break;
  case 1:
    l.SortieY = int16_t(Int(Rnd() * (l.NbLig - 2)) + 1);
    l.SortieX = l.NbCol;
    l.MurGauche(l.NbCol, l.SortieY) = l.MurGauche(l.NbCol - 1, l.SortieY) = kOuvert;
    x = l.NbCol - 1, y = l.SortieY;
    break;
  case 2:
    l.SortieY = 0;
    l.SortieX = int16_t(Int(Rnd() * (l.NbCol - 2)) + 1);
    l.MurHaut(l.SortieX, 0) = kOuvert;
    x = l.SortieX, y = 0;
    break;
  default:
    l.SortieY = l.NbLig;
    l.SortieX = int16_t(Int(Rnd() * (l.NbCol - 2)) + 1);
    l.MurHaut(l.SortieX, l.NbLig) = l.MurHaut(l.SortieX, l.NbLig - 1) = kOuvert;
    x = l.SortieX, y = l.NbLig - 1;
  }
}

// One step of the walker in a direction; false when it would leave the
// inner cells it may open.
bool Pas(Labyrinthe& l, int direction, int& x, int& y) {
  // Directions 0 to 3 are left, right, down and up. A wall belongs to the cell on its right or
  // below it, so left and up open it before moving, right and down after.
  switch (direction) {
  case 0:
    if (x < 2)
      return false;
    l.MurGauche(x, y) = kOuvert;
    --x;
    return true;
  case 1:
    if (x > l.NbCol - 2)
      return false;
    ++x;
    l.MurGauche(x, y) = kOuvert;
    return true;
  case 2:
    if (y > l.NbLig - 2)
      return false;
    ++y;
    l.MurHaut(x, y) = kOuvert;
    return true;
  default:
    if (y < 2)
      return false;
    l.MurHaut(x, y) = kOuvert;
    --y;
    return true;
  }
}

bool DansLaPlage(int v, int bas, int haut) { return v >= bas && v <= haut; }

// The stored maze when every value it holds can be played.
bool Jouable(const Labyrinthe& l, const Tailles& t) {
  if (!DansLaPlage(l.NbCol, 3, t.colonnesMax) || !DansLaPlage(l.NbLig, 3, t.lignesMax))
    return false;
  auto murValide = [](int16_t m) { return DansLaPlage(m, kCaché, kOuvert); };
  return std::all_of(l.murHaut.begin(), l.murHaut.end(), murValide) &&
         std::all_of(l.murGauche.begin(), l.murGauche.end(), murValide) && DansLaPlage(l.SortieX, 0, l.NbCol + 1) &&
         DansLaPlage(l.SortieY, 0, l.NbLig + 1) && DansLaPlage(l.DépartX, 0, l.NbCol - 1) &&
         DansLaPlage(l.DépartY, 0, l.NbLig - 1);
}

std::optional<Labyrinthe> LuTelQuel(const QString& fichier, const Tailles& t, int16_t& niveau) {
  platform::TextFile f(fichier, platform::TextFile::Mode::Input);
  const double nouveau = f.readNumber();
  const double niv = f.readNumber();
  if (!DansLaPlage(int(niv), 1, kNiveauMax) || niv != int(niv))
    return std::nullopt;
  // Handed out before the rest is read, so LitLaby can still draw a maze of this level when what
  // follows is refused or throws.
  niveau = int16_t(niv);
  if (nouveau == 1)
    return NouveauLabyrinthe(niveau, t);
  if (nouveau != 0)
    return std::nullopt;
  Labyrinthe l;
  l.NewLab = 0;
  l.NivLab = niveau;
  const double colonnes = f.readNumber(), lignes = f.readNumber();
  if (!DansLaPlage(int(colonnes), 3, t.colonnesMax) || !DansLaPlage(int(lignes), 3, t.lignesMax))
    return std::nullopt;
  l.dimensionne(int16_t(colonnes), int16_t(lignes));
  for (int x = 0; x <= l.NbCol; ++x)
    for (int y = 0; y <= l.NbLig; ++y) {
      // The order, column by column and top wall before left wall, must match SauveLaby.
      l.MurHaut(x, y) = f.readInteger16();
      l.MurGauche(x, y) = f.readInteger16();
    }
  l.SortieX = f.readInteger16();
  l.SortieY = f.readInteger16();
  l.DépartX = f.readInteger16();
  l.DépartY = f.readInteger16();
  if (!Jouable(l, t))
    return std::nullopt;
  return l;
}

} // namespace

int PlafondÀLÉcran(double place, double côté) {
  if (côté <= 0)
    return 3;
  // While (place − 4s) ≤ s × n, n is too many.
  int n = int(std::floor((place - 4 * côté) / côté));
  // Matters when the division is exact: 7200 and 240 give 26, then 25, while 8280 gives 30.5 and
  // stays at 30.
  if ((place - 4 * côté) <= côté * n)
    --n;
  return std::max(n, 3);
}

void Labyrinthe::dimensionne(int16_t colonnes, int16_t lignes) {
  NbCol = colonnes;
  NbLig = lignes;
  // One column and one row more than the cells hold the right and bottom borders.
  const std::size_t n = std::size_t(colonnes + 1) * std::size_t(lignes + 1);
  murHaut.assign(n, kCaché);
  murGauche.assign(n, kCaché);
}

void ConstruitLaby(Labyrinthe& l) {
  int x = 0, y = 0;
  for (;;) {
    // Each new attempt closes the previous exit, but inner walls already opened stay open.
    PoseLeBord(l);
    OuvreLaSortie(l, x, y);
    int nombre = 4, base = 0;
    for (int segments = 0;;) {
      if (std::abs(x - l.SortieX) >= l.NbCol / 2 && std::abs(y - l.SortieY) >= l.NbLig / 2) {
        l.DépartX = int16_t(x);
        l.DépartY = int16_t(y);
        return;
      }
      bool abandonné = false;
      int direction = 0;
      do {
        if (++segments > kMaxSegments)
          break;
        // At level 4 the length is 3 to 6; at level 10 the draw can reach 12 and is cut to 8.
        const int longueur = std::min(Int(l.NivLab * Rnd()) + 3, kLongueurMax);
        direction = base + Int(nombre * Rnd());
        // After the first draw among four directions, the choice is between the two that cross the
        // last one, even if that one was cut short: after left or right, base 2 gives down or up.
        nombre = 2;
        base = direction <= 1 ? 2 : 0;
        abandonné = false;
        for (int i = 0; i < longueur && !abandonné; ++i)
          abandonné = !Pas(l, direction, x, y);
      } while (abandonné);
      if (segments > kMaxSegments)
        break;
      // The last cell opened leftwards or upwards stays a dead end.
      if (direction == 0)
        ++x;
      else if (direction == 3)
        ++y;
    }
  }
}

Labyrinthe NouveauLabyrinthe(int16_t niveau, const Tailles& tailles) {
  Labyrinthe l;
  l.NewLab = 1;
  l.NivLab = niveau;
  l.dimensionne(Colonnes(niveau, tailles), Lignes(niveau, tailles));
  ConstruitLaby(l);
  // Turns wall coordinates into the cell outside the maze plus one, the form Partie compares with:
  // a right exit at column 14, row 3 becomes (15, 4). A left or top exit keeps its 0, for cell -1.
  if (l.SortieX != 0)
    ++l.SortieX;
  if (l.SortieY != 0)
    ++l.SortieY;
  return l;
}

Lecture LitLaby(const QString& fichier, const Tailles& tailles) {
  int16_t niveau = 1;
  try {
    if (std::optional<Labyrinthe> l = LuTelQuel(fichier, tailles, niveau))
      return {std::move(*l), true};
  } catch (const platform::FileError&) {
  }
  return {NouveauLabyrinthe(niveau, tailles), false};
}

void SauveLaby(const QString& fichier, const Labyrinthe& l) {
  platform::FileLock verrou(fichier, true);
  platform::TextFile f(fichier, platform::TextFile::Mode::Output);
  for (int16_t v : {l.NewLab, l.NivLab, l.NbCol, l.NbLig})
    f.printNumber(v);
  for (int x = 0; x <= l.NbCol; ++x)
    for (int y = 0; y <= l.NbLig; ++y) {
      f.printNumber(l.MurHaut(x, y));
      f.printNumber(l.MurGauche(x, y));
    }
  for (int16_t v : {l.SortieX, l.SortieY, l.DépartX, l.DépartY})
    f.printNumber(v);
  f.close();
}

Partie::Partie(Labyrinthe l, int jokers) : l_(std::move(l)), x_(l_.DépartX), y_(l_.DépartY), jokers_(jokers) {}

Partie::Coup Partie::Déplace(int touche) {
  // Past the exit the pawn stands outside the grid, so this test also prevents wall lookups from
  // there.
  if (touche < 37 || touche > 40 || jokers_ < 0 || (x_ + 1 == l_.SortieX && y_ + 1 == l_.SortieY))
    return Coup::Ignoré;
  const int dx = touche == 37 ? -1 : touche == 39 ? 1 : 0;
  const int dy = touche == 38 ? -1 : touche == 40 ? 1 : 0;
  const bool haut = dy != 0;
  const int mx = x_ + (dx > 0 ? 1 : 0), my = y_ + (dy > 0 ? 1 : 0);
  int16_t& mur = haut ? l_.MurHaut(mx, my) : l_.MurGauche(mx, my);
  if (mur == kBord)
    return Coup::Bord;
  if (mur == kOuvert) {
    x_ += dx;
    y_ += dy;
    return x_ + 1 == l_.SortieX && y_ + 1 == l_.SortieY ? Coup::Sorti : Coup::Avancé;
  }
  // A wall already found costs a joker again. The game ends below 0, not at 0: with 1 joker the
  // first bump leaves 0 and the second ends it.
  mur = kTrouvé;
  dernier_ = {haut, mx, my};
  return --jokers_ < 0 ? Coup::Épuisé : Coup::Cogné;
}

Labyrinthe Partie::Sortie() const {
  Labyrinthe l = l_;
  l.NivLab = int16_t(std::min<int>(l.NivLab + 1, kNiveauMax));
  // The old walls stay in the copy, but the next reading stops after the level and draws a new
  // maze.
  l.NewLab = 1;
  return l;
}

Labyrinthe Partie::Épuisement() const {
  Labyrinthe l = l_;
  // The found walls are kept while the pawn's position is not, so the next game begins again at
  // the start.
  l.NewLab = 0;
  return l;
}

} // namespace labyrinthe
