#include "keysandpictures/clavmots.h"

#include "keysandpictures/feuilles.h"
#include "module.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/surface.h"

namespace pradune {
using namespace Qt::StringLiterals;
using épreuve::place;
using platform::QBColor;
using platform::RGB;

ClavMots::ClavMots() : FormeÉpreuve(u"ClavMots"_s, u"Clavier - Mots"_s), ClavierSimplifié(this) {
  place(PicImage, 0, 3120, 615, 735);
  PicImage.AutoRedraw = true;
  place(fraIndice, 2400, 3240, 2655, 855);
  fraIndice.setCaption(u"INDICE"_s);
  fraIndice.setBackColor(RGB(0, 255, 255));
  platform::setFont(fraIndice, u"Arial"_s, 8.25, true);
  place(picIndice, 840, 240, 615, 495);
  picIndice.AutoRedraw = true;
  platform::setFont(picIndice, u"Arial"_s, 8.25, false);
  place(txtRép, 240, 5520, 495, 555);
  txtRép.setVisible(false);
  txtRép.setText(u" "_s);
  txtRép.setBackColor(RGB(255, 255, 0));
  txtRép.setForeColor(RGB(0, 0, 255));
  txtRép.setAlignment(platform::vbCenter);
  platform::setFont(txtRép, u"Arial"_s, 18, true);
  place(picBidon, 0, 4560, 855, 975);
  picBidon.setVisible(false);
  picBidon.AutoRedraw = true;
  platform::setFont(picBidon, u"Arial"_s, 18, true);

  place(fraAppréci, 1080, 4320, 7935, 2775);
  place(lblAppréci, 120, 240, 7695, 1695);
  place(picHelp, 360, 2040, 495, 375);
  place(picSuite, 6480, 2040, 495, 375);
  place(lblCmdHelp, 1200, 2160, 1815, 375);
  place(lblCmdSuite, 2880, 2160, 2535, 375);
  place(fraScore, 1560, 6360, 7935, 975);
  place(picStop, 240, 6480, 735, 735);
  place(fraBox, 120, 0, 5895, 2535);
  place(lblBorneBas, 0, 7320, 975, 375);
  place(lblBorneDroite, 9600, 6240, 375, 855);
  place(lblCmdAbandon, 2280, 7680, 1335, 375);
  place(imaBidon, 6360, 7680, 975, 375);

  lblTouche.Click = [this](int index) { lblTouche_Click(index); };
  txtRép.KeyPress = [this](int& keyAscii) { txtRép_KeyPress(keyAscii); };
}

void ClavMots::Form_Activate() {
  débute();
  DisposeClavier();
  LégendeTouches();
  const auto& épreuves = épreuvesClavMots();
  épreuve_ = épreuves[numéroÉpreuve(int(épreuves.size())) - 1];
  TexteSecours = épreuve_.fiche.TexteSecours;
  DessineImages();
  for (std::size_t i = 0; i < épreuve_.TouchesÉpreuve.size(); ++i)
    lblTouche(épreuve_.TouchesÉpreuve[i]).setBackColor(QBColor(épreuve_.CouleursÉpreuve[i]));
  // The answer box waits, hidden, for the first key.
  txtRép.setLeft((Width() - txtRép.Width()) / 2);
  txtRép.setTop(fraIndice.Top() + fraIndice.Height());
  txtRép.setText({});
}

void ClavMots::DessineImages() {
  PicImage.setTop(fraClavier.Top() + fraClavier.Height());
  picBidon.setPicture(feuille::charge(QString::fromLatin1(kImages2)));
  feuille::copie(picBidon.Picture(), épreuve_.CaseDessin, PicImage);
  fraIndice.setLeft((Width() - fraIndice.Width()) / 2);
  feuille::copie(picBidon.Picture(), épreuve_.CaseIndice, picIndice);
  picIndice.setLeft((fraIndice.Width() - picIndice.Width()) / 2);
  fraIndice.setTop(PicImage.Top());
}

// A key flashes white while it types its caption (a blank key a space) at
// the end of the answer, which then shows.
void ClavMots::lblTouche_Click(int index) {
  platform::Label& touche = lblTouche(index);
  const QColor couleur = touche.BackColor();
  touche.setBackColor(QBColor(15));
  common::attente(0.05f);
  touche.setBackColor(couleur);
  fraAppréci.setVisible(false);
  txtRép.setText(txtRép.Text() + touche.Caption());
  txtRép.setVisible(true);
  ajusteRéponse();
}

// The box grows with its text, measured in its own font, up to the width of
// the form, where its font becomes smaller for the rest of the riddle.
void ClavMots::ajusteRéponse() {
  picBidon.Cls();
  picBidon.setFontName(txtRép.FontName());
  picBidon.setFontSize(txtRép.FontSize());
  picBidon.Print(txtRép.Text());
  double largeur = picBidon.TextWidth(u"MMM"_s) + picBidon.TextWidth(txtRép.Text());
  if (largeur > Width()) {
    largeur = Width();
    txtRép.setFontSize(12 * common::RapportX);
  }
  txtRép.setWidth(largeur);
  txtRép.setLeft((Width() - largeur) / 2);
  txtRép.SetFocus();
  txtRép.setSelStart(int(txtRép.Text().size()));
}

// The pupil writes with the on-screen keys only: the box lets Backspace
// through and checks the answer on Enter.
void ClavMots::txtRép_KeyPress(int& keyAscii) {
  if (keyAscii == 8)
    return;
  if (keyAscii == 13)
    répond();
  keyAscii = 0;
}

// The answer frame; a text that holds the answer among other characters
// earns the notice and costs nothing, and leaves SUITE as it was.
void ClavMots::répond() {
  const QString réponse = sansBlancs(txtRép.Text());
  const QString& attendue = épreuve_.fiche.RépAttendue;
  if (réponse == attendue)
    afficheTrouvé();
  else if (réponse.contains(attendue))
    montreMessage(u"\n"_s + kContenance);
  else
    EssaiManqué(épreuve_.fiche);
}

// The name of the drawing takes the answer's place, on green; the found
// text keeps the colours the message frame has.
void ClavMots::afficheTrouvé() {
  picHelp.setVisible(false);
  txtRép.setText(épreuve_.MotDessin);
  txtRép.setBackColor(QBColor(10));
  PicImage.setVisible(false);
  montreMessage(épreuve_.fiche.TexteTrouvé);
  picSuite.setVisible(true);
}

void ClavMots::aprèsAide() {
  if (txtRép.Visible())
    txtRép.SetFocus();
}

} // namespace pradune
