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

} // namespace revision
