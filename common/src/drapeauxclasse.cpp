/*
 * Keeps a whole number in a file of the class folder; reading gives 0 when a file error occurs, so
 * callers cannot tell that from a stored 0, and writing replaces the content through
 * RéécritFichier.
 */
#include "common/drapeauxclasse.h"

#include "common/reecriture.h"
#include "platform/files.h"
#include "platform/path.h"

namespace common {

int LitDrapeauClasse(const QString& dossierClasse, const QString& fichier) {
  try {
    platform::TextFile f(platform::joinPath(dossierClasse, fichier), platform::TextFile::Mode::Input);
    return f.readInteger();
  } catch (const platform::FileError&) {
    return 0;
  }
}

void ÉcritDrapeauClasse(const QString& dossierClasse, const QString& fichier, int valeur, int attenteVerrouMs) {
  RéécritFichier(platform::joinPath(dossierClasse, fichier), [valeur](platform::TextFile& f) { f.printNumber(valeur); },
                 attenteVerrouMs);
}

} // namespace common
