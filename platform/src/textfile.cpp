/*
 * Reads and writes cp1252 text files held whole in memory. In Input mode the constructor loads the
 * file and pos_ walks through it by item or by line; readNumber and the integer readers parse an
 * item. In Output and Append mode the constructor only checks access, prints collect in data_, and
 * close() alone writes them to disk. Reads and prints that do not suit the mode, or come after
 * close(), throw FileError, while eof() simply answers true.
 */
#include "platform/files.h"
#include "platform/textcodec.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <unistd.h>

namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the line end at pos: 2 for CR LF, 1 for LF, 0 for none.
qsizetype lineEndAt(const QByteArray& data, qsizetype pos) {
  if (pos < data.size() && data.at(pos) == '\n')
    return 1;
  if (pos + 1 < data.size() && data.at(pos) == '\r' && data.at(pos + 1) == '\n')
    return 2;
  return 0;
}

qsizetype lineEndFrom(const QByteArray& data, qsizetype pos) {
  while (pos < data.size() && !lineEndAt(data, pos))
    ++pos;
  return pos;
}

qsizetype delimiterFrom(const QByteArray& data, qsizetype pos) {
  while (pos < data.size() && data.at(pos) != ',' && !lineEndAt(data, pos))
    ++pos;
  return pos;
}

qsizetype digitsFrom(const QString& text, qsizetype pos) {
  while (pos < text.size() && text.at(pos).isDigit())
    ++pos;
  return pos;
}

// The leading number of a text: blanks, an optional sign, digits with at
// most one ".", an optional exponent; 0 when no digit comes.
double numberValue(const QString& text) {
  qsizetype pos = 0;
  while (pos < text.size() && isBlank(text.at(pos).toLatin1()))
    ++pos;
  const qsizetype start = pos;
  if (pos < text.size() && (text.at(pos) == QLatin1Char('+') || text.at(pos) == QLatin1Char('-')))
    ++pos;
  qsizetype end = digitsFrom(text, pos);
  // A number such as .5 has no digit before the point and still counts, while a lone sign or point
  // does not.
  bool hasDigits = end > pos;
  if (end < text.size() && text.at(end) == QLatin1Char('.')) {
    const qsizetype fraction = end + 1;
    end = digitsFrom(text, fraction);
    hasDigits = hasDigits || end > fraction;
  }
  if (!hasDigits)
    return 0;
  if (end < text.size() && QStringLiteral("eEdD").contains(text.at(end))) {
    qsizetype exp = end + 1;
    if (exp < text.size() && (text.at(exp) == QLatin1Char('+') || text.at(exp) == QLatin1Char('-')))
      ++exp;
    // The exponent counts only with a digit: 12e reads as 12, and 1D3 as 1000 once the D is turned
    // into an e.
    if (digitsFrom(text, exp) > exp)
      end = digitsFrom(text, exp);
  }
  QString number = text.mid(start, end - start);
  return number.replace(QLatin1Char('d'), QLatin1Char('e'), Qt::CaseInsensitive).toDouble();
}

// The item that starts at pos (see TextFile); pos moves past it, its comma
// and its line end.
QByteArray itemAt(const QByteArray& data, qsizetype& pos) {
  while (pos < data.size() && isBlank(data.at(pos)))
    ++pos;
  QByteArray item;
  // A quoted item keeps its commas and blanks and ends at the next quote or the line end; what
  // follows up to the comma is skipped.
  if (pos < data.size() && data.at(pos) == '"') {
    const qsizetype start = ++pos;
    while (pos < data.size() && data.at(pos) != '"' && !lineEndAt(data, pos))
      ++pos;
    item = data.mid(start, pos - start);
  } else {
    const qsizetype start = pos;
    qsizetype end = delimiterFrom(data, pos);
    while (end > start && isBlank(data.at(end - 1)))
      --end;
    item = data.mid(start, end - start);
  }
  pos = delimiterFrom(data, pos);
  // A comma and a line end right after it go together: a line ending in 5 and a comma, followed by
  // a line with 6, reads as 5 then 6 with no empty item between.
  if (pos < data.size() && data.at(pos) == ',')
    ++pos;
  pos += lineEndAt(data, pos);
  return item;
}

// Output and Append fail at open, as they would on Windows, when the file
// could not be written at close: missing folder, read-only file or folder.
void checkWritable(const QString& path, TextFile::Mode mode) {
  const QString native = nativePath(path);
  const QFileInfo info(native);
  if (info.isDir())
    throw FileError(FileErrorKind::Access, path, QStringLiteral("c'est un dossier"));
  const bool exists = info.exists();
  if (exists && ::access(QFile::encodeName(native).constData(), W_OK) != 0)
    throw FileError::fromErrno(errno, path);
  const bool needsFolder = mode == TextFile::Mode::Output || !exists;
  if (needsFolder && ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK | X_OK) != 0)
    throw FileError::fromErrno(errno, path);
}

} // namespace

TextFile::TextFile(const QString& path, Mode mode) : path_(path), mode_(mode) {
  if (mode == Mode::Input)
    data_ = readAllBytes(path);
  else
    checkWritable(path, mode);
}

// Nothing reaches the disk without close(): a file abandoned half way
// through (an error while it was being printed) keeps its old content.
TextFile::~TextFile() = default;

void TextFile::requireOpen(bool forWriting) const {
  if (!open_ || (mode_ != Mode::Input) != forWriting)
    throw FileError(FileErrorKind::Access, path_, QStringLiteral("mode d'ouverture du fichier incorrect"));
}

bool TextFile::eof() const {
  if (!open_ || mode_ != Mode::Input)
    return true;
  const qsizetype rest = data_.size() - pos_;
  // A single line end left over counts as the end, so a last empty line is not announced though
  // readLine would still return it.
  return rest <= 0 || lineEndAt(data_, pos_) == rest;
}

QString firstItem(const QByteArray& line) {
  qsizetype pos = 0;
  return fromCp1252(itemAt(line, pos));
}

QString TextFile::readItem() {
  requireOpen(false);
  if (pos_ >= data_.size())
    throw FileError(FileErrorKind::PastEnd, path_);
  return fromCp1252(itemAt(data_, pos_));
}

double TextFile::readNumber() { return numberValue(readItem()); }

namespace {

template <typename Integer>
Integer wholeWithin(double v) {
  using Limits = std::numeric_limits<Integer>;
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
  // Clamping comes before the cast, which is undefined out of range; 40000 read as int16_t gives
  // 32767.
  return Integer(std::clamp(std::nearbyint(v), double(Limits::min()), double(Limits::max())));
}

} // namespace

int TextFile::readInteger() { return wholeWithin<int>(readNumber()); }

int16_t TextFile::readInteger16() { return wholeWithin<int16_t>(readNumber()); }

QString TextFile::readLine() {
  requireOpen(false);
  if (pos_ >= data_.size())
    throw FileError(FileErrorKind::PastEnd, path_);
  // Unlike readItem, this keeps blanks, quotes and commas as they stand; a last line without a
  // line end is accepted.
  const qsizetype end = lineEndFrom(data_, pos_);
  const QByteArray line = data_.mid(pos_, end - pos_);
  pos_ = end + lineEndAt(data_, end);
  return fromCp1252(line);
}

void TextFile::printLine(const QString& text) {
  requireOpen(true);
  data_ += toCp1252(text);
  data_ += "\r\n";
}

void TextFile::printNumber(double n) { printLine(numberText(n) + QLatin1Char(' ')); }

void TextFile::close() {
  if (!open_)
    return;
  // Cleared before writing, so that a failed write is not tried again by a second close().
  open_ = false;
  if (mode_ == Mode::Output)
    replaceFile(path_, data_);
  else if (mode_ == Mode::Append)
    appendToFile(path_, data_);
  data_.clear();
}

QString numberText(double n, int significantDigits) {
  // Formatted without its sign so that the leading zero can be dropped: 0.5 gives a blank and .5,
  // and -0.25 gives -.25. The blank holds the place of the sign.
  QString digits = QString::number(std::abs(n), 'g', significantDigits).toUpper();
  if (digits.startsWith(QLatin1String("0.")))
    digits.remove(0, 1);
  return (n < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + digits;
}

} // namespace platform
