// Picture files: whole pictures, and parts of the suite's picture sheets.
// A sheet holds dozens of cells and a page shows a few of them; an
// uncompressed bitmap is laid out in rows, so a part is read from the rows
// it covers instead of decoding the whole sheet.
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/surface.h"

#include <QFile>
#include <QtEndian>

#include <optional>

namespace platform {
namespace {

constexpr qint64 kFileHeaderBytes = 14;
constexpr qint64 kInfoHeaderBytes = 40;       // the smallest header that tells the layout
constexpr qint64 kHeadBytes = kFileHeaderBytes + kInfoHeaderBytes;

// Where the pixels of a bitmap stand in its file.
struct BitmapLayout {
  qint64 pixelsAt = 0;
  qint64 width = 0, height = 0;       // pixels; height without its sign
  bool topDown = false;               // rows stored from the top (negative height)
  int bitsPerPixel = 0;
  quint32 compression = 0;
  qint64 rowBytes = 0;                // rows are padded to 4 bytes

  bool uncompressed() const { return compression == 0 || compression == 3; }   // plain or bit fields
  qint64 pixelBytes() const { return rowBytes * height; }
};

// The layout told by a bitmap's first bytes; none for another format or
// for old OS/2 headers, shorter than 40 bytes, which are left to Qt.
std::optional<BitmapLayout> bitmapLayout(const QByteArray& head) {
  if (!head.startsWith("BM") || head.size() < kFileHeaderBytes + 20)
    return std::nullopt;
  const auto* data = reinterpret_cast<const uchar*>(head.constData());
  if (qFromLittleEndian<quint32>(data + 14) < kInfoHeaderBytes)
    return std::nullopt;
  BitmapLayout b;
  b.pixelsAt = qFromLittleEndian<quint32>(data + 10);
  b.width = qFromLittleEndian<qint32>(data + 18);
  const qint64 height = qFromLittleEndian<qint32>(data + 22);
  b.height = qAbs(height);
  b.topDown = height < 0;
  b.bitsPerPixel = qFromLittleEndian<quint16>(data + 28);
  b.compression = qFromLittleEndian<quint32>(data + 30);
  b.rowBytes = (b.width * b.bitsPerPixel + 31) / 32 * 4;
  return b;
}

// Qt reads a cut bitmap without complaint and fills the missing rows with
// whatever comes; an uncompressed bitmap shorter than its rows is damaged.
bool truncated(const BitmapLayout& b, qint64 fileSize) {
  return b.uncompressed() && fileSize < b.pixelsAt + b.pixelBytes();
}

FileError unreadable(const QString& path) {
  return FileError(FileErrorKind::Access, path, QStringLiteral("image illisible"));
}

QString existingFile(const QString& path) {
  const QString file = nativePath(path);
  if (!fileExists(file))
    throw FileError(FileErrorKind::NotFound, path);
  return file;
}

// The pixels that a rectangle of twips of a picture covers, within the picture.
QRect coveredPixels(double sx, double sy, double sw, double sh, QSize picture) {
  const QRectF twips(sx, sy, sw, sh);
  const QRectF pixels(twips.topLeft() / kPictureTwipsPerPixel, twips.size() / kPictureTwipsPerPixel);
  return pixels.toAlignedRect() & QRect(QPoint(0, 0), picture);
}

// A 24-bit bitmap without compression: what the sheets are, and the only
// kind read in part. Its pixels come out as Qt decodes them.
bool readsInPart(const BitmapLayout& b) {
  return b.bitsPerPixel == 24 && b.compression == 0 && b.width > 0 && b.height > 0 &&
         b.pixelsAt >= kHeadBytes;
}

QImage readRows(QFile& file, const BitmapLayout& b, const QRect& part, const QString& path) {
  // The part's rows follow each other in the file, the other way round in
  // a bitmap stored from the bottom.
  const qint64 firstRow = b.topDown ? part.top() : b.height - 1 - part.bottom();
  const qint64 bytes = (part.height() - 1) * b.rowBytes + (part.right() + 1) * 3;
  if (!file.seek(b.pixelsAt + firstRow * b.rowBytes))
    throw unreadable(path);
  const QByteArray rows = file.read(bytes);
  if (rows.size() != bytes)
    throw unreadable(path);
  QImage image(part.size(), QImage::Format_RGB32);
  for (int y = 0; y < part.height(); ++y) {
    const qint64 row = b.topDown ? y : part.height() - 1 - y;
    const auto* in = reinterpret_cast<const uchar*>(rows.constData()) + row * b.rowBytes + part.left() * 3;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < part.width(); ++x, in += 3)
      out[x] = qRgb(in[2], in[1], in[0]);
  }
  return image;
}

} // namespace

QImage LoadPicture(const QString& path) {
  const QByteArray bytes = readAllBytes(existingFile(path));
  const std::optional<BitmapLayout> bitmap = bitmapLayout(bytes);
  QImage picture;
  if ((bitmap && truncated(*bitmap, bytes.size())) || !picture.loadFromData(bytes))
    throw unreadable(path);
  return picture;
}

QImage LoadPicturePart(const QString& path, double sx, double sy, double sw, double sh) {
  QFile file(existingFile(path));
  if (!file.open(QIODevice::ReadOnly))
    throw FileError(FileErrorKind::Access, path, file.errorString());
  const std::optional<BitmapLayout> bitmap = bitmapLayout(file.read(kHeadBytes));
  if (bitmap && truncated(*bitmap, file.size()))
    throw unreadable(path);
  if (!bitmap || !readsInPart(*bitmap)) {
    const QImage whole = LoadPicture(path);
    const QRect part = coveredPixels(sx, sy, sw, sh, whole.size());
    return part.isEmpty() ? QImage() : whole.copy(part);
  }
  const QRect part = coveredPixels(sx, sy, sw, sh, QSize(bitmap->width, bitmap->height));
  return part.isEmpty() ? QImage() : readRows(file, *bitmap, part, path);
}

} // namespace platform
