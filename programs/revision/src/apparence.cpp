/*
 * Styles labels, pictures and frames, and wraps the MouseMove handlers of controls so that borders
 * follow the mouse. The wrappers keep plain pointers, so the controls must live as long as the
 * handlers that name them. Each further call on the same control adds another layer around the
 * handler before it.
 */
#include "apparence.h"

#include "platform/appearance.h"

namespace revision {

void BoutonTexte(platform::Label& l, const char* texte) {
  l.setCaption(QString::fromUtf8(texte));
  l.setAutoSize(true);
  l.setForeColor(platform::vbWhite);
  l.setBackColor(platform::RGB(128, 0, 0));
  l.setAlignment(platform::vbCenter);
  platform::setFont(l, QStringLiteral("Arial"), 9.75, true);
}

void BoutonImage(platform::Image& i, Image quelle, double gauche, double haut, double côté) {
  i.setStretch(true);
  i.Move(gauche, haut, côté, côté);
  i.setPicture(image(quelle));
}

void CadreRose(platform::Frame& f, const char* titre, double taille) {
  f.setCaption(QString::fromUtf8(titre));
  f.setBackColor(kRoseCadre);
  platform::setFont(f, QStringLiteral("Arial"), taille, true);
  f.setVisible(false);
}

void PrépareIndice(platform::Label& l, double taille) {
  l.setAutoSize(true);
  l.setBackColor(platform::vbWhite);
  l.setForeColor(platform::RGB(0, 0, 255));
  platform::setFont(l, QStringLiteral("Arial"), taille);
  l.setVisible(false);
}

void MontreIndice(platform::Label& l, const char* texte) {
  l.setCaption(QString::fromUtf8(texte));
  l.setVisible(true);
  l.ZOrder(0);
}

void BordureAuSurvol(std::initializer_list<platform::Control*> boutons) {
  for (platform::Control* b : boutons) {
    // The copy is taken before the handler is replaced; calling b->MouseMove from inside would
    // make the new handler call itself without end.
    auto avant = b->MouseMove;
    b->MouseMove = [b, avant](int bouton, int maj, double x, double y) {
      b->setBorderStyle(1);
      if (avant)
        avant(bouton, maj, x, y);
    };
  }
}

void EffaceBorduresAuSurvol(platform::Control& fond, std::initializer_list<platform::Control*> boutons) {
  auto avant = fond.MouseMove;
  // The list is copied into a QList because the array behind an initializer_list ends with the
  // caller's statement, long before the mouse moves.
  fond.MouseMove = [liste = QList<platform::Control*>(boutons), avant](int bouton, int maj, double x, double y) {
    for (platform::Control* b : liste)
      b->setBorderStyle(0);
    if (avant)
      avant(bouton, maj, x, y);
  };
}

void BorduresAuSurvol(platform::Control& fond, std::initializer_list<platform::Control*> boutons) {
  BordureAuSurvol(boutons);
  EffaceBorduresAuSurvol(fond, boutons);
}

void EffaceBordures(std::initializer_list<platform::Control*> boutons) {
  for (platform::Control* b : boutons)
    b->setBorderStyle(0);
}

} // namespace revision
