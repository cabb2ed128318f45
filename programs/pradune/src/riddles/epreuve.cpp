/*
 * Carries the shared flow of a riddle screen: showing messages and the score, counting failed
 * tries, offering help, asking before a stop and handing the outcome on. The constructors lay
 * controls out in design units and bind their events; débute then has to run to scale the form and
 * fill in the score. A typed answer goes from the Enter key to répond, which asks the derived form
 * whether it is right. A miss counts down EssaisRestants in the module shared with the results,
 * and leaving by either route goes through termine. The later classes add the typed answer box,
 * then a panel showing the riddle's data.
 */
#include "riddles/epreuve.h"

#include "module.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/surface.h"

#include <algorithm>

namespace pradune {

using namespace Qt::StringLiterals;
using platform::QBColor;
using platform::RGB;

const QString FormeÉpreuve::kPasLaRéponse = u"Ce n'est pas la réponse que j'attends."_s;
const QString FormeÉpreuve::kEncouragement =
    u"Et non ! Mais ne te décourage pas. \nTu vas finir par trouver."_s;
const QString FormeÉpreuve::kToujoursPas =
    u"Hélas, non, ce n'est toujours pas ce que j'attends."_s;
const QString FormeÉpreuve::kContenance =
    u"J'ai repéré la bonne réponse dans ce que tu as écrit.\nN'écris que la bonne réponse."_s;

namespace {

const QString kArial = u"Arial"_s;

// Cells of the button sheet, in twips of the sheet.
constexpr common::SheetCell kCelluleStop{4815, 0, 1095, 1185};
constexpr common::SheetCell kCelluleAide{8265, 5445, 1095, 975};
constexpr common::SheetCell kCelluleSuite{3570, 5700, 1500, 885};

const QColor kBleuNuit = RGB(0, 0, 128);
using namespace platform::colours;

} // namespace

// Strips only the plain space, at both ends; tabs, line feeds and inner spaces stay. For "  le
// chat " début stops at 2 and fin at 9, giving the 7 characters "le chat". On a text of spaces
// alone début meets fin and the result is empty.
QString sansBlancs(const QString& texte) {
  qsizetype début = 0;
  qsizetype fin = texte.size();
  while (début < fin && texte.at(début) == u' ')
    ++début;
  while (fin > début && texte.at(fin - 1) == u' ')
    --fin;
  return texte.mid(début, fin - début);
}

namespace épreuve {

void place(platform::Control& c, double left, double top, double width, double height) {
  c.Move(left, top, width, height);
}

} // namespace épreuve

using épreuve::place;

// ---- FormeÉpreuve ------------------------------------------------------------

FormeÉpreuve::FormeÉpreuve(const QString& name, const QString& caption)
    : platform::Form(name) {
  // Positions and sizes below are design values, so they must be set before débute calls
  // AdapteEcran; a control placed afterwards would miss the scaling.
  setCaption(caption);
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(kBleuNuit);
  ForeColor = Qt::white;

  place(fraAppréci, 720, 3000, 7935, 3015);
  fraAppréci.setVisible(false);
  fraAppréci.setCaption(u" "_s);
  fraAppréci.setBackColor(vbGreen);
  place(lblAppréci, 120, 240, 7695, 1935);
  lblAppréci.setBackColor(vbGreen);
  lblAppréci.setAlignment(platform::vbCenter);
  platform::setFont(lblAppréci, kArial, 14.25, true);
  place(picHelp, 240, 2400, 495, 375);
  picHelp.setVisible(false);
  picHelp.setBorderStyle(0);
  place(picSuite, 6360, 2400, 495, 375);
  picSuite.setVisible(false);
  picSuite.setBorderStyle(0);
  picSuite.setBackColor(vbCyan);
  place(lblCmdHelp, 2040, 2400, 735, 375);
  lblCmdHelp.setCaption(u"Au secours ..."_s);
  platform::setFont(lblCmdHelp, kArial, 12, true);
  place(lblCmdSuite, 2880, 2400, 2535, 375);
  lblCmdSuite.setCaption(u"SUITE  >>> "_s);
  platform::setFont(lblCmdSuite, kArial, 14.25, true);
  for (platform::Label* commande : {&lblCmdHelp, &lblCmdSuite}) {
    commande->setVisible(false);
    commande->setBackColor(vbGreen);
    commande->setForeColor(vbBlue);
  }

  place(picStop, 360, 6360, 735, 735);
  picStop.setBorderStyle(0);
  picStop.setBackColor(kBleuNuit);
  place(lblCmdAbandon, 1800, 7440, 1335, 375);
  lblCmdAbandon.setVisible(false);
  lblCmdAbandon.setCaption(u"Arrêter"_s);
  lblCmdAbandon.setBackColor(kBleuNuit);
  lblCmdAbandon.setForeColor(vbCyan);
  platform::setFont(lblCmdAbandon, kArial, 12, true);

  place(fraScore, 1560, 6360, 7935, 855);
  fraScore.setCaption(u" "_s);
  fraScore.setBackColor(kBleuNuit);
  place(lblNoJeu, 120, 240, 1575, 495);
  place(lblNPoints, 1800, 240, 2055, 495);
  place(lblNEssais, 3960, 240, 3855, 495);
  for (platform::Label* score : {&lblNoJeu, &lblNPoints, &lblNEssais}) {
    score->setBackColor(vbBlue);
    score->setForeColor(vbCyan);
    score->setBorderStyle(1);
    score->setAlignment(platform::vbCenter);
    platform::setFont(*score, u"Times New Roman"_s, 14.25, true);
  }

  place(fraBox, 0, 120, 5895, 2535);
  fraBox.setVisible(false);
  fraBox.setCaption(u"Arrêter?"_s);
  fraBox.setBackColor(vbGreen);
  fraBox.setForeColor(Qt::white);
  platform::setFont(fraBox, kArial, 12, true);
  place(lblBox, 120, 240, 5655, 855);
  lblBox.setBackColor(RGB(192, 255, 192));
  lblBox.setForeColor(vbBlue);
  lblBox.setAlignment(platform::vbCenter);
  platform::setFont(lblBox, kArial, 8.25, true);
  place(lblCmdBoxOui, 480, 1560, 1575, 495);
  lblCmdBoxOui.setCaption(u"O U I"_s);
  place(lblCmdBoxNon, 3840, 1560, 1455, 495);
  lblCmdBoxNon.setCaption(u"N O N"_s);
  for (platform::Label* bouton : {&lblCmdBoxOui, &lblCmdBoxNon}) {
    bouton->setBackColor(RGB(128, 255, 128));
    bouton->setForeColor(vbBlue);
    bouton->setAlignment(platform::vbCenter);
    platform::setFont(*bouton, kArial, 20.25, true);
  }

  place(imaBidon, 4560, 7440, 1215, 615);
  imaBidon.setVisible(false);
  place(lblBorneBas, 120, 7320, 1215, 375);
  lblBorneBas.setVisible(false);
  place(lblBorneDroite, 9720, 6360, 255, 975);
  lblBorneDroite.setVisible(false);

  // Binding comes last and only stores handlers; nothing here calls them.
  relie();
}

FormeÉpreuve::~FormeÉpreuve() = default;

void FormeÉpreuve::relie() {
  relieBouton(picStop, lblCmdAbandon, kCelluleStop, &FormeÉpreuve::picStop_Click);
  relieBouton(picHelp, lblCmdHelp, kCelluleAide, &FormeÉpreuve::picHelp_Click);
  relieBouton(picSuite, lblCmdSuite, kCelluleSuite, &FormeÉpreuve::picSuite_Click);
  relieCommande(lblCmdBoxOui);
  relieCommande(lblCmdBoxNon);
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  // The labels turn to colour 12 under the mouse and get no event of their own when it leaves. The
  // move over the surrounding frame is what puts them back to colour 9; the next handler clears
  // the picture borders in the same way.
  fraBox.MouseMove = [this](int, int, double, double) {
    lblCmdBoxOui.setForeColor(QBColor(9));
    lblCmdBoxNon.setForeColor(QBColor(9));
  };
  fraAppréci.MouseMove = [this](int, int, double, double) {
    picSuite.setBorderStyle(0);
    picHelp.setBorderStyle(0);
  };
}

// Makes a picture and its text label act as one button: both run the same click handler. The
// handlers keep references to the two controls, which must therefore live as long as their events
// can fire, while the cell is copied into the paint handler.
void FormeÉpreuve::relieBouton(platform::PictureBox& bouton, platform::Label& commande,
                               const common::SheetCell& cellule, void (FormeÉpreuve::*clic)()) {
  bouton.Click = [this, clic] { (this->*clic)(); };
  commande.Click = bouton.Click;
  bouton.Paint = [this, &bouton, cellule] { dessineBouton(bouton, cellule); };
  bouton.MouseMove = [&bouton](int, int, double, double) { bouton.setBorderStyle(1); };
  relieCommande(commande);
}

void FormeÉpreuve::relieCommande(platform::Label& commande) {
  commande.MouseMove = [&commande](int, int, double, double) {
    commande.setForeColor(QBColor(12));
  };
}

// The sheet is read again at each paint, into the hidden image; a button
// whose sheet cannot be read stays blank but keeps its size, so that it can
// still be clicked.
void FormeÉpreuve::dessineBouton(platform::PictureBox& bouton, const common::SheetCell& cellule) {
  // The size is taken from the cell at each paint and replaces the one given in the constructor:
  // picStop goes from 735 by 735 to 1095 by 1185. It is set before the sheet is loaded, so that a
  // failed load still leaves the full clickable area.
  bouton.setWidth(cellule.width);
  bouton.setHeight(cellule.height);
  try {
    imaBidon.setPicture(platform::LoadPicture(QString::fromLatin1(common::kButtonSheet)));
  } catch (const platform::FileError&) {
    return;
  }
  bouton.PaintPicture(imaBidon.Picture(), 0, 0, cellule.width, cellule.height, cellule.x,
                      cellule.y, cellule.width, cellule.height);
}

// Scaling has to precede anything that computes a position from the controls, such as the stop box
// or the centred answer box. Resetting BoîteOuverte makes the yes and no handlers ignore clicks
// until the stop box is opened.
void FormeÉpreuve::débute() {
  common::AdapteEcran(*this, 1);
  BoîteOuverte = 0;
  montreScore();
}

void FormeÉpreuve::montreScore() {
  Module& m = module();
  common::AffScore(*this, m.NoJeu, m.Points, m.EssaisRestants);
}

// The number counts from 1, so an index into a riddle list is one less. With count 8, a stored 0
// gives 1 and a stored 12 gives 8. count must be at least 1, since std::clamp needs its lower
// bound not to exceed the upper one.
int FormeÉpreuve::numéroÉpreuve(int count) {
  return std::clamp<int>(module().NoÉnigme, 1, count);
}

void FormeÉpreuve::montreCadreMessage() {
  fraAppréci.setVisible(true);
  fraAppréci.ZOrder(0);
}

void FormeÉpreuve::montreMessage(const QString& texte) {
  montreCadreMessage();
  lblAppréci.setCaption(texte);
}

// Hiding the label for a moment shows the pupil that a new answer was judged even when the text is
// the same as before, as happens over the middle tries.
void FormeÉpreuve::clignote() {
  lblAppréci.setVisible(false);
  common::attente(0.1f);
  lblAppréci.setVisible(true);
}

void FormeÉpreuve::couleursMessage(const QColor& fond, const QColor& encre) {
  fraAppréci.setBackColor(fond);
  lblAppréci.setBackColor(fond);
  lblAppréci.setForeColor(encre);
}

// Offers the help button and leaves the message colours changed; a later message keeps them unless
// couleursMessage is called again.
void FormeÉpreuve::dernierEssai() {
  picHelp.setVisible(true);
  couleursMessage(QBColor(12), QBColor(14));
}

// Help is withdrawn once the answer is found, and picSuite becomes the way on.
void FormeÉpreuve::afficheTrouvé(const QString& texte) {
  picHelp.setVisible(false);
  montreMessage(texte);
  picSuite.setVisible(true);
}

// Picks the message from the number of tries left before this miss, then takes one off. The count
// is a reference into the module, so the change outlives the form. The frame is shown first
// because the help button and the label appear within it.
void FormeÉpreuve::EssaiManqué(const FicheÉpreuve& fiche) {
  int16_t& essais = module().EssaisRestants;
  montreCadreMessage();
  QString texte;
  // Starting from 10, the first miss shows the plain refusal and leaves 9, the second gives Piste1
  // and the third Piste2. The next six, from 7 down to 2, share the encouragement; the miss at 1
  // gives Piste3 and leaves 0. Further misses take the default branch, which returns before the
  // decrement, so the count cannot go below 0 here.
  switch (essais) {
  case 10:
    texte = kPasLaRéponse;
    break;
  case 9:
    texte = fiche.Piste1;
    break;
  case 8:
    texte = fiche.Piste2;
    break;
  case 7: case 6: case 5: case 4: case 3: case 2:
    clignote();
    texte = kEncouragement;
    break;
  case 1:
    texte = fiche.Piste3;
    break;
  default:
    // No try left (or a count the results screen never leaves): the tries
    // stay as they are and the help button is offered.
    clignote();
    dernierEssai();
    montreMessage(u"\n"_s + kToujoursPas);
    return;
  }
  // The decrement precedes montreScore, so the score shows the tries that remain after this miss.
  --essais;
  montreScore();
  montreMessage(u"\n"_s + texte);
}

// Stores the outcome, 1 for found and 0 for given up, before the form is unloaded and the results
// are shown, so that it is already in the module by then.
void FormeÉpreuve::termine(int16_t trouvé) {
  module().Trouvé = trouvé;
  Unload();
  montreRésultats();
}

void FormeÉpreuve::picStop_Click() {
  fraBox.setLeft(0);
  // The hidden label lblBorneBas marks the lower limit and is scaled with the form, so the box's
  // bottom edge rests on it at any screen size. In design values the top is 7320 - 2535 = 4785.
  fraBox.setTop(lblBorneBas.Top() - fraBox.Height());
  fraBox.setVisible(true);
  lblBox.setCaption(u"\nEs-tu sûr(e) de vouloir arrêter ?"_s);
  fraBox.setBackColor(QBColor(9));
  fraBox.setCaption(u"Arrêter?"_s);
  lblCmdBoxOui.setCaption(u"OUI"_s);
  lblCmdBoxNon.setCaption(u"NON"_s);
  lblCmdBoxNon.setVisible(true);
  fraBox.ZOrder(0);
  // Answering is blocked while the question is open; lblCmdBoxNon_Click undoes this, whereas a yes
  // leaves the form.
  BloqueRéponse();
  BoîteOuverte = 1;
}

void FormeÉpreuve::lblCmdBoxNon_Click() {
  if (BoîteOuverte != 1)
    return;
  fraBox.setVisible(false);
  BoîteOuverte = 0;
  DébloqueRéponse();
}

void FormeÉpreuve::lblCmdBoxOui_Click() {
  if (BoîteOuverte == 1)
    termine(0);
}

// aprèsAide runs once the help text is in place; the typed forms use it to give the focus back to
// the answer box. Asking for help changes neither the tries nor the score.
void FormeÉpreuve::picHelp_Click() {
  montreAide();
  aprèsAide();
}

// Only the label changes, text and background; the frame keeps its colour and must already be
// visible, as it is once EssaiManqué has offered the help button.
void FormeÉpreuve::montreAide() {
  lblAppréci.setCaption(TexteSecours);
  lblAppréci.setBackColor(QBColor(13));
}

void FormeÉpreuve::picSuite_Click() { suite(); }

void FormeÉpreuve::suite() { termine(1); }

void FormeÉpreuve::Form_MouseMove(int, int, double, double) { survolForme(); }

void FormeÉpreuve::survolForme() { picStop.setBorderStyle(0); }

// ---- ÉpreuveTapée ------------------------------------------------------------

ÉpreuveTapée::ÉpreuveTapée(const QString& name, const QString& caption, bool majuscules)
    : FormeÉpreuve(name, caption), majuscules_(majuscules) {
  place(txtRép, 840, 1440, 495, 1215);
  txtRép.setVisible(false);
  txtRép.setBackColor(vbYellow);
  txtRép.setForeColor(vbBlue);
  txtRép.setAlignment(platform::vbCenter);
  platform::setFont(txtRép, kArial, 18, true);
  // This hidden picture box serves to measure text for txtRép, so its font has to start out equal
  // to that of the answer box.
  place(picBidon, 0, 120, 855, 975);
  picBidon.setVisible(false);
  picBidon.AutoRedraw = true;
  platform::setFont(picBidon, kArial, 18, true);

  txtRép.KeyPress = [this](int& keyAscii) { txtRép_KeyPress(keyAscii); };
  txtRép.KeyUp = [this](int&, int) { txtRép_KeyUp(); };
}

// Maps one character code to its capital: 'e' is 101 - 97 + 65 = 69, 'E'. The listed accented
// letters lose their accent, so "é" also gives 'E'. Other codes, ç and digits among them, come
// back unchanged.
int ÉpreuveTapée::enMajuscule(int keyAscii) {
  if (keyAscii >= 'a' && keyAscii <= 'z')
    return keyAscii - 'a' + 'A';
  switch (keyAscii) {
  case 0xE8: case 0xE9: case 0xEA:   // è é ê
    return 'E';
  case 0xE0:                         // à
    return 'A';
  default:
    return keyAscii;
  }
}

void ÉpreuveTapée::txtRép_KeyPress(int& keyAscii) {
  if (keyAscii == 13) {
    // Setting the code to 0 swallows the Enter key, so it does not reach the box as a character.
    keyAscii = 0;
    répond();
  } else if (majuscules_) {
    keyAscii = enMajuscule(keyAscii);
  }
}

// The box grows with the typed text, up to the width of its area, where
// its font becomes smaller for the rest of the riddle.
void ÉpreuveTapée::txtRép_KeyUp() {
  picBidon.Cls();
  if (mesureDansSaPolice()) {
    picBidon.setFontName(txtRép.FontName());
    picBidon.setFontSize(txtRép.FontSize());
  }
  // The width of "MMM" is a margin that leaves room around the text and keeps an empty box wide
  // enough to type in. The box is centred again after each change of width, otherwise it would
  // grow to the right only.
  double largeur = picBidon.TextWidth(u"MMM"_s) + picBidon.TextWidth(txtRép.Text());
  if (largeur > largeurZone()) {
    largeur = largeurZone();
    txtRép.setFontSize(12 * common::RapportX);
  }
  txtRép.setWidth(largeur);
  centreRéponse();
}

// Half of the unused width goes on each side: in a zone starting at 840 and 7935 wide, a box of
// 495 lands at 840 + 3720 = 4560.
void ÉpreuveTapée::centreRéponse() {
  txtRép.setLeft(gaucheZone() + (largeurZone() - txtRép.Width()) / 2);
}

void ÉpreuveTapée::répond() {
  const QString réponse = sansBlancs(txtRép.Text());
  const QString attendue = RépAttendue();
  // An answer that merely contains the expected one gets a message and costs no try: for "CHAT",
  // typing "LE CHAT" stops here. The empty test is needed because every string contains the empty
  // one, so a riddle without RépAttendue would catch any typed text. An exact match goes on to
  // estJuste.
  if (règleDeContenance() && !attendue.isEmpty() && réponse != attendue &&
      réponse.contains(attendue)) {
    montreMessage(u"\n"_s + kContenance);
    picSuite.setVisible(false);
    return;
  }
  if (estJuste(réponse))
    réponseJuste();
  else
    réponseFausse();
}

void ÉpreuveTapée::BloqueRéponse() { txtRép.setEnabled(false); }

// Disabling the box took its focus away; the pupil types on at once.
void ÉpreuveTapée::DébloqueRéponse() {
  txtRép.setEnabled(true);
  if (txtRép.Visible())
    txtRép.SetFocus();
}

void ÉpreuveTapée::aprèsAide() {
  if (txtRép.Visible())
    txtRép.SetFocus();
}

// ---- ÉpreuveÀDonnées ---------------------------------------------------------

ÉpreuveÀDonnées::ÉpreuveÀDonnées(const QString& name, const QString& caption, bool majuscules)
    : ÉpreuveTapée(name, caption, majuscules) {
  place(lblDonnées, 840, 120, 7935, 1215);
  lblDonnées.setVisible(false);
  lblDonnées.setBackColor(vbCyan);
  lblDonnées.setAlignment(platform::vbCenter);
  platform::setFont(lblDonnées, kArial, 18, true);
}

// Multiplies the current size, so it must run only once per form, after the scaling: with RapportX
// at 1.5, 18 becomes 27, and a second call would give 40.5. Without it the widths measured in
// txtRép_KeyUp would not match the scaled answer box.
void ÉpreuveÀDonnées::prépareRéponse() {
  // The screen scaling leaves picture-box fonts alone.
  picBidon.setFontSize(picBidon.FontSize() * common::RapportX);
  centreRéponse();
}

// Also readies the box for a new question: the previous answer is cleared, and the focus is given
// last, once the box is visible.
void ÉpreuveÀDonnées::montreDonnées(const QString& données) {
  lblDonnées.setCaption(u"\n"_s + données);
  lblDonnées.setVisible(true);
  txtRép.setText({});
  txtRép.setVisible(true);
  txtRép.SetFocus();
}

} // namespace pradune
