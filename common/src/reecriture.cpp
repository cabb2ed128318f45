/*
 * Rewrites a whole text file through the caller's function, keeping the lock on an existing file
 * until the new content is closed.
 */
#include "common/reecriture.h"

#include "platform/files.h"

#include <optional>

namespace common {

void RéécritFichier(const QString& fichier, const std::function<void(platform::TextFile&)>& écrit,
                    int attenteVerrouMs) {
  std::optional<platform::FileLock> verrou;
  // A file that does not exist yet is written without a lock.
  if (platform::fileExists(fichier))
    verrou.emplace(fichier, false, attenteVerrouMs);
  platform::TextFile f(fichier, platform::TextFile::Mode::Output);
  écrit(f);
  f.close();
}

} // namespace common
