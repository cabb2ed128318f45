#include "common/drapeauxclasse.h"

#include "common/reecriture.h"
#include "platform/files.h"

namespace common {

namespace {
QString chemin(const QString& dossierClasse, const QString& fichier) { return dossierClasse + u'\\' + fichier; }
} // namespace

int LitDrapeauClasse(const QString& dossierClasse, const QString& fichier) {
  try {
    platform::TextFile f(chemin(dossierClasse, fichier), platform::TextFile::Mode::Input);
    return static_cast<int>(f.readNumber());
  } catch (const platform::FileError&) {
    return 0;
  }
}

void ÉcritDrapeauClasse(const QString& dossierClasse, const QString& fichier, int valeur, int attenteVerrouMs) {
  RéécritFichier(chemin(dossierClasse, fichier), [valeur](platform::TextFile& f) { f.printNumber(valeur); },
                 attenteVerrouMs);
}

} // namespace common
