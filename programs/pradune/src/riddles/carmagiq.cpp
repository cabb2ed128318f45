#include "riddles/carmagiq.h"

#include "module.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>

namespace pradune {

using namespace Qt::StringLiterals;
using épreuve::place;
using platform::QBColor;

const QString CarMagiq::kSourisFâchée =
    u"La souris est fâchée. Elle ne veut pas faire ce travail."_s;

CarMagiq::CarMagiq() : ÉpreuveTapée(u"CarMagiq"_s, u"Carré magique"_s, true) {
  place(picStop, 120, 6480, 735, 735);
  place(fraBox, 2400, 480, 5895, 2535);
  place(fraAppréci, 840, 3960, 7935, 2535);
  place(lblAppréci, 120, 240, 7695, 1695);
  place(picHelp, 480, 1800, 495, 375);
  place(picSuite, 6960, 1800, 495, 375);
  place(lblCmdHelp, 1680, 1920, 1815, 375);
  place(lblCmdSuite, 2880, 1920, 2535, 375);
  place(fraScore, 1560, 6360, 7935, 975);
  place(txtRép, 4560, 2880, 495, 855);
  place(picBidon, 0, 3960, 855, 975);
  place(imaBidon, 5160, 7560, 975, 495);
  place(lblBorneDroite, 9720, 6480, 495, 855);
  place(lblBorneBas, 120, 7320, 1335, 255);
  place(lblCmdAbandon, 1800, 7560, 1335, 375);

  platform::Label& modèle = lblCase(0);
  place(modèle, 360, 120, 495, 495);
  modèle.setBackColor(Qt::white);
  modèle.setBorderStyle(1);
  modèle.setAlignment(platform::vbCenter);
  platform::setFont(modèle, u"Times New Roman"_s, 72, true);
  modèle.setVisible(false);
  lblCase.Click = [this](int index) { lblCase_Click(index); };
}

void CarMagiq::Form_Activate() {
  débute();
  const auto& épreuves = épreuvesCarMagiq();
  épreuve_ = épreuves[numéroÉpreuve(int(épreuves.size())) - 1];
  TexteSecours = épreuve_.fiche.TexteSecours;
  construitGrille();
  remplitGrille();
  txtRép.setText({});
  txtRép.setVisible(true);
  txtRép.SetFocus();
}

// Square cells as high as the rows above the answer box allow (whole
// pixels), the grid centred from the top edge of the form.
void CarMagiq::construitGrille() {
  const int nbCases = int(épreuve_.MotifCases.size());
  for (int k = 1; k < nbCases; ++k)
    lblCase.Load(k);
  for (int k = 0; k < int(épreuve_.couleurs.size()); ++k)
    lblCase(k).setBackColor(QBColor(épreuve_.couleurs[k]));
  if (épreuve_.caseRéponse >= 0)
    lblCase(épreuve_.caseRéponse).setBackColor(QBColor(14));

  // On a screen narrower than 4:3 the rows' height alone would make the
  // widest grids overflow the form: the columns bound the side too.
  double côté = std::min(std::floor((txtRép.Top() - 300) / épreuve_.NbLignes),
                         std::floor(Width() / épreuve_.NbColonnes));
  côté = std::floor(côté / 15) * 15;
  const double taille = taillePolice(côté);
  const double marge = std::floor(Width() - épreuve_.NbColonnes * côté) / 2;
  for (int k = 0; k < nbCases; ++k) {
    platform::Label& cellule = lblCase(k);
    cellule.Move(marge + (k % épreuve_.NbColonnes) * côté, (k / épreuve_.NbColonnes) * côté,
                 côté, côté);
    cellule.setFontSize(taille);
  }
}

// The largest size, from the designed one down, at which "34" is narrower
// than a cell.
double CarMagiq::taillePolice(double largeurCase) {
  picBidon.setWidth(largeurCase);
  picBidon.setFontName(lblCase(0).FontName());
  picBidon.setFontBold(lblCase(0).FontBold());
  picBidon.setFontSize(lblCase(0).FontSize());
  while (picBidon.FontSize() > 1 && picBidon.TextWidth(u"34"_s) >= picBidon.Width())
    picBidon.setFontSize(picBidon.FontSize() - 1);
  return picBidon.FontSize() / common::RapportX;
}

// The "B" places show their cell and take the texts in reading order; a
// place beyond the list stays blank.
void CarMagiq::remplitGrille() {
  const QString& contenu = épreuve_.ContenuCases;
  qsizetype position = 0;
  for (int k = 0; k < int(épreuve_.MotifCases.size()); ++k) {
    if (épreuve_.MotifCases.at(k) != u'B')
      continue;
    platform::Label& cellule = lblCase(k);
    cellule.setVisible(true);
    const qsizetype barre = contenu.indexOf(u'/', position + 1);
    if (barre < 0)
      continue;
    cellule.setCaption(contenu.mid(position, barre - position));
    position = barre + 1;
  }
}

void CarMagiq::réponseJuste() {
  for (const LettresÉcrites& lettres : épreuve_.lettresTrouvées)
    for (int k : lettres.cases)
      lblCase(k).setCaption(QString(lettres.lettre));
  if (épreuve_.caseRéponse >= 0)
    lblCase(épreuve_.caseRéponse).setBackColor(QBColor(12));
  txtRép.setVisible(false);
  afficheTrouvé(épreuve_.fiche.TexteTrouvé);
}

void CarMagiq::réponseFausse() { EssaiManqué(épreuve_.fiche); }

// The grid is not the answer: a click on it costs a try, at any moment.
void CarMagiq::lblCase_Click(int) {
  montreMessage(u"\n"_s + kSourisFâchée);
  --module().EssaisRestants;
  montreScore();
}

} // namespace pradune
