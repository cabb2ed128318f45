#include "travailimpose.h"

#include "depart0.h"
#include "fichiers.h"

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

QString DossierDeClasse(const QString& classe) { return dans(module().RacineRésultats, classe); }

QString ClasseDuDossierUnique() {
  const Module& m = module();
  return m.NbClasses == 1 && !m.NomsClasses.isEmpty() ? m.NomsClasses.first() : kClasseUnique;
}

void ÉcritTravailImposé(const QString& dossierClasse, const QStringList& lignes) {
  RéécritLignes(dans(dossierClasse, kTravailImposé), lignes);
}

} // namespace vantelo::admin
