/*
 * Runs a save with floppy retries and turns the remaining file errors into a message and false;
 * exceptions of other types still reach the caller.
 */
#include "common/sauvegarde.h"

#include "common/startform.h"

#include "platform/files.h"
#include "platform/messagebox.h"

namespace common {

bool enregistreRésultats(const std::function<void()>& sauve) {
  try {
    retryingFloppy(sauve);
    return true;
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Tes résultats n'ont pas pu être enregistrés."), platform::vbCritical,
                     QStringLiteral("ERREUR"));
    return false;
  }
}

} // namespace common
