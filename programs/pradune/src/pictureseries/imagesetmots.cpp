/*
 * Runs a jigsaw in at most two passes: picture pieces are scattered on the left and dragged onto
 * empty cells on the right. A piece, its letter side, its target and its final picture share one
 * index in four control arrays, so a drop is right when the two indexes are equal. In the first
 * pass a wrong piece is set aside; once every piece is placed or set aside, BilanErreurs either
 * ends the attempt or opens a second pass where one error is final. phase_ tells the passes apart
 * and occupé_ blocks the pieces during animations.
 */
#include "pictureseries/imagesetmots.h"

#include "pictureseries/boutons.h"
#include "pictureseries/planche.h"

#include "common/routines.h"
#include "images.h"
#include "platform/appearance.h"
#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace pradune {

using platform::RGB;
using série::nombre;

namespace {

using platform::u;

// A grid larger than this would give pieces too small to hold.
constexpr int kCôtéMax = 10;
constexpr int kPasDuGlissement = 20;
const QColor kGris = RGB(192, 192, 192);

}  // namespace

BlocImagesEtMots lisBlocImagesEtMots(const QString& fichier, int n) {
  série::LecteurBloc l(fichier, série::repère(u(séries::kImagesEtMots.motRepère), n));
  BlocImagesEtMots b;
  b.fichier = l.texte();
  b.indice = l.rectangle();
  b.image = l.rectangle();
  b.lignes = l.entier(1, kCôtéMax);
  b.colonnes = l.entier(1, kCôtéMax);
  b.bordure = l.entier(0, 1);
  b.erreursPermises = l.entier();
  b.compteurDépart = l.entier();
  b.typeAide = l.entier();
  if (b.typeAide == 1)
    b.texteAide = l.ligne();
  else if (b.typeAide == 2)
    b.zoneAide = l.rectangle();
  b.effacement = l.entier();
  b.couleurEffacement = l.entier(0, 15);
  return b;
}

ImagesEtMots::ImagesEtMots() : CadreSérie(séries::kImagesEtMots) {
  const QColor bleuNuit = RGB(0, 0, 128);
  const QColor rougeSombre = RGB(128, 0, 0);
  // Element 0 of each array is set up here; Form_Load creates the others once the grid size is
  // known.
  for (auto* pièces : {&picImaMél, &picLettres, &picIma, &picVide}) {
    platform::PictureBox& p = (*pièces)[0];
    p.Move(600, 2280, 615, 495);
    p.AutoRedraw = true;
    p.setBorderStyle(1);
    p.setVisible(false);
  }
  picVide[0].setBackColor(kGris);
  PicIndice.Move(4080, 645, 1455, 1215);
  PicIndice.setBorderStyle(0);
  PicIndice.AutoRedraw = true;
  imabidon.setVisible(false);

  lblPionsFaux.Move(0, 0);
  lblPionsFaux.setCaption(u("  Pièces mal placées  "));
  lblPionsFaux.setForeColor(RGB(255, 128, 255));
  lblPionsFaux.setBackColor(bleuNuit);
  lblPionsFaux.setFontName(QStringLiteral("Arial"));
  lblPionsFaux.setFontSize(12);
  lblPionsFaux.setFontItalic(true);
  lblPionsFaux.setAutoSize(true);
  lblPionsFaux.setVisible(false);

  fraPhase2.Move(2520, 7440, 4575, 3615);
  fraPhase2.setBackColor(rougeSombre);
  lblPhase2.Move(120, 240, 4335, 2655);
  lblPhase2.setAlignment(platform::vbCenter);
  lblPhase2.setWordWrap(true);
  lblPhase2.setFontName(QStringLiteral("Arial"));
  lblPhase2.setFontSize(12);
  lblPhase2.setForeColor(RGB(0, 192, 192));
  lblPhase2.setBackColor(rougeSombre);
  const auto bouton = [](platform::Image& ima, double left, const QImage& image) {
    ima.Move(left, 3000, 495, 495);
    ima.setStretch(true);
    ima.setPicture(image);
    ima.setVisible(false);
  };
  bouton(imaPhase2Non, 240, images::retour());
  bouton(imaAide, 3480, boutons::aide());
  bouton(imaPhase2OK, 3840, boutons::ok());
  imaAide.setWidth(375);
  imaAide.setEnabled(false);
  picAide.setBorderStyle(0);
  picAide.AutoRedraw = true;
  picAide.setVisible(false);
  imaNon.Move(1680, 720, 1335, 2055);
  imaNon.setStretch(true);
  imaNon.setPicture(boutons::pleurs());
  imaNon.setVisible(false);

  lblScore.Move(1080, 150);
  lblPiècesTrouvées.Move(120, 240);
  lblTauxRalentis.Move(3360, 240);
  lblEffIndice.Move(120, 420);
  lblEffIndice.setCaption(u("  Effacement progressif des indices  "));
  lblEffIndice.setFontUnderline(true);
  lblEffIndice.setVisible(false);
  for (platform::Label* l : {&lblScore, &lblPiècesTrouvées, &lblTauxRalentis, &lblEffIndice}) {
    l->setForeColor(Qt::white);
    l->setBackColor(bleuNuit);
    l->setAutoSize(true);
  }
  for (platform::Label* l : {&lblPiècesTrouvées, &lblTauxRalentis, &lblEffIndice}) {
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(6);
  }

  picImaMél.MouseDown = [this](int i, int, int, double, double) { picimamél_MouseDown(i); };
  picImaMél.DblClick = [this](int i) { picimamél_DblClick(i); };
  picLettres.Click = [this](int i) { picLettres_Click(i); };
  picVide.DragDrop = [this](int i, platform::Control*, double, double) { picVide_DragDrop(i); };
  imaPhase2OK.Click = [this] { imaPhase2OK_Click(); };
  imaPhase2Non.Click = [this] { imaPhase2Non_Click(); };
  imaAide.Click = [this] { imaAide_Click(); };
  imaStop.Click = [this] { imaStop_Click(); };

  for (platform::Image* b : {&imaPhase2Non, &imaPhase2OK, &imaAide})
    survol(*b, &fraPhase2);
}

// ---- opening ------------------------------------------------------------------

void ImagesEtMots::Form_Load() {
  ouvreCadre();
  platform::Random::Randomize();
  HautNon_ = imaNon.Height();
  TauxRalentissement = lettre(3);
  if (!invitesDeDépart())
    return;
  try {
    LitDonnéesImage();
  } catch (const série::DonnéesInvalides&) {
    échecDonnées();
    return;
  }
  for (int m = 1; m < bloc_.N(); ++m)
    for (auto* pièces : {&picIma, &picImaMél, &picLettres, &picVide})
      pièces->Load(m);
}

void ImagesEtMots::Form_Activate() {
  // Activation can come more than once; a second PrépareImage would shuffle again over the moves
  // already made.
  if (préparé_)
    return;
  préparé_ = true;
  disposeCadre();
  lblTitre.setCaption(u("  Images et mots  "));
  titreContreLeBordDroit();
  PrépareImage();
}

void ImagesEtMots::LitDonnéesImage() {
  bloc_ = lisBlocImagesEtMots(u(série().fichier), NoJeu_);
  planche_ = planche::charge(bloc_.fichier);
  // Copied out of bloc_ because BilanErreurs sets it to 0 for the second pass.
  permises_ = bloc_.erreursPermises;
  compteur_ = bloc_.compteurDépart;
}

// ---- setting up the picture -------------------------------------------------------

void ImagesEtMots::PrépareImage() {
  imabidon.setPicture(planche_);
  const QRectF indice = planche::enTwips(bloc_.indice);
  PicIndice.setWidth(indice.width());
  PicIndice.setHeight(indice.height());
  planche::copie(PicIndice, planche_, bloc_.indice);
  PicIndice.setLeft((Width() - indice.width()) / 2);

  const QRectF image = planche::enTwips(bloc_.image);
  const int lignes = bloc_.lignes, colonnes = bloc_.colonnes;
  PW_ = std::round(image.width() / colonnes);
  PH_ = std::round(image.height() / lignes);
  // Two areas as wide as the picture, with three equal gaps.
  const double G = (Width() - 2 * PW_ * colonnes) / 3;
  // With a form 12000 wide and three columns of 1500, G is (12000 - 9000) / 3 = 1000: the pieces
  // start at 1000 and the targets at 2 × 1000 + 4500 = 6500.
  picLettres[0].setLeft(G);
  picImaMél[0].setLeft(G);
  picIma[0].setLeft(2 * G + PW_ * colonnes);
  picVide[0].setLeft(2 * G + PW_ * colonnes);
  const double gaucheMél = G, gaucheCible = 2 * G + PW_ * colonnes;
  const double haut = picImaMél[0].Top();
  for (int i = 0; i < lignes; ++i)
    for (int j = 0; j < colonnes; ++j) {
      // Numbered row by row: with 3 columns, row 1, column 2 is piece 5.
      const int m = i * colonnes + j;
      for (auto* pièces : {&picIma, &picImaMél, &picLettres, &picVide}) {
        const double gauche = pièces == &picIma || pièces == &picVide ? gaucheCible : gaucheMél;
        (*pièces)[m].Move(gauche + j * PW_, haut + i * PH_, PW_, PH_);
      }
      const QRectF cellule(image.x() + j * PW_, image.y() + i * PH_, PW_, PH_);
      for (platform::PictureBox* p : {&picIma[m], &picImaMél[m]})
        p->PaintPicture(planche_, 0, 0, PW_, PH_, cellule.x(), cellule.y(), PW_, PH_);
      // The letter sides are read from the same sheet, one picture width further right, with the
      // same grid.
      picLettres[m].PaintPicture(planche_, 0, 0, PW_, PH_, cellule.x() + image.width(), cellule.y(),
                                 PW_, PH_);
      picIma[m].setBorderStyle(bloc_.bordure);
      picVide[m].setBorderStyle(bloc_.bordure);
      picImaMél[m].setBorderStyle(1);
      picLettres[m].setBorderStyle(1);
      picVide[m].setVisible(true);
    }
  // mélange shuffles the positions just given to picImaMél, so it must come after the loop.
  mélange();
  nommeÉlève();
  AffCompteurs();
  disposeCrédits(NCrédits_);
}

// Each scattered cell gets a piece drawn at random among those left.
void ImagesEtMots::mélange() {
  const int N = bloc_.N();
  cases_.assign(N, 0);
  std::vector<bool> prise(N, false);
  // cases_[k] is the piece lying in cell k. A draw that hits a piece already taken is repeated,
  // and the min keeps the index below N should the product round up to it.
  for (int k = 0; k < N; ++k) {
    int c;
    do
      c = std::min(int(platform::Random::Rnd() * N), N - 1);
    while (prise[c]);
    prise[c] = true;
    cases_[k] = c;
  }
  // The cell positions are copied before any piece moves, since the pieces themselves hold them:
  // with cases_ = {2, 0, 1}, piece 2 goes to cell 0 first, and the place of cell 2 could no longer
  // be read from it.
  std::vector<QPointF> places(N);
  for (int k = 0; k < N; ++k)
    places[k] = {std::round(picImaMél[k].Left()), std::round(picImaMél[k].Top())};
  for (int k = 0; k < N; ++k) {
    const int pièce = cases_[k];
    picImaMél[pièce].Move(places[k].x(), places[k].y());
    // The hidden letter side takes the same place and stays there, which lets imaPhase2OK_Click
    // find the piece's cell again.
    picLettres[pièce].Move(places[k].x(), places[k].y());
    picImaMél[pièce].setVisible(true);
  }
}

// ---- moving the pieces ---------------------------------------------------------

void ImagesEtMots::picimamél_MouseDown(int index) {
  if (occupé_ || !picImaMél[index].Enabled())
    return;
  // The drop handler learns which piece is coming from pièceTirée_, not from the control it is
  // given.
  pièceTirée_ = index;
  picImaMél[index].Drag(platform::vbBeginDrag);
}

void ImagesEtMots::picimamél_DblClick(int index) {
  if (occupé_ || !picImaMél[index].Enabled())
    return;
  // The press of a double click has already begun a drag, which is cancelled before the piece
  // turns over.
  picImaMél[index].Drag(platform::vbDragCancel);
  picImaMél[index].setVisible(false);
  picLettres[index].setVisible(true);
}

void ImagesEtMots::picLettres_Click(int index) {
  picImaMél[index].setVisible(true);
  picLettres[index].setVisible(false);
}

void ImagesEtMots::picVide_DragDrop(int index) {
  // A filled target is hidden, so the Visible test refuses a second piece. An accepted drop resets
  // pièceTirée_ to -1, so the same drag is not handled twice.
  if (pièceTirée_ < 0 || occupé_ || !picVide[index].Visible() || phase_ == kImageFinie)
    return;
  if (index == pièceTirée_)
    bonneDépose(index);
  else if (phase_ == kPremièrePasse)
    metDeCôté();
  else
    erreurDeLaSecondePasse();
}

void ImagesEtMots::bonneDépose(int index) {
  picVide[index].setVisible(false);
  picIma[index].setVisible(true);
  picImaMél[pièceTirée_].setVisible(false);
  pièceTirée_ = -1;
  if (bloc_.effacement == 1)
    effaceUnIndice();
  ++compteur_;
  ++placées_;
  AffCompteurs();
  // Completion is tested first, as without errors both conditions hold. Otherwise the pass ends
  // when every piece is accounted for: with 12 pieces, 9 placed and 3 set aside.
  if (placées_ == bloc_.N())
    imageFinie();
  else if (placées_ + erreurs_ == bloc_.N())
    BilanErreurs();
}

void ImagesEtMots::effaceUnIndice() {
  const double w = PicIndice.Width(), h = PicIndice.Height();
  // The box has the size of one grid cell and its corner falls anywhere in the clue, so it may
  // overlap earlier boxes or run past the right and bottom edges: the share erased varies.
  const double x = std::floor(platform::Random::Rnd() * w);
  const double y = std::floor(platform::Random::Rnd() * h);
  PicIndice.Line(x, y, x + std::round(w / bloc_.colonnes), y + std::round(h / bloc_.lignes),
                 platform::QBColor(bloc_.couleurEffacement), platform::LineStyle::FilledBox);
  lblEffIndice.setVisible(true);
}

// The wrong piece slides to the pile of set-aside pieces at the top left,
// each one 200 twips further down and right than the one before.
void ImagesEtMots::metDeCôté() {
  platform::PictureBox& pièce = picImaMél[pièceTirée_];
  pièceTirée_ = -1;
  pièce.ZOrder(0);
  occupé_ = true;
  imaStop.setEnabled(false);
  // erreurs_ still counts the pieces already in the pile. For the third one e is 2 and the goal is
  // 400 from the left: from 3000, each of the 20 moves covers 2600 / 20 = 130. Rounding the step
  // can leave the piece up to 10 off.
  const double e = erreurs_;
  const double dTop = std::round(
      (pièce.Top() - e * 200 - lblPionsFaux.Top() - lblPionsFaux.Height()) / kPasDuGlissement);
  const double dLeft = std::round((pièce.Left() - e * 200) / kPasDuGlissement);
  for (int pas = 0; pas < kPasDuGlissement; ++pas) {
    pièce.Move(pièce.Left() - dLeft, pièce.Top() - dTop);
    common::attente(0.05f);
  }
  occupé_ = false;
  imaStop.setEnabled(true);
  ++TauxRalentissement;
  --NCrédits_;
  AffCompteurs();
  // Disabled means set aside: the piece can no longer be dragged, and imaPhase2OK_Click recognises
  // it by this flag.
  pièce.setEnabled(false);
  ++erreurs_;
  lblPionsFaux.setVisible(true);
  if (placées_ + erreurs_ == bloc_.N())
    BilanErreurs();
}

void ImagesEtMots::rétrécitNon() { rétrécit(imaNon, HautNon_); }

void ImagesEtMots::BilanErreurs() {
  // phase_ keeps this value through the second pass, which is how picVide_DragDrop sends the next
  // wrong drop to erreurDeLaSecondePasse.
  phase_ = kPasseFinie;
  fraPhase2.Move((Width() - fraPhase2.Width()) / 2, PicIndice.Top());
  fraPhase2.ZOrder(0);
  fraPhase2.setVisible(true);
  const QString tête = u("Tu avais droit à ") + nombre(permises_) + u(" erreur") +
                       (permises_ < 2 ? u(".") : u("s.")) + u("\n\n");
  QString message;
  // Exactly the permitted number still passes: with 3 allowed, 3 errors open the second pass and 4
  // end the attempt.
  if (erreurs_ > permises_) {
    lblPhase2.setVisible(true);
    rétrécitNon();
    message =
        tête + u("Tu en as donc trop fait.\n\nIl faut reprendre cette image depuis le début.");
    imaPhase2Non.setVisible(true);
    if (bloc_.typeAide != 0) {
      imaAide.setVisible(true);
      imaAide.setEnabled(true);
    }
  } else {
    message = tête + u("Tu vas pouvoir finir la reconstitution de l'image.\n\n"
                       "Mais attention, tu n'as plus droit à la moindre erreur.");
    imaPhase2OK.setVisible(true);
    // With erreurs_ back at 0, placées_ + erreurs_ reaches N in the second pass only when the
    // image is complete.
    permises_ = 0;
    erreurs_ = 0;
    lblPionsFaux.setVisible(false);
    AffCompteurs();
  }
  lblPhase2.setCaption(message);
}

void ImagesEtMots::erreurDeLaSecondePasse() {
  pièceTirée_ = -1;
  lblPhase2.setVisible(false);
  fraPhase2.setVisible(true);
  imaPhase2OK.setVisible(false);
  imaPhase2Non.setVisible(false);
  // This stays true after the animation: pieces can no longer be dragged or dropped, which leaves
  // the return button and imaStop as ways out.
  occupé_ = true;
  rétrécitNon();
  imaPhase2Non.setVisible(true);
  ++TauxRalentissement;
  --NCrédits_;
  AffCompteurs();
  lblPhase2.setCaption(
      u("Tu n'avais droit à aucune erreur.\n\nIl te faut recommencer cette image du début."));
  lblPhase2.setVisible(true);
  fraPhase2.setVisible(true);
  imaPhase2Non.setVisible(true);
  imaPhase2OK.setVisible(false);
}

void ImagesEtMots::imageFinie() {
  // Integer division: 12 pieces give 2 + 2 = 4. The rate may go below 0 here; AffCompteurs brings
  // it back to 0 before it is written to letter 3.
  const int bonus = 2 + bloc_.N() / 5;
  TauxRalentissement = int16_t(TauxRalentissement - bonus);
  NCrédits_ = int16_t(NCrédits_ + bonus);
  AffCompteurs();
  lblPhase2.setCaption(u("\n\n\n\n\nTu as reconstitué l'image. Bravo!!"));
  lblPhase2.setBackColor(platform::QBColor(10));
  lblPhase2.setForeColor(platform::QBColor(9));
  lblPhase2.setVisible(true);
  fraPhase2.Move(0, 0);
  fraPhase2.setBackColor(platform::QBColor(10));
  fraPhase2.ZOrder(0);
  fraPhase2.setVisible(true);
  phase_ = kImageFinie;
  imaPhase2OK.setVisible(true);
  imaPhase2Non.setVisible(false);
  PicIndice.setVisible(false);
  imaAide.setVisible(false);
  // Cell 0 grows to show the whole picture in one piece, so the other cells are hidden to keep
  // them from lying over it.
  for (int m = 1; m < bloc_.N(); ++m)
    picIma[m].setVisible(false);
  const QRectF image = planche::enTwips(bloc_.image);
  picIma[0].setWidth(image.width());
  picIma[0].setHeight(image.height());
  planche::copie(picIma[0], planche_, bloc_.image);
  // Saved at once rather than on the OK button, so the result stands whichever button then leaves
  // the form.
  écritItemSuivant();
  écritLettre(3, TauxRalentissement);
  écritLettre(4, NCrédits_);
  sauve();
}

// ---- the end frame's buttons ------------------------------------------------------

void ImagesEtMots::imaPhase2OK_Click() {
  // The same button leaves a finished image or, after BilanErreurs, starts the second pass.
  if (phase_ == kImageFinie) {
    quitte();
    return;
  }
  fraPhase2.setVisible(false);
  // The letter side has not moved since the shuffle, so its position is the piece's original cell.
  // Pieces already placed are still enabled and are skipped.
  for (int m = 0; m < bloc_.N(); ++m) {
    platform::PictureBox& pièce = picImaMél[m];
    if (pièce.Enabled())
      continue;
    pièce.setEnabled(true);
    pièce.Move(picLettres[m].Left(), picLettres[m].Top());
  }
}

void ImagesEtMots::imaAide_Click() {
  // A help text replaces the verdict in lblPhase2, while a help picture is added from the middle
  // of the frame down and leaves the verdict's caption as it is.
  if (bloc_.typeAide == 1) {
    lblPhase2.setCaption(u("\n\n") + bloc_.texteAide);
  } else if (bloc_.typeAide == 2) {
    const QRectF aide = planche::enTwips(bloc_.zoneAide);
    picAide.Move((fraPhase2.Width() - aide.width()) / 2, fraPhase2.Height() / 2, aide.width(),
                 aide.height());
    planche::copie(picAide, planche_, bloc_.zoneAide);
    picAide.setVisible(true);
  }
}

void ImagesEtMots::quitteSansFinir() {
  // écritItemSuivant is not called, unlike in imageFinie, but the rate and credits keep what the
  // attempt cost.
  écritLettre(3, TauxRalentissement);
  écritLettre(4, NCrédits_);
  sauve();
  quitte();
}

void ImagesEtMots::imaPhase2Non_Click() { quitteSansFinir(); }

void ImagesEtMots::imaStop_Click() {
  if (imaStop.Enabled())
    quitteSansFinir();
}

// ---- counters --------------------------------------------------------------------

void ImagesEtMots::AffCompteurs() {
  lblScore.setLeft(lblNom.Left() + lblNom.Width() + 500);
  lblScore.setCaption(u("Pièces placées : ") + nombre(placées_) + u(" sur ") + nombre(bloc_.N()) +
                      u("    Nombre d'erreurs permises : ") + nombre(permises_));
  lblPiècesTrouvées.setCaption(u("Nombre de pièces trouvées : ") + nombre(compteur_) + u(" sur ") +
                               nombre(kPiècesSérie));
  // Callers change the rate freely and count on this limit, so AffCompteurs must run between such
  // a change and écritLettre.
  TauxRalentissement = std::clamp<int16_t>(TauxRalentissement, 0, 10);
  lblTauxRalentis.setCaption(u(" Taux de ralentissement : ") + nombre(TauxRalentissement) +
                             u(" / 10 "));
  afficheCrédits(NCrédits_);
}

}  // namespace pradune
