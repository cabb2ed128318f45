/*
 * Resets a folder list when the drive changes: "a:" shows that drive, any other drive shows the
 * installation folder, and a file error brings up the message.
 */
#include "common/choixdossier.h"

#include "platform/files.h"
#include "platform/messagebox.h"

namespace common {

void ChangeDeLecteur(const platform::DriveListBox& lecteur, platform::DirListBox& dossiers,
                     const QString& dossierInstallation, const QString& message) {
  try {
    dossiers.setPath(lecteur.Drive() == QStringLiteral("a:") ? QStringLiteral("a:") : dossierInstallation);
  } catch (const platform::FileError&) {
    platform::MsgBox(message, platform::vbExclamation);
  }
}

} // namespace common
