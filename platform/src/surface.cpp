/*
 * Draws text, figures and pictures on a paint device, with coordinates and sizes in twips that
 * twipsPerPixel turns into pixels. Text is cut into lines and goes piece by piece through
 * beforePrint and withPainter; lines, circles and points go through drawFigure, which adds the
 * draw mode and the fill. withPainter opens a painter, draws and then calls changed(). CurrentX
 * and CurrentY are shared state: Print starts from them and moves them on, and figures leave them
 * at their last point or centre.
 */
#include "platform/surface.h"

#include "platform/screen.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kPictureTwipsPerPixel = 15;   // the sheets are drawn at 15 twips a pixel

const std::array<QRgb, 16> kStandardColours = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
};

// CR LF comes first in the pattern so that it counts as one break. An empty text gives one empty
// line, which is why it still has a height and printing it can still end a line.
QStringList textLines(const QString& text) {
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  return text.split(lineBreak);
}

QPainter::CompositionMode compositionOf(DrawMode mode) {
  switch (mode) {
  case DrawMode::Xor: return QPainter::RasterOp_SourceXorDestination;
  case DrawMode::Invert: return QPainter::RasterOp_NotDestination;
  case DrawMode::CopyPen: break;
  }
  return QPainter::CompositionMode_SourceOver;
}

// The box whose corners are the two pixels, both corners inside it.
QRect boxBetween(QPoint a, QPoint b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

} // namespace

// Numbers run from 0 to 15, so 12 is red; others give black.
QColor QBColor(int number) {
  if (number < 0 || number >= int(kStandardColours.size()))
    return QColor(0, 0, 0);
  return QColor(kStandardColours[number]);
}

QColor RGB(int r, int g, int b) {
  return QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

// ---- measuring -------------------------------------------------------------

double Surface::twipsPerPixel() const {
  return Screen::TwipsPerPixelX();
}

// Measuring needs the device the text will be drawn on; the layer may be
// made on first use, which does not change what the surface shows.
QPaintDevice* Surface::measuringDevice() const {
  if (QPaintDevice* device = const_cast<Surface*>(this)->paintDevice())
    return device;
  static QImage probe(1, 1, QImage::Format_RGB32);
  return &probe;
}

// The font sized so that one point is 20 twips on this surface, whatever the
// device's own dots per inch.
QFont Surface::deviceFont() const {
  QFont font = Font;
  // A font sized in pixels has a point size of -1 and is left alone.
  if (font.pointSizeF() > 0) {
    // At 15 twips a pixel there are 96 pixels to the inch; on a device of 72 dots per inch a 10
    // point font is set to 13.33 points, which is 13.33 pixels or 200 twips.
    const double pixelsPerInch = kTwipsPerInch / twipsPerPixel();
    font.setPointSizeF(font.pointSizeF() * pixelsPerInch / measuringDevice()->logicalDpiY());
  }
  return font;
}

QFontMetricsF Surface::metrics() const {
  return QFontMetricsF(deviceFont(), measuringDevice());
}

double Surface::TextWidth(const QString& text) const {
  const QFontMetricsF m = metrics();
  double widest = 0;
  for (const QString& line : textLines(text))
    widest = std::max(widest, m.horizontalAdvance(line));
  return widest * twipsPerPixel();
}

double Surface::TextHeight(const QString& text) const {
  return textLines(text).size() * metrics().lineSpacing() * twipsPerPixel();
}

QPoint Surface::pixel(double x, double y) const {
  const double tpp = twipsPerPixel();
  return QPoint(qRound(x / tpp), qRound(y / tpp));
}

// ---- drawing ---------------------------------------------------------------

void Surface::withPainter(const std::function<void(QPainter&)>& draw) {
  QPaintDevice* device = paintDevice();
  if (!device)
    return;
  QPainter painter(device);
  if (!painter.isActive())
    return;
  draw(painter);
  painter.end();
  changed();
}

// Graphics methods: the draw mode, the draw width, and FillColor inside
// when the fill style is solid.
void Surface::drawFigure(const std::function<void(QPainter&)>& draw) {
  withPainter([&](QPainter& p) {
    p.setCompositionMode(compositionOf(drawMode));
    p.setBrush(fillStyle == FillStyle::Solid ? QBrush(FillColor) : QBrush(Qt::NoBrush));
    // Runs last so that a figure can replace the brush, as FilledBox and wide points do.
    draw(p);
  });
}

void Surface::Print(const QString& text, bool stay) {
  const QStringList lines = textLines(text);
  // Only the last line can stay open: a text of two lines printed with stay ends the first and
  // leaves CurrentX just behind the second.
  for (qsizetype i = 0; i < lines.size(); ++i)
    printPiece(lines[i], !stay || i + 1 < lines.size());
}

void Surface::printPiece(const QString& piece, bool endsLine) {
  const QFontMetricsF m = metrics();
  const double tpp = twipsPerPixel();
  // A printer may turn the page here and reset CurrentX and CurrentY, so the baseline is worked
  // out afterwards.
  beforePrint(piece, endsLine, m.lineSpacing() * tpp);
  if (!piece.isEmpty()) {
    // CurrentY is the top of the line while drawText wants the baseline, hence the ascent.
    const QPointF baseline(CurrentX / tpp, CurrentY / tpp + m.ascent());
    withPainter([&](QPainter& p) {
      p.setFont(deviceFont());
      p.setPen(ForeColor);
      p.drawText(baseline, piece);
    });
  }
  if (endsLine) {
    CurrentX = 0;
    CurrentY += m.lineSpacing() * tpp;
  } else {
    CurrentX += m.horizontalAdvance(piece) * tpp;
  }
}

void Surface::Cls() {
  clearDrawing();
  CurrentX = 0;
  CurrentY = 0;
}

void Surface::clearDrawing() {
  const QColor back = backColor();
  withPainter([&](QPainter& p) {
    // Source mode replaces the pixels; the default mode would blend a transparent background over
    // the old drawing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(0, 0, p.device()->width(), p.device()->height()), back);
  });
}

void Surface::Line(double x1, double y1, double x2, double y2, const QColor& color,
                   LineStyle style) {
  const QPoint a = pixel(x1, y1), b = pixel(x2, y2);
  const int width = std::max(DrawWidth, 1);
  drawFigure([&](QPainter& p) {
    switch (style) {
    case LineStyle::Plain:
      p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(a, b);
      break;
    case LineStyle::Box: {
      // The outline runs through the corner pixels, centred when wider.
      const QRect box = boxBetween(a, b);
      p.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      // QRect counts both corner pixels, but a one-pixel outline reaches one pixel further than
      // the size given: corners at x 2 and 5 make a width of 4, and 3 is passed so that the
      // outline ends on pixel 5.
      p.drawRect(box.x(), box.y(), box.width() - 1, box.height() - 1);
      break;
    }
    case LineStyle::FilledBox:
      // Without a pen the fill covers exactly the width and height, so nothing is taken off here.
      p.setPen(Qt::NoPen);
      p.setBrush(color);
      p.drawRect(boxBetween(a, b));
      break;
    }
  });
  CurrentX = x2;
  CurrentY = y2;
}

void Surface::Circle(double x, double y, double radius, const QColor& color) {
  // Centre and radius keep their fractions, where Line and PSet round to whole pixels.
  const QPointF centre(x / twipsPerPixel(), y / twipsPerPixel());
  const double r = radius / twipsPerPixel();
  drawFigure([&](QPainter& p) {
    p.setPen(QPen(color, std::max(DrawWidth, 1)));
    p.drawEllipse(centre, r, r);
  });
  CurrentX = x;
  CurrentY = y;
}

void Surface::PSet(double x, double y, const QColor& color) {
  const QPoint at = pixel(x, y);
  drawFigure([&](QPainter& p) {
    if (DrawWidth <= 1) {
      p.setPen(color);
      p.drawPoint(at);
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(color);
      p.drawEllipse(QPointF(at), DrawWidth / 2.0, DrawWidth / 2.0);
    }
  });
  CurrentX = x;
  CurrentY = y;
}

// Only images and pixmaps can be read back; other devices, and points outside, give an invalid
// colour.
QColor Surface::Point(double x, double y) {
  const QPoint at = pixel(x, y);
  QPaintDevice* device = paintDevice();
  if (const auto* image = dynamic_cast<QImage*>(device))
    return image->valid(at) ? image->pixelColor(at) : QColor();
  if (const auto* pixmap = dynamic_cast<QPixmap*>(device))
    return pixmap->rect().contains(at)
               ? pixmap->copy(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0)
               : QColor();
  return QColor();
}

void Surface::PaintPicture(const QImage& picture, double x, double y, double w, double h,
                           double sx, double sy, double sw, double sh) {
  if (picture.isNull())
    return;
  // A negative size means the rest of the picture, and the source is settled first because the
  // target takes its size from it. A picture 40 pixels wide with sx 150 gives sw 600 - 150 = 450,
  // so a negative w becomes 450 too and 30 pixels are taken from pixel 10 on.
  if (sw < 0)
    sw = picture.width() * kPictureTwipsPerPixel - sx;
  if (sh < 0)
    sh = picture.height() * kPictureTwipsPerPixel - sy;
  if (w < 0)
    w = sw;
  if (h < 0)
    h = sh;
  const double tpp = twipsPerPixel();
  const QRect target(pixel(x, y), QSize(qRound(w / tpp), qRound(h / tpp)));
  const QRectF source(sx / kPictureTwipsPerPixel, sy / kPictureTwipsPerPixel,
                      sw / kPictureTwipsPerPixel, sh / kPictureTwipsPerPixel);
  // A picture wholly outside a layer changes nothing: a page's background
  // tiles run well past the screen's edges.
  if (const QPaintDevice* device = paintDevice(); device && device->devType() == QInternal::Image &&
                                                  !target.intersects(QRect(0, 0, device->width(), device->height())))
    return;
  withPainter([&](QPainter& p) { p.drawImage(target, picture, source); });
}

} // namespace platform
