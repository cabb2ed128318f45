// to_cp1252 <source> <target>: copies a shipped data file into the suite
// folder. Text (valid UTF-8) is written in Windows-1252 with CR LF line ends;
// a character the code page lacks fails the build. Any other file (a
// picture) is copied as it is.
#include "platform/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QStringDecoder>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: to_cp1252 <source> <target>\n");
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "to_cp1252: cannot read %s\n", argv[1]);
    return 1;
  }
  const QByteArray bytes = in.readAll();
  QByteArray out = bytes;
  const bool binary = bytes.contains('\0');
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(bytes);
  if (!binary && !utf8.hasError()) {
    QString normalized = text;
    normalized.replace("\r\n", "\n").replace("\n", "\r\n");
    bool ok = false;
    out = platform::toCp1252(normalized, &ok);
    if (!ok) {
      for (qsizetype i = 0, line = 1; i < normalized.size(); ++i) {
        if (normalized[i] == '\n')
          ++line;
        else if (!platform::cp1252Byte(normalized[i]))
          std::fprintf(stderr, "%s:%lld: character U+%04X is not in Windows-1252\n", argv[1],
                       static_cast<long long>(line), normalized[i].unicode());
      }
      return 1;
    }
  }
  const QString target = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(QFileInfo(target).absolutePath());
  QFile outFile(target);
  if (!outFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || outFile.write(out) != out.size()) {
    std::fprintf(stderr, "to_cp1252: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
