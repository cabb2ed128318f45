/*
 * Gives the teacher's forms their shared look: colours, label-buttons, a hover border and three
 * round pictures. Each picture starts as a transparent square, receives a coloured disc and then a
 * white sign, with sizes taken from the pixel count. The hover border needs two partners, since
 * bordureSousSouris only puts it on and the surrounding frame or form must call sansBordure to
 * take it off.
 */
#include "apparence.h"
#include "platform/appearance.h"

#include <QPainter>
#include <QPainterPath>

namespace vantelo::admin {

void couleurs(platform::Control& c, const QColor& fond, const QColor& texte) {
  c.setBackColor(fond);
  c.setForeColor(texte);
}

void boutonÉtiquette(platform::Label& l, const QString& légende, double taille, bool gras) {
  l.setCaption(légende);
  l.setAlignment(platform::vbCenter);
  platform::setFont(l, kArial, taille, gras);
}

// Replaces the control's MouseMove handler and keeps a reference to the control, which must
// therefore outlive that handler.
void bordureSousSouris(platform::Control& c) {
  c.MouseMove = [&c](int, int, double, double) { c.setBorderStyle(1); };
}

void sansBordure(std::initializer_list<platform::Control*> controles) {
  for (platform::Control* c : controles)
    c->setBorderStyle(0);
}

namespace {

// A new QImage holds undefined pixels, so the fill is what keeps the corners around the disc
// transparent.
QImage toile(int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

void disque(QPainter& p, int pixels, const QColor& couleur) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(couleur);
  // The half-pixel inset keeps the smoothed edge inside the image: for 17 pixels the disc runs
  // from 0.5 to 16.5.
  p.drawEllipse(QRectF(0.5, 0.5, pixels - 1, pixels - 1));
}

} // namespace

QImage imageInfo(int pixels) {
  QImage image = toile(pixels);
  QPainter p(&image);
  disque(p, pixels, vbBlue);
  p.setPen(Qt::white);
  QFont f(QStringLiteral("Times New Roman"));
  f.setBold(true);
  f.setPixelSize(pixels * 3 / 4);
  p.setFont(f);
  p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("i"));
  return image;
}

QImage imageRetour(int pixels) {
  QImage image = toile(pixels);
  QPainter p(&image);
  disque(p, pixels, platform::RGB(255, 128, 0));
  // For 25 pixels m is 6.25: the tip lies at (6.25, 12.5) and the shaft, 6.25 high, ends at x =
  // 18.75.
  const double m = pixels / 4.0;
  QPainterPath flèche;
  flèche.moveTo(m, pixels / 2.0);
  flèche.lineTo(pixels / 2.0, m);
  flèche.lineTo(pixels / 2.0, pixels / 2.0 - m / 2);
  flèche.lineTo(pixels - m, pixels / 2.0 - m / 2);
  flèche.lineTo(pixels - m, pixels / 2.0 + m / 2);
  flèche.lineTo(pixels / 2.0, pixels / 2.0 + m / 2);
  flèche.lineTo(pixels / 2.0, pixels - m);
  flèche.closeSubpath();
  p.fillPath(flèche, Qt::white);
  return image;
}

QImage imageOk(int pixels) {
  QImage image = toile(pixels);
  QPainter p(&image);
  disque(p, pixels, platform::RGB(0, 160, 0));
  QPen trait(Qt::white, pixels / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // disque leaves the painter without a pen, so the tick would not show unless this one were set
  // after it.
  p.setPen(trait);
  p.drawPolyline(QPolygonF({QPointF(pixels * 0.25, pixels * 0.52), QPointF(pixels * 0.43, pixels * 0.7),
                            QPointF(pixels * 0.75, pixels * 0.32)}));
  return image;
}

void petiteImage(platform::Image& image, const QImage& dessin, double left, double top, double côté) {
  image.setStretch(true);
  image.setPicture(dessin);
  image.Move(left, top, côté, côté);
}

} // namespace vantelo::admin
