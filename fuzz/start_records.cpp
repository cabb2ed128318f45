// The clipboard records on any text: the start record split and checked as
// a program and the launcher check it, the return record built from an
// accepted one and split again, the settings record, and the active-pupil
// file of floppy mode. A record accepted names a pupil by a plain file name
// and a class folder that, as the files will be opened, climbs nowhere.
#include "fuzzing.h"

#include "common/records.h"
#include "common/resultsfile.h"
#include "platform/files.h"

namespace {

using common::StartRecord;

bool climbs(const QString& folder) {
  return platform::nativePath(folder).split(u'/').contains(QStringLiteral(".."));
}

void checkAccepted(const StartRecord& record, bool floppyMode) {
  using fuzzing::check;
  check(common::isSuiteStart(record) && platform::isPlainFileName(record.pupilName));
  if (!floppyMode)
    check(!climbs(record.classFolder) && !platform::holdsControlCharacter(record.classFolder));
  // The program hands the pupil back with the same name, code and folder.
  const StartRecord back = common::splitStartRecord(common::returnRecord(record, QStringLiteral("1")));
  check(back.suiteWord == record.suiteWord && back.pupilName == record.pupilName &&
        back.pupilCode == record.pupilCode && back.flag == QLatin1String("1") &&
        back.classFolder == record.classFolder);
  check(common::acceptStartRecord(back, floppyMode));
  common::temporaryCopyPath(common::resultsPath(record, floppyMode ? QStringLiteral("a:") : QString()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const QString root = fuzzing::enterFolder({"résultats/CM1", "résultats/classe unique", "disquette"});
  platform::setFloppyFolder(root + QStringLiteral("/disquette"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray input = fuzzing::bytes(data, size);
  const QString text = QString::fromUtf8(input);
  // What the floppy mode knows before it reads the clipboard.
  const StartRecord known{{}, QStringLiteral("DUPONT"), QStringLiteral("X7"), {}, {}};
  for (const StartRecord& record : {common::splitStartRecord(text), common::splitStartRecord(text, known)}) {
    try {
      for (bool floppyMode : {false, true})
        if (common::acceptStartRecord(record, floppyMode))
          checkAccepted(record, floppyMode);
    } catch (const platform::FileError& e) {
      fuzzing::check(e.kind() == platform::FileErrorKind::DiskNotReady);
    }
  }
  if (common::isSettingsRecord(text)) {
    const QString folder = common::settingsClassFolder(text);
    try {
      if (common::isSafeClassFolder(folder))
        fuzzing::check(!climbs(folder));
    } catch (const platform::FileError&) {
    }
  }
  // The active-pupil file, the bytes as they lie on the floppy disk.
  fuzzing::write(QStringLiteral("disquette/elvactif.res"), input);
  try {
    common::readActivePupil();
  } catch (const platform::FileError& e) {
    fuzzing::check(e.kind() == platform::FileErrorKind::PastEnd);
  }
  return 0;
}
