/*
 * Runs a puzzle in which a mask moves over a grid of letters until the letters seen through its
 * holes spell the expected word. Form_Load reads the block, Form_Activate lays out the grid, the
 * mask and the buttons, and poseCache puts the mask on the grid. From then on each button changes
 * motif_ or origine_, and ColoreCache turns both into EtatCases_, which imaVoir_Click reads to
 * collect the visible letters. Checks and typed answers end in AffRésultat, which shows the
 * verdict and, when the item is over, settles the credits and the slowdown rate through règlement.
 */
#include "wordseries/motsfacetrous.h"

#include "pictureseries/boutons.h"
#include "pictureseries/planche.h"

#include "common/routines.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"
#include "platform/surface.h"

#include <cmath>

namespace pradune {

using common::attente;
using platform::QBColor;
using platform::RGB;
using série::nombre;

namespace {

using platform::u;

// Grids and masks larger than this would not fit on the screen.
constexpr int kCôtéMax = 20;
// Gap between two letter cells of the grid. The mask shown beside the grid before it is placed has
// no such gap.
constexpr double kÉcart = 50;
// The seven buttons and the three tools, in one row that fits the screen;
// the pictures keep the proportions of their 1290 × 660 regions.
constexpr double kLargeurBouton = 860;
constexpr double kHauteurBouton = 440;
constexpr double kÉcartBoutons = 150;
// Indexed by button number, in the same order as the signs in dessineBouton and the cases of
// picBoutons_Click. A change of order in one must be made in all three.
const char* const kLégendesBoutons[] = {
    "  Poser le cache  ",           "  Déplacer le cache à droite  ",
    "  Déplacer le cache à gauche  ", "  Déplacer le cache vers le haut  ",
    "  Déplacer le cache vers le bas  ", "  Faire pivoter le cache de 90°  ",
    "  Retourner le cache  "};

// Out of range gives a null QChar, which matches neither '1' nor '2'. A BoutonsOfferts shorter
// than seven characters therefore just leaves the last buttons out.
QChar à(const QString& s, int k) { return k >= 0 && k < s.size() ? s[k] : QChar(); }

// 1 is a solid cell that covers its letter, 2 a hole, and 0 a cell that does not belong to the
// mask. On the grid 0 and 2 look alike, but only the letters under 2 count.
int code(const QString& motif, int k) {
  const QChar c = à(motif, k);
  return c == '1' ? 1 : c == '2' ? 2 : 0;
}

// The buttons' faces: what each does, in big dark blue signs on yellow.
void dessineBouton(platform::PictureBox& b, int k) {
  static const char* const signes[] = {"Poser", "→", "←", "↑", "↓", "↺", "⇄"};
  b.setBackColor(RGB(255, 255, 128));
  b.setForeColor(RGB(0, 0, 128));
  b.setFontName(QStringLiteral("Arial"));
  b.setFontBold(true);
  b.setFontSize(k == 0 ? 11 : 16);
  b.Cls();
  const QString signe = u(signes[k]);
  b.CurrentX = (b.ScaleWidth() - b.TextWidth(signe)) / 2;
  b.CurrentY = (b.ScaleHeight() - b.TextHeight(signe)) / 2;
  b.Print(signe);
}

}  // namespace

namespace trous {

// Reads the holes row by row for a mask whose top left cell lies on grid index origine. Going down
// one mask row adds NColonnes to the grid index, not NColCache: with 10 columns and origine 23,
// the second mask row starts at 33. The caller must keep the mask inside the grid, since letters
// beyond its right edge would come from the next row.
QString lettresVues(const BlocTrous& b, const QString& motif, int origine) {
  QString vues;
  for (int r = 0; r < b.NLigCache; ++r)
    for (int c = 0; c < b.NColCache; ++c)
      if (code(motif, r * b.NColCache + c) == 2) {
        const QChar l = à(b.Lettres, origine + r * b.NColonnes + c);
        vues += l == '_' ? QChar(' ') : l;
      }
  return vues;
}

// A quarter turn to the left of an n × n pattern: the right column becomes the top row. With n =
// 2, "abcd" (rows ab, cd) becomes "bdac" (rows bd, ac). The size stays the same, so this only
// holds for a square mask.
QString quartDeTour(const QString& motif, int n) {
  QString tourné = motif;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      tourné[r * n + c] = à(motif, c * n + n - 1 - r);
  return tourné;
}

// Mirrors left and right by reversing each row; the rows keep their order. With 3 columns and 2
// rows, "abcdef" becomes "cbafed". Unlike the quarter turn it works for any rectangle.
QString retourne(const QString& motif, int colonnes, int lignes) {
  QString retourné = motif;
  for (int r = 0; r < lignes; ++r)
    for (int c = 0; c < colonnes; ++c)
      retourné[r * colonnes + c] = à(motif, r * colonnes + colonnes - 1 - c);
  return retourné;
}

// Credits won for item n: item 10 pays 5, items 11 to 30 pay 7, item 31 and later pay 9.
int gain(int n) { return n <= 10 ? 5 : n <= 30 ? 7 : 9; }

}  // namespace trous

// The fields are read in the order they stand in the block, so these statements cannot be
// reordered. The limits given to the later reads depend on the earlier ones, and a block that
// breaks a rule ends in DonnéesInvalides, which Form_Load catches.
BlocTrous lisBlocTrous(const QString& fichier, int n) {
  série::LecteurBloc l(fichier, série::repère(u(séries::kMotsFaceTrous.motRepère), n));
  BlocTrous b;
  b.NColonnes = l.entier(1, kCôtéMax);
  b.NLignes = l.entier(1, kCôtéMax);
  for (int r = 0; r < b.NLignes; ++r) {
    const QString ligne = l.texte();
    // Each row must have exactly NColonnes letters, because the rows are joined into one string
    // and a cell is then found as row * NColonnes + column. One short row would shift every row
    // after it.
    if (ligne.size() != b.NColonnes)
      throw série::DonnéesInvalides(u("ligne de la grille"));
    b.Lettres += ligne;
  }
  // The mask may be as large as the grid but not larger; the edge tests in picBoutons_Click count
  // on this.
  b.NColCache = l.entier(1, b.NColonnes);
  b.NLigCache = l.entier(1, b.NLignes);
  b.MotifCache = l.texte();
  if (b.MotifCache.size() != b.NColCache * b.NLigCache)
    throw série::DonnéesInvalides(u("cache"));
  // The range 1 to 4 matches the four rows of the size table in PrépareGrille, which is indexed
  // with this value minus one.
  b.TailleAffichage = l.entier(1, 4);
  b.BoutonsOfferts = l.texte();
  b.TypeQuestion = l.entier();
  b.TxtQuestion = l.ligne();
  b.ZoneQuestion = l.rectangle();
  b.MotAttendu = l.texte();
  b.NCoupsMax = l.entier(0);
  bool ok = false;
  b.NDéplacementsRéf = l.texte().toDouble(&ok);
  // The settlement divides by it.
  if (!ok || b.NDéplacementsRéf <= 0)
    throw série::DonnéesInvalides(u("déplacements de référence"));
  b.ZoneAide = l.rectangle();
  b.SaisieRéponse = l.entier();
  return b;
}

MotsFaceTrous::MotsFaceTrous() : CadreSérie(séries::kMotsFaceTrous) {
  const QColor bleuNuit = RGB(0, 0, 128);
  const QColor violet = RGB(64, 0, 64);
  // Element 0 of each control array anchors its layout: the other cells and buttons are placed
  // later from its Left and Top, so moving it moves the whole grid, mask or row.
  lblTx(0).Move(600, 1320, 375, 375);
  lblTx(0).setAlignment(platform::vbCenter);
  lblTx(0).setFontName(QStringLiteral("Arial"));
  lblTx(0).setFontSize(9.75);
  lblTx(0).setFontBold(true);
  lblTx(0).setForeColor(Qt::white);
  lblTx(0).setBackColor(bleuNuit);
  lblTx(0).setVisible(false);
  lblCache(0).Move(6600, 1320, 375, 375);
  lblCache(0).setBorderStyle(1);
  lblCache(0).setBackColor(bleuNuit);
  lblCache(0).setVisible(false);

  fraBoutons.Move(600, 5280, 8940, 900);
  fraBoutons.setCaption(u("Boutons de jeu"));
  fraBoutons.setBackColor(bleuNuit);
  fraBoutons.setForeColor(Qt::white);
  picBoutons(0).Move(120, 240, kLargeurBouton, kHauteurBouton);
  picBoutons(0).setBorderStyle(0);
  picBoutons(0).AutoRedraw = true;
  picBoutons(0).setVisible(false);
  picBoutons(0).setEnabled(false);
  shaPourtour.setBorderColor(RGB(255, 0, 255));
  shaPourtour.setBorderWidth(3);
  shaPourtour.setVisible(false);
  shaRond.setShapeType(3);
  shaRond.setBorderColor(RGB(255, 0, 255));
  shaRond.setBorderWidth(10);
  shaRond.Move(0, 0, 200, 200);
  shaRond.setVisible(false);
  imaVoir.Move(0, 240, 375, 375);
  imaVoir.setStretch(true);
  imaVoir.setPicture(boutons::ok());
  imaVoir.setEnabled(false);
  ImaPlusMoins.Move(0, 120, 495, 495);
  ImaPlusMoins.setStretch(true);
  ImaPlusMoins.setPicture(boutons::plusMoins());
  ImaPlusMoins.setEnabled(false);
  imaHelp.Move(0, 240, 375, 375);
  imaHelp.setStretch(true);
  imaHelp.setPicture(boutons::aide());
  imaHelp.setVisible(false);
  lblInfoBouton.setFontName(QStringLiteral("Arial"));
  lblInfoBouton.setFontSize(5.25);
  lblInfoBouton.setAutoSize(true);
  lblInfoBouton.setBackColor(RGB(255, 255, 0));
  lblInfoBouton.setVisible(false);

  lblQ.Move(0, 0, 3000, 1000);
  lblQ.setAlignment(platform::vbCenter);
  lblQ.setWordWrap(true);
  lblQ.setForeColor(RGB(0, 0, 255));
  lblQ.setBackColor(RGB(255, 192, 192));
  lblQ.setFontName(QStringLiteral("Arial"));
  lblQ.setFontSize(11.25);
  lblQ.setFontItalic(true);
  lblQ.setVisible(false);
  PicQ.setBorderStyle(0);
  PicQ.AutoRedraw = true;
  PicQ.setVisible(false);
  imaBidon.setVisible(false);
  lblScore.Move(1080, 150, 1215, 195);
  lblNDéplacements.Move(120, 240);
  lblTauxRalentis.Move(2160, 240);
  for (platform::Label* l : {&lblScore, &lblNDéplacements, &lblTauxRalentis}) {
    l->setForeColor(Qt::white);
    l->setBackColor(bleuNuit);
    l->setAutoSize(true);
  }
  for (platform::Label* l : {&lblNDéplacements, &lblTauxRalentis}) {
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(6);
  }

  fraFin.Move(0, 0, 2415, 3375);
  fraFin.setBackColor(violet);
  fraFin.setVisible(false);
  lblFin.Move(240, 240, 2055, 855);
  lblFin.setAlignment(platform::vbCenter);
  lblFin.setWordWrap(true);
  lblFin.setForeColor(RGB(255, 0, 255));
  lblFin.setBackColor(violet);
  txtRép.Move(1200, 120, 1215, 495);
  txtRép.setVisible(false);
  ima.Move(0, 120, 255, 255);
  ima.setStretch(true);
  ima.setPicture(boutons::plusInfos());
  ima.setVisible(false);
  for (platform::Image* i : {&imaJuste, &imaNon}) {
    i->Move(600, 1200, 1335, 2055);
    i->setStretch(true);
    i->setVisible(false);
  }
  imaJuste.setPicture(boutons::juste());
  imaNon.setPicture(boutons::non());
  imaSuite.Move(2040, 3000, 255, 255);
  imaSuite.setStretch(true);
  imaSuite.setPicture(boutons::suite());

  picBoutons.Click = [this](int i) { picBoutons_Click(i); };
  picBoutons.MouseMove = [this](int i, int, int, double, double) {
    picBoutons(i).setBorderStyle(1);
    lblInfoBouton.Move(picBoutons(i).Left(), picBoutons(0).Top() + picBoutons(0).Height());
    lblInfoBouton.setCaption(u(kLégendesBoutons[i]));
    lblInfoBouton.setVisible(true);
  };
  // Stands in for a mouse-leave event: once the pointer is over the bare frame, the borders set by
  // the buttons and tools are removed and the hint is hidden.
  fraBoutons.MouseMove = [this](int, int, double, double) {
    for (int k = 0; k < picBoutons.Count(); ++k)
      picBoutons(k).setBorderStyle(0);
    for (platform::Control* c : {static_cast<platform::Control*>(&imaVoir),
                                 static_cast<platform::Control*>(&ImaPlusMoins),
                                 static_cast<platform::Control*>(&imaHelp)})
      c->setBorderStyle(0);
    lblInfoBouton.setVisible(false);
  };
  const auto outil = [this](platform::Image& i, const char* légende) {
    i.MouseMove = [this, &i, légende](int, int, double, double) {
      i.setBorderStyle(1);
      // The caption comes first because the label sizes itself to its text, and the Move below
      // needs the new width to keep the hint inside the right edge of the frame.
      lblInfoBouton.setCaption(u(légende));
      lblInfoBouton.Move(std::min(i.Left(), fraBoutons.Width() - lblInfoBouton.Width()),
                         i.Top() + i.Height());
      lblInfoBouton.setVisible(true);
    };
  };
  outil(imaVoir, "Voir l'assemblage des lettres");
  outil(ImaPlusMoins, "Boutons gauche ou droit pour modifier l'affichage");
  outil(imaHelp, "Aide");
  ImaPlusMoins.MouseUp = [this](int b, int, double, double) { ImaPlusMoins_MouseUp(b); };
  imaHelp.Click = [this] { imaHelp_Click(); };
  imaVoir.Click = [this] { imaVoir_Click(); };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  imaStop.Click = [this] { imaStop_Click(); };
  ima.MouseDown = [this](int, int, double, double) { ima_MouseDown(); };
  imaSuite.Click = [this] { imaSuite_Click(); };
  survol(ima, &fraFin);
  survol(imaSuite, &fraFin);
}

// ---- loading and set-up -------------------------------------------------------

void MotsFaceTrous::Form_Load() {
  ouvreCadre();
  // The full heights are kept here because approbation and refus animate by changing Height, so
  // the controls can no longer tell their own size afterwards.
  HautNon_ = imaNon.Height();
  HautJuste_ = imaJuste.Height();
  TauxRalentissement = lettre(3);
  if (!invitesDeDépart())
    return;
  try {
    LitDonnéesTrous();
  } catch (const série::DonnéesInvalides&) {
    échecDonnées();
    return;
  }
  // Element 0 already exists, so loading starts at 1 here and in the two loops below. The counts
  // come from the block, which must have been read first.
  for (int i = 1; i < bloc_.NColonnes * bloc_.NLignes; ++i)
    lblTx.Load(i);
  for (int j = 1; j < bloc_.NColCache * bloc_.NLigCache; ++j)
    lblCache.Load(j);
  for (int k = 1; k < 7; ++k)
    picBoutons.Load(k);
  nommeÉlève();
}

// motif_ is the working copy that turns and flips, while bloc_ keeps the pattern as read.
// EtatCases_ gets one entry per letter of the grid, all 0 until the mask is placed.
void MotsFaceTrous::LitDonnéesTrous() {
  bloc_ = lisBlocTrous(u(série().fichier), NoJeu_);
  motif_ = bloc_.MotifCache;
  EtatCases_.assign(bloc_.Lettres.size(), 0);
}

void MotsFaceTrous::Form_Activate() {
  disposeCadre();
  // The buttons frame stands on the bottom frame, clear of the pupil's line.
  fraBoutons.setTop(fraDuBas.Top() - fraBoutons.Height());
  fraBoutons.setWidth(fraDuBas.Width());
  lblTitre.setCaption(u("Les mots en face des trous"));
  titreContreLeBordDroit();
  TauxRalentissement = lettre(3);
  // Once the mask is on the grid, a new activation must not lay everything out again, or the
  // waiting mask and the place button would come back in the middle of play.
  if (!posé_)
    PrépareGrille();
}

void MotsFaceTrous::PrépareGrille() {
  disposeCrédits(NCrédits_);
  AffCompteurs();
  // Change of cell side and of font size for each display size. Size 4 turns the 375 side into
  // 575, and the font of 9.75, rounded to 10, into 13.
  static const double tailles[][2] = {{-400, -6}, {-200, -3}, {0, 0}, {200, 3}};
  const auto& t = tailles[bloc_.TailleAffichage - 1];
  const double côté = lblTx(0).Width() + t[0];
  const double police = std::round(lblTx(0).FontSize()) + t[1];
  disposeGrille(côté, police);
  for (int r = 0; r < bloc_.NLigCache; ++r)
    for (int c = 0; c < bloc_.NColCache; ++c) {
      const int j = r * bloc_.NColCache + c;
      platform::Label& m = lblCache(j);
      m.Move(lblCache(0).Left() + c * côté, lblCache(0).Top() + r * côté, côté, côté);
      // The holes are hidden cells, so the background shows through them. Solid cells turn grey
      // and cells outside the mask keep the dark blue.
      m.setVisible(code(motif_, j) != 2);
      if (code(motif_, j) == 1)
        m.setBackColor(QBColor(8));
    }
  for (int k = 0; k < 7; ++k) {
    platform::PictureBox& b = picBoutons(k);
    b.Move(picBoutons(0).Left() + k * (kLargeurBouton + kÉcartBoutons), picBoutons(0).Top(),
           kLargeurBouton, kHauteurBouton);
    dessineBouton(b, k);
    b.setVisible(à(bloc_.BoutonsOfferts, k) == '1');
  }
  picBoutons(0).setEnabled(true);
  // The tools follow the seventh button even when some buttons are hidden. With the first at 120,
  // the seventh starts at 120 + 6 * 1010 = 6180, so the first tool stands at 6180 + 860 + 150 =
  // 7190.
  imaVoir.setLeft(picBoutons(6).Left() + picBoutons(6).Width() + kÉcartBoutons);
  ImaPlusMoins.setLeft(imaVoir.Left() + imaVoir.Width() + kÉcartBoutons);
  imaHelp.setLeft(ImaPlusMoins.Left() + ImaPlusMoins.Width() + kÉcartBoutons);
  if (bloc_.NColCache != bloc_.NLigCache)
    picBoutons(5).setVisible(false);
  origine_ = 0;
}

// Places and fills the cells from the position of lblTx(0), for the first layout and for each
// later change of size. The frame and the round mark are not moved here, so once the mask is
// placed the caller must follow with PlaceCadre.
void MotsFaceTrous::disposeGrille(double côté, double police) {
  for (int r = 0; r < bloc_.NLignes; ++r)
    for (int c = 0; c < bloc_.NColonnes; ++c) {
      const int i = r * bloc_.NColonnes + c;
      platform::Label& l = lblTx(i);
      l.setFontSize(std::max(police, 1.0));
      l.Move(lblTx(0).Left() + c * (côté + kÉcart), lblTx(0).Top() + r * (côté + kÉcart), côté,
             côté);
      const QChar lettre = bloc_.Lettres[i];
      l.setCaption(lettre == '_' ? u(" ") : QString(lettre));
      l.setVisible(true);
      // The short pause makes the letters appear one after another the first time; a later resize
      // is done without it.
      if (!posé_)
        attente(0.001f);
    }
}

// ---- the mask ------------------------------------------------------------------

void MotsFaceTrous::picBoutons_Click(int index) {
  // The arrow keys and the mouse both end here, so this test also stops the keys while
  // BloqueBoutons holds the frame disabled during a verdict.
  if (!picBoutons(index).Enabled() || !fraBoutons.Enabled())
    return;
  if (index == 0) {
    poseCache();
    return;
  }
  // The move is counted before it is known to be possible; déplace takes it back when the mask is
  // already at the edge.
  ++NDéplacements_;
  AffCompteurs();
  offreAide();
  const int t = origine_;
  const int C = bloc_.NColonnes;
  // Each case tells déplace whether the mask already touches the edge on that side. With 10
  // columns and a mask 3 wide, an origin in column 7 gives (7 + 3) % 10 = 0, so a move to the
  // right is refused. This keeps every mask cell on the grid, which ColoreCache needs for its
  // indexes.
  switch (index) {
    case 1: déplace(1, (t + bloc_.NColCache) % C == 0); break;
    case 2: déplace(-1, t % C == 0); break;
    case 3: déplace(-C, t / C == 0); break;
    case 4: déplace(C, t / C + bloc_.NLigCache == bloc_.NLignes); break;
    case 5:
      if (bloc_.NColCache != bloc_.NLigCache) {
        picBoutons(5).setVisible(false);
        platform::MsgBox(u("Ce bouton n'est pas actif."), platform::vbExclamation);
        return;
      }
      motif_ = trous::quartDeTour(motif_, bloc_.NColCache);
      ++Orientation_;
      ColoreCache();
      PlaceCadre();
      break;
    case 6:
      motif_ = trous::retourne(motif_, bloc_.NColCache, bloc_.NLigCache);
      // A left-right flip swaps the corners 0 and 3 (top left, top right) and 1 and 2 (bottom
      // left, bottom right), which is what 3 minus the value does.
      Orientation_ = 3 - Orientation_ % 4;
      ColoreCache();
      PlaceCadre();
      break;
    default: break;
  }
}

// Turns the set-up into play: the waiting mask and the place button disappear, the pattern is
// coloured on the grid from origine_, and the offered buttons and the tools become active. posé_
// also opens the arrow keys in Form_KeyUp, which need KeyPreview to reach the form.
void MotsFaceTrous::poseCache() {
  for (int j = 0; j < lblCache.Count(); ++j)
    lblCache(j).setVisible(false);
  picBoutons(0).setVisible(false);
  posé_ = true;
  ColoreCache();
  for (int k = 0; k < 7; ++k)
    if (à(bloc_.BoutonsOfferts, k) == '1')
      picBoutons(k).setEnabled(true);
  imaVoir.setEnabled(true);
  ImaPlusMoins.setEnabled(true);
  KeyPreview = true;
  if (bloc_.TypeQuestion == 1) {
    // The question ends where the title begins, so the two do not overlap.
    lblQ.setWidth(lblTitre.Left());
    lblQ.setCaption(bloc_.TxtQuestion);
    lblQ.setVisible(true);
  } else if (bloc_.TypeQuestion == 2) {
    try {
      const QImage image = planche::charge(u("imamotstrous1.pdn"));
      const QRectF zone = planche::enTwips(bloc_.ZoneQuestion);
      PicQ.Move(0, 0, zone.width(), zone.height());
      planche::copie(PicQ, image, bloc_.ZoneQuestion);
      PicQ.setVisible(true);
    } catch (const série::DonnéesInvalides&) {
      // The item is still played without its picture.
    }
  }
  Orientation_ = 0;
  PlaceCadre();
}

void MotsFaceTrous::déplace(int décalage, bool refusé) {
  if (refusé) {
    --NDéplacements_;
    AffCompteurs();
    return;
  }
  origine_ += décalage;
  ColoreCache();
  PlaceCadre();
}

void MotsFaceTrous::EffaceCache() {
  for (int i = 0; i < int(EtatCases_.size()); ++i) {
    lblTx(i).setBackColor(QBColor(1));
    lblTx(i).setForeColor(QBColor(15));
    EtatCases_[i] = 0;
  }
}

// Repaints the whole grid from origine_ and motif_, so it must follow every change of either one.
// Clearing first matters: otherwise cells the mask has just left would stay grey and still count
// as holes in imaVoir_Click.
void MotsFaceTrous::ColoreCache() {
  EffaceCache();
  for (int r = 0; r < bloc_.NLigCache; ++r)
    for (int c = 0; c < bloc_.NColCache; ++c) {
      const int i = origine_ + r * bloc_.NColonnes + c;
      const int k = code(motif_, r * bloc_.NColCache + c);
      EtatCases_[i] = k;
      lblTx(i).setBackColor(QBColor(k == 1 ? 8 : 1));
      lblTx(i).setForeColor(QBColor(k == 1 ? 7 : 15));
    }
}

// Takes its position and size from the letter cells, so the grid must be laid out before this is
// called. The gap is added to each cell so that the frame spans the spaces between them.
void MotsFaceTrous::PlaceCadre() {
  const int C = bloc_.NColonnes;
  shaPourtour.Move(lblTx(origine_ % C).Left(), lblTx(origine_).Top(),
                   (lblTx(0).Width() + kÉcart) * bloc_.NColCache,
                   (lblTx(0).Height() + kÉcart) * bloc_.NLigCache);
  shaPourtour.setVisible(true);
  PlaceRepère();
}

// Marks the corner where the mask's first top left corner now is, so that turns and flips can be
// followed. Orientation_ runs from 0 to 3, top left, bottom left, bottom right, top right, the
// order in which a left turn visits them; the fourth turn gives 4, brought back to 0 before it is
// used as an index.
void MotsFaceTrous::PlaceRepère() {
  shaRond.setVisible(true);
  if (Orientation_ >= 4)
    Orientation_ = 0;
  const int C = bloc_.NColonnes;
  const int bas = (bloc_.NLigCache - 1) * C;
  const int droite = bloc_.NColCache - 1;
  const int coins[] = {0, bas, bas + droite, droite};
  const platform::Label& cellule = lblTx(origine_ + coins[Orientation_]);
  const double W = shaRond.Width();
  const bool àDroite = Orientation_ >= 2;
  const bool enBas = Orientation_ == 1 || Orientation_ == 2;
  shaRond.Move(àDroite ? cellule.Left() + lblTx(0).Width() : cellule.Left() - W / 2,
               enBas ? cellule.Top() + lblTx(0).Height() : cellule.Top() - W / 2);
}

void MotsFaceTrous::Form_KeyUp(int& keyCode, int) {
  if (keyCode == 13)
    return;
  // Key codes 37 to 40 are left, up, right and down, while the buttons are numbered right, left,
  // up, down; the table translates. Key 38 gives boutons[1] = 3, the up button.
  const int boutons[] = {2, 3, 1, 4};  // left, up, right, down
  if (posé_ && keyCode >= 37 && keyCode <= 40) {
    const int b = boutons[keyCode - 37];
    if (picBoutons(b).Enabled())
      picBoutons_Click(b);
    return;
  }
  keyCode = 0;
}

// Offers the help once, when the moves pass twice the reference number: with a reference of 8, at
// the 17th move. The flag is set before the waits so that the blinking cannot be started a second
// time. The icon blinks for about a second and stays visible.
void MotsFaceTrous::offreAide() {
  if (NDéplacements_ > 2 * bloc_.NDéplacementsRéf && bloc_.ZoneAide.width() != 0 &&
      !AideMontrée_) {
    imaHelp.setVisible(true);
    lblQ.setVisible(false);
    AideMontrée_ = true;
    for (int i = 0; i < 5; ++i) {
      attente(0.1f);
      imaHelp.setVisible(false);
      attente(0.1f);
      imaHelp.setVisible(true);
    }
  }
}

// The left button enlarges the cells by 100 and the font by 1, the right button shrinks them as
// much. The two tests that follow look at the grid as it stood before the click and correct the
// step: if the last row is already too close to the buttons, an enlargement is cancelled, +100 -
// 100 = 0. The side stays at 100 or more.
void MotsFaceTrous::ImaPlusMoins_MouseUp(int button) {
  const double avantCôté = std::round(lblTx(0).Width());
  double s = avantCôté;
  double f = std::round(lblTx(0).FontSize());
  if (button == platform::vbLeftButton) {
    s += 100;
    f += 1;
    if (lblTx(0).Top() < PicQ.Height())
      lblTx(0).setTop(PicQ.Height());
  } else if (button == platform::vbRightButton) {
    s -= 100;
    f -= 1;
  }
  const platform::Label& dernière = lblTx(lblTx.UBound());
  if (fraBoutons.Top() - lblTx(0).Height() < dernière.Top()) {
    s -= 100;
    f -= 1;
  }
  if (Width() / 4 > lblTx(bloc_.NColonnes - 1).Left()) {
    s += 100;
    f += 1;
  }
  disposeGrille(std::max(s, 100.0), f);
  PlaceCadre();
}

void MotsFaceTrous::imaHelp_Click() {
  try {
    const QImage image = planche::charge(u("imamotstrous1.pdn"));
    const QRectF zone = planche::enTwips(bloc_.ZoneAide);
    PicQ.Move(0, 0, zone.width(), zone.height());
    planche::copie(PicQ, image, bloc_.ZoneAide);
    PicQ.setVisible(true);
  } catch (const série::DonnéesInvalides&) {
    // Without its sheet the help is not shown.
  }
}

void MotsFaceTrous::AffCompteurs() {
  lblScore.Move(lblNom.Left() + lblNom.Width() + 500, lblNom.Top());
  lblScore.setCaption(u("   -  Nombre de coups joués : ") + nombre(NCoups_) + u(" sur ") +
                      nombre(bloc_.NCoupsMax));
  lblNDéplacements.setCaption(u("Nombre de déplacements : ") + nombre(NDéplacements_));
  // The other methods add or subtract 1 without checking the range; it is enforced here. Any
  // change of the rate must therefore be followed by this call before règlement writes it.
  TauxRalentissement = std::clamp<int16_t>(TauxRalentissement, 0, 10);
  lblTauxRalentis.setCaption(u(" Taux de ralentissement : ") + nombre(TauxRalentissement) +
                             u(" / 10 "));
  afficheCrédits(NCrédits_);
}

// ---- checks and results ------------------------------------------------------

void MotsFaceTrous::imaVoir_Click() {
  if (!imaVoir.Enabled() || !fraBoutons.Enabled())
    return;
  QString vues;
  // Grid order is also the reading order of the mask, row by row. The captions are read, not the
  // raw letters, so a hole over '_' adds a space to the word.
  for (int i = 0; i < int(EtatCases_.size()); ++i)
    if (EtatCases_[i] == 2)
      vues += lblTx(i).Caption();
  // Each check counts as a try, a right one too, and règlement charges one credit for it.
  ++NCoups_;
  AffCompteurs();
  if (vues == bloc_.MotAttendu)
    AffRésultat(3, bloc_.MotAttendu);
  else
    AffRésultat(4, vues);
}

void MotsFaceTrous::txtRép_KeyPress(int& keyAscii) {
  if (keyAscii != 13)
    return;
  keyAscii = 0;
  const QString réponse = txtRép.Text().trimmed();
  if (réponse.isEmpty()) {
    platform::MsgBox(u("Tu n'as rien écrit."), platform::vbExclamation);
    return;
  }
  // Blanks around the answer are dropped, but capitals must match. The message is set here because
  // AffRésultat writes no text of its own for 5 and 6.
  if (réponse == bloc_.MotAttendu) {
    lblFin.setCaption(u("O U I"));
    AffRésultat(5, {});
  } else {
    lblFin.setCaption(u("E R R E U R\n\nAttention aux majuscules"));
    AffRésultat(6, {});
  }
}

void MotsFaceTrous::imaStop_Click() {
  if (imaStop.Enabled())
    AffRésultat(2, {});
}

void MotsFaceTrous::ima_MouseDown() { fraFin.Drag(platform::vbBeginDrag); }

void MotsFaceTrous::Form_DragDrop(platform::Control* source, double x, double y) {
  if (source != nullptr)
    source->Move(x, y);
}

void MotsFaceTrous::imaSuite_Click() {
  if (imaSuite.Enabled())
    quitte();
}

// Outcomes: 2 the pupil stops, 3 the mask shows the right word, 4 it shows another, 5 the typed
// answer is right, 6 it is wrong. règlement runs only where the item ends, so 3 calls it only when
// no typed answer is asked for, 4 only when the tries are used up, and 6 not at all.
void MotsFaceTrous::AffRésultat(int genre, const QString& texte) {
  fraFin.Move((Width() - fraFin.Width()) / 2, fraBoutons.Top() - fraFin.Height());
  fraFin.setVisible(true);
  fraFin.ZOrder(0);
  imaSuite.setVisible(true);
  ima.setVisible(false);
  switch (genre) {
    case 2:
      lblFin.setCaption(u("Tu arrêtes."));
      lblFin.setVisible(true);
      txtRép.setVisible(false);
      BloqueBoutons();
      refus();
      règlement();
      break;
    case 3:
      if (bloc_.SaisieRéponse == 0) {
        lblFin.setCaption(u("Tu as trouvé\n< ") + texte + u(" >.\nBravo!"));
        lblFin.setVisible(true);
        BloqueBoutons();
        approbation();
        // BloqueBoutons has disabled this button too, and approbation does not enable it again as
        // refus does.
        imaSuite.setEnabled(true);
        gagne(0);
        règlement();
      } else {
        ima.setVisible(true);
        lblFin.setCaption(u("Le cache est bien placé.\nEcris la réponse."));
        lblFin.setVisible(true);
        approbation();
        --TauxRalentissement;
        AffCompteurs();
        attente(1);
        imaJuste.setVisible(false);
        imaSuite.setVisible(false);
        txtRép.setTop(lblFin.Top() + lblFin.Height());
        txtRép.setLeft((fraFin.Width() - txtRép.Width()) / 2);
        // approbation hides the answer box, so it can only be shown after the animation.
        txtRép.setVisible(true);
        if (fraFin.Visible())
          txtRép.SetFocus();
      }
      break;
    case 4:
      lblFin.setCaption(u("Les lettres choisies forment le mot :\n< ") + texte +
                        u(" >.\nCe n'est pas la réponse attendue."));
      lblFin.setVisible(true);
      imaSuite.setVisible(false);
      ++TauxRalentissement;
      AffCompteurs();
      BloqueBoutons();
      refus();
      fraFin.setVisible(false);
      DébloqueBoutons();
      // The test comes after the try was counted and uses >, so with NCoupsMax = 5 the sixth wrong
      // check ends the item. The rate then rises by 2 for that check, once above and once here.
      if (NCoups_ > bloc_.NCoupsMax) {
        lblFin.setCaption(u("Tu as épuisé les coups permis."));
        lblFin.setVisible(true);
        fraFin.setVisible(true);
        BloqueBoutons();
        imaSuite.setVisible(true);
        imaSuite.setEnabled(true);
        ++TauxRalentissement;
        AffCompteurs();
        règlement();
      }
      break;
    case 5:
      BloqueBoutons();
      approbation();
      imaSuite.setEnabled(true);
      txtRép.setVisible(false);
      gagne(1);
      règlement();
      break;
    case 6:
      ima.setVisible(true);
      txtRép.setVisible(false);
      lblFin.setVisible(true);
      // Each wrong typed answer takes a credit at once, on top of what règlement charges at the
      // end.
      --NCrédits_;
      ++TauxRalentissement;
      AffCompteurs();
      BloqueBoutons();
      imaSuite.setVisible(false);
      refus();
      txtRép.setVisible(true);
      txtRép.SetFocus();
      break;
    default: break;
  }
}

// The gain is worked out before NoJeu_ moves on: winning item 10 pays 5, although NoJeu_ is 11
// afterwards. The bonus is 1 when the answer was also typed.
void MotsFaceTrous::gagne(int bonus) {
  NCrédits_ += bonus + trous::gain(NoJeu_);
  écritItemSuivant();
  ++NoJeu_;
  --TauxRalentissement;
  AffCompteurs();
}

// Unrolls the picture from a height of 10 in steps of 50 up to its full height, then leaves it
// visible.
void MotsFaceTrous::approbation() {
  txtRép.setVisible(false);
  imaJuste.setHeight(10);
  imaJuste.setVisible(true);
  while (imaJuste.Height() < HautJuste_) {
    imaJuste.setHeight(imaJuste.Height() + 50);
    attente(0.002f);
  }
}

// Shrinks the picture by 100 per step, and the wait at each step grows with the slowdown rate.
// From 2055 it takes 20 steps: at rate 10 each lasts 0.2 s, 4 s in all, and at rate 0 there is no
// wait. It enables imaSuite at the end, so callers need not.
void MotsFaceTrous::refus() {
  imaNon.setHeight(HautNon_);
  imaNon.setVisible(true);
  while (imaNon.Height() >= 100) {
    imaNon.setHeight(imaNon.Height() - 100);
    attente(TauxRalentissement / 50.0f);
  }
  imaNon.setVisible(false);
  imaSuite.setEnabled(true);
}

// Charges one credit per check and one for each full multiple of the reference moves: 3 checks and
// 25 moves with a reference of 10 cost 3 + 2 = 5. The total may fall below zero. It must run once
// per item, since a second call would charge the same tries again.
void MotsFaceTrous::règlement() {
  NCrédits_ -= NCoups_ + int(std::floor(NDéplacements_ / bloc_.NDéplacementsRéf));
  écritLettre(3, TauxRalentissement);
  écritLettre(4, NCrédits_);
  sauve();
}

// Also disables imaSuite, so the pupil cannot leave while a verdict is being shown; whoever ends
// the item has to enable it again.
void MotsFaceTrous::BloqueBoutons() {
  imaStop.setEnabled(false);
  fraBoutons.setEnabled(false);
  imaSuite.setEnabled(false);
}

void MotsFaceTrous::DébloqueBoutons() {
  imaStop.setEnabled(true);
  fraBoutons.setEnabled(true);
  imaSuite.setEnabled(true);
}

}  // namespace pradune
