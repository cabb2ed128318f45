/*
 * Plays the domino riddles: it draws a row of three dominoes, two empty answer cells and a palette
 * of candidate figures, then fills the cells as the right candidates are clicked. Activation loads
 * the picture sheet into a hidden box, picks the riddle and draws row, cells and palette from that
 * one sheet. The answer cells take place and size from the row, so the row comes first. NbMoitiés
 * is the state a click reads: it tells which half is awaited and ends the play once both are
 * placed.
 */
#include "keysandpictures/dominos.h"

#include "keysandpictures/feuilles.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/surface.h"

#include <cmath>

namespace pradune {

using namespace Qt::StringLiterals;
using épreuve::place;
using platform::QBColor;

namespace {

// A candidate cell keeps the sheet's own size on every screen.
constexpr double kLargeurCase = 420;
// Must match the rectangles of casePalette: 28 by 27 sheet pixels at 15 units a pixel make 420 by
// 405.
constexpr double kHauteurCase = 405;

} // namespace

Dominos::Dominos() : FormeÉpreuve(u"Dominos"_s, u"Dominos"_s) {
  place(picImage, 0, 1320, 1215, 855);
  picImage.AutoRedraw = true;
  platform::PictureBox& réponse = picRép(0);
  place(réponse, 120, 3360, 615, 615);
  réponse.setBackColor(QBColor(15));
  réponse.AutoRedraw = true;
  place(fraChoix, 7680, 0, 1935, 6375);
  fraChoix.setCaption(u" "_s);
  fraChoix.setBackColor(QBColor(11));
  platform::setFont(fraChoix, u"Arial"_s, 8.25, false);
  platform::PictureBox& choix = picChoix(0);
  place(choix, 120, 240, 375, 375);
  choix.setBorderStyle(0);
  choix.AutoRedraw = true;
  place(picBidon, 0, 3000, 855, 375);
  picBidon.setVisible(false);
  picBidon.AutoRedraw = true;

  place(fraAppréci, 0, 4080, 7695, 2295);
  place(lblAppréci, 120, 240, 7455, 1335);
  place(picHelp, 480, 1680, 495, 375);
  place(picSuite, 6480, 1680, 495, 375);
  place(lblCmdHelp, 1800, 1800, 1815, 375);
  place(lblCmdSuite, 3240, 1800, 2535, 375);
  place(fraScore, 1560, 6360, 7935, 975);
  place(fraBox, 1080, 240, 5895, 2535);
  place(lblBorneBas, 0, 7440, 1215, 495);
  place(lblBorneDroite, 9840, 120, 375, 855);
  place(lblCmdAbandon, 1800, 7560, 1335, 375);
  place(imaBidon, 4680, 7680, 1095, 375);

  picChoix.Click = [this](int index) { picChoix_Click(index); };
}

// Twice the sheet's size up to a ratio of 1.25, three times beyond. Below 1
// the screen is smaller than the design and the row stays at the sheet's
// size, so that it and its answer cells keep clear of the candidates.
int16_t Dominos::agrandissement(double rapportX) {
  // A ratio of exactly 1.25 still gives 2, and 1.26 gives 3.
  if (rapportX > 1.25)
    return 3;
  return rapportX >= 1 ? 2 : 1;
}

void Dominos::Form_Activate() {
  débute();
  NbMoitiés = 0;
  CasesAttendues = {};
  picBidon.setPicture(feuille::charge(QString::fromLatin1(kImages3)));
  // Needed by the drawing calls below: the row, its box and through it the answer cells are sized
  // by this factor.
  Agrandi = agrandissement(common::RapportX);
  // dessineLesChoix works out its gaps from this height, so it is set first.
  fraChoix.setHeight(fraScore.Top());
  const auto& épreuves = épreuvesDominos();
  numéro_ = numéroÉpreuve(int(épreuves.size()));
  épreuve_ = épreuves[numéro_ - 1];
  CasesAttendues = {int16_t(épreuve_.CasesAttendues[0]), int16_t(épreuve_.CasesAttendues[1])};
  TexteSecours = u"\n"_s + épreuve_.fiche.TexteSecours;
  dessineRangée();
  placeLesRéponses();
  dessineLesChoix();
}

// The row, enlarged, over a strip of the box's own background.
void Dominos::dessineRangée() {
  const CaseImage& r = épreuve_.Rangée;
  const double largeur = Agrandi * 15.0 * r.largeur();
  const double hauteur = Agrandi * 15.0 * r.hauteur();
  picImage.setWidth(largeur);
  // At factor 2 and a vertical ratio of 1, a row 28 pixels high gives a box of 2 * (420 + 30) =
  // 900 around a picture of 840.
  picImage.setHeight(Agrandi * (15.0 * r.hauteur() + 30 * common::RapportY));
  picImage.PaintPicture(picBidon.Picture(), 0, 0, largeur, hauteur, 15.0 * r.x1, 15.0 * r.y1,
                        15.0 * r.largeur(), 15.0 * r.hauteur());
}

// Two blank square cells side by side after the row, as tall as its box.
void Dominos::placeLesRéponses() {
  platform::PictureBox& gauche = picRép(0);
  const double côté = picImage.Height();
  gauche.Move(picImage.Left() + picImage.Width() + 200 * common::RapportX, picImage.Top(), côté,
              côté);
  platform::PictureBox& droite = picRép.Load(1);
  droite.Move(gauche.Left() + gauche.Width(), gauche.Top(), côté, côté);
  droite.setVisible(true);
}

// The palette in columns that touch, the rows spread down the frame.
void Dominos::dessineLesChoix() {
  const auto dessine = [this](int k) {
    const CaseImage c = casePalette(numéro_, k);
    picChoix(k).PaintPicture(picBidon.Picture(), 0, 0, kLargeurCase, kHauteurCase, 15.0 * c.x1,
                             15.0 * c.y1, kLargeurCase, kHauteurCase);
  };
  platform::PictureBox& première = picChoix(0);
  première.setWidth(kLargeurCase);
  première.setHeight(kHauteurCase);
  dessine(0);
  DernièreCase = int16_t(dernièreCase(numéro_));
  const int parColonne = numéro_ <= 12 ? 7 : 12;
  // With the first cell at 240 in a frame 6360 high, the gaps are floor((6360 - 240 - 7 * 405) /
  // 12) = 273 for the first palette and floor((6360 - 240 - 11 * 405) / 16) = 104 for the second,
  // whose twelfth cell then ends at 6244.
  const int n = numéro_ <= 12 ? 7 : 11;
  const double écart =
      std::floor((fraChoix.Height() - première.Top() - n * kHauteurCase) / (n + 5));
  for (int k = 1; k <= DernièreCase; ++k) {
    // A sheet row becomes a column here: cell 10 of the first palette goes to column 1, row 3.
    platform::PictureBox& cellule = picChoix.Load(k);
    cellule.Move(première.Left() + (k / parColonne) * kLargeurCase,
                 première.Top() + (k % parColonne) * (kHauteurCase + écart));
    cellule.setVisible(true);
    dessine(k);
  }
}

void Dominos::picChoix_Click(int index) {
  // Also keeps the index below within CasesAttendues, which has two entries.
  if (NbMoitiés > 1)
    return;
  // The halves are asked for in order: the figure of the right half is a miss while the left one
  // is open.
  if (index != CasesAttendues[NbMoitiés]) {
    EssaiManqué(épreuve_.fiche);
    return;
  }
  fraAppréci.setVisible(false);
  const CaseImage c = casePalette(numéro_, index);
  picRép(NbMoitiés).PaintPicture(picBidon.Picture(), 0, 0, Agrandi * kLargeurCase,
                                 Agrandi * kHauteurCase, 15.0 * c.x1, 15.0 * c.y1, kLargeurCase,
                                 kHauteurCase);
  if (++NbMoitiés == 2)
    afficheTrouvé(u"\n"_s + épreuve_.fiche.TexteTrouvé);
}

void Dominos::BloqueChoix() {
  // DernièreCase is 20 before a riddle is drawn, so exists ends the loop at cells not yet created.
  for (int k = 0; k <= DernièreCase && picChoix.exists(k); ++k)
    picChoix(k).setEnabled(false);
}

void Dominos::DébloqueChoix() {
  for (int k = 0; k <= DernièreCase && picChoix.exists(k); ++k)
    picChoix(k).setEnabled(true);
}

} // namespace pradune
