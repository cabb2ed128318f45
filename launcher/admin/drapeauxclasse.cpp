#include "drapeauxclasse.h"

#include "fichiers.h"

#include "platform/files.h"
#include "platform/path.h"

namespace vantelo::admin {

int LitDrapeauClasse(const QString& dossierClasse, const QString& fichier) {
  try {
    platform::TextFile f(joinPath(dossierClasse, fichier), platform::TextFile::Mode::Input);
    return static_cast<int>(f.readNumber());
  } catch (const platform::FileError&) {
    return 0;
  }
}

void ÉcritDrapeauClasse(const QString& dossierClasse, const QString& fichier, int valeur) {
  RéécritNombre(joinPath(dossierClasse, fichier), valeur);
}

} // namespace vantelo::admin
