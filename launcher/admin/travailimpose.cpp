/*
 * Turns ticked exercises into a mask string and writes lines to the imposed-work file of a class
 * folder under the results root.
 */
#include "travailimpose.h"

#include "depart0.h"
#include "fichiers.h"
#include "platform/path.h"

#include "common/programmes.h"

namespace vantelo::admin {

// The loop below indexes the registry by mask position, so both lengths have to agree.
static_assert(kNbPlacesMasque == common::kNbProgrammesSuite);

const std::array<const char*, kNbPlacesMasque> kNomsLogiciels = [] {
  std::array<const char*, kNbPlacesMasque> noms{};
  for (std::size_t k = 0; k < noms.size(); ++k)
    noms[k] = common::kProgrammes[k].nom;
  return noms;
}();

// The mask is as long as the vector: true, false, true gives "BAB", and an empty vector gives an
// empty mask.
QString MasqueImposé(const std::vector<bool>& imposés) {
  QString masque;
  for (bool b : imposés)
    masque += b ? u'B' : u'A';
  return masque;
}

QString DossierDeClasse(const QString& classe) { return joinPath(module().RacineRésultats, classe); }

QString ClasseDuDossierUnique() {
  const Module& m = module();
  return m.NbClasses == 1 && !m.NomsClasses.isEmpty() ? m.NomsClasses.first() : kClasseUnique;
}

void ÉcritTravailImposé(const QString& dossierClasse, const QStringList& lignes) {
  RéécritLignes(joinPath(dossierClasse, kTravailImposé), lignes);
}

} // namespace vantelo::admin
