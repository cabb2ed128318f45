/*
 * Reads and writes the pupil's item in the results file and keeps the copy in état() in step:
 * LitSection loads ItemRévision, ExtraitRévFaites splits it into names, and SauveRésult rewrites
 * it.
 */
#include "resultat.h"

#include "etat.h"

#include "common/resultsfile.h"
#include "common/sauvegarde.h"

#include "platform/path.h"

namespace revision {
namespace {

common::ResultsFile section(const QString& cheminClasse, const QString& nomElv) {
  return common::ResultsFile(cheminRésultats(cheminClasse, nomElv), QString::fromLatin1(kClé),
                             QString::fromLatin1(kAucuneRévision));
}

} // namespace

QString cheminRésultats(const QString& cheminClasse, const QString& nomElv) {
  return platform::joinPath(cheminClasse, nomElv + QStringLiteral(".res"));
}

void LitSection() {
  Etat& e = état();
  e.ItemRévision = section(e.CheminClasse, e.NomElv).findOrAppend();
}

void ExtraitRévFaites() {
  Etat& e = état();
  e.RévFaites.clear();
  for (const QString& nom : items::zarurora::révisionsFaites(e.ItemRévision)) {
    e.RévFaites << nom;
    // The search ends at the imposed revision, so RévFaites then holds the names up to and
    // including it, not the rest.
    if (!e.RévImposée.isEmpty() && nom == e.RévImposée && e.RefaireInterdit == 1) {
      e.DéjàFaite = 1;
      return;
    }
  }
}

void SauveRésult(const QString& cheminClasse, const QString& nomElv, const QString& ItemÀEcrire) {
  section(cheminClasse, nomElv).SauveRésult(ItemÀEcrire);
  Etat& e = état();
  // Reached only once the file is written; saving another pupil's item leaves the state alone.
  if (cheminClasse == e.CheminClasse && nomElv == e.NomElv)
    e.ItemRévision = ItemÀEcrire;
}

} // namespace revision

namespace revision {

bool enregistre(const QString& ItemÀEcrire) {
  return common::enregistreRésultats(
      [&] { SauveRésult(état().CheminClasse, état().NomElv, ItemÀEcrire); });
}

} // namespace revision
