#include "keysandpictures/clavfou.h"

#include "keysandpictures/feuilles.h"
#include "module.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/surface.h"
#include "platform/textcodec.h"

#include <cmath>

namespace pradune {

using namespace Qt::StringLiterals;
using épreuve::place;
using platform::QBColor;

const QString ClavFou::kAvertissement =
    u"\nSi vous avez un ordinateur portable, il faut utiliser le pavé numérique pour écrire les "
    u"chiffres.\nPour activer ce pavé, pressez la touche bleue <fn> et la touche bleue "
    u"<ver num>."_s;

ClavFou::ClavFou() : ÉpreuveTapée(u"ClavFou"_s, u"Clavier Fou"_s, false) {
  place(lblAff, 4200, 360, 1815, 1575);
  lblAff.setBackColor(QBColor(11));
  lblAff.setAlignment(platform::vbCenter);
  platform::setFont(lblAff, u"Times New Roman"_s, 72, true);
  lblAff.setCaption(u"  "_s);
  place(txtRép, 4560, 2880, 495, 855);
  txtRép.setVisible(true);
  txtRép.setBackColor(QBColor(14));
  txtRép.setForeColor(QBColor(9));
  txtRép.setText(u" "_s);
  place(fraIndice, 0, 1920, 2055, 1455);
  fraIndice.setVisible(false);
  fraIndice.setCaption(u"INDICE"_s);
  fraIndice.setBackColor(QBColor(8));
  fraIndice.setForeColor(QBColor(14));
  platform::setFont(fraIndice, u"Arial"_s, 12, true);
  place(picIndice, 120, 360, 1815, 975);
  picIndice.setBackColor(QBColor(7));
  picIndice.AutoRedraw = true;
  place(lblAvertis, 0, 5280, 2655, 975);
  lblAvertis.setBackColor(QBColor(9));
  lblAvertis.setForeColor(QBColor(15));
  lblAvertis.setAlignment(platform::vbCenter);
  platform::setFont(lblAvertis, u"Arial"_s, 6, false);
  place(picBidon, 0, 3960, 855, 975);
  platform::setFont(picBidon, u"Times New Roman"_s, 72, true);

  place(fraAppréci, 840, 3960, 7935, 2535);
  fraAppréci.setBackColor(QBColor(10));
  place(lblAppréci, 120, 240, 7695, 1575);
  lblAppréci.setBackColor(QBColor(10));
  place(picHelp, 600, 1920, 495, 375);
  place(lblCmdHelp, 1560, 2040, 1815, 375);
  lblCmdHelp.setForeColor(QBColor(9));
  place(lblCmdSuite, 2880, 2040, 2535, 375);
  lblCmdSuite.setBackColor(QBColor(11));
  lblCmdSuite.setForeColor(QBColor(9));
  // SUITE stands at 7560, 5880 on the form, over the message frame, which
  // is shown whenever SUITE is.
  place(picSuite, 7560 - 840, 5880 - 3960, 495, 375);
  place(picStop, 240, 6480, 735, 735);
  place(fraBox, 1680, 0, 5895, 2535);
  fraBox.setBackColor(QBColor(10));
  lblBox.setForeColor(QBColor(9));
  lblCmdBoxOui.setForeColor(QBColor(9));
  lblCmdBoxNon.setForeColor(QBColor(9));
  place(fraScore, 1560, 6360, 7935, 975);
  place(lblCmdAbandon, 2280, 7560, 1335, 375);
  place(lblBorneDroite, 9720, 6360, 495, 855);
  place(lblBorneBas, 0, 7200, 1335, 255);
  place(imaBidon, 5040, 7560, 735, 375);

  txtRép.KeyPress = [this](int& keyAscii) { txtRép_KeyPress(keyAscii); };
  txtRép.KeyUp = [this](int& keyCode, int shift) { txtRép_KeyUp(keyCode, shift); };
}

void ClavFou::Form_Activate() {
  débute();
  NbErreurs = NoModèle = EffacementsFaits = 0;
  const auto& épreuves = épreuvesClavFou();
  épreuve_ = épreuves[numéroÉpreuve(int(épreuves.size())) - 1];
  TexteSecours = u"\n"_s + épreuve_.fiche.TexteSecours;
  rempliTable();
  if (épreuve_.CaseIndice)
    afficheIndice();
  lblAvertis.setCaption(kAvertissement);
  AffModèle();
}

// Every key types its own code, but for the pairs of the riddle's key map.
void ClavFou::rempliTable() {
  for (int i = 0; i < int(TableTouches.size()); ++i)
    TableTouches[i] = int16_t(i);
  const QString& code = épreuve_.CodeClavier;
  for (qsizetype i = 0; i + 6 <= code.size(); i += 6) {
    const int touche = code.mid(i, 3).toInt();
    if (touche >= 0 && touche < int(TableTouches.size()))
      TableTouches[touche] = int16_t(code.mid(i + 3, 3).toInt());
  }
}

void ClavFou::afficheIndice() {
  fraIndice.setVisible(true);
  picBidon.setPicture(feuille::charge(QString::fromLatin1(kImages3)));
  feuille::copie(picBidon.Picture(), *épreuve_.CaseIndice, picIndice);
  fraIndice.setWidth(picIndice.Width() + 500 * common::RapportX);
  fraIndice.setHeight(picIndice.Height() + 500 * common::RapportY);
}

void ClavFou::AffModèle() {
  lblAff.setCaption(RépAttendue());
  picBidon.Cls();
  picBidon.setFontName(lblAff.FontName());
  picBidon.setFontSize(lblAff.FontSize());
  const double largeur = picBidon.TextWidth(u"M"_s) + picBidon.TextWidth(lblAff.Caption());
  lblAff.setWidth(largeur);
  lblAff.setLeft(std::floor((Width() - largeur) / 2));
  txtRép.setText({});
  txtRép.setVisible(true);
  txtRép.SetFocus();
}

// What the keys type never reaches the box, but for the accented letters of
// the top row, which come as E and A, and the characters beyond z, which
// come as typed; Backspace erases, Enter checks.
void ClavFou::txtRép_KeyPress(int& keyAscii) {
  if (keyAscii >= 32 && keyAscii <= 122) {
    keyAscii = 0;
  } else if (keyAscii == 13) {
    keyAscii = 0;
    répond();
  } else if (keyAscii >= 0xE8 && keyAscii <= 0xEA) {   // è é ê
    keyAscii = 'E';
  } else if (keyAscii == 0xE0) {                       // à
    keyAscii = 'A';
  }
}

// The box is fitted to its text first, then the key adds the character of
// the table, in capitals, at the end. Codes outside the table (the keys of
// another layout among them) add nothing.
void ClavFou::txtRép_KeyUp(int& keyCode, int) {
  ÉpreuveTapée::txtRép_KeyUp();
  if (keyCode == 8) {
    compteEffacement();
  } else if (keyCode >= 59 && keyCode <= 105) {
    const QString caractère = platform::Chr(TableTouches[keyCode]).toUpper();
    txtRép.setText(txtRép.Text() + caractère);
    txtRép.setSelStart(int(txtRép.Text().size()));
  }
}

void ClavFou::compteEffacement() {
  ++EffacementsFaits;
  if (EffacementsFaits > épreuve_.EffacementsLibres)
    --module().EssaisRestants;
  montreScore();
}

void ClavFou::réponseJuste() {
  couleursMessage(QBColor(11), QBColor(1));
  txtRép.setVisible(false);
  picHelp.setVisible(false);
  montreMessage(u"\n"_s + épreuve_.TexteÉtape);
  ++NoModèle;
  if (NoModèle == épreuve_.Modèles.size()) {
    lblAppréci.setCaption(u"\n"_s + épreuve_.fiche.TexteTrouvé);
    picSuite.setVisible(true);
  } else {
    AffModèle();
  }
}

// The messages go by the riddle's own count of wrong answers: the first
// three set the tries to 9, 8 and 7 whatever they were.
void ClavFou::réponseFausse() {
  couleursMessage(QBColor(10), lblAppréci.ForeColor());
  int16_t& essais = module().EssaisRestants;
  const FicheÉpreuve& f = épreuve_.fiche;
  QString texte;
  switch (NbErreurs) {
  case 0: texte = kPasLaRéponse; essais = 9; break;
  case 1: texte = f.Piste1; essais = 8; break;
  case 2: texte = f.Piste2; essais = 7; break;
  case 3: case 4: case 5: case 6: case 7:
    texte = kEncouragement;
    --essais;
    clignote();
    break;
  case 8: texte = f.Piste3; --essais; break;
  default:
    texte = kToujoursPas;
    --essais;
    clignote();
    dernierEssai();
    break;
  }
  montreScore();
  if (NbErreurs < 9)
    ++NbErreurs;
  montreMessage(u"\n"_s + texte);
}

} // namespace pradune
