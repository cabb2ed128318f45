/*
 * Lets the pupil write their own name by dragging letter tiles into a row of cells. A letter moves
 * as a caption: the drop copies it into the cell and hides the tile, and a click on the cell
 * undoes this. NbPlacées follows both moves, and the drop that fills the last free cell starts the
 * comparison with nom_. Activation must set nom_ before the rows are laid out and dealt, because
 * longueur() sizes the rows and bounds the loops.
 */
#include "riddles/fin.h"

#include "module.h"

#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/surface.h"

#include <vector>

namespace pradune {

using namespace Qt::StringLiterals;
using épreuve::place;
using platform::QBColor;

const QString fin::kTexteTrouvé =
    u"Tu as compris que les lettres en désordre étaient celles de ton nom.\n"
    u"Tu es arrivé(e) à la fin de PRADUNE. Bravo !"_s;
const QString fin::kTexteAide = u"\nAvec les lettres, écris tout simplement ton nom."_s;

namespace {

// The smallest cells and font the fitting goes down to.
constexpr double kLargeurMinimale = 15;
constexpr double kPoliceMinimale = 1;

void dessineCase(platform::Label& l, double left, double top) {
  place(l, left, top, 495, 495);
  l.setBackColor(Qt::white);
  l.setBorderStyle(1);
  l.setAlignment(platform::vbCenter);
  platform::setFont(l, u"Arial"_s, 20.25, true);
}

} // namespace

fin::fin() : FormeÉpreuve(u"fin"_s, u"Fin"_s) {
  place(picStop, 360, 6480, 735, 735);
  place(fraBox, 2400, 480, 5895, 2535);
  place(fraAppréci, 1560, 3840, 7935, 2535);
  place(lblAppréci, 120, 240, 7695, 1455);
  place(picHelp, 480, 1800, 495, 375);
  place(picSuite, 6840, 1800, 495, 375);
  place(lblCmdHelp, 1800, 1800, 1815, 375);
  place(lblCmdSuite, 2880, 1920, 2535, 375);
  place(fraScore, 1560, 6360, 7935, 975);
  place(imaBidon, 5160, 7800, 1215, 495);
  place(lblBorneDroite, 9720, 6480, 495, 855);
  place(lblBorneBas, 120, 7440, 1335, 255);
  place(lblCmdAbandon, 1800, 7920, 1335, 375);
  dessineCase(lblCases(0), 120, 600);
  dessineCase(lblLett(0), 120, 1560);
  // An empty caption is what marks a cell as free for the drop and click handlers.
  lblCases(0).setCaption({});
  lblLett(0).setCaption({});

  lblLett.MouseDown = [this](int index, int, int, double, double) { lblLett_MouseDown(index); };
  lblCases.DragDrop = [this](int index, platform::Control*, double, double) {
    lblCases_DragDrop(index);
  };
  lblCases.Click = [this](int index) { lblCases_Click(index); };
}

void fin::Form_Activate() {
  // The scaling done here comes first, so that the rows are fitted with the scaled cell and form
  // widths.
  débute();
  NbPlacées = 0;
  nom_ = module().départ.record.pupilName;
  TexteSecours = kTexteAide;
  disposeRangées();
  distribue();
}

// One cell and one tile per letter, the rows centred on the form; a name
// too long for the designed cells gets narrower cells in a smaller font.
void fin::disposeRangées() {
  platform::Label& case0 = lblCases(0);
  platform::Label& tuile0 = lblLett(0);
  const int l = longueur();
  // Each pass takes 15 off the width and 1 off the font size, and stops before either would fall
  // below its minimum. From 495 and 20.25 the font gives out first: after 19 passes it is 1.25 and
  // the width 210, however long the name is.
  while (case0.Width() * l > Width() && case0.Width() - 15 >= kLargeurMinimale &&
         case0.FontSize() - 1 >= kPoliceMinimale) {
    case0.setWidth(case0.Width() - 15);
    case0.setFontSize(case0.FontSize() - 1);
  }
  tuile0.setWidth(case0.Width());
  tuile0.setFontSize(case0.FontSize());
  // Element 0 of both arrays has existed since the constructor, so loading starts at 1.
  for (int i = 1; i < l; ++i) {
    lblCases.Load(i);
    lblLett.Load(i);
  }
  case0.setLeft((Width() - case0.Width() * l) / 2);
  for (int i = 0; i < l; ++i) {
    lblCases(i).setLeft(case0.Left() + i * case0.Width());
    lblCases(i).setVisible(true);
    lblLett(i).setLeft(lblCases(i).Left());
    lblLett(i).setVisible(true);
  }
}

// Each tile takes a letter of the name at a position not yet dealt.
void fin::distribue() {
  const int l = longueur();
  std::vector<bool> PositionPrise(l, false);
  for (int i = 0; i < l; ++i) {
    int k;
    // Draws again until it hits a position not yet dealt. Positions are marked, not letters, so a
    // name such as ANNA yields two A tiles and two N tiles.
    do
      k = int(platform::Random::Rnd() * l);
    while (PositionPrise[k]);
    lblLett(i).setCaption(nom_.mid(k, 1));
    PositionPrise[k] = true;
  }
}

// The drop handler is given only the index of the cell, so the tile has to be remembered here when
// the drag begins.
void fin::lblLett_MouseDown(int index) {
  lblLett(index).Drag(platform::vbBeginDrag);
  LettreTirée = index;
}

void fin::lblCases_DragDrop(int index) {
  if (trouvé_)
    return;
  platform::Label& cellule = lblCases(index);
  // An occupied cell keeps its letter; the dragged tile stays visible and NbPlacées does not
  // change.
  if (!cellule.Caption().isEmpty()) {
    montreCaseOccupée();
    return;
  }
  cellule.setCaption(lblLett(LettreTirée).Caption());
  lblLett(LettreTirée).setVisible(false);
  ++NbPlacées;
  if (NbPlacées == longueur())
    vérifie();
}

void fin::montreCaseOccupée() {
  fraBox.setCaption(u"Case occupée"_s);
  fraBox.setBackColor(QBColor(12));
  lblBox.setCaption(u"\nCette case est occupée. Mais tu peux l'effacer en cliquant dessus."_s);
  lblCmdBoxOui.setCaption(u"Suite"_s);
  lblCmdBoxNon.setVisible(false);
  // Centres the box in the area bounded by the two marker labels.
  fraBox.setLeft((lblBorneDroite.Left() - fraBox.Width()) / 2);
  fraBox.setTop((lblBorneBas.Top() - fraBox.Height()) / 2);
  fraBox.setVisible(true);
  fraBox.ZOrder(0);
  // Cells and tiles are disabled so that no letter can move under the open notice; its OUI button
  // enables them again.
  BloqueCases();
  BoîteOuverte = kNoticeOuverte;
}

void fin::vérifie() {
  QString mot;
  for (int i = 0; i < longueur(); ++i)
    mot += lblCases(i).Caption();
  // Captions are compared, not tile indexes, so two tiles with the same letter are
  // interchangeable. After a wrong word the letters stay in place, and the next check comes once a
  // cell has been emptied and filled again.
  if (mot != nom_) {
    motFaux();
    return;
  }
  trouvé_ = true;
  afficheTrouvé(kTexteTrouvé);
}

void fin::motFaux() {
  int16_t& essais = module().EssaisRestants;
  QString texte;
  // The choice depends on the tries left before this one is taken off: with 9 left the pupil reads
  // the first hint and the score then shows 8. From 6 down, the last-try state applies.
  switch (essais) {
  case 10:
    texte = kPasLaRéponse;
    break;
  case 9:
    texte = u"Regarde bien les lettres."_s;
    break;
  case 8:
    texte = u"Ne serait-ce pas les lettres de ton nom ?"_s;
    break;
  case 7:
    clignote();
    texte = kEncouragement;
    break;
  default:
    clignote();
    dernierEssai();
    texte = kToujoursPas;
    break;
  }
  --essais;
  montreScore();
  montreMessage(u"\n"_s + texte);
}

// A click empties the cell and gives its letter back to the first hidden
// tile that holds it.
void fin::lblCases_Click(int index) {
  if (trouvé_)
    return;
  platform::Label& cellule = lblCases(index);
  for (int i = 0; i < longueur() && !cellule.Caption().isEmpty(); ++i) {
    platform::Label& tuile = lblLett(i);
    if (!tuile.Visible() && tuile.Caption() == cellule.Caption()) {
      tuile.setVisible(true);
      --NbPlacées;
      // Stops at one tile: with two hidden N tiles, going on would bring both back for a single
      // emptied cell and count NbPlacées down twice.
      break;
    }
  }
  cellule.setCaption({});
}

void fin::lblCmdBoxOui_Click() {
  // The notice shares its box and button with the stop question, whose OUI ends the riddle, so
  // BoîteOuverte decides which meaning applies.
  if (BoîteOuverte != kNoticeOuverte) {
    FormeÉpreuve::lblCmdBoxOui_Click();
    return;
  }
  fraBox.setVisible(false);
  DébloqueCases();
}

void fin::BloqueCases() {
  for (int i = 0; i < longueur(); ++i) {
    lblCases(i).setEnabled(false);
    lblLett(i).setEnabled(false);
  }
}

void fin::DébloqueCases() {
  for (int i = 0; i < longueur(); ++i) {
    lblCases(i).setEnabled(true);
    lblLett(i).setEnabled(true);
  }
}

void fin::montreAide() { lblAppréci.setCaption(kTexteAide); }

} // namespace pradune
