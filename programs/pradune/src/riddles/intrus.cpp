/*
 * Sets up and judges a grid riddle in which one cell has to be clicked. Activation picks the
 * riddle, gives one cell a distinct font when the riddle's style asks for it, then lays out the
 * grid from the riddle's cell string. A click is compared with the expected answer by caption or
 * by position and leads either to a missed try or to the found text.
 */
#include "riddles/intrus.h"

#include "platform/appearance.h"
#include "platform/surface.h"

namespace pradune {

using namespace Qt::StringLiterals;
using épreuve::place;

Intrus::Intrus() : FormeÉpreuve(u"Intrus"_s, u"Trouver l'intrus"_s) {
  platform::Label& modèle = lblCases(0);
  place(modèle, 120, 120, 855, 855);
  modèle.setBorderStyle(1);
  modèle.setCaption(u"A"_s);
  modèle.setAlignment(platform::vbCenter);
  platform::setFont(modèle, u"Arial"_s, 36, true);
  lblCases.Click = [this](int index) { lblCases_Click(index); };

  place(picStop, 360, 6480, 735, 735);
  place(fraBox, 2160, 840, 5895, 2535);
  place(fraScore, 1560, 6360, 7935, 975);
  place(fraAppréci, 840, 3840, 7935, 2415);
  place(lblAppréci, 120, 240, 7695, 1335);
  place(picHelp, 360, 1680, 495, 375);
  place(picSuite, 6840, 1680, 495, 375);
  place(lblCmdHelp, 1800, 1920, 1815, 375);
  place(lblCmdSuite, 3600, 1920, 2535, 375);
  place(lblBorneBas, 0, 7440, 1335, 255);
  place(lblBorneDroite, 9720, 6240, 495, 855);
  place(lblCmdAbandon, 3600, 7560, 1335, 375);
  place(imaBidon, 2280, 7560, 855, 255);
}

void Intrus::Form_Activate() {
  débute();
  TypeRép = 0;
  for (int k = 1; k < kNbCases; ++k)
    lblCases.Load(k);
  const auto& épreuves = épreuvesIntrus();
  épreuve_ = épreuves[numéroÉpreuve(int(épreuves.size())) - 1];
  TypeRép = int16_t(épreuve_.TypeRép);
  TexteSecours = épreuve_.fiche.TexteSecours;
  switch (épreuve_.style) {
  case StyleIntrus::Italique:
    lblCases(épreuve_.caseStyle).setFontItalic(true);
    break;
  case StyleIntrus::Maigre:
    lblCases(épreuve_.caseStyle).setFontBold(false);
    break;
  case StyleIntrus::PlusPetit:
    // The smaller size is taken from cell 0's current size, which keeps the gap of 12 points
    // whatever that size is.
    lblCases(épreuve_.caseStyle).setFontSize(lblCases(0).FontSize() - 12);
    break;
  case StyleIntrus::Aucun:
    break;
  }
  disposeGrille();
}

// The grid centred across the form from cell 0's top; columns follow the
// scaled cell width and rows its scaled height. Each cell takes its caption
// and colour from its three characters of the cell string.
void Intrus::disposeGrille() {
  const int n = épreuve_.N;
  platform::Label& première = lblCases(0);
  const double largeur = première.Width();
  const double hauteur = première.Height();
  // Cell 0 is moved first because the position of each other cell is measured from it.
  première.setLeft((Width() - n * largeur) / 2);
  for (int k = 0; k < n * n; ++k) {
    platform::Label& cellule = lblCases(k);
    // Column is k % n and row is k / n: with n = 3, cell 5 stands in column 2 of row 1, both
    // counted from 0.
    cellule.Move(première.Left() + (k % n) * largeur, première.Top() + (k / n) * hauteur);
    cellule.setVisible(true);
    // Cell 4 reads characters 12 to 14. A string that ends early stops the loop after the cell is
    // shown but before it gets a caption or colour.
    const QString groupe = épreuve_.Cases.mid(3 * k, 3);
    if (groupe.size() < 3)
      break;
    // A leading space means no letter, so " 05" gives an empty cell in colour 5.
    cellule.setCaption(groupe.at(0) == u' ' ? QString() : groupe.left(1));
    cellule.setBackColor(platform::QBColor(groupe.mid(1).toInt()));
  }
}

bool Intrus::estJuste(int index) const {
  // Positions count from 0. Any type other than 2 compares captions, so two cells with the same
  // letter are judged alike.
  if (TypeRép == 2)
    return index == épreuve_.fiche.RépAttendue.toInt();
  return lblCases(index).Caption() == épreuve_.fiche.RépAttendue;
}

void Intrus::lblCases_Click(int index) {
  if (trouvé_)
    return;
  if (!estJuste(index)) {
    EssaiManqué(épreuve_.fiche);
    return;
  }
  trouvé_ = true;
  afficheTrouvé(épreuve_.fiche.TexteTrouvé);
}

void Intrus::BloqueRéponse() {
  for (int k = 0; k < kNbCases; ++k)
    lblCases(k).setEnabled(false);
}

void Intrus::DébloqueRéponse() {
  for (int k = 0; k < kNbCases; ++k)
    lblCases(k).setEnabled(true);
}

} // namespace pradune
