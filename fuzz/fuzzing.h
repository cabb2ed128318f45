#pragma once
// What the fuzz targets share: a folder of their own as the current folder,
// where each input is written as the file a reader opens, and Qt started
// on the offscreen platform for the readers that live beside forms.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace fuzzing {

// Makes a new temporary folder the current folder, with the given
// subfolders; it lives as long as the process. In memory where the system
// has such a folder: an input written to disk, and the results file's
// syncs, would cost more than the reading.
inline QString enterFolder(std::initializer_list<const char*> subfolders = {}) {
  static const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
  static QTemporaryDir dir(base + QStringLiteral("/vantelo-fuzz-XXXXXX"));
  if (!dir.isValid() || !QDir::setCurrent(dir.path()))
    std::abort();
  for (const char* sub : subfolders)
    QDir().mkpath(QString::fromUtf8(sub));
  return dir.path();
}

// Qt as a program of the suite has it, without a screen.
inline void startQt() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
}

inline QByteArray bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Writes the input as a file of the current folder; its name.
inline QString write(const QString& name, const QByteArray& content) {
  QFile file(name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
    std::abort();
  return name;
}

// A property of the reader that does not hold: a crash for the fuzzer.
inline void check(bool holds) {
  if (!holds)
    __builtin_trap();
}

} // namespace fuzzing
