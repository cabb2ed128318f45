// Writes a file the ways the suite does, for the tests that need another
// process:
//   filewriter rewrite <path> <tag> <count>   read all lines and write them back
//                                             with "<tag> <i>" added, under the lock
//   filewriter append <path> <tag> <count>    append "<tag> <i>" under the lock
//   filewriter crash <path> <text> [aside]    replaceFile, killed once the aside
//                                             copy is on disk, before the rename
#include "platform/files.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

using platform::FileLock;
using platform::TextFile;

namespace {

void rewrite(const QString& path, const QString& line) {
  FileLock lock(path, true, 60000);
  QStringList lines;
  TextFile in(path, TextFile::Mode::Input);
  while (!in.eof())
    lines.append(in.readLine());
  TextFile out(path, TextFile::Mode::Output);
  lines.append(line);
  for (const QString& l : lines)
    out.printLine(l);
  out.close();
}

void append(const QString& path, const QString& line) {
  FileLock lock(path, true, 60000);
  TextFile out(path, TextFile::Mode::Append);
  out.printLine(line);
  out.close();
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 4)
    return 2;
  const QString mode = QString::fromLocal8Bit(argv[1]);
  const QString path = QString::fromLocal8Bit(argv[2]);
  const QString text = QString::fromLocal8Bit(argv[3]);
  try {
    if (mode == QLatin1String("crash")) {
      platform::setBeforeReplaceHook([] { std::raise(SIGKILL); });
      platform::replaceFile(path, text.toUtf8(), argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
      return 0;
    }
    const auto write = mode == QLatin1String("rewrite") ? rewrite : append;
    const int count = argc > 4 ? std::atoi(argv[4]) : 1;
    for (int i = 0; i < count; ++i)
      write(path, QStringLiteral("%1 %2").arg(text).arg(i));
  } catch (const platform::FileError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
