#include "common/resultsfile.h"

#include "common/records.h"
#include "platform/files.h"
#include "platform/path.h"
#include "platform/textcodec.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <optional>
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

// Where a section is, for the reader and the writer alike: a line that
// holds its key whole (blanks around it and the line end do not count),
// and its data item on the line after. A key inside a longer line
// ("PRADUNE,", "le,PRADUNE,mot") is another program's text, not a section.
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

QString ResultsFile::find() const {
  recoverInterruptedRewrite();
  platform::FileLock lock(path_);
  return findItem();
}

void ResultsFile::SauveRésult(const QString& item) const {
  recoverInterruptedRewrite();
  platform::FileLock lock(path_);
  const QByteArray key = platform::toCp1252(key_);
  const QByteArray itemLine = linesBytes({item});
  QByteArray content;
  bool replaceNext = false, keyFound = false;
  int replaced = 0;
  for (const QByteArray& line : splitLines(platform::readAllBytes(path_))) {
    content += replaceNext ? itemLine : line;
    replaced += replaceNext;
    replaceNext = lineHolds(line, key);
    keyFound = keyFound || replaceNext;
  }
  // A save that finds no item to replace would change nothing: it says so.
  if (replaced == 0) {
    if (keyFound)
      throw platform::FileError(platform::FileErrorKind::PastEnd, path_);
    throw platform::FileError(platform::FileErrorKind::Access, path_,
                              QStringLiteral("aucune section %1 dans le fichier").arg(key_));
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
  // A link there is not a copy of ours: what it points to is never read in.
  if (!platform::fileExists(copy) || platform::isSymbolicLink(copy))
    return;
  const QByteArray saved = platform::readAllBytes(copy);
  if (holdsSections(saved))
    platform::replaceFile(path_, saved);
}

QString ResultsFile::findItem() const {
  const QByteArray key = platform::toCp1252(key_);
  const QList<QByteArray> lines = splitLines(platform::readAllBytes(path_));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (!lineHolds(lines[i], key))
      continue;
    if (i + 1 == lines.size())
      throw platform::FileError(platform::FileErrorKind::PastEnd, path_);
    return platform::firstItem(lines[i + 1]);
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
  // Every writer of the file holds its lock: a hidden copy found now was
  // left by a writer killed before it put its copy in place.
  platform::removeAsideCopiesOf(path_);
  platform::replaceFile(path_, content, temporaryCopyPath(path_));
}

QStringList élèvesAvecRésultats(const QString& dossierClasse, const QString& autre) {
  QStringList élèves;
  for (const QString& f : platform::listFiles(dossierClasse, QStringLiteral("*.res")))
    élèves << f.toLower().chopped(4);
  if (élèves.isEmpty())
    return élèves;
  for (const QString& f : platform::listFiles(dossierClasse, u'*' + autre)) {
    const QString nom = f.toLower().chopped(autre.size());
    if (!élèves.contains(nom))
      élèves << nom;
  }
  return élèves;
}

bool effaceFichiersÉlève(const QString& dossier, const QString& nom, const QStringList& fichiers,
                         int attenteVerrouMs) {
  const auto chemin = [&](const QString& fichier) { return platform::joinPath(dossier, fichier); };
  std::optional<platform::FileLock> verrou;
  try {
    verrou.emplace(chemin(nom + QStringLiteral(".res")), false, attenteVerrouMs);
  } catch (const platform::FileError& e) {
    if (e.kind() != platform::FileErrorKind::NotFound)
      return false;
  }
  for (const QString& fichier : fichiers) {
    platform::removeAsideCopiesOf(chemin(fichier));
    try {
      platform::removeFile(chemin(fichier));
    } catch (const platform::FileError& e) {
      if (e.kind() != platform::FileErrorKind::NotFound)
        return false;
    }
  }
  return true;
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
