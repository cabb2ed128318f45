/*
 * Picks the user's folder for runtime files and makes sure it is a real folder, owned by this user
 * and with mode 0700, creating it when absent.
 */
#include "platform/runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString runtimeFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty())
    return runtime + QStringLiteral("/vantelo");
  return QStringLiteral("/tmp/vantelo-%1").arg(::getuid());
}

bool makePrivateFolder(const QString& folder) {
  const QByteArray path = QFile::encodeName(folder);
  struct stat st {};
  // lstat does not follow links, so a symbolic link at this path fails the folder test below even
  // when it leads to a folder.
  if (::lstat(path.constData(), &st) != 0) {
    QDir().mkpath(QFileInfo(folder).absolutePath());
    if (::mkdir(path.constData(), 0700) != 0 || ::lstat(path.constData(), &st) != 0)
      return false;
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
    qWarning("Private folder %s refused: not a folder of this user", path.constData());
    return false;
  }
  return (st.st_mode & 0777) == 0700 || ::chmod(path.constData(), 0700) == 0;
}

} // namespace platform
