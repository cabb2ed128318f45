#include "common/choixdossier.h"

#include "platform/files.h"
#include "platform/messagebox.h"

namespace common {

void ChangeDeLecteur(const platform::DriveListBox& lecteur, platform::DirListBox& dossiers,
                     const QString& dossierInstallation) {
  try {
    dossiers.setPath(lecteur.Drive() == QStringLiteral("a:") ? QStringLiteral("a:") : dossierInstallation);
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Périphérique non disponible."), platform::vbExclamation);
  }
}

} // namespace common
