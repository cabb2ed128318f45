/*
 * Runs a word game on a picture of a text: the pupil drags words from a heap into gaps or types
 * them, and each mistake there costs a credit. Form_Load reads the block and scales the picture,
 * and Form_Activate lays everything out once. Both ways of answering share NbTrouvés_ and
 * NCrédits_, whose limits change Etat_ and call FinTexte. Etat_ decides what a click may do and
 * where the Suite button leads. Texts whose level is not 1 go on to a second stage, where the
 * words' colours and sizes are matched to the title by editing bloc_ in place.
 */
#include "wordseries/rizudarodaru.h"

#include "pictureseries/boutons.h"
#include "pictureseries/planche.h"

#include "common/routines.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/surface.h"

#include <cmath>

namespace pradune {

using common::attente;
using platform::QBColor;
using platform::RGB;
using série::nombre;
using texte::Rôle;

namespace {

using platform::u;

constexpr double kTwips = planche::kTwipsParPixel;
constexpr double kTailleMots = 20.25;  // the heap labels' font, on the design screen
constexpr int kBoutonGauche = 1;
constexpr int kBoutonDroit = 2;

void bouton(platform::Image& image, const QImage& dessin) {
  image.setStretch(true);
  image.setPicture(dessin);
}

// The windows of the grids and of the word list: pink, closed by a click.
void fenêtreOutil(platform::Frame& fenêtre, const QString& légende) {
  // The X at the end of the caption is plain text, not a button: a click anywhere on the frame
  // itself closes the window.
  fenêtre.setCaption(légende);
  fenêtre.setBackColor(RGB(255, 192, 192));
  platform::setFont(fenêtre, QStringLiteral("Arial"), 14.25);
  fenêtre.setVisible(false);
}

// A size the second stage gives a label may fall to 0 or below on a small
// screen, where the title itself is small; a font needs at least one point.
double tailleAffichée(int taille) { return std::max(1, taille); }

}  // namespace

// Positions are given for the design screen; Form_Load measures later how much the screen scaling
// has enlarged them. Element 0 of picA, picG, lblMots and lblJeu2 is set up here, and the others
// are loaded once the block has been read.
Rizudarodaru::Rizudarodaru() : CadreSérie(séries::kRizudarodaru) {
  const QColor bleuNuit = QBColor(1);
  platform::Label& crédits = lblCrédits[0];
  crédits.Move(crédits.Left(), crédits.Top(), 495, 210);
  platform::setFont(crédits, QStringLiteral("Arial"), 9.75, true);
  crédits.setVisible(false);
  lblTitre.setFontSize(20.25);

  for (auto* cases : {&picA, &picG}) {
    platform::PictureBox& p = (*cases)(0);
    p.AutoRedraw = true;
    p.setBorderStyle(1);
  }
  picG(0).Move(480, 1320, 735, 735);
  picG(0).setVisible(false);
  picA(0).Move(1680, 1800, 735, 735);
  platform::Label& mot = lblMots(0);
  mot.Move(1425, 5280);
  mot.setAutoSize(true);
  mot.setBorderStyle(1);
  mot.setBackColor(RGB(0, 192, 192));
  mot.setForeColor(RGB(128, 0, 128));
  // Form_Load divides the scaled font size by this same constant to find the enlargement, so a
  // size changed here alone would put the text picture out of scale.
  platform::setFont(mot, QStringLiteral("Arial"), kTailleMots);
  mot.setVisible(false);

  lineErreur.setBorderColor(RGB(255, 0, 0));
  lineErreur.setBorderWidth(10);
  lineErreur.setVisible(false);
  imaBidon.setVisible(false);
  imaBidon2.setVisible(false);
  picIll.Move(360, 0);
  picIll.AutoRedraw = true;
  picIll.setBorderStyle(0);
  picIll.setVisible(false);

  fraEcrire.Move(6600, 8520, 2055, 975);
  fraEcrire.setCaption(u("Ecris le mot + ENTREE                   X"));
  fraEcrire.setBackColor(RGB(0, 128, 128));
  fraEcrire.setForeColor(RGB(255, 255, 0));
  fraEcrire.setVisible(false);
  txtMot.Move(360, 360, 1335, 375);
  txtMot.setAlignment(platform::vbCenter);
  txtMot.setBackColor(RGB(192, 0, 0));
  txtMot.setForeColor(Qt::white);
  platform::setFont(txtMot, QStringLiteral("Arial"), 9.75);

  fenêtreOutil(fraGrille, u("Pour le décodage                    X"));
  fraGrille.Move(4680, 2040, 2775, 2895);
  picGrille.Move(720, 360);
  picGrille.AutoRedraw = true;
  imaSuiteDécodage.Move(120, 360, 255, 255);
  bouton(imaSuiteDécodage, boutons::suite());
  imaSuiteDécodage.setVisible(false);
  imaFermerDécodage.Move(120, 720, 255, 255);
  bouton(imaFermerDécodage, boutons::fermer());

  fenêtreOutil(fraLexique, u("Tous les mots employés dans <Rizudarodaru>                X"));
  fraLexique.Move(6720, 9960, 3615, 1695);
  lstTsMots.Move(120, 240);
  lstTsMots.setSorted(true);
  lstTsMots.setColumns(10);
  lstTsMots.setBackColor(RGB(255, 128, 128));
  lstTsMots.setForeColor(RGB(0, 0, 255));
  platform::setFont(lstTsMots, QStringLiteral("Arial"), 6, true);

  lblNom.Move(120, 150);
  lblCréditsAuDépart.Move(2280, 240);
  lblNPts.Move(120, 240);
  for (platform::Label* l : {&lblCréditsAuDépart, &lblNPts}) {
    l->setForeColor(Qt::white);
    l->setBackColor(bleuNuit);
    l->setAutoSize(true);
  }
  imaPlusMoins.Move(5520, 240, 375, 375);
  bouton(imaPlusMoins, boutons::plusMoins());
  imaLexique.Move(6120, 240, 255, 375);
  bouton(imaLexique, boutons::lexique());
  imaGrille.Move(6720, 240, 375, 375);
  bouton(imaGrille, boutons::grille());
  imaGrille.setVisible(false);
  lblInfo.Move(6195, 720);
  disposeLégende(lblInfo);
  platform::setFont(lblInfo, QStringLiteral("Arial"), 5.25);

  fraFin.Move(2760, 9360, 3735, 2295);
  fraFin.setCaption(u("Fin"));
  fraFin.setBackColor(RGB(128, 0, 0));
  fraFin.setForeColor(Qt::white);
  fraFin.setVisible(false);
  lblFin.Move(480, 240, 3015, 1215);
  lblFin.setAlignment(platform::vbCenter);
  lblFin.setBackColor(RGB(128, 0, 0));
  lblFin.setForeColor(Qt::white);
  platform::setFont(lblFin, QStringLiteral("Arial"), 9.75, true);
  lblFin.setFontItalic(true);
  lblFin.setWordWrap(true);
  imaSuite.Move(3120, 1800, 255, 255);
  bouton(imaSuite, boutons::suite());
  imaSuite.setVisible(false);

  imaNon.Move(240, 9120, 2355, 3000);
  bouton(imaNon, boutons::pleurs());
  imaNon.setVisible(false);
  lblJeu2(0).Move(1440, 6120);
  lblJeu2(0).setAlignment(platform::vbCenter);
  lblJeu2(0).setAutoSize(true);
  platform::setFont(lblJeu2(0), QStringLiteral("Arial"), 20.25);
  lblJeu2(0).setVisible(false);
  lblBidon.Move(360, 8280);
  lblBidon.setBackColor(bleuNuit);
  lblBidon.setForeColor(Qt::white);
  lblBidon.setAlignment(platform::vbCenter);
  lblBidon.setAutoSize(true);
  platform::setFont(lblBidon, QStringLiteral("Arial"), 12);
  lblBidon.setVisible(false);

  lblMots.MouseDown = [this](int i, int, int, double, double) { lblMots_MouseDown(i); };
  lblMots.MouseUp = [this](int i, int, int, double, double) { lblMots_MouseUp(i); };
  picA.MouseMove = [this](int i, int, int, double, double) { pica_MouseMove(i); };
  // A drop on a gap is followed at once by the pointer's move over it.
  picA.DragDrop = [this](int i, platform::Control*, double, double) { pica_MouseMove(i); };
  picA.MouseUp = [this](int i, int b, int, double, double) { pica_MouseUp(i, b); };
  txtMot.KeyPress = [this](int& k) { txtMot_KeyPress(k); };
  fraEcrire.Click = [this] { fraEcrire_Click(); };
  imaGrille.Click = [this] { imaGrille_Click(); };
  imaSuiteDécodage.Click = [this] { imaSuiteDécodage_Click(); };
  imaFermerDécodage.Click = [this] { imaFermerDécodage_Click(); };
  fraGrille.Click = [this] { imaFermerDécodage_Click(); };
  imaLexique.Click = [this] { imaLexique_Click(); };
  fraLexique.Click = [this] { fraLexique_Click(); };
  imaPlusMoins.MouseUp = [this](int b, int, double, double) { ImaPlusMoins_MouseUp(b); };
  imaSuite.Click = [this] { imaSuite_Click(); };
  imaStop.Click = [this] { imaStop_Click(); };
  lblJeu2.MouseUp = [this](int i, int b, int, double, double) { lblJeu2_MouseUp(i, b); };

  survol(imaGrille, &fraDuBas, &lblInfo, u(" Pour le décodage "), Place::Dessous);
  survol(imaLexique, &fraDuBas, &lblInfo, u(" Voir tous les mots "), Place::Dessous);
  survol(imaPlusMoins, &fraDuBas, &lblInfo, u(" Agrandir/Rétrécir "), Place::Dessous);
  survol(imaSuite, &fraFin);
  survol(imaSuiteDécodage, &fraGrille);
  survol(imaFermerDécodage, &fraGrille);
  survolCache(fraDuBas, lblInfo);
}

// ---- opening -------------------------------------------------------------------

// The block and its pictures are read here, before the form shows, so that a
// text that cannot be used keeps the form from opening at all.
void Rizudarodaru::Form_Load() {
  ouvreCadre();
  if (NoJeu_ == 1)
    platform::MsgBox(u("Tu vas commencer <Rizudarodaru> qui contient 35 jeux.\n\n"),
                     platform::vbInformation);
  // Must be read before placeMot moves picG(0) onto its word: this is where the text's top-left
  // corner will stand on the form.
  OrigineX_ = std::round(picG(0).Left());
  OrigineY_ = std::round(picG(0).Top());
  platform::Random::Randomize();
  try {
    bloc_ = lisBlocTexte(u(série().fichier), NoJeu_);
    planche_ = planche::charge(bloc_.FichierTexte);
    // The grid picture is loaded only to learn whether it can be read; the result is dropped and
    // AffGrille loads it again when it is asked for.
    if (!bloc_.CadreGrille.empty())
      planche::charge(bloc_.FichierGrilles);
  } catch (const série::DonnéesInvalides&) {
    échecDonnées();
    return;
  }
  // The screen scaling has grown the labels' fonts; the text grows as much.
  agrandissement_ = lblMots(0).FontSize() / kTailleMots;
  // A label font grown from 20.25 to 30.375 gives a factor of 1.5, and a text picture of 400 x 200
  // pixels becomes 600 x 300. enTwips applies the same factor, so coordinates kept in the pixels
  // of planche_ still fit the enlarged picture.
  texteAgrandi_ = agrandissement_ == 1
                      ? planche_
                      : planche_.scaled((QSizeF(planche_.size()) * agrandissement_).toSize(),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // With an illustration above it, the text starts at the illustration's lower edge instead of at
  // the design position.
  if (bloc_.TypeIllustration == 2)
    OrigineY_ = enTwips(bloc_.CadreIllustration.height());
  NCrédits_ = bloc_.NbCrédits;
}

void Rizudarodaru::Form_Activate() {
  disposeCadre();
  lblTitre.setCaption(u("    Rizudarodaru    \n"));
  titreContreLeBordDroit();
  // Activation can come more than once. A second PrépareTexte would load the control arrays again
  // and shift OrigineY_ twice, so it runs for the first one only.
  if (préparé_)
    return;
  préparé_ = true;
  PrépareTexte();
}

void Rizudarodaru::PrépareTexte() {
  disposeCrédits(NCrédits_);
  lblCréditsAuDépart.setCaption(u("Nombre de crédits au départ : ") + nombre(bloc_.NbCrédits));
  lblCréditsAuDépart.setTop(lblNom.Top());
  nommeÉlève();
  lblNPts.setCaption(lblNom.Caption());
  imaBidon.setPicture(planche_);
  // Removes the height at which the first word lies in the picture, so that a word at YMot[0]
  // lands exactly on the former OrigineY_. It must precede placeMot, which adds OrigineY_ to every
  // position.
  OrigineY_ -= enTwips(bloc_.YMot[0]);
  // P words belong to the text and have a gap; the N entries of Mots also include the decoys. Word
  // i and gap i share their index, which VérifieMot relies on.
  const int P = bloc_.P(), N = bloc_.Mots.size();
  for (int i = 0; i < P; ++i)
    placeMot(i);
  for (int i = 0; i < N; ++i) {
    if (i > 0)
      lblMots.Load(i);
    // The spaces widen the label around the word; they stay in the caption, which is why
    // PrépareJeu2 trims it before comparing.
    lblMots(i).setCaption(u("  ") + bloc_.Mots[i] + u("  "));
    lblMots(i).setVisible(false);
  }
  const platform::Label& crédits = lblCrédits[0];
  // The line runs 100 twips below the last gap but one, so the text needs at least two entries. It
  // is placed before the heap is filled because it bounds the heap from above.
  const platform::PictureBox& avantDernière = picA(P - 2);
  lineErreur.setX1(crédits.Left() + crédits.Width());
  lineErreur.setX2(Width());
  lineErreur.setY1(avantDernière.Top() + avantDernière.Height() + 100);
  lineErreur.setY2(lineErreur.Y1());
  lineErreur.setVisible(true);
  const bool longTexte = bloc_.NbLignes >= 4;
  // Words to be typed get no label in the heap and keep an empty gap; given words show their image
  // at once and are not counted as found.
  for (int i = 0; i < N; ++i) {
    switch (texte::rôle(bloc_.CodeMot[i])) {
      case Rôle::Intrus:
        placeDansLeTas(i, 3000, longTexte ? 3 : 4);
        break;
      case Rôle::ÀPlacer:
        placeDansLeTas(i, 1500, longTexte ? 4 : 6);
        break;
      case Rôle::Donné:
        montreImage(i);
        break;
      case Rôle::ÀÉcrire:
        break;
    }
    if (lblMots(i).Top() < ligneY())
      lblMots(i).setTop(ligneY());
  }
  // The second stage uses one label for each of the P words, so P must not exceed kMotsJeu2.
  // Labels beyond P are loaded but stay unused.
  for (int i = 1; i < texte::kMotsJeu2; ++i)
    lblJeu2.Load(i);
  if (bloc_.TypeIllustration == 2) {
    const QRect& cadre = bloc_.CadreIllustration;
    picIll.Move(picIll.Left(), picIll.Top(), enTwips(cadre.width()), enTwips(cadre.height()));
    dessineTexte(picIll, cadre);
    picIll.setVisible(true);
  }
  imaGrille.setVisible(!bloc_.CadreGrille.empty());
}

// The word image and the gap of word i of the text, at the size of the word.
void Rizudarodaru::placeMot(int i) {
  if (i > 0) {
    picA.Load(i);
    picG.Load(i);
  }
  const QRect image = bloc_.imageMot(i);
  const double x = enTwips(image.x()), y = enTwips(image.y());
  const double w = enTwips(image.width()), h = enTwips(image.height());
  // The word image waits hidden at its bare picture coordinates; montreImage brings it over the
  // gap, which alone gets the origin added.
  picG(i).Move(x, y, w, h);
  picG(i).setVisible(false);
  picA(i).Move(x + OrigineX_, y + OrigineY_, w, h);
  picA(i).setVisible(true);
  dessineCase(i);
  dessineTexte(picG(i), image);
}

// Decoys fall nearer the bottom frame than the words to place, in fewer rows.
// A word drawn over one already in the heap is drawn again, so that no word
// hides another; when its rows are too crowded, it takes the first free
// place above them, and a heap with no room left keeps the last draw.
void Rizudarodaru::placeDansLeTas(int i, double marge, int rangées) {
  platform::Label& mot = lblMots(i);
  const double gauche = fraDuBas.Left();
  // A word wider than the margin would run off the form's right edge.
  const double réserve = std::max(marge, mot.Width());
  bool libre = false;
  for (int essai = 0; essai < 100 && !libre; ++essai) {
    mot.setLeft(gauche + std::floor(platform::Random::Rnd() * std::max(0.0, Width() - réserve - gauche)));
    // Rows start 200 twips above the bottom frame and lie 500 apart. With 3 rows at scale 1 the
    // word's lower edge is 200, 700 or 1200 above the frame, unless the red line holds it lower.
    const int k = int(std::floor(platform::Random::Rnd() * rangées));
    mot.setTop(std::max(ligneY(), fraDuBas.Top() - mot.Height() -
                                      (500 * k + 200) * agrandissement_));
    libre = !recouvreLeTas(i);
  }
  // placeLibre leaves the label on the last spot it tried when it fails, so the last draw is kept
  // to be put back.
  const QPointF tiré(mot.Left(), mot.Top());
  if (!libre && !placeLibre(i))
    mot.Move(tiré.x(), tiré.y());
  // Shown only once placed: recouvreLeTas ignores hidden labels, and from here on the following
  // words must avoid this one.
  mot.setVisible(true);
}

// The first place, from the bottom frame up to the red line, where word i
// lies on no other word of the heap.
bool Rizudarodaru::placeLibre(int i) {
  platform::Label& mot = lblMots(i);
  const double pas = 8 * kTwips;
  // Starts at the height of the lowest drawn row and climbs in steps of 8 pixels, scanning each
  // row from left to right. On success the label is already standing at the place found.
  for (double haut = fraDuBas.Top() - mot.Height() - 200 * agrandissement_; haut >= ligneY();
       haut -= pas)
    for (double x = fraDuBas.Left(); x + mot.Width() <= Width(); x += pas) {
      mot.Move(x, haut);
      if (!recouvreLeTas(i))
        return true;
    }
  return false;
}

bool Rizudarodaru::recouvreLeTas(int i) {
  const QRectF place(lblMots(i).Left(), lblMots(i).Top(), lblMots(i).Width(), lblMots(i).Height());
  // Words are placed in rising index order, so only those before i can be in the heap yet.
  // Rectangles that merely share an edge do not intersect, so words may touch.
  for (int j = 0; j < i; ++j) {
    const platform::Label& autre = lblMots(j);
    if (autre.Visible() &&
        place.intersects(QRectF(autre.Left(), autre.Top(), autre.Width(), autre.Height())))
      return true;
  }
  return false;
}

// Gives the gap its empty look again; the right button calls it to wipe the picture left by a
// refused word.
void Rizudarodaru::dessineCase(int g) {
  picA(g).Cls();
  dessineTexte(picA(g), bloc_.caseMot(g));
}

// With a factor of 1.5, 10 pixels of the text picture count as 15 pixels' worth of twips on the
// form.
double Rizudarodaru::enTwips(int pixels) const { return pixels * kTwips * agrandissement_; }

// A rectangle of the text picture (its pixels) at the surface's top-left
// corner, at the size the text is drawn at.
void Rizudarodaru::dessineTexte(platform::Surface& surface, const QRect& source) {
  // Source and target have the same size because texteAgrandi_ is already enlarged; nothing is
  // stretched while drawing.
  const double x = enTwips(source.x()), y = enTwips(source.y());
  const double w = enTwips(source.width()), h = enTwips(source.height());
  surface.PaintPicture(texteAgrandi_, 0, 0, w, h, x, y, w, h);
}

// The word stands in its place and takes no more clicks.
void Rizudarodaru::montreImage(int g) {
  platform::PictureBox& image = picG(g);
  // The image takes the gap's place and the gap is hidden, so no later move over it can check the
  // word or count it a second time.
  image.Move(picA(g).Left(), picA(g).Top());
  picA(g).setVisible(false);
  image.setVisible(true);
  image.setEnabled(false);
}

// ---- picking, dropping and typing words -------------------------------------

void Rizudarodaru::lblMots_MouseDown(int) { MotEnMain_ = true; }

void Rizudarodaru::lblMots_MouseUp(int index) {
  if (Etat_ != Jeu)
    return;
  // The drag starts on release rather than on press. MotGlissé_ tells VérifieMot which word
  // travels, and the typing box closes so that it does not cover a gap.
  lblMots(index).Drag(platform::vbBeginDrag);
  MotEnMain_ = true;
  MotGlissé_ = index;
  fraEcrire.setVisible(false);
}

void Rizudarodaru::Form_DragDrop(platform::Control* source, double x, double y) {
  // A word let go above the red line, in the text area, stays where it was; elsewhere it is
  // centred on the pointer.
  if (source == nullptr || y < ligneY())
    return;
  source->Move(x - source->Width() / 2, y - source->Height() / 2);
}

void Rizudarodaru::Form_MouseMove(int button, int shift, double x, double y) {
  CadreSérie::Form_MouseMove(button, shift, x, y);
  // The pointer is over the bare form, so the word has been dropped beside the gaps. Without this,
  // merely crossing a gap later would check it and could cost a credit.
  MotEnMain_ = false;
}

void Rizudarodaru::pica_MouseMove(int index) {
  if (MotEnMain_ && Etat_ == Jeu)
    VérifieMot(index);
}

void Rizudarodaru::VérifieMot(int g) {
  // Cleared before the check because moves over a gap come in series: one drop must give one
  // answer and cost at most one credit.
  MotEnMain_ = false;
  if (!texte::convient(bloc_, MotGlissé_, g)) {
    refuse(g);
    return;
  }
  montreImage(g);
  // The label hidden is the one numbered like the gap. Where convient accepts another entry for
  // this gap, the label dragged there stays in the heap.
  lblMots(g).setVisible(false);
  if (++NbTrouvés_ < bloc_.NbATrouver)
    return;
  for (int i = 0; i < bloc_.P() - 1; ++i)
    picG(i).setBorderStyle(0);
  trouvé();
}

void Rizudarodaru::refuse(int g) {
  platform::PictureBox& trou = picA(g);
  trou.Cls();
  // The hidden picture takes the gap's size, and créditsÉpuisés later starts its growth from
  // whatever size was left here.
  imaNon.Move(imaNon.Left(), imaNon.Top(), trou.Width(), trou.Height());
  // The drawing stays in the gap until a right click redraws it; the gap still accepts words
  // meanwhile.
  trou.PaintPicture(imaNon.Picture(), 0, 0, trou.ScaleWidth(), trou.ScaleHeight());
  --NCrédits_;
  AffCrédits();
}

void Rizudarodaru::pica_MouseUp(int index, int button) {
  if (Etat_ != Jeu)
    return;
  if (button == kBoutonDroit) {
    dessineCase(index);
    if (fraEcrire.Visible())
      txtMot.SetFocus();
    return;
  }
  // The left button opens the typing box only on gaps whose code is not positive; the others wait
  // for a dragged word.
  if (button != kBoutonGauche || bloc_.CodeMot[index] > 0)
    return;
  const platform::PictureBox& trou = picA(index);
  fraEcrire.Move(trou.Left(), trou.Top() + trou.Height());
  fraEcrire.setVisible(true);
  fraEcrire.ZOrder(0);
  // Remembers which gap the next Enter answers, since the box itself is shared by all gaps.
  CaseEcrite_ = index;
  txtMot.SetFocus();
  txtMot.setText({});
}

void Rizudarodaru::txtMot_KeyPress(int& keyAscii) {
  if (keyAscii != 13)
    return;
  keyAscii = 0;
  const QString écrit = txtMot.Text().trimmed();
  // Enter pressed again while "N O N" flashes is not a second answer.
  if (écrit.isEmpty() || vérifie_ || Etat_ != Jeu)
    return;
  // Outer spaces are ignored, but case and accents must match exactly.
  if (écrit != bloc_.Mots[CaseEcrite_]) {
    vérifie_ = true;
    // Five flashes of 0.1 s make half a second, during which events still run; hence the vérifie_
    // guard and the checks of ouvert() here and after the loop.
    for (int k = 0; k < 5 && ouvert(); ++k) {
      txtMot.setText(u("N O N"));
      attente(0.05f);
      txtMot.setText({});
      attente(0.05f);
    }
    vérifie_ = false;
    // A word dropped meanwhile may have ended the text.
    if (!ouvert() || Etat_ != Jeu)
      return;
    // The pupil gets the wrong answer back to correct it, and the credit is taken only after the
    // flashing.
    txtMot.setText(écrit);
    --NCrédits_;
    AffCrédits();
    MotEnMain_ = false;
    return;
  }
  montreImage(CaseEcrite_);
  fraEcrire.setVisible(false);
  if (++NbTrouvés_ == bloc_.NbATrouver)
    trouvé();
}

void Rizudarodaru::fraEcrire_Click() { fraEcrire.setVisible(false); }

void Rizudarodaru::trouvé() {
  Etat_ = TexteComplet;
  FinTexte();
}

void Rizudarodaru::AffCrédits() {
  afficheCrédits(NCrédits_);
  // Zero credits still allow play: with 5 credits, the sixth mistake brings the count to -1 and
  // ends the text.
  if (NCrédits_ >= 0)
    return;
  Etat_ = PlusDeCrédit;
  FinTexte();
}

// ---- the tools -----------------------------------------------------------------

void Rizudarodaru::imaGrille_Click() {
  // Opening the window also moves on, so closing and reopening it shows the next grid rather than
  // the same one.
  avanceGrille();
  if (bloc_.CadreGrille.size() > 1)
    imaSuiteDécodage.setVisible(true);
}

void Rizudarodaru::imaSuiteDécodage_Click() { avanceGrille(); }

void Rizudarodaru::avanceGrille() {
  if (bloc_.CadreGrille.empty())
    return;
  // With three grids the index goes 0, 1, 2 and back to 0. Incrementing before the test keeps it a
  // valid index for AffGrille.
  if (++GrilleCourante_ >= int(bloc_.CadreGrille.size()))
    GrilleCourante_ = 0;
  AffGrille();
}

void Rizudarodaru::AffGrille() {
  const QRect& cadre = bloc_.CadreGrille[GrilleCourante_];
  // Grids are drawn at their own pixel size, without the enlargement applied to the text.
  picGrille.Move(picGrille.Left(), picGrille.Top(), cadre.width() * kTwips,
                 cadre.height() * kTwips);
  try {
    imaBidon2.setPicture(planche::charge(bloc_.FichierGrilles));
  } catch (const série::DonnéesInvalides&) {
    // A grid that cannot be loaded at this point costs only the help; the text goes on.
    platform::MsgBox(u("La grille de décodage ne peut pas être affichée."), platform::vbExclamation);
    return;
  }
  picGrille.Cls();
  planche::copie(picGrille, imaBidon2.Picture(), cadre);
  // The frame is the grid plus the same margin on both sides, centred across the form.
  fraGrille.Move((Width() - (2 * picGrille.Left() + picGrille.Width())) / 2, ligneY(),
                 2 * picGrille.Left() + picGrille.Width(), 2 * picGrille.Top() + picGrille.Height());
  fraGrille.setCaption(u("Décodage : ") + nombre(GrilleCourante_ + 1) + u(" / ") +
                       nombre(int(bloc_.CadreGrille.size())) + u("                 X"));
  fraGrille.setVisible(true);
  fraGrille.ZOrder(0);
}

void Rizudarodaru::imaFermerDécodage_Click() { fraGrille.setVisible(false); }

void Rizudarodaru::imaLexique_Click() {
  const QStringList mots = lisLexique(u(série().fichier));
  if (mots.isEmpty()) {
    platform::MsgBox(u("La liste de tous les mots est introuvable."), platform::vbExclamation);
    return;
  }
  fraLexique.Move(0, ligneY(), Width(), fraDuBas.Top() - ligneY());
  lstTsMots.Move(lstTsMots.Left(), lstTsMots.Top(), fraLexique.Width() - 2 * lstTsMots.Left(),
                 fraLexique.Height() - 2 * lstTsMots.Top());
  // The list is refilled at each opening; without clearing it, the words would be there twice the
  // second time.
  lstTsMots.Clear();
  for (const QString& mot : mots)
    lstTsMots.AddItem(mot);
  fraLexique.setVisible(true);
  fraLexique.ZOrder(0);
}

void Rizudarodaru::fraLexique_Click() { fraLexique.setVisible(false); }

void Rizudarodaru::ImaPlusMoins_MouseUp(int button) {
  // Word 0 decides for all, hidden ones included, so the sizes stay equal. Growth is allowed up to
  // 60 and shrinking from 20 on: 60 becomes 62 and stops there, 20 becomes 18 and stops there.
  const double taille = lblMots(0).FontSize();
  int pas = 0;
  if (button == kBoutonGauche && taille <= 60)
    pas = 2;
  else if (button == kBoutonDroit && taille >= 20)
    pas = -2;
  if (pas == 0)
    return;
  // A word grows from its top left corner; one that would then pass the
  // form's right edge or reach under the bottom frame moves back.
  for (int i = 0; i < bloc_.Mots.size(); ++i) {
    platform::Label& mot = lblMots(i);
    mot.setFontSize(mot.FontSize() + pas);
    // The size comes first because the limits depend on the label's new width and height. The
    // outer max wins, so an oversized word keeps its left and top edges in view.
    mot.Move(std::max(0.0, std::min(mot.Left(), Width() - mot.Width())),
             std::max(ligneY(), std::min(mot.Top(), fraDuBas.Top() - mot.Height())));
  }
}

// ---- the end of a text -------------------------------------------------------

void Rizudarodaru::imaSuite_Click() {
  // FinTexte and montreFin have prepared the next state before the button shows; in the states not
  // listed a click does nothing.
  switch (Etat_) {
    case Quitter:
    case Niveau1Réussi:
    case Jeu2Réussi:
      FinTexte();
      break;
    case Jeu2:
      PrépareJeu2();
      break;
    default:
      break;
  }
}

// Stopping never writes: the text is done again at the next visit.
void Rizudarodaru::imaStop_Click() {
  if (!imaStop.Enabled())
    return;
  Etat_ = Quitter;
  FinTexte();
}

// Acts on the state reached and, where the pupil must click to go on, sets the one that follows.
// Only the two success states call écritItemSuivant(), directly or through animationFinale.
void Rizudarodaru::FinTexte() {
  switch (Etat_) {
    case TexteComplet:
      for (int i = 0; i < bloc_.Mots.size(); ++i)
        lblMots(i).setVisible(false);
      montreFin(ligneY(), u("Tu as trouvé tous les mots ou groupes de mots.\n\nBravo !"));
      // Set after the message is shown, so that the click on Suite leads to the closing animation
      // for level 1 and to PrépareJeu2 for the others.
      Etat_ = bloc_.NiveauTexte == 1 ? Niveau1Réussi : Jeu2;
      break;
    case PlusDeCrédit:
      créditsÉpuisés();
      break;
    case Niveau1Réussi:
      animationFinale();
      break;
    case Jeu2Réussi:
      // Called while NoJeu_ is still the number of the finished text; the number moves on
      // afterwards and is then saved.
      écritItemSuivant();
      ++NoJeu_;
      sauve();
      quitte();
      break;
    case Quitter:
      quitte();
      break;
    default:
      break;
  }
}

void Rizudarodaru::montreFin(double haut, const QString& texte) {
  fraFin.Move((Width() - fraFin.Width()) / 2, haut);
  lblFin.setCaption(texte);
  fraFin.setVisible(true);
  fraFin.ZOrder(0);
  imaSuite.setVisible(true);
}

// Etat_ stays PlusDeCrédit while the animation runs, so the gaps and the heap refuse clicks during
// the waits. It ends in Quitter, and the text is not recorded as done.
void Rizudarodaru::créditsÉpuisés() {
  fraEcrire.setVisible(false);
  for (int i = 0; i < bloc_.P(); ++i) {
    picA(i).setVisible(false);
    picG(i).setVisible(false);
  }
  const double y = ligneY();
  // A red box grows by 50 twips a step until it covers the text area: for a height of 2000, k ends
  // at 40. Each wait lets the form be closed, hence ouvert() in both loops.
  for (int k = 0; 50 * k < y && ouvert();) {
    ++k;
    Line(0, 0, Width(), 50 * k, QBColor(12), platform::LineStyle::FilledBox);
    attente(0.01f);
  }
  imaNon.Move(imaNon.Left(), 0);
  imaNon.setVisible(true);
  imaNon.ZOrder(0);
  while (imaNon.Height() < y && ouvert()) {
    imaNon.Move(imaNon.Left(), 0, imaNon.Width() + 100, imaNon.Height() + 100);
    attente(0.01f);
  }
  attente(1);
  if (!ouvert())
    return;
  imaNon.setVisible(false);
  lineErreur.setVisible(false);
  Line(0, 0, Width(), y, QBColor(1), platform::LineStyle::FilledBox);
  montreFin(2000, u("Tu as épuisé tous tes crédits.\n\nTu dois refaire ce texte."));
  Etat_ = Quitter;
}

void Rizudarodaru::animationFinale() {
  // The waits below let clicks through; with the buttons disabled, none can start FinTexte again
  // before the progress is saved.
  imaSuite.setEnabled(false);
  imaStop.setEnabled(false);
  const int P = bloc_.P();
  // The first word's height sets the number of rounds for all: 450 twips take four, through 350,
  // 250 and 150 down to 50.
  while (picG(0).Height() > 100)
    for (int i = 0; i < P; ++i) {
      picG(i).setHeight(picG(i).Height() - 100);
      attente(0.01f);
    }
  for (int i = 0; i < P; ++i)
    picG(i).setVisible(false);
  picIll.setVisible(false);
  lblBidon.setCaption(u("  Fini  "));
  lblBidon.Move(0, 0);
  lblBidon.setVisible(true);
  lblBidon.ZOrder(0);
  // A font that stopped growing must not hold the pupil here.
  while (lblBidon.Width() < Width() && lblBidon.FontSize() < 2000) {
    lblBidon.setFontSize(lblBidon.FontSize() + 5);
    lblBidon.setLeft(0);
    attente(0.005f);
  }
  lblBidon.setVisible(false);
  imaSuite.setEnabled(true);
  imaStop.setEnabled(true);
  // The animation does not leave by itself; the next click on Suite finds this state and quits.
  Etat_ = Quitter;
  écritItemSuivant();
  ++NoJeu_;
  sauve();
}

// ---- the second stage ----------------------------------------------------------

void Rizudarodaru::PrépareJeu2() {
  const int P = bloc_.P();
  lineErreur.setVisible(false);
  for (int i = 0; i < P; ++i)
    picG(i).setVisible(false);
  fraFin.setVisible(false);
  const int niveau = bloc_.NiveauTexte;
  lblTitre.setCaption(u("Rizudarodaru ") + QString::number(niveau));
  if (niveau == 3)
    lblTitre.setFontItalic(false);
  // Must run before the words are coloured: it leaves the title in its final colour, which colore
  // copies at level 3. The form may be closed during this second of flashing.
  clignoteTitre();
  if (!ouvert())
    return;
  // TailleMot holds differences from the title's size until here and real sizes afterwards: with a
  // title of 20, -10 becomes 10. Running this twice would add the title's size twice. Level 2 is
  // about colour alone and leaves sizes untouched.
  if (niveau != 2) {
    TailleTitre_ = int16_t(std::lround(lblTitre.FontSize()));
    for (int16_t& t : bloc_.TailleMot)
      t += TailleTitre_;
  }
  // The first word of the second stage starts where montreImage put the first word of the text;
  // hiding picG(0) has not moved it.
  lblJeu2(0).Move(picG(0).Left(), picG(0).Top());
  // Each label takes its colour and size once placed, so its own width
  // counts in the font it had before.
  int rangée = 0;
  for (int i = 0; i < P; ++i) {
    const QString mot = lblMots(i).Caption();
    // A lone star stands for a comma in the second stage.
    lblJeu2(i).setCaption(mot.trimmed() == u("*") ? u("  ,  ") : mot);
    placeJeu2(i, rangée);
    colore(i);
    dimensionne(i);
  }
}

void Rizudarodaru::clignoteTitre() {
  const QColor couleur = QBColor(bloc_.NiveauTexte == 3 ? 15 : bloc_.CouleurTitre);
  for (int k = 0; k < 10 && ouvert(); ++k) {
    lblTitre.setForeColor(QBColor(1));
    attente(0.05f);
    lblTitre.setForeColor(couleur);
    attente(0.05f);
  }
}

// Label i after the one before it, on a new row two heights lower when it
// would pass the right margin.
void Rizudarodaru::placeJeu2(int i, int& rangée) {
  platform::Label& l = lblJeu2(i);
  const platform::Label& premier = lblJeu2(0);
  if (i > 0) {
    const platform::Label& avant = lblJeu2(i - 1);
    l.setLeft(avant.Left() + avant.Width());
    if (l.Left() + l.Width() > Width() - 2000) {
      l.setLeft(premier.Left());
      rangée += 2;
    }
  }
  // rangée counts heights of the first label and is carried from word to word by the caller. With
  // a top of 1000 and a height of 400, the third row has rangée 4 and stands at 2600.
  l.setTop(premier.Top() + rangée * premier.Height());
  l.setVisible(true);
}

// After a size change the words flow again behind the first one.
void Rizudarodaru::disposeJeu2() {
  int rangée = 0;
  // Word 0 stays put, but its new height counts for all rows, so enlarging it spreads them.
  for (int i = 1; i < bloc_.P(); ++i)
    placeJeu2(i, rangée);
}

void Rizudarodaru::colore(int i) {
  platform::Label& l = lblJeu2(i);
  if (bloc_.NiveauTexte == 3) {
    l.setBackColor(lblTitre.BackColor());
    l.setForeColor(lblTitre.ForeColor());
    return;
  }
  l.setBackColor(QBColor(bloc_.CouleurFond));
  l.setForeColor(QBColor(bloc_.CouleurMot[i]));
}

void Rizudarodaru::dimensionne(int i) {
  if (bloc_.NiveauTexte == 2)
    return;
  platform::Label& l = lblJeu2(i);
  l.setFontName(lblTitre.FontName());
  l.setFontSize(tailleAffichée(bloc_.TailleMot[i]));
}

void Rizudarodaru::lblJeu2_MouseUp(int index, int button) {
  // Labels past the last word exist, and words coded -1 are fixed: neither reacts.
  if (Etat_ != Jeu2 || index >= bloc_.P() || bloc_.CodeMot[index] == -1)
    return;
  const int niveau = bloc_.NiveauTexte;
  if (button == kBoutonGauche && niveau != 3) {
    // Steps over the background's colour on the way up: with CouleurFond 4, 3 goes to 5. After 15
    // the count starts again at 0.
    int16_t& c = bloc_.CouleurMot[index];
    if (++c == bloc_.CouleurFond)
      ++c;
    if (c > 15)
      c = 0;
    lblJeu2(index).setForeColor(QBColor(c));
  } else if (button == kBoutonDroit && niveau != 2) {
    int16_t& t = bloc_.TailleMot[index];
    // With a title of 20, clicks give 25, 30, 35, 40, then 0, shown as one point. Wrapping to
    // exactly 20 below the title means four more clicks reach its size, whatever the starting size
    // was.
    t += 5;
    if (t > TailleTitre_ + 20)
      t = TailleTitre_ - 20;
    lblJeu2(index).setFontSize(tailleAffichée(t));
    disposeJeu2();
  } else {
    return;
  }
  VérifieJeu2();
}

// Level 2 compares colours, level 3 sizes, and other levels both. Words that ignore clicks are
// compared too, so the block must give them the title's colour or size from the start.
void Rizudarodaru::VérifieJeu2() {
  const int P = bloc_.P();
  const int niveau = bloc_.NiveauTexte;
  for (int i = 0; i < P; ++i) {
    if (niveau != 3 && bloc_.CouleurMot[i] != bloc_.CouleurTitre)
      return;
    if (niveau != 2 && bloc_.TailleMot[i] != TailleTitre_)
      return;
  }
  // Disabled before success is announced, so that a late click cannot undo the match.
  for (int i = 0; i < P; ++i)
    lblJeu2(i).setEnabled(false);
  static const char* const règles[] = {
      "Tu as compris qu'il fallait que tous les mots soient de la couleur du titre.",
      "Tu as compris qu'il fallait que tous les mots aient même taille que ceux du titre.",
      "Tu as compris qu'il fallait que tous les mots aient même taille et la même couleur que "
      "ceux du titre.",
  };
  // Levels 2, 3 and 4 pick messages 0, 1 and 2. Level 1 does not come here, since FinTexte sends
  // it to the closing animation; a higher level would need its own message.
  montreFin(ligneY(), u("\n") + u(règles[niveau - 2]));
  Etat_ = Jeu2Réussi;
}

}  // namespace pradune
