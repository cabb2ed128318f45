#include "etat.h"
#include "operatio.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"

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

void choisitOpération(const OpérationSurMesure& op) {
  Etat& e = état();
  e.NomOpSM = op.nom;
  e.GenreOpSM = op.genre;
  e.NbOpérandesSM = op.nbOpérandes;
  e.ParamOpSM = op.paramètres;
}

void ouvreOpérationSurMesure() {
  platform::MsgBox(platform::u("Les opérations sur mesure ne sont pas encore disponibles dans cette version "
                               "d'Ivrosa. Choisis une des 104 opérations toutes prêtes."),
                   platform::vbInformation, platform::u("OPÉRATION SUR MESURE"));
}

} // namespace ivrosa
