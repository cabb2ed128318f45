#pragma once
// The folder choosers of the teacher's areas: a folder list that starts in
// the install folder, and, when the suite has a floppy folder, a drive list
// whose "a:" opens it and "c:" the install folder again.
#include "platform/controls.h"

namespace common {

// The drive list's change: the folder list moves to the drive chosen. A
// floppy folder that is not there says `message` and leaves the folder list
// where it was.
void ChangeDeLecteur(const platform::DriveListBox& lecteur, platform::DirListBox& dossiers,
                     const QString& dossierInstallation,
                     const QString& message = QStringLiteral("Périphérique non disponible."));

} // namespace common
