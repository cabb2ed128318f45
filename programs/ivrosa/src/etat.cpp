/*
 * Keeps the single program-wide state and the few steps that change it together: describing an
 * operation, recording the chosen custom one, and naming the screen that will run it.
 */
#include "etat.h"
#include "operatio.h"
#include "opsurmesure.h"
#include "travail.h"
#include "travailcompter.h"

#include "common/ecrans.h"


namespace ivrosa {

Etat& état() {
  // Built at the first call and kept until the program ends, so callers share one object whatever
  // the order in which they start.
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

bool ouvreOpérationSurMesure() {
  const Etat& e = état();
  // Counting is tested first because it has its own drill; the range test below then covers the
  // kinds that share Travail. On false no screen has been named.
  if (e.GenreOpSM == int16_t(GenreSM::Comptage)) {
    common::ensuiteMontre<TravailCompter>();
    return true;
  }
  if (e.GenreOpSM < 0 || e.GenreOpSM > int16_t(GenreSM::Division))
    return false;
  common::ensuiteMontre<Travail>();
  return true;
}

} // namespace ivrosa
