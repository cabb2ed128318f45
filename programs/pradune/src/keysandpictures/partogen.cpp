#include "keysandpictures/partogen.h"

#include "keysandpictures/feuilles.h"
#include "module.h"

#include "platform/appearance.h"
#include "platform/surface.h"

#include <algorithm>

namespace pradune {

using namespace Qt::StringLiterals;
using épreuve::place;
using platform::RGB;

PartOGén::PartOGén() : ÉpreuveTapée(u"PartOGén"_s, u" Du particulier au général"_s, true) {
  place(Dessin1, 0, 120, 2295, 1695);
  Dessin1.AutoRedraw = true;
  place(lblQ1, 2520, 120, 7095, 615);
  lblQ1.setCaption(u" "_s);
  lblQ1.setBackColor(RGB(0, 0, 128));
  lblQ1.setForeColor(RGB(255, 255, 0));
  platform::setFont(lblQ1, u"Arial"_s, 24, true);
  place(txtRép, 4560, 2880, 495, 855);
  txtRép.setVisible(true);
  txtRép.setText(u" "_s);
  place(picBidon, 0, 3840, 735, 615);
  place(picStop, 120, 6360, 735, 735);
  place(fraBox, 2040, 480, 5895, 2535);
  place(fraScore, 1560, 6360, 7935, 975);
  place(fraAppréci, 840, 3840, 7935, 2535);
  place(lblAppréci, 120, 240, 7695, 1455);
  place(picHelp, 480, 1800, 495, 375);
  place(picSuite, 6840, 1800, 495, 375);
  place(lblCmdHelp, 2160, 1920, 1815, 375);
  place(lblCmdSuite, 2880, 1920, 2535, 375);
  place(lblBorneBas, 120, 7200, 1335, 255);
  place(lblBorneDroite, 9720, 6480, 495, 855);
  place(lblCmdAbandon, 120, 7800, 1335, 375);
  place(imaBidon, 4080, 7680, 1095, 495);
}

void PartOGén::Form_Activate() {
  débute();
  NoÉtape = 1;
  NbErreurs = 0;
  const auto& épreuves = épreuvesPartOGén();
  épreuve_ = épreuves[numéroÉpreuve(int(épreuves.size())) - 1];
  TexteSecours = épreuve_.TexteSecours;
  AffDessin();
}

void PartOGén::AffDessin() {
  picBidon.setPicture(feuille::charge(QString::fromLatin1(kImages1)));
  feuille::copie(picBidon.Picture(), étape().Dessin, Dessin1);
  // The question line stands level with the middle of the drawing, but never
  // above the form's top: on a larger screen the line grows with the screen
  // while the drawing keeps the sheet's scale, and a shallow drawing would
  // lift the line off the form.
  lblQ1.setTop(std::max(0.0, Dessin1.Top() + Dessin1.Height() / 2 - lblQ1.Height() / 2));
  lblQ1.setCaption(étape().fiche.Données);
  txtRép.setText({});
  txtRép.setVisible(true);
  txtRép.SetFocus();
}

// The found text keeps the colours that the message frame has.
void PartOGén::réponseJuste() {
  txtRép.setVisible(false);
  afficheTrouvé(étape().fiche.TexteTrouvé);
}

// By the step's own count: the refusal, then the step's three hints, the
// last repeated; each wrong answer spends a try, and the help is offered
// from the fourth one on once the tries are used up.
void PartOGén::réponseFausse() {
  int16_t& essais = module().EssaisRestants;
  const FicheÉpreuve& f = étape().fiche;
  QString texte;
  switch (NbErreurs) {
  case 0: texte = kPasLaRéponse; break;
  case 1: texte = f.Piste1; break;
  case 2: texte = f.Piste2; break;
  default: texte = f.Piste3; break;
  }
  if (NbErreurs < 3) {
    --essais;
    ++NbErreurs;
    montreScore();
  } else {
    clignote();
    --essais;
    if (essais <= 0)
      picHelp.setVisible(true);
    montreScore();
    clignote();
  }
  montreMessage(u"\n"_s + texte);
}

void PartOGén::suite() {
  picSuite.setVisible(false);
  if (NoÉtape == 2) {
    termine(1);
    return;
  }
  NoÉtape = 2;
  NbErreurs = 0;
  AffDessin();
  fraAppréci.setVisible(false);
}

} // namespace pradune
