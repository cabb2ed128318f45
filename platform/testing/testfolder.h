#pragma once
// What the suite's tests share: a temporary folder to put raw bytes in and
// read them back, and the kind of the FileError an action throws.
#include "platform/files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace testing_support {

class TestFolder {
public:
  bool isValid() const { return dir_.isValid(); }
  QString root() const { return dir_.path(); }
  QString path(const QString& relative) const { return dir_.filePath(relative); }

  // Writes the bytes as they are, creating the folders on the way.
  void write(const QString& relative, const QByteArray& bytes = "x") const {
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path(relative).toStdString();
    file.write(bytes);
  }
  // The bytes of a file, or "<missing>".
  QByteArray read(const QString& relative) const {
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }

private:
  QTemporaryDir dir_;
};

// The kind of the FileError the action throws; a test failure when it
// throws none.
inline platform::FileErrorKind fileErrorKindOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::FileError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no FileError thrown";
  return platform::FileErrorKind::Access;
}

} // namespace testing_support
