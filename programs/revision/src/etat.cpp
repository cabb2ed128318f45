/*
 * Holds the program's one run state and passes control between its forms. état() builds the state
 * on its first call and returns that same object afterwards; passeLaMain looks there for a
 * replacement before opening a form.
 */
#include "etat.h"

#include "aiguille.h"
#include "entrexer.h"
#include "entrexer2.h"
#include "pourenseignant.h"

#include "common/ecrans.h"

#include "platform/messagebox.h"
#include "platform/path.h"

namespace revision {

const std::array<const char*, kNbTypes> kNomsTypes{
    "Classements",   "Groupes de mots", "Nature des mots", "Terminaisons",
    "Calcul mental", "Q C M",           "Orth. d'usage",   "Encadrements",
    "Une question",  "Pêche aux rép.",  "Tri",             "Rép. au clavier",
    "Remplacer",     "Associer",        "Sélectionner",    "Tableau",
    "Questions sur un texte"};

// Everything returns to its initial value, including a replacement set for the hand-over.
void Etat::reset() { *this = Etat{}; }

Etat& état() {
  static Etat e;
  return e;
}

void passeLaMain(Suite suite) {
  if (état().passeLaMain)
    état().passeLaMain(suite);
  else if (suite == Suite::Aiguille)
    common::montreModal<Aiguille>();
  else if (suite == Suite::PourEnseignant)
    OuvreEspaceEnseignant();
  else if (suite == Suite::EntrExer2)
    common::montreModal<EntrExer2>();
  else
    common::montreModal<EntrExer>();
}

QString dansLaClasse(const QString& nom) { return platform::joinPath(état().CheminClasse, nom); }

} // namespace revision
