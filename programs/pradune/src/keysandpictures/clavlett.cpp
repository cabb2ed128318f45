#include "keysandpictures/clavlett.h"

#include "module.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/surface.h"

#include <cmath>

namespace pradune {

using namespace Qt::StringLiterals;
using épreuve::place;
using platform::QBColor;

const QString ClavLett::kSourisFâchée =
    u"La souris est fâchée. Elle ne veut pas faire ce travail."_s;

ClavLett::ClavLett()
    : ÉpreuveTapée(u"ClavLett"_s, u"Le clavier"_s, false), ClavierSimplifié(this) {
  place(txtRép, 4320, 3240, 615, 615);
  txtRép.setBackColor(QBColor(14));
  txtRép.setForeColor(Qt::black);
  txtRép.setAlignment(platform::vbLeftJustify);
  platform::setFont(txtRép, u"Arial"_s, 15.75, true);
  txtRép.setText(u" "_s);
  place(fraAppréci, 240, 3960, 9015, 2295);
  place(lblAppréci, 120, 240, 8775, 1215);
  place(picHelp, 480, 1680, 495, 375);
  place(picSuite, 7320, 1680, 495, 375);
  place(fraScore, 1560, 6240, 7935, 975);
  place(lblBorneBas, 240, 7320, 975, 255);
  place(picBidon, 6840, 1440, 855, 735);

  txtRép.KeyDown = [this](int& keyCode, int shift) { txtRép_KeyDown(keyCode, shift); };
  txtRép.KeyPress = [this](int& keyAscii) { txtRép_KeyPress(keyAscii); };
  lblTouche.Click = [this](int index) { lblTouche_Click(index); };
}

void ClavLett::Form_Activate() {
  débute();
  // The screen scaling leaves picture-box fonts alone.
  picBidon.setFontSize(picBidon.FontSize() * common::RapportX);
  DisposeClavier();
  const auto& épreuves = épreuvesClavLett();
  épreuve_ = épreuves[numéroÉpreuve(int(épreuves.size())) - 1];
  TexteSecours = u"\n"_s + épreuve_.fiche.TexteSecours;
  changeStyle();
  LégendeTouches();
  // The riddle can be neither answered nor stopped while its keys flash.
  picStop.setVisible(false);
  montreTouches();
  txtRép.setLeft(std::floor((Width() - txtRép.Width()) / 2));
  txtRép.setVisible(true);
  txtRép.SetFocus();
  picStop.setVisible(true);
}

void ClavLett::changeStyle() {
  platform::Label& touche = lblTouche(épreuve_.TouchesÉpreuve.front());
  const double taille = lblTouche(0).FontSize();
  switch (épreuve_.style) {
  case StyleTouche::Penché:
    touche.setFontItalic(true);
    touche.setFontSize(taille + 8);
    break;
  case StyleTouche::Épais:
    touche.setFontName(u"arial black"_s);
    touche.setFontSize(taille * 1.2);
    break;
  case StyleTouche::Aucun:
    break;
  }
}

// One key after the other: each flashes black and back, then keeps its
// colour. A click on a key meanwhile is answered at once (and costs a try).
void ClavLett::montreTouches() {
  for (std::size_t i = 0; i < épreuve_.TouchesÉpreuve.size(); ++i) {
    platform::Label& touche = lblTouche(épreuve_.TouchesÉpreuve[i]);
    const QColor couleur = QBColor(épreuve_.CouleursÉpreuve[i]);
    for (int fois = 0; fois < épreuve_.Clignotements; ++fois) {
      touche.setBackColor(QBColor(0));
      common::attente(0.1f);
      touche.setBackColor(couleur);
      common::attente(0.1f);
    }
    touche.setBackColor(couleur);
  }
}

// Each physical key types its on-screen key's caption at the end of the
// box, whatever the Shift state; a key the keyboard lacks types nothing.
void ClavLett::txtRép_KeyDown(int& keyCode, int) {
  if (const std::optional<int> touche = ToucheDuCode(keyCode))
    txtRép.setText(txtRép.Text() + lblTouche(*touche).Caption());
}

// The box inserts nothing itself: Enter checks the answer, every other
// character is cancelled (Backspace too); Delete and the arrows, which type
// none, keep their effect.
void ClavLett::txtRép_KeyPress(int& keyAscii) {
  if (keyAscii == 13) {
    txtRép.setText(txtRép.Text().trimmed());
    répond();
  }
  keyAscii = 0;
}

void ClavLett::réponseJuste() {
  afficheTrouvé(u"\n"_s + épreuve_.fiche.TexteTrouvé);
  lblAppréci.setBackColor(QBColor(14));
  lblAppréci.setForeColor(QBColor(1));
}

void ClavLett::lblTouche_Click(int) {
  lblAppréci.setCaption(u"\n"_s + kSourisFâchée);
  montreCadreMessage();
  --module().EssaisRestants;
  montreScore();
}

void ClavLett::BloqueSaisie() {
  txtRép.setEnabled(false);
  fraClavier.setEnabled(false);
}

// Disabling the box took its focus away; the pupil types on at once.
void ClavLett::DébloqueSaisie() {
  txtRép.setEnabled(true);
  fraClavier.setEnabled(true);
  txtRép.SetFocus();
}

void ClavLett::survolForme() {
  picStop.setBorderStyle(0);
  picHelp.setBorderStyle(0);
  picSuite.setBorderStyle(0);
}

} // namespace pradune
