/*
 * Splits, checks and writes the slash-separated start record that programs pass to each other, and
 * derives result file paths from it. returnRecord() ends each of its seven fields with a slash,
 * which is what splitStartRecord() needs to read them back.
 */
#include "common/records.h"

#include "platform/files.h"

#include <iterator>

namespace common {

namespace {
// The five fields of StartRecord and the two "bidon" fillers, passed over.
constexpr int kMaxFields = 7;
} // namespace

// A field counts only if a slash closes it, and those missing keep their previous value: "a/b/c"
// sets suiteWord and pupilName but not pupilCode.
StartRecord splitStartRecord(const QString& text, StartRecord previous) {
  QString* const fields[] = {&previous.suiteWord, &previous.pupilName, &previous.pupilCode,
                             &previous.flag, &previous.classFolder};
  qsizetype start = 0;
  for (int field = 0; field < kMaxFields; ++field) {
    const qsizetype slash = text.indexOf(u'/', start);
    if (slash < 0)
      break;
    if (field < int(std::size(fields)))
      *fields[field] = text.mid(start, slash - start);
    start = slash + 1;
  }
  return previous;
}

bool isSuiteStart(const StartRecord& record) {
  return record.suiteWord == QLatin1String(kSuiteWord);
}

bool isSafeClassFolder(const QString& classFolder) {
  if (classFolder.isEmpty() || platform::holdsControlCharacter(classFolder))
    return false;
  // The path the files will be opened with: "c:" dropped and "a:" mapped
  // hide no ".." from the check ("c:..\\x" is "../x").
  const QString used = platform::nativePath(classFolder);
  return !used.split(u'/').contains(QStringLiteral("..")) && platform::folderExists(classFolder);
}

// In floppy mode the class folder is not checked at all; the suite word and the pupil's name still
// are.
bool acceptStartRecord(const StartRecord& record, bool floppyMode) {
  return isSuiteStart(record) && platform::isPlainFileName(record.pupilName)
         && (floppyMode || isSafeClassFolder(record.classFolder));
}

QString returnRecord(const StartRecord& record, const QString& flag) {
  return QLatin1String(kSuiteWord) + u'/' + record.pupilName + u'/' + record.pupilCode + u'/'
         + flag + u'/' + record.classFolder + QStringLiteral("/bidon/bidon/");
}

bool isSettingsRecord(const QString& text) {
  return text.startsWith(QLatin1String(kSettingsKeyword));
}

QString settingsClassFolder(const QString& text) {
  return text.mid(QLatin1String(kSettingsKeyword).size());
}

QString resultsPath(const StartRecord& record, const QString& drivePrefix) {
  const QString fileName = record.pupilName + QStringLiteral(".res");
  return drivePrefix.isEmpty() ? record.classFolder + u'\\' + fileName : drivePrefix + fileName;
}

// Replaces the last character: "x.res" becomes "x.ret". The qMin keeps an empty path from being
// chopped below zero, and gives "t".
QString temporaryCopyPath(const QString& resultsPath) {
  return resultsPath.chopped(qMin<qsizetype>(1, resultsPath.size())) + u't';
}

} // namespace common
