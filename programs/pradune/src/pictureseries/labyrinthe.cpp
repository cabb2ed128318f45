/*
 * Plays one maze item: the pupil walks a pawn with the keys, picks up the letters of a password
 * and types it at the exit. Form_Load reads the pass, the points and the block, and Form_Activate
 * then builds the board through PrépareLaby. A key press goes from picL_KeyDown to the Dédale, and
 * DessinePion shows the result, picks up letters and checks the exit. Ends share one path: a
 * caller sets CodeFin_ and calls FinLaby, which picks the closing step. After kTerminé, a button
 * merely leaves the item.
 */
#include "pictureseries/labyrinthe.h"

#include "pictureseries/boutons.h"
#include "pictureseries/planche.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"
#include "platform/screen.h"

#include <algorithm>
#include <cmath>

namespace pradune {

using platform::QBColor;
using platform::RGB;
using série::nombre;

namespace {

using platform::u;

constexpr char kImagesDesIndices[] = "imaLaby1.pdn";
const QColor kFondDuLaby = RGB(0, 0, 192);
// Two levels of blue away from kFondDuLaby, so a line drawn in this colour over a wall or the exit
// bar makes it all but vanish.
const QColor kPorteEffacée = RGB(0, 0, 190);
// Largest gap in twips, on each axis, at which a letter still counts as lying on the pawn's cell.
// At 15 twips per pixel and a screen ratio of 1 the smallest cell is 2 * 8 * 15 = 240 twips, so a
// neighbouring cell cannot match.
constexpr double kÉcartDeRamassage = 30;
constexpr int kÉchelleMin = 2;
constexpr int kÉchelleMax = 5;

// The points of a maze from the share of the reference key presses.
int pointsDuLaby(int pourcentage, int points) {
  // Full points need exactly 100; a value above it matches no band and falls through to the last
  // return. With 10 points, 85 gives 9, 45 gives 7, and both 19 and 101 give 3. The result can be
  // negative: 4 points at 10 % give -3, which the caller takes off the total.
  if (pourcentage == 100)
    return points;
  if (pourcentage >= 80 && pourcentage < 100)
    return points - 1;
  if (pourcentage >= 50 && pourcentage < 80)
    return points - 2;
  if (pourcentage >= 40 && pourcentage < 50)
    return points - 3;
  if (pourcentage >= 30 && pourcentage < 40)
    return points - 4;
  if (pourcentage >= 20 && pourcentage < 30)
    return points - 5;
  return points - 7;
}

}  // namespace

// Sets the fixed look and wires the events. What depends on the maze, such as the size of picL,
// the letters' places and the captions, waits for PrépareLaby, because the block is not read yet.
Labyrinthe::Labyrinthe() : CadreSérie(séries::kLabyrinthe) {
  const QColor bleuNuit = RGB(0, 0, 128);
  const QColor rougeSombre = RGB(128, 0, 0);
  lblCrédits[0].setVisible(false);
  lblTitre.setFontSize(20.25);

  picL.Move(0, 0, 4815, 3495);
  picL.setBackColor(kFondDuLaby);
  picL.setForeColor(Qt::white);
  picL.AutoRedraw = true;
  picL.DrawWidth = 2;
  picL.setBorderStyle(0);
  // Element 0 exists from the start; ConstruitLaby loads one more box for each further letter of
  // the password.
  platform::TextBox& lettre = txtlett[0];
  lettre.Move(0, 0, 255, 315);
  lettre.setLocked(true);
  lettre.setBorderStyle(0);
  lettre.setBackColor(kFondDuLaby);
  lettre.setForeColor(RGB(255, 128, 255));
  lettre.setFontName(QStringLiteral("Times New Roman"));
  lettre.setFontSize(9.75);
  lettre.setFontBold(true);
  lettre.setAlignment(platform::vbCenter);
  lettre.setVisible(false);
  // Both pictures belong to the end of the item: compteLesPoints unrolls imaJuste and referme
  // shows imaNon. The height set here matters, as compteLesPoints reads it back as the full height
  // of its animation.
  for (auto [image, dessin] :
       {std::pair{&imaJuste, boutons::juste()}, {&imaNon, boutons::pleurs()}}) {
    image->Move(0, 0, 1335, 2055);
    image->setStretch(true);
    image->setPicture(dessin);
    image->setVisible(false);
  }
  picHelp.setBackColor(RGB(192, 0, 192));
  picHelp.AutoRedraw = true;
  picHelp.DrawWidth = 2;
  picHelp.setBorderStyle(0);
  picHelp.setVisible(false);

  imaHelp.Move(6120, 240, 375, 375);
  imaHelp.setStretch(true);
  imaHelp.setPicture(boutons::voirLaby());
  imaHelp.setVisible(false);
  imaPlusMoins.Move(6720, 240, 375, 375);
  imaPlusMoins.setStretch(true);
  imaPlusMoins.setPicture(boutons::plusMoins());
  disposeLégende(lblInf);

  // The scanner's square spans 200 to 1000 twips: its picture holds all of it.
  fraScanner.Move(8040, 0, 1335, 1455);
  fraScanner.setCaption(QStringLiteral("Scanner"));
  fraScanner.setBackColor(RGB(255, 128, 128));
  fraScanner.setVisible(false);
  picScanner.Move(60, 240, 1215, 1155);
  picScanner.setBackColor(kFondDuLaby);
  picScanner.AutoRedraw = true;
  picScanner.DrawWidth = 3;
  picScanner.setBorderStyle(0);

  lblNPts.Move(120, 240);
  lblCoupsJoués.Move(2160, 240);
  lblCréditsAuDépart.Move(4320, 150);
  for (platform::Label* l : {&lblNPts, &lblCoupsJoués, &lblCréditsAuDépart}) {
    l->setForeColor(Qt::white);
    l->setBackColor(bleuNuit);
    l->setAutoSize(true);
    l->setFontName(QStringLiteral("Arial"));
  }
  lblNPts.setFontSize(6);
  lblCoupsJoués.setFontSize(6);
  lblNom.setFontName(QStringLiteral("Arial"));

  fraFin.Move(2940, 7440, 3735, 2295);
  fraFin.setCaption(QStringLiteral("Fin"));
  fraFin.setBackColor(rougeSombre);
  fraFin.setForeColor(Qt::white);
  fraFin.setVisible(false);
  lblFin.Move(360, 240, 3015, 1215);
  lblFin.setForeColor(Qt::white);
  lblFin.setBackColor(rougeSombre);
  lblFin.setFontName(QStringLiteral("Arial"));
  lblFin.setFontSize(9.75);
  lblFin.setFontBold(true);
  lblFin.setFontItalic(true);
  lblFin.setAlignment(platform::vbCenter);
  lblFin.setWordWrap(true);
  txtMotPasse.Move(1140, 1560, 1455, 390);
  txtMotPasse.setBackColor(Qt::white);
  txtMotPasse.setForeColor(rougeSombre);
  txtMotPasse.setFontName(QStringLiteral("Arial"));
  txtMotPasse.setFontSize(12);
  txtMotPasse.setAlignment(platform::vbCenter);
  imaSuite.Move(3360, 1920, 255, 255);
  imaSuite.setStretch(true);
  imaSuite.setPicture(boutons::suite());
  imaSuite.setVisible(false);
  ima.Move(0, 0, 195, 195);
  ima.setStretch(true);
  ima.setPicture(boutons::poignée());

  lblSortie.Move(2220, 5040, 5175, 375);
  lblSortie.setBackColor(RGB(255, 255, 0));
  lblSortie.setForeColor(RGB(0, 0, 255));
  lblSortie.setFontName(QStringLiteral("Arial"));
  lblSortie.setFontBold(true);
  lblSortie.setFontItalic(true);
  lblSortie.setAlignment(platform::vbCenter);
  lblSortie.setVisible(false);
  lblAide.Move(0, 0, 2175, 1215);
  lblAide.setBackColor(RGB(0, 192, 192));
  lblAide.setForeColor(RGB(0, 0, 255));
  lblAide.setFontName(QStringLiteral("Arial"));
  lblAide.setFontSize(9.75);
  lblAide.setFontItalic(true);
  lblAide.setAlignment(platform::vbCenter);
  lblAide.setWordWrap(true);
  lblAide.setVisible(false);
  picIndice.Move(0, 0, 2175, 1215);
  picIndice.setBorderStyle(0);
  picIndice.AutoRedraw = true;
  picIndice.setVisible(false);
  imabidon.setVisible(false);

  picL.KeyDown = [this](int& k, int) { picL_KeyDown(k); };
  imaHelp.Click = [this] { imaHelp_Click(); };
  picHelp.Click = [this] { picHelp_Click(); };
  imaPlusMoins.MouseDown = [this](int b, int, double, double) { ImaPlusMoins_MouseDown(b); };
  ima.MouseDown = [this](int, int, double, double) { ima_MouseDown(); };
  txtMotPasse.KeyPress = [this](int& k) { txtMotPasse_KeyPress(k); };
  imaSuite.Click = [this] { imaSuite_Click(); };
  imaStop.Click = [this] { imaStop_Click(); };

  survol(imaHelp, &fraDuBas, &lblInf, u("  Voir le labyrinthe  "), Place::Dessous);
  survol(imaPlusMoins, &fraDuBas, &lblInf,
         u("  Boutons Gauche/Droit  \n  pour Agrandir/Rétrécir  "), Place::Dessous);
  survol(imaSuite, &fraFin);
  survol(ima, &fraFin);
  survolCache(fraDuBas, lblInf);
}

// ---- opening --------------------------------------------------------------------

// The block is read here rather than at the item's set-up, so that a maze
// that cannot be read keeps the form from opening at all.
void Labyrinthe::Form_Load() {
  ouvreCadre();
  // Letter 2 holds the pass: 0 is exploration, anything else the real exit. finDExploration writes
  // 1 and compteLesPoints writes 0 again as it moves to the next item, so a maze is explored first
  // and then left for good. Letter 3 carries the points of the series.
  Exploration_ = lettre(2) == 0;
  NPoints_ = lettre(3);
  if (NoJeu_ == 1)
    platform::MsgBox(Exploration_
                         ? u("Tu vas commencer <Labyrinthe> qui contient 35 jeux.\n\n"
                             "Chaque labyrinthe te sera présenté 2 fois :\n\n"
                             "- une première fois pour l'explorer, sans en sortir,\n\n"
                             "- une seconde fois pour vraiment en sortir.")
                         : u("Tu as commencé <Labyrinthe>.\n\n"
                             "Le labyrinthe que tu as exploré va être présenté une 2ème fois :\n\n"
                             "Cette fois, il faudra vraiment en sortir."),
                     platform::vbInformation);
  try {
    bloc_ = lisBlocLaby(u(série().fichier), NoJeu_);
  } catch (const série::DonnéesInvalides&) {
    échecDonnées();
  }
}

void Labyrinthe::Form_Activate() {
  // A later activation must not prepare the item again: PrépareLaby would build a new Dédale and
  // reset the credits in the middle of a game.
  if (préparé_)
    return;
  préparé_ = true;
  disposeCadre();
  lblTitre.setCaption(u("    Labyrinthe    \n") +
                      (Exploration_ ? u(" exploration ") : u("Il faut en sortir.")));
  imaHelp.setVisible(!Exploration_);
  titreContreLeBordDroit();
  PrépareLaby();
}

// The order matters. The cell size comes first because the board and its drawing are measured in
// cells; picL gets its size before ConstruitLaby, since picking up a letter can use its height.
// picHelp takes the same size so that dessineMurs can draw on either with the same coordinates.
void Labyrinthe::PrépareLaby() {
  calculeTailleCase();
  lblCréditsAuDépart.setTop(lblNom.Top());
  if (Exploration_) {
    lblCréditsAuDépart.setCaption(u("Exploration : aucun point ne sera gagné ni perdu."));
  } else {
    NCrédits_ = bloc_.CréditsDépart;
    disposeCrédits(NCrédits_);
    lblCréditsAuDépart.setCaption(u("Nombre de crédits au départ : ") +
                                  nombre(bloc_.CréditsDépart));
  }
  nommeÉlève();
  lblNPts.setCaption(NoJeu_ == 1 ? u("Aucun point n'a encore été gagné.")
                                 : u("Nombre de points gagnés : ") + nombre(NPoints_) + u(" sur ") +
                                       nombre(bloc_.PointsPossibles) + u(" possibles."));
  placePicL();
  picHelp.setWidth(picL.Width());
  picHelp.setHeight(picL.Height());
  ConstruitLaby();
  DessineMurs();
  picL.ZOrder(0);
  // A barrier maze does not mark its exit here; vérifieSortie draws it when the pawn gets there.
  if (bloc_.TypeLaby != kLabyTypeBarrière)
    DessineSortie(RGB(255, 0, 0));
  premierIndice();
  picL.SetFocus();
}

// A cell is Echelle * 8 pixels, turned into twips and scaled to the screen. Scale 3 at 15 twips
// per pixel and ratio 1 gives 3 * 8 * 15 = 360 twips. Call it after each change of Echelle and
// before placePicL.
void Labyrinthe::calculeTailleCase() {
  TailleCase_ =
      std::round(bloc_.Echelle * 8 * platform::Screen::TwipsPerPixelX() * common::RapportX);
}

// The two extra rows and columns are a margin one cell wide all round, used by the exit passage
// and the letters already picked up. With 20 columns of 360 twips the board is 22 * 360 = 7920
// wide. The width is set before the left edge because the centring reads it.
void Labyrinthe::placePicL() {
  picL.setTop(lblTitre.Height());
  picL.setHeight((bloc_.NLignes + 2) * TailleCase_);
  picL.setWidth((bloc_.NColonnes + 2) * TailleCase_);
  picL.setLeft((Width() - picL.Width()) / 2);
}

// ---- the maze ------------------------------------------------------------------

void Labyrinthe::ConstruitLaby() {
  // The letters go in place before the pawn is drawn, because drawing it in colour 14 already
  // picks up a letter that lies on the starting cell. The boxes are loaded from index 1, as box 0
  // exists already.
  dédale_ = std::make_unique<Dédale>(bloc_);
  for (int i = 1; i < bloc_.MotPasse.size(); ++i)
    txtlett.Load(i);
  if (!Exploration_)
    placeLettres();
  DessinePion(dédale_->pion(), 14);
}

// Draws the walls whose state fits the view. With cachés false these are the discovered walls, the
// border and the barriers; with true the undiscovered walls join in and the barriers are left out.
// A grid of W by H cells has H + 1 rows of horizontal walls and W + 1 columns of vertical ones,
// hence the inclusive bounds. The + 1 skips the margin: at 360 twips, horizontal wall (2, 0) runs
// from x 1080 to 1440 at y 360.
void Labyrinthe::dessineMurs(platform::PictureBox& où, bool cachés, const QColor& couleur) {
  const double s = TailleCase_;
  const auto montré = [cachés](int16_t m) {
    return cachés ? m == kNonDécouvert || m == kDécouvert || m == kBord
                  : m == kDécouvert || m == kBord || m == kBarrière;
  };
  const int W = bloc_.NColonnes, H = bloc_.NLignes;
  for (int i = 0; i < W; ++i)
    for (int j = 0; j <= H; ++j)
      if (montré(*dédale_->mursH(i, j)))
        où.Line(s * (i + 1), s * (j + 1), s * (i + 2), s * (j + 1), couleur);
  for (int i = 0; i <= W; ++i)
    for (int j = 0; j < H; ++j)
      if (montré(*dédale_->mursV(i, j)))
        où.Line(s * (i + 1), s * (j + 1), s * (i + 1), s * (j + 2), couleur);
}

void Labyrinthe::DessineMurs() { dessineMurs(picL, false, picL.ForeColor); }

// Shows the whole maze and ends the walk: picL_KeyDown ignores keys once picL is disabled.
void Labyrinthe::DévoileLaby() {
  dessineMurs(picL, true, Qt::white);
  picL.setEnabled(false);
}

// Finds the side of the exit from its cell, columns before rows, so a corner cell with column 0
// opens to the left. A right-hand exit has a column equal to NColonnes, while a bottom one lies on
// row NLignes - 1. Two white lines form the passage through the margin and a bar in the given
// colour closes it. With 20 columns of 360 twips the right-hand bar is at 7560 + 270 = 7830,
// inside the board's 7920. Drawing again in kPorteEffacée lifts the bar.
void Labyrinthe::DessineSortie(const QColor& couleur) {
  const double s = TailleCase_;
  const int W = bloc_.NColonnes, H = bloc_.NLignes;
  const int c = bloc_.ColSortie, l = bloc_.LigSortie;
  std::optional<QLineF> ouverture;
  if (c == W) {
    picL.Line(s * (W + 1), s * (l + 1), s * (W + 2), s * (l + 1), Qt::white);
    picL.Line(s * (W + 1), s * (l + 2), s * (W + 2), s * (l + 2), Qt::white);
    picL.Line(3 * s / 4 + s * (W + 1), s * (l + 1), 3 * s / 4 + s * (W + 1), s * (l + 2), couleur);
    ouverture = QLineF(s * (W + 1), s * (l + 1), s * (W + 1), s * (l + 2));
  } else if (c == 0) {
    picL.Line(s, s * (l + 1), -s, s * (l + 1), Qt::white);
    picL.Line(s, s * (l + 2), -s, s * (l + 2), Qt::white);
    picL.Line(s / 4, s * (l + 1), s / 4, s * (l + 2), couleur);
    ouverture = QLineF(s, s * (l + 1), s, s * (l + 2));
  } else if (l == H - 1) {
    picL.Line(s * (c + 1), s * (H + 1), s * (c + 1), s * (H + 2), Qt::white);
    picL.Line(s * (c + 2), s * (H + 1), s * (c + 2), s * (H + 2), Qt::white);
    picL.Line(s * (c + 1), 3 * s / 4 + s * (l + 2), s * (c + 2), 3 * s / 4 + s * (l + 2), couleur);
    ouverture = QLineF(s * (c + 1), s * (H + 1), s * (c + 2), s * (H + 1));
  } else if (l == 0) {
    picL.Line(s * (c + 1), 0, s * (c + 1), s, Qt::white);
    picL.Line(s * (c + 2), 0, s * (c + 2), s, Qt::white);
    picL.Line(s * (c + 1), s / 4, s * (c + 2), s / 4, couleur);
    ouverture = QLineF(s * (c + 1), s, s * (c + 2), s);
  }
  // In a barrier maze the wall across the opening is painted over as well, so the passage looks
  // open up to the bar. An exit cell on no edge leaves ouverture empty and draws nothing.
  if (ouverture && bloc_.TypeLaby == kLabyTypeBarrière)
    picL.Line(ouverture->x1(), ouverture->y1(), ouverture->x2(), ouverture->y2(), kPorteEffacée);
}

// Colour 14 means the pawn is here now and sets off the pick-up and the exit check; another colour
// only paints the trail. The message about missing letters goes away at each drawing, and so
// disappears with the next step.
void Labyrinthe::DessinePion(QPoint cellule, int couleur) {
  lblSortie.setVisible(false);
  if (!Exploration_ && bloc_.TypeLaby == kLabyTypeScanner)
    scanne(cellule);
  const double s = TailleCase_;
  const double côté = 10 * platform::Screen::TwipsPerPixelX() * common::RapportX;
  const double x = s * cellule.x() + s + s / 4, y = s * cellule.y() + s + s / 4;
  picL.Line(x, y, x + côté, y + côté, QBColor(couleur), platform::LineStyle::FilledBox);
  if (couleur != 14)
    return;
  // Pick up first: a letter lying on the exit cell must count before vérifieSortie looks for
  // missing ones.
  ramasse(cellule);
  if (cellule == dédale_->sortie())
    vérifieSortie();
}

void Labyrinthe::picL_KeyDown(int KeyCode) {
  if (AideVisible_ || !picL.Enabled() || !enJeu() || !dédale_)
    return;
  // Changing the scale clears the trail and puts the letters back on their cells, so the button
  // disappears at the first key press.
  imaPlusMoins.setVisible(false);
  if (!Exploration_) {
    // Counted before the maze looks at the key, so a press that moves nothing still weighs on the
    // score.
    ++NCoups_;
    AffCompteurs();
    if (bloc_.TypeLaby == kLabyTypeScanner) {
      lblTitre.setVisible(false);
      fraScanner.Move(Width() - fraScanner.Width(), 0);
      fraScanner.setVisible(true);
    }
  }
  const QPoint départ = dédale_->pion();
  const Dédale::Déplacement d = dédale_->touche(KeyCode);
  if (d.pas == Dédale::Pas::Avancé) {
    // The cell left behind is painted first. In the reverse order the scanner would end up showing
    // the old cell, and the message set on reaching the exit would be hidden at once.
    DessinePion(départ, 9);
    DessinePion(dédale_->pion(), 14);
  } else if (d.pas == Dédale::Pas::Cogné) {
    // The wall that was struck is drawn in red at the indices the Dédale returns. The pawn stays
    // where it is and, outside exploration, a credit is lost.
    const double s = TailleCase_;
    const double x = s * (d.i + 1), y = s * (d.j + 1);
    if (d.horizontal)
      picL.Line(x, y, x + s, y, QBColor(12));
    else
      picL.Line(x, y, x, y + s, QBColor(12));
    PerdCrédit();
  }
}

// ---- the help picture and the scale ------------------------------------------------

void Labyrinthe::imaHelp_Click() {
  if (!imaHelp.Visible() || !imaHelp.Enabled() || !enJeu())
    return;
  picHelp.Move((Width() - picHelp.Width()) / 2, (Height() - picHelp.Height()) / 2);
  picHelp.Cls();
  dessineMurs(picHelp, true, picHelp.ForeColor);
  picHelp.ZOrder(0);
  picHelp.setVisible(true);
  // Blocks the maze's keys until picHelp_Click, so the pawn cannot walk while the whole plan is in
  // view.
  AideVisible_ = true;
  // A look at the plan costs one credit. With 0 left this makes -1, and AffCompteurs then closes
  // the maze, which hides the help again.
  --NCrédits_;
  AffCompteurs();
}

void Labyrinthe::picHelp_Click() {
  picHelp.setVisible(false);
  AideVisible_ = false;
  picL.ZOrder(0);
  // The keys are handled by picL, so it needs the focus back, but only while it is enabled and
  // visible.
  if (picL.Enabled() && picL.Visible())
    picL.SetFocus();
}

// The left button enlarges by one step and the right one shrinks, within kÉchelleMin and
// kÉchelleMax. The font of the letters follows by 2 points a step. Since the cell size changes,
// the board is cleared, measured and drawn anew.
void Labyrinthe::ImaPlusMoins_MouseDown(int Button) {
  if (!imaPlusMoins.Visible() || !dédale_)
    return;
  int écart = 0;
  if (Button == platform::vbLeftButton) {
    if (bloc_.Echelle + 1 > kÉchelleMax)
      return;
    écart = 1;
  } else if (Button == platform::vbRightButton) {
    if (bloc_.Echelle - 1 < kÉchelleMin)
      return;
    écart = -1;
  }
  bloc_.Echelle = int16_t(bloc_.Echelle + écart);
  for (int i = 0; i < txtlett.Count(); ++i)
    txtlett[i].setFontSize(txtlett[i].FontSize() + 2 * écart);
  picL.Cls();
  for (int i = 0; i < txtlett.Count(); ++i)
    txtlett[i].setVisible(false);
  calculeTailleCase();
  placePicL();
  // An enlarged board may reach into the bottom frame, so the scale steps back until it fits or is
  // at its minimum. The fonts must step back with it: going from 4 to 5 without room returns to 4,
  // and the font gains 2 and loses 2.
  while (picL.Top() + picL.Height() > fraDuBas.Top() && bloc_.Echelle > kÉchelleMin) {
    bloc_.Echelle = int16_t(bloc_.Echelle - 1);
    for (int i = 0; i < txtlett.Count(); ++i)
      txtlett[i].setFontSize(txtlett[i].FontSize() - 2);
    calculeTailleCase();
    placePicL();
  }
  DessineMurs();
  DessinePion(dédale_->pion(), 14);
  placeLettres();
  DessineSortie(RGB(255, 0, 0));
}

void Labyrinthe::ima_MouseDown() { fraFin.Drag(platform::vbBeginDrag); }

// The drop point becomes the top left corner of the dragged control, whatever part of it was held.
void Labyrinthe::Form_DragDrop(platform::Control* source, double x, double y) {
  if (source)
    source->Move(x, y);
}

// ---- letters, exit and clues ------------------------------------------------------------

double Labyrinthe::coinLettre(int cellule) const {
  // Serves both axes: one cell of margin, then a quarter cell of inset, which centres a letter
  // half a cell wide. At 360 twips, cell 0 gives 90 + 360 = 450. ramasse compares with the same
  // formula, so placing and picking up must keep using it together.
  return TailleCase_ / 4 + TailleCase_ * (cellule + 1);
}

void Labyrinthe::placeLettres() {
  // The password's length sets the count, so lettres must hold at least that many cells.
  for (int i = 0; i < bloc_.MotPasse.size(); ++i) {
    platform::TextBox& t = txtlett[i];
    t.setText(bloc_.LettresMotPasse.mid(i, 1));
    t.Move(coinLettre(bloc_.lettres[i].x()), coinLettre(bloc_.lettres[i].y()), TailleCase_ / 2,
           TailleCase_ / 2);
    t.setVisible(true);
  }
}

void Labyrinthe::ramasse(QPoint cellule) {
  // A letter is found by its position on the board, not by a cell index. Once moved to the margin
  // it no longer matches a cell of the grid, so walking over its old cell again earns nothing.
  for (int i = 0; i < bloc_.MotPasse.size(); ++i) {
    platform::TextBox& t = txtlett[i];
    if (std::abs(t.Left() - coinLettre(cellule.x())) > kÉcartDeRamassage ||
        std::abs(t.Top() - coinLettre(cellule.y())) > kÉcartDeRamassage)
      continue;
    // The letters picked up line up in the margin in the order found, one
    // cell apart, so that letters of one column do not hide one another.
    const double marge = bloc_.LigSortie != 0 ? 0 : picL.Height() - t.Height();
    // The number of other letters already in the margin gives the next slot. The third one found
    // sees 2 and goes to coinLettre(2), which is 90 + 3 * 360 = 1170 at 360 twips.
    int ramassées = 0;
    for (int j = 0; j < bloc_.MotPasse.size(); ++j)
      ramassées += j != i && txtlett[j].Top() == marge;
    t.setTop(marge);
    t.setLeft(coinLettre(ramassées));
    t.setFontSize(t.FontSize() + 5);
    t.setBackColor(QBColor(12));
    t.setForeColor(QBColor(14));
    if (!Exploration_) {
      NCrédits_ = int16_t(NCrédits_ + 2);
      AffCompteurs();
    }
    // One letter at most is picked up per drawing of the pawn.
    return;
  }
}

void Labyrinthe::placeFin() {
  fraFin.Move((Width() - fraFin.Width()) / 2, imaStop.Top() + imaStop.Height() - fraFin.Height());
  fraFin.setVisible(true);
}

// Arriving has three outcomes. In exploration the item ends, with or without the letters. With a
// letter missing, only a message appears and the pawn can go back for it. Otherwise the walk stops
// and the password is asked for.
void Labyrinthe::vérifieSortie() {
  if (!enJeu())
    return;
  EtatSortie_ = 0;
  if (bloc_.TypeLaby == kLabyTypeBarrière)
    DessineSortie(RGB(255, 0, 0));
  for (int i = 0; i < bloc_.MotPasse.size(); ++i) {
    const platform::TextBox& t = txtlett[i];
    // A letter is picked up if it sits in the margin that ramasse chose: the bottom one when the
    // exit is on row 0, the top one otherwise. The two tests have to agree on this choice.
    const bool manque = bloc_.LigSortie == 0
                            ? std::abs(t.Top() - (picL.Height() - t.Height())) > 400
                            : t.Top() != 0;
    if (manque)
      EtatSortie_ = 1;
  }
  if (Exploration_) {
    DévoileLaby();
    placeFin();
    CodeFin_ = kExplorationFinie;
    FinLaby();
  } else if (EtatSortie_ == 1) {
    lblSortie.setCaption(
        u("Tu es arrivé(e) à la sortie du labyrinthe.\n"
          "Mais tu n'as pas récupéré toutes les lettres du mot de passe."));
    lblSortie.Move((Width() - lblSortie.Width()) / 2, fraDuBas.Top() - lblSortie.Height());
    lblSortie.setVisible(true);
  } else {
    // CodeFin_ keeps its value here: the item is still in play while the password is awaited, and
    // a wrong answer can still use up the credits.
    DévoileLaby();
    placeFin();
    imaHelp.setVisible(false);
    lblFin.setCaption(u("Ecris le mot de passe pour lever la barrière."));
    fraFin.ZOrder(0);
    txtMotPasse.SetFocus();
  }
}

void Labyrinthe::txtMotPasse_KeyPress(int& KeyAscii) {
  if (KeyAscii != platform::vbKeyReturn)
    return;
  // Return is consumed here, so the text box does not handle it as well.
  KeyAscii = 0;
  if (!enJeu() || !txtMotPasse.Enabled())
    return;
  bloc_.MotPasse = bloc_.MotPasse.toLower();
  // Case and surrounding spaces do not count. A wrong word brings up the second clue and costs a
  // credit, which at 0 credits closes the maze.
  if (txtMotPasse.Text().trimmed().toLower() != bloc_.MotPasse) {
    lblFin.setCaption(u("Ce n'est pas le bon mot de passe."));
    secondIndice();
    --NCrédits_;
    AffCompteurs();
    return;
  }
  imaSuite.setVisible(true);
  DessineSortie(kPorteEffacée);
  lblFin.setCaption(u("La barrière est levée.\n\nVive la liberté!"));
  NCrédits_ = int16_t(NCrédits_ + 2);
  AffCompteurs();
  // Without this a second Return would earn the 2 credits again. The points themselves wait for a
  // click on imaSuite.
  txtMotPasse.setEnabled(false);
}

void Labyrinthe::montreImage(const QString& fichier, const QRect& zone) {
  // Loading comes first: if it throws, picIndice has not been touched yet. The callers catch the
  // error.
  const QImage image = platform::LoadPicture(fichier);
  imabidon.setPicture(image);
  const QRectF z = planche::enTwips(zone);
  picIndice.Move(0, 0, z.width(), z.height());
  picIndice.setVisible(true);
  planche::copie(picIndice, image, zone);
}

// A clue picture that cannot be loaded leaves the clue out: the maze can be
// played without it.
void Labyrinthe::premierIndice() {
  if (bloc_.TypeIndice == 1) {
    lblAide.setCaption(bloc_.TxtIndice);
    lblAide.setVisible(true);
  } else if (bloc_.TypeIndice == 2) {
    try {
      montreImage(QString::fromLatin1(kImagesDesIndices), bloc_.ZoneIndice);
    } catch (const platform::FileError&) {
    }
  }
}

void Labyrinthe::secondIndice() {
  if (bloc_.TypeIndice2 == 1) {
    picIndice.setVisible(false);
    lblAide.setCaption(u("\n\n") + bloc_.TxtIndice2);
    lblAide.setVisible(true);
  } else if (bloc_.TypeIndice2 == 2) {
    try {
      montreImage(bloc_.NomImage2, bloc_.ZoneIndice2);
      // Hidden only once the picture has come through, so a failed load leaves a first clue in
      // text on view.
      lblAide.setVisible(false);
    } catch (const platform::FileError&) {
    }
  }
}

// The four sides of the scanner's square, the open sides of the pawn's cell
// in light blue.
void Labyrinthe::scanne(QPoint cellule) {
  // The square starts all white, which wipes the previous cell's openings; the open sides are then
  // drawn over it.
  const QColor blanc = QBColor(15), ouvert = QBColor(9);
  picScanner.Line(200, 200, 200, 1000, blanc);
  picScanner.Line(1000, 200, 1000, 1000, blanc);
  picScanner.Line(200, 200, 1000, 200, blanc);
  picScanner.Line(200, 1000, 1000, 1000, blanc);
  const int x = cellule.x(), y = cellule.y();
  // A side for which the Dédale has no wall counts as open, just like an opening.
  const auto estOuvert = [](std::optional<int16_t> mur) { return !mur || *mur == kOuverture; };
  if (x >= 0 && y >= 0) {
    if (estOuvert(dédale_->mursH(x, y)))
      picScanner.Line(200, 200, 1000, 200, ouvert);
    if (estOuvert(dédale_->mursV(x, y)))
      picScanner.Line(200, 200, 200, 1000, ouvert);
  }
  // The bottom and right sides are the top and left walls of the next cells. In the last row or
  // column there is no such cell to ask, and the side stays white.
  if (y < bloc_.NLignes - 1 && estOuvert(dédale_->mursH(x, y + 1)))
    picScanner.Line(200, 1000, 1000, 1000, ouvert);
  if (x < bloc_.NColonnes - 1 && estOuvert(dédale_->mursV(x + 1, y)))
    picScanner.Line(1000, 200, 1000, 1000, ouvert);
}

// ---- credits, counters and the end of the item -------------------------------------------

void Labyrinthe::PerdCrédit() {
  if (Exploration_)
    return;
  --NCrédits_;
  AffCompteurs();
}

// Beyond refreshing the display, this caps the credits at kCréditsMax and ends the item when they
// run out, so call it after each change of NCrédits_. Zero credits still allow play; -1 ends it.
// The test on kEnJeu keeps a closing from starting twice.
void Labyrinthe::AffCompteurs() {
  lblCoupsJoués.setLeft(lblNPts.Left() + lblNPts.Width() + 300);
  lblCoupsJoués.setCaption(u("Coups joués : ") + nombre(NCoups_));
  NCrédits_ = std::min(NCrédits_, kCréditsMax);
  for (int i = 0; i < kNbCrédits; ++i)
    lblCrédits[i].setVisible(false);
  if (NCrédits_ < 0) {
    if (CodeFin_ == kEnJeu) {
      CodeFin_ = kCréditsÉpuisés;
      FinLaby();
    }
    return;
  }
  afficheCrédits(NCrédits_);
}

// The caller sets CodeFin_ first. A stop in the real pass costs one point, never going below 0,
// and is saved before leaving; letter 2 is not written, so the pass stays the same.
void Labyrinthe::FinLaby() {
  switch (CodeFin_) {
    case kArrêtSortie:
      NPoints_ = int16_t(std::max(NPoints_ - 1, 0));
      écritLettre(3, NPoints_);
      sauve();
      quitte();
      break;
    case kBarrièreLevée:
      compteLesPoints();
      break;
    case kCréditsÉpuisés:
      referme();
      break;
    case kExplorationFinie:
      finDExploration();
      break;
    default:  // a stop in the exploration pass, or after the end
      quitte();
      break;
  }
}

void Labyrinthe::compteLesPoints() {
  imaSuite.setEnabled(false);
  imaStop.setEnabled(false);
  picL.Cls();
  // The full height is read before it is set to 0, because both the centring and the end of the
  // loop need it. From 2055, steps of 30 take 69 turns, the last one cut to 15 by the min.
  const double pleine = imaJuste.Height();
  imaJuste.setHeight(0);
  imaJuste.Move((picL.Width() - imaJuste.Width()) / 2, (picL.Height() - pleine) / 2);
  imaJuste.setVisible(true);
  while (imaJuste.Height() < pleine) {
    imaJuste.setHeight(std::min(imaJuste.Height() + 30, pleine));
    common::attente(0.002f);
  }
  imaSuite.setEnabled(true);
  imaStop.setEnabled(true);
  // Fewer presses than the reference cannot be a fair walk: below 20 %
  // and above 100 % score alike.
  const int p = NCoups_ > 0 ? int(double(bloc_.NCoupsRéf) / double(NCoups_) * 100) : 101;
  const int d = pointsDuLaby(p, bloc_.PointsLaby);
  NPoints_ = int16_t(std::max(NPoints_ + d, 0));
  écritLettre(3, NPoints_);
  QString message;
  if (d >= 2)
    message = u("Tu viens de gagner ") + nombre(d) + u(" points.");
  else if (d == 1)
    message = u("Tu viens de gagner 1 point.");
  if (d >= 1)
    message += u("\n\nTu en auras donc ") + nombre(NPoints_) + u(" en tout.");
  else
    message = u("Tu viens de perdre ") + nombre(-d) + u(" point") + (-d < 2 ? u(".") : u("s.")) +
              u("\n\nIl t'en restera donc ") + nombre(NPoints_) + u(".");
  lblFin.setCaption(message);
  txtMotPasse.setVisible(false);
  // From here another click on imaSuite or imaStop leaves without counting again. The move to the
  // next item and the return to exploration are saved together with the points.
  CodeFin_ = kTerminé;
  écritItemSuivant();
  écritLettre(2, 0);
  sauve();
}

void Labyrinthe::referme() {
  // No button acts while the maze closes: one end of the item at a time.
  const std::initializer_list<platform::Control*> àBloquer{&imaStop, &imaSuite, &imaHelp,
                                                           &imaPlusMoins, &txtMotPasse};
  for (platform::Control* b : àBloquer)
    b->setEnabled(false);
  DévoileLaby();
  for (int i = 0; i < txtlett.Count(); ++i)
    txtlett[i].setVisible(false);
  const double s = TailleCase_;
  const int épaisseur = picL.DrawWidth;
  // A red frame round the board thickens by 10 at each turn and grows inwards, with about a second
  // of waiting in all. The line width is put back afterwards.
  for (int i = 1; i <= 50; ++i) {
    picL.Line(0, 0, (bloc_.NColonnes + 2) * s, (bloc_.NLignes + 2) * s, QBColor(12),
              platform::LineStyle::Box);
    picL.DrawWidth = 10 * i;
    common::attente(0.02f);
  }
  picL.DrawWidth = épaisseur;
  imaNon.Move((picL.Width() - imaNon.Width()) / 2, (picL.Height() - imaNon.Height()) / 2);
  imaNon.setVisible(true);
  common::attente(1);
  picL.setVisible(false);
  placeFin();
  imaHelp.setVisible(false);
  picHelp.setVisible(false);
  AideVisible_ = false;
  // The maze's full points are lost, down to 0 at the least. Neither the item nor letter 2
  // changes, so the same maze stays due in its real pass.
  NPoints_ = int16_t(std::max(NPoints_ - bloc_.PointsLaby, 0));
  écritLettre(3, NPoints_);
  sauve();
  lblFin.setCaption(u("Le labyrinthe s'est refermé\n\ncar tu as épuisé tous tes crédits.\n\n"
                      "Tu perds ") +
                    nombre(bloc_.PointsLaby) + u(" points."));
  imaSuite.setVisible(true);
  txtMotPasse.setVisible(false);
  imaStop.setEnabled(true);
  imaSuite.setEnabled(true);
  CodeFin_ = kTerminé;
}

void Labyrinthe::finDExploration() {
  fraFin.ZOrder(0);
  lblFin.setCaption(
      u("\n\nTu as exploré le labyrinthe. \n"
        "Observe-le bien car, maintenant, il va falloir en sortir pour de bon."));
  imaSuite.setVisible(true);
  txtMotPasse.setVisible(false);
  CodeFin_ = kTerminé;
  // Marks the exploration as done without moving to another item: the same maze comes next, this
  // time to be left for good. No points change.
  écritLettre(2, 1);
  sauve();
}

// ---- buttons ----------------------------------------------------------------------

void Labyrinthe::imaSuite_Click() {
  if (!imaSuite.Visible() || !imaSuite.Enabled())
    return;
  // After the right password the first click counts the points, which sets kTerminé, and the next
  // one leaves. After exploration or a closed maze kTerminé is already set, so one click is
  // enough.
  if (CodeFin_ != kTerminé)
    CodeFin_ = kBarrièreLevée;
  FinLaby();
}

void Labyrinthe::imaStop_Click() {
  if (!imaStop.Enabled())
    return;
  // Stopping is free in exploration and costs a point in the real pass; once the item is over it
  // simply leaves.
  if (CodeFin_ != kTerminé)
    CodeFin_ = Exploration_ ? kArrêtExploration : kArrêtSortie;
  FinLaby();
}

}  // namespace pradune
