/*
 * Replaces a small file whole: one shared routine locks, opens and closes it, and the caller's
 * function writes the content.
 */
#include "fichiers.h"

#include "depart0.h"

#include "platform/files.h"

#include <functional>
#include <optional>

namespace vantelo::admin {

namespace {

void réécrit(const QString& fichier, const std::function<void(platform::TextFile&)>& écrit) {
  // Declared before the file, so it is destroyed after it, on an exception too: the lock outlasts
  // the writing.
  std::optional<platform::FileLock> verrou;
  if (platform::fileExists(fichier))
    verrou.emplace(fichier, false, module().AttenteVerrouMs);
  platform::TextFile f(fichier, platform::TextFile::Mode::Output);
  écrit(f);
  f.close();
}

} // namespace

void RéécritLignes(const QString& fichier, const QStringList& lignes) {
  réécrit(fichier, [&](platform::TextFile& f) {
    for (const QString& ligne : lignes)
      f.printLine(ligne);
  });
}

void RéécritNombre(const QString& fichier, int valeur) {
  réécrit(fichier, [&](platform::TextFile& f) { f.printNumber(valeur); });
}

} // namespace vantelo::admin
