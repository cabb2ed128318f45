#include "etat.h"

namespace ivrosa {

Etat& état() {
  static Etat e;
  return e;
}

QString DécritOpération(int16_t opération, QString texte) {
  Etat& e = état();
  e.NiveauOp = 1;
  if (const std::optional<Description> d = Catalogue(opération)) {
    texte = d->texte;
    e.NiveauOp = d->niveau;
  }
  e.DescriptionOp = texte;
  return texte;
}

} // namespace ivrosa
