#include "travailimpose.h"

#include "depart0.h"
#include "fichiers.h"
#include "platform/path.h"

namespace vantelo::admin {

const std::array<const char*, kNbPlacesMasque> kNomsLogiciels{{
    "Fimbrel", "Bivola", "Falbeto", "Kerta", "Dozozor", "Yolgar", "Dezude", "Ziridi", "Gresk",
    "Vimtaro", "Ivrosa", "Daribolt", "Sarvin", "Deduvud", "Ternab", "Drumelo", "Rastelin",
    "Hobrak", "Vezuvevo", "Ustreni", "Pradune", "Vudedoravuv", "Dudoreva", "Melkavi", "Solbane",
    "Lomadri", "Pelintar", "Wabeline", "Tirlame",
    "Duzaze", "Kamblet", "Glimoray", "Radozed", "Brisvane", "Zirovane", "Zovurazer", "Nivatrel",
    "Ostrevi", "Astrulo", "Hulmeri", "Celdoran", "Vosquil", "Lustracor",
}};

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
