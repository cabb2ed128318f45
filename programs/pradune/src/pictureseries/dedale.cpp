/*
 * Reads one maze block and turns it into two wall tables plus a pawn that the arrow keys move.
 * lisBlocLaby checks the sizes and the entry first, because the Dédale constructor writes through
 * the pointers of mur() without testing them. After construction, touche() is what changes the
 * state: it looks up the wall ahead, then moves the pawn, refuses, or marks that wall as
 * discovered.
 */
#include "pictureseries/dedale.h"

#include "pictureseries/bloc.h"
#include "pictureseries/cadre.h"

#include "platform/appearance.h"
#include "platform/keys.h"

namespace pradune {
namespace {

// Beyond these a maze no longer fits the screen at its smallest scale.
constexpr int kColonnesMax = 40;
constexpr int kLignesMax = 30;
constexpr int kLettresMax = 20;

using platform::u;

// Columns 0 and W mean the left and right sides, W being one past the last cell. Column 0 is
// tested first, so with W = 10 an entry at (0, 0) is on the left, not on top; a top or bottom
// entry needs a column from 1 to 9.
bool entréeSurUnBord(const BlocLaby& b) {
  const int W = b.NColonnes, H = b.NLignes;
  const int c = b.ColEntrée, l = b.LigEntrée;
  if (c == 0 || c == W)
    return l >= 0 && l < H;
  return c > 0 && c < W && (l == 0 || l == H - 1);
}

void vérifie(bool condition, const BlocLaby& b, const char* raison) {
  if (!condition)
    throw série::DonnéesInvalides(
        u("labyrinthe %1 × %2 : %3").arg(b.NColonnes).arg(b.NLignes).arg(u(raison)));
}

QRect litImage(série::LecteurBloc& l, QString* nom) {
  *nom = l.texte();
  return l.rectangle();
}

}  // namespace

BlocLaby lisBlocLaby(const QString& fichier, int n) {
  série::LecteurBloc l(fichier, série::repère(u(séries::kLabyrinthe.motRepère), n));
  BlocLaby b;
  b.TypeLaby = l.entier();
  b.NColonnes = l.entier(1, kColonnesMax);
  b.NLignes = l.entier(1, kLignesMax);
  for (int i = 0; i < b.NLignes - 1; ++i)
    b.LignesMursH << l.texte();
  for (int i = 0; i < b.NLignes; ++i)
    b.LignesMursV << l.texte();
  b.Echelle = l.entier(2, 5);
  b.ColEntrée = l.entier();
  b.LigEntrée = l.entier();
  b.ColSortie = l.entier(0, b.NColonnes);
  b.LigSortie = l.entier(0, b.NLignes - 1);
  b.MotPasse = l.texte();
  b.LettresMotPasse = l.texte();
  vérifie(entréeSurUnBord(b), b, "l'entrée n'est sur aucun bord");
  // The length also sets how many cells the loop below reads, so its limit is checked before that
  // loop.
  vérifie(b.MotPasse.size() == b.LettresMotPasse.size() && b.MotPasse.size() <= kLettresMax, b,
          "le mot de passe et ses lettres ne vont pas ensemble");
  for (int i = 0; i < b.MotPasse.size(); ++i) {
    const int colonne = l.entier(0, b.NColonnes - 1);
    const int ligne = l.entier(0, b.NLignes - 1);
    b.lettres.emplace_back(colonne, ligne);
  }
  b.TypeIndice = l.entier();
  QString inutilisé;
  if (b.TypeIndice == 1)
    b.TxtIndice = l.ligne();
  else if (b.TypeIndice == 2)
    b.ZoneIndice = litImage(l, &inutilisé);
  b.CréditsDépart = l.entier();
  b.TypeIndice2 = l.entier();
  if (b.TypeIndice2 == 1)
    b.TxtIndice2 = l.ligne();
  else if (b.TypeIndice2 == 2)
    b.ZoneIndice2 = litImage(l, &b.NomImage2);
  b.NCoupsRéf = l.entier();
  b.PointsLaby = l.entier();
  b.PointsPossibles = l.entier();
  return b;
}

Dédale::Dédale(const BlocLaby& b)
    : w_(b.NColonnes),
      h_(b.NLignes),
      mursH_((w_ + 1) * (h_ + 1), kNonDécouvert),
      mursV_((w_ + 1) * (h_ + 1), kNonDécouvert) {
  // Borders go in first; the openings, the entry and the exit then overwrite them, so this order
  // must stay.
  for (int i = 0; i < w_; ++i)
    *mur(true, i, 0) = *mur(true, i, h_) = kBord;
  for (int j = 0; j < h_; ++j)
    *mur(false, 0, j) = *mur(false, w_, j) = kBord;
  // Characters beyond the tables' spare column open nothing.
  for (int i = 0; i < b.LignesMursH.size(); ++i)
    for (int k = 1; k <= b.LignesMursH[i].size() && k - 1 <= w_; ++k)
      if (b.LignesMursH[i][k - 1] == u'0')
        *mur(true, k - 1, i + 1) = kOuverture;
  // Here a text's third character is the wall between cells 2 and 3 of its row, one column further
  // than in the loop above, where the third character of text 0 is the wall between rows 0 and 1
  // in column 2.
  for (int i = 0; i < b.LignesMursV.size(); ++i)
    for (int k = 1; k <= b.LignesMursV[i].size() && k <= w_; ++k)
      if (b.LignesMursV[i][k - 1] == u'0')
        *mur(false, k, i) = kOuverture;

  const int ce = b.ColEntrée, le = b.LigEntrée;
  if (ce == 0) {
    *mur(false, 0, le) = kOuverture;
    pion_ = {-1, le};
    côté_ = kGauche;
  } else if (ce == w_) {
    *mur(false, w_, le) = kOuverture;
    pion_ = {w_, le};
    côté_ = kDroite;
  } else if (le == 0) {
    *mur(true, ce, 0) = kOuverture;
    pion_ = {ce, -1};
    côté_ = kDessus;
  } else {
    *mur(true, ce, h_) = kOuverture;
    pion_ = {ce, h_};
    côté_ = kDessous;
  }

  // Columns are tested before rows, so a corner exit such as (0, 0) opens the left border, not the
  // top one.
  const int cs = b.ColSortie, ls = b.LigSortie;
  const int16_t porte = b.TypeLaby == kLabyTypeBarrière ? kBarrière : kOuverture;
  sortie_ = {cs, ls};
  if (cs == w_)
    *mur(false, w_, ls) = porte;
  else if (cs == 0)
    *mur(false, 0, ls) = porte;
  else if (ls == 0)
    *mur(true, cs, 0) = porte;
  else if (ls == h_ - 1)
    *mur(true, cs, h_) = porte;
}

// Both tables use one row-major index with W + 1 places per row: for W = 10, wall (3, 2) is at 2 ×
// 11 + 3 = 25.
int16_t* Dédale::mur(bool horizontal, int i, int j) {
  if (i < 0 || i > w_ || j < 0 || j > h_)
    return nullptr;
  return &(horizontal ? mursH_ : mursV_)[j * (w_ + 1) + i];
}

std::optional<int16_t> Dédale::mursH(int i, int j) const {
  if (const int16_t* m = const_cast<Dédale*>(this)->mur(true, i, j))
    return *m;
  return std::nullopt;
}

std::optional<int16_t> Dédale::mursV(int i, int j) const {
  if (const int16_t* m = const_cast<Dédale*>(this)->mur(false, i, j))
    return *m;
  return std::nullopt;
}

// The wall ahead is the one stored for the pawn's own cell when going left or up, and for the next
// cell when going right or down. Outside the maze, keys that run along the border are refused and
// the key towards the entry clears côté_.
Dédale::Déplacement Dédale::touche(int keyCode) {
  const int x = pion_.x(), y = pion_.y();
  Déplacement d;
  QPoint arrivée;
  switch (keyCode) {
    case platform::vbKeyLeft:
      if (côté_ == kDroite)
        côté_ = kDedans;
      if (côté_ == kDessus || côté_ == kDessous || x == 0)
        return d;
      d = {Pas::Refusé, false, x, y};
      arrivée = {x - 1, y};
      break;
    case platform::vbKeyUp:
      if (côté_ == kGauche || côté_ == kDroite)
        return d;
      if (côté_ == kDessous)
        côté_ = kDedans;
      if (y == 0)
        return d;
      d = {Pas::Refusé, true, x, y};
      arrivée = {x, y - 1};
      break;
    case platform::vbKeyRight:
      if (côté_ == kGauche)
        côté_ = kDedans;
      if (côté_ == kDessus || côté_ == kDessous)
        return d;
      d = {Pas::Refusé, false, x + 1, y};
      arrivée = {x + 1, y};
      break;
    case platform::vbKeyDown:
      if (côté_ == kGauche || côté_ == kDroite)
        return d;
      if (côté_ == kDessus)
        côté_ = kDedans;
      d = {Pas::Refusé, true, x, y + 1};
      arrivée = {x, y + 1};
      break;
    default:
      return d;
  }
  int16_t* devant = mur(d.horizontal, d.i, d.j);
  // A pawn in the margin that turns its back on the maze asks for a wall outside the tables and
  // gets null: at x = -1, Left looks up column -1.
  if (!devant || *devant == kBord || (*devant == kBarrière && d.horizontal))
    return d;
  if (*devant == kOuverture || *devant == kBarrière) {
    d.pas = Pas::Avancé;
    pion_ = arrivée;
    return d;
  }
  *devant = kDécouvert;
  // A wall already discovered also ends here, so each further bump reports Cogné again.
  d.pas = Pas::Cogné;
  return d;
}

}  // namespace pradune
