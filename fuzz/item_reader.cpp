// The item reader of the suite's text files, on any bytes: items, numbers,
// whole lines and the three mixed, each to the end of the file, and the
// first item of a line. Every read moves on, so a file is read in at most
// one read per byte.
#include "fuzzing.h"

#include "platform/files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::TextFile;
  const QByteArray content = fuzzing::bytes(data, size);
  const QString path = fuzzing::write(QStringLiteral("donnees.txt"), content);
  for (int way = 0; way < 4; ++way) {
    TextFile file(path, TextFile::Mode::Input);
    size_t reads = 0;
    while (!file.eof()) {
      fuzzing::check(++reads <= size);
      switch (way == 3 ? reads % 3 : way) {
      case 0: file.readItem(); break;
      case 1: platform::numberText(file.readNumber()); break;
      default: file.readLine(); break;
      }
    }
  }
  platform::firstItem(content);
  return 0;
}
