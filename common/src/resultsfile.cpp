#include "common/resultsfile.h"

#include "common/records.h"
#include "platform/files.h"
#include "platform/textcodec.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace common {

namespace {

const QString kSectionMark = QStringLiteral("RESULT£");
const QString kFloppyDrive = QStringLiteral("a:");
const QString kActivePupilFile = QStringLiteral("elvactif.res");
constexpr char kLineEnd[] = "\r\n";

QByteArray linesBytes(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines)
    bytes += platform::toCp1252(line) + kLineEnd;
  return bytes;
}

// The lines of a file's content, each with its own line end (the last one
// may have none), so that they can be written back byte for byte.
QList<QByteArray> splitLines(const QByteArray& content) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  while (start < content.size()) {
    const qsizetype newline = content.indexOf('\n', start);
    const qsizetype end = newline < 0 ? content.size() : newline + 1;
    lines.append(content.mid(start, end - start));
    start = end;
  }
  return lines;
}

// A line holds a word when the item reader would read the word from it:
// blanks around it and the line end do not count.
bool lineHolds(const QByteArray& line, const QByteArray& word) {
  return line.trimmed() == word;
}

bool holdsSections(const QByteArray& content) {
  const QByteArray mark = platform::toCp1252(kSectionMark);
  const QList<QByteArray> lines = splitLines(content);
  return std::any_of(lines.begin(), lines.end(),
                     [&](const QByteArray& line) { return lineHolds(line, mark); });
}

} // namespace

ResultsFile::ResultsFile(QString path, QString key, QString defaultItem)
    : path_(std::move(path)), key_(std::move(key)), defaultItem_(std::move(defaultItem)) {}

QString ResultsFile::findOrAppend() const {
  recoverInterruptedRewrite();
  platform::FileLock lock(path_);
  if (QString item = findItem(); !item.isEmpty())
    return item;
  appendSection();
  return defaultItem_;
}

void ResultsFile::SauveRésult(const QString& item) const {
  recoverInterruptedRewrite();
  platform::FileLock lock(path_);
  const QByteArray key = platform::toCp1252(key_);
  const QByteArray itemLine = linesBytes({item});
  QByteArray content;
  bool replaceNext = false;
  for (const QByteArray& line : splitLines(platform::readAllBytes(path_))) {
    content += replaceNext ? itemLine : line;
    replaceNext = lineHolds(line, key);
  }
  putInPlace(content);
}

// Runs under a lock of its own: putting the saved content in place replaces
// the file, so the caller locks the new file afterwards.
void ResultsFile::recoverInterruptedRewrite() const {
  platform::FileLock lock(path_);
  if (!platform::readAllBytes(path_).isEmpty())
    return;
  const QString copy = temporaryCopyPath(path_);
  if (!platform::fileExists(copy))
    return;
  const QByteArray saved = platform::readAllBytes(copy);
  if (holdsSections(saved))
    platform::replaceFile(path_, saved);
}

QString ResultsFile::findItem() const {
  platform::TextFile file(path_, platform::TextFile::Mode::Input);
  while (!file.eof()) {
    if (file.readItem() == key_)
      return file.readItem();
  }
  return {};
}

void ResultsFile::appendSection() const {
  QByteArray content = platform::readAllBytes(path_);
  if (!content.isEmpty() && !content.endsWith('\n'))
    content += kLineEnd;  // a last line without its end must not swallow the mark
  putInPlace(content + linesBytes({kSectionMark, key_, defaultItem_}));
}

void ResultsFile::putInPlace(const QByteArray& content) const {
  platform::replaceFile(path_, content, temporaryCopyPath(path_));
}

void SauveEA(const QString& drivePrefix, const QString& pupilName, const QString& pupilCode,
             const QString& counter) {
  if (drivePrefix != kFloppyDrive)
    return;
  const QString path = kFloppyDrive + kActivePupilFile;
  platform::FileLock lock(path, true);
  platform::replaceFile(path, linesBytes({pupilName, pupilCode, counter}));
}

ElèveActif readActivePupil() {
  platform::TextFile file(kFloppyDrive + kActivePupilFile, platform::TextFile::Mode::Input);
  ElèveActif pupil;
  pupil.pupilName = file.readItem();
  pupil.pupilCode = file.readItem();
  return pupil;
}

} // namespace common
