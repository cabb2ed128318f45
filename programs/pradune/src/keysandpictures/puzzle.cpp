#include "keysandpictures/puzzle.h"

#include "keysandpictures/feuilles.h"
#include "module.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pradune {

using namespace Qt::StringLiterals;
using épreuve::place;
using platform::QBColor;

Puzzle::Puzzle() : FormeÉpreuve(u"Puzzle"_s, u"Puzzle"_s) {
  platform::PictureBox& cellule = picImage(0);
  place(cellule, 0, 0, 1215, 1215);
  cellule.setBackColor(Qt::white);
  cellule.setBorderStyle(1);
  cellule.AutoRedraw = true;
  platform::PictureBox& candidat = picChoix(0);
  place(candidat, 960, 0, 1215, 1215);
  candidat.setBorderStyle(1);
  candidat.AutoRedraw = true;
  place(picBidon, 0, 3960, 855, 975);
  picBidon.setVisible(false);
  picBidon.AutoRedraw = true;

  place(fraAppréci, 840, 4800, 7935, 1695);
  place(lblAppréci, 120, 240, 7695, 615);
  platform::setFont(lblAppréci, u"Arial"_s, 12, true);
  place(picSuite, 6840, 960, 495, 375);
  place(fraScore, 1560, 6360, 7935, 975);
  place(picStop, 240, 6480, 735, 735);
  place(lblBorneBas, 840, 7440, 1215, 375);
  place(lblCmdAbandon, 1920, 7800, 1335, 375);

  picChoix.Click = [this](int index) { picChoix_Click(index); };
}

void Puzzle::Form_Activate() {
  débute();
  NbPosées = 0;
  const auto& épreuves = épreuvesPuzzle();
  épreuve_ = épreuves[numéroÉpreuve(int(épreuves.size())) - 1];

  const double côtéCase = common::RapportX * kCôtéImagePuzzle / épreuve_.Côté;
  for (auto* grille : {&picImage, &picChoix}) {
    (*grille)(0).setWidth(côtéCase);
    (*grille)(0).setHeight(côtéCase);
    for (int k = 1; k < nbPièces(); ++k)
      grille->Load(k).setVisible(true);
  }
  placeLesCases(côtéCase);

  picBidon.setPicture(feuille::charge(QString::fromLatin1(kImages4)));
  TailleSource = int16_t(std::lround(côtéCase / common::RapportX));
  TailleCase = int16_t(std::lround(TailleSource * common::RapportX));
  for (int k = 0; k < nbPièces(); ++k) {
    peint(picChoix(k), k);
    if (épreuve_.SansModèle == 0)
      peint(picImage(k), k);
  }
  if (épreuve_.SansModèle == 0) {
    const int côté = épreuve_.Côté;
    CaseManquante = int16_t(std::floor(côté * (platform::Random::Rnd() * côté)));
    picImage(CaseManquante).setBackColor(QBColor(14));   // erases the piece
  }
}

// The grid from the top left corner, the shuffled candidates from the middle
// of the form: each piece draws a free slot at random, the slots numbered
// down the columns.
void Puzzle::placeLesCases(double côtéCase) {
  const int côté = épreuve_.Côté;
  const double gauche = picImage(0).Left();
  const double haut = picImage(0).Top();
  std::vector<int> libres(nbPièces());
  for (int s = 0; s < nbPièces(); ++s)
    libres[s] = s;
  for (int k = 0; k < nbPièces(); ++k) {
    picImage(k).Move(gauche + (k % côté) * côtéCase, haut + (k / côté) * côtéCase);
    // Drawn among the slots still free, so that the shuffle ends after one
    // draw a piece whatever the generator gives.
    const int tirage = int(std::floor(platform::Random::Rnd() * libres.size()));
    const int s = libres[std::min<std::size_t>(tirage, libres.size() - 1)];
    libres.erase(std::find(libres.begin(), libres.end(), s));
    picChoix(k).Move(Width() / 2 + (s / côté) * côtéCase, haut + (s % côté) * côtéCase);
  }
}

// A cell is seldom a whole number of pixels, and a box may take one pixel
// more than its piece: the piece runs one screen pixel of the picture on,
// which the box cuts where it ends, so that no seam shows between pieces.
void Puzzle::peint(platform::PictureBox& boîte, int pièce) {
  const int côté = épreuve_.Côté;
  const double pixel = platform::Screen::TwipsPerPixelX();
  const double source = TailleSource + pixel / common::RapportX;
  boîte.PaintPicture(picBidon.Picture(), 0, 0, TailleCase + pixel, TailleCase + pixel,
                     épreuve_.XImage + (pièce % côté) * TailleSource,
                     épreuve_.YImage + (pièce / côté) * TailleSource, source, source);
}

void Puzzle::picChoix_Click(int index) {
  fraAppréci.setVisible(false);
  if (épreuve_.SansModèle == 0) {
    index == CaseManquante ? trouvé() : manqué();
    return;
  }
  if (index != NbPosées || NbPosées == nbPièces()) {
    manqué();
    return;
  }
  peint(picImage(index), index);
  if (++NbPosées == nbPièces())
    trouvé();
}

// The whole picture shows without gaps, the yellow cell included.
void Puzzle::trouvé() {
  lblAppréci.setCaption(textesPuzzle(épreuve_.SansModèle).Trouvé);
  lblAppréci.setBackColor(QBColor(10));
  montreCadreMessage();
  picSuite.setVisible(true);
  for (int k = 0; k < nbPièces(); ++k) {
    picImage(k).setBorderStyle(0);
    peint(picImage(k), k);
  }
}

void Puzzle::manqué() {
  const TextesPuzzle& textes = textesPuzzle(épreuve_.SansModèle);
  lblAppréci.setCaption(textes.Manqué);
  montreCadreMessage();
  int16_t& essais = module().EssaisRestants;
  --essais;
  if (essais < 1) {
    lblAppréci.setBackColor(QBColor(12));
    lblAppréci.setCaption(textes.Insistance);
  }
  montreScore();
}

void Puzzle::BloquePièces() {
  for (int k = 0; k < nbPièces(); ++k) {
    picImage(k).setEnabled(false);
    picChoix(k).setEnabled(false);
  }
}

void Puzzle::DébloquePièces() {
  for (int k = 0; k < nbPièces(); ++k) {
    picImage(k).setEnabled(true);
    picChoix(k).setEnabled(true);
  }
}

} // namespace pradune
