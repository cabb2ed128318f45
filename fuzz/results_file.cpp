// A program's view of a pupil's results file, on any content: the section
// the reader finds (or appends) is the one the writer rewrites, the next
// read gives the item saved, and every other line comes out byte for byte.
#include "fuzzing.h"

#include "common/resultsfile.h"
#include "platform/files.h"

namespace {

const QString kPath = QStringLiteral("DUPONT.res");
const QByteArray kKey = "PRADUNE";
const QString kSaved = QStringLiteral("NOUVEAU");

QByteArray readBack() {
  QFile file(kPath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The content once every line after a line that holds the key is the item
// saved (what follows the last line end is a line only when it holds
// something).
QByteArray saved(const QByteArray& before) {
  const QList<QByteArray> lines = before.split('\n');
  QByteArray expected;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    const bool itemLine = (!last || !lines[i].isEmpty()) && i > 0 && lines[i - 1].trimmed() == kKey;
    expected += itemLine ? kSaved.toLatin1() + "\r\n" : lines[i] + (last ? "" : "\n");
  }
  return expected;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzing::check;
  QFile::remove(QStringLiteral("DUPONT.ret"));
  fuzzing::write(kPath, fuzzing::bytes(data, size));
  const common::ResultsFile results(kPath, QString::fromLatin1(kKey), QStringLiteral("AAAA"));
  try {
    check(!results.findOrAppend().isEmpty());
  } catch (const platform::FileError& e) {
    check(e.kind() == platform::FileErrorKind::PastEnd);  // the key on the last line
    return 0;
  }
  const QByteArray before = readBack();
  results.SauveRésult(kSaved);  // a section was found or appended: the save finds it
  const QByteArray after = readBack();
  check(after == saved(before));
  check(results.findOrAppend() == kSaved);
  check(readBack() == after);
  return 0;
}
