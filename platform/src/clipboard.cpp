/*
 * Keeps the program's clipboard text in a UTF-8 file of its own instead of the system clipboard.
 * Reading, writing and clearing each call makePrivateFolder first and give up with an empty or
 * false result when it fails. The folder is the one given to setStoreFolder, or the runtime folder
 * while that one is empty.
 */
#include "platform/clipboard.h"

#include "platform/runtimefolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

namespace platform::Clipboard {
namespace {

QString& chosenFolder() {
  static QString folder;
  return folder;
}

QString storePath() { return storeFolder() + QStringLiteral("/presse-papier.txt"); }

} // namespace

QString storeFolder() {
  return chosenFolder().isEmpty() ? runtimeFolder() : chosenFolder();
}

void setStoreFolder(const QString& folder) { chosenFolder() = folder; }

QString GetText() {
  if (!makePrivateFolder(storeFolder()))
    return {};
  QFile file(storePath());
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll());
}

bool SetText(const QString& text) {
  if (!makePrivateFolder(storeFolder()))
    return false;
  const QByteArray bytes = text.toUtf8();
  QSaveFile file(storePath());
  // The permissions are narrowed before the bytes go in, and commit comes last: a failure on the
  // way leaves the previous store in place.
  const bool written = file.open(QIODevice::WriteOnly)
      && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
      && file.write(bytes) == bytes.size()
      && file.commit();
  if (!written)
    qWarning() << "Clipboard store not written:" << file.errorString();
  return written;
}

// A store that holds nothing is left as it is: the launcher clears the
// store at every start, and a replacement waits for the disk.
bool Clear() {
  if (!makePrivateFolder(storeFolder()))
    return false;
  const QFileInfo store(storePath());
  // A symbolic link does not count as an empty store, even with its target missing, and is written
  // over.
  if (!store.isSymLink() && (!store.exists() || (store.isFile() && store.size() == 0)))
    return true;
  return SetText({});
}

} // namespace platform::Clipboard
