/*
 * Reads and writes the suite's settings as nine values in a fixed order, and tells from them
 * whether results go to the floppy. The values carry no names in the file, so the reader's list
 * and writeSuiteSettings must keep the same order and kinds.
 */
#include "common/suitesettings.h"

#include "platform/files.h"

#include <functional>

namespace common {

namespace {
const QString kFloppyDrive = QStringLiteral("a:");
constexpr int kRequiredItems = 8;
} // namespace

// Returns how many items were read; fields beyond the end of the file keep the values s came with.
int readSuiteSettings(const QString& path, RéglagesSuite& s) {
  platform::TextFile file(path, platform::TextFile::Mode::Input);
  const std::function<void()> items[] = {
      [&] { s.CodeEnseignant = file.readItem(); },
      [&] { s.Edition2 = file.readNumber(); },
      [&] { s.LecteurRésultats = file.readItem(); },
      [&] { s.Edition4 = file.readNumber(); },
      [&] { s.Edition5 = file.readItem(); },
      [&] { s.Edition6 = file.readItem(); },
      [&] { s.Edition7 = file.readItem(); },
      [&] { s.ModeAffichage = qRound(file.readNumber()); },
      [&] { s.Edition9 = file.readItem(); },
  };
  int read = 0;
  for (const auto& item : items) {
    if (file.eof())
      break;
    item();
    ++read;
  }
  return read;
}

RéglagesSuite readSuiteSettings(const QString& path) {
  RéglagesSuite settings;
  // Eight items, up to ModeAffichage, are enough, and Edition9 then keeps its default. A file with
  // seven throws PastEnd.
  if (readSuiteSettings(path, settings) < kRequiredItems)
    throw platform::FileError(platform::FileErrorKind::PastEnd, path, QStringLiteral("réglages de la suite"));
  return settings;
}

void writeSuiteSettings(platform::TextFile& f, const RéglagesSuite& s) {
  f.printLine(s.CodeEnseignant);
  f.printNumber(s.Edition2);
  f.printLine(s.LecteurRésultats);
  f.printNumber(s.Edition4);
  f.printLine(s.Edition5);
  f.printLine(s.Edition6);
  f.printLine(s.Edition7);
  f.printNumber(s.ModeAffichage);
  f.printLine(s.Edition9);
}

bool floppyMode(const RéglagesSuite& settings) {
  // The match is exact: "A:" or "a:\" does not count as floppy mode.
  return settings.LecteurRésultats == kFloppyDrive;
}

QString drivePrefix(const RéglagesSuite& settings) {
  return floppyMode(settings) ? kFloppyDrive : QString();
}

} // namespace common
