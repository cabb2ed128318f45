#include "coupure.h"

namespace revision {

void CoupeÀLaLargeur(platform::Label& étiquette, const QString& texte, double largeur) {
  étiquette.setCaption(texte);
  if (étiquette.Width() <= largeur)
    return;
  QString coupé, ligne;
  for (const QChar c : texte) {
    étiquette.setCaption(ligne + c);
    if (!ligne.isEmpty() && étiquette.Width() > largeur) {
      coupé += ligne + u'\n';
      ligne.clear();
    }
    ligne += c;
  }
  étiquette.setCaption(coupé + ligne);
}

} // namespace revision
