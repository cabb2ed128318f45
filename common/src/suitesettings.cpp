#include "common/suitesettings.h"

#include "platform/files.h"

namespace common {

namespace {
const QString kFloppyDrive = QStringLiteral("a:");
} // namespace

RéglagesSuite readSuiteSettings(const QString& path) {
  platform::TextFile file(path, platform::TextFile::Mode::Input);
  RéglagesSuite settings;
  settings.CodeEnseignant = file.readItem();
  settings.Edition2 = file.readNumber();
  settings.LecteurRésultats = file.readItem();
  settings.Edition4 = file.readNumber();
  settings.Edition5 = file.readItem();
  settings.Edition6 = file.readItem();
  settings.Edition7 = file.readItem();
  settings.ModeAffichage = qRound(file.readNumber());
  if (!file.eof())
    settings.Edition9 = file.readItem();
  return settings;
}

bool floppyMode(const RéglagesSuite& settings) {
  return settings.LecteurRésultats == kFloppyDrive;
}

QString drivePrefix(const RéglagesSuite& settings) {
  return floppyMode(settings) ? kFloppyDrive : QString();
}

} // namespace common
