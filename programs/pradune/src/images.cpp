/*
 * Paints three small pictures with QPainter, each on a fresh transparent canvas from toile. Shapes
 * and letters are sized from the canvas rectangle, so they follow a change of kÉchelle, whereas
 * the pen widths are fixed in pixels.
 */
#include "images.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

namespace pradune::images {

QImage toile(int largeur, int hauteur) {
  QImage image(largeur * kÉchelle, hauteur * kÉchelle, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so the canvas must be cleared before anything is painted.
  image.fill(Qt::transparent);
  return image;
}

namespace {

// Changes the font and pen of the painter and leaves them so; draw outlined shapes before calling
// it.
void écrit(QPainter& p, const QRectF& r, const QString& texte, double taille) {
  QFont police(QStringLiteral("Liberation Sans"));
  police.setBold(true);
  police.setPixelSize(int(taille));
  p.setFont(police);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, texte);
}

} // namespace

QImage information() {
  QImage image = toile(33, 33);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The inset of one pixel leaves room for the outer half of the two-pixel outline: on a canvas of
  // 66 pixels the disc spans 1 to 65 and its outline 0 to 66.
  const QRectF r(image.rect().adjusted(1, 1, -1, -1));
  p.setPen(QPen(QColor("#0b3d91"), 2));
  p.setBrush(QColor("#2f6fdf"));
  p.drawEllipse(r);
  QFont police(QStringLiteral("Liberation Serif"));
  police.setBold(true);
  police.setItalic(true);
  police.setPixelSize(int(r.height() * 0.75));
  p.setFont(police);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
  return image;
}

QImage stop() {
  QImage image = toile(33, 33);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(image.rect().adjusted(1, 1, -1, -1));
  QPolygonF octogone;
  for (int i = 0; i < 8; ++i) {
    // The offset of an eighth of pi puts the first corner at 22.5 degrees, which makes the top,
    // bottom and sides flat.
    const double a = M_PI / 8 + i * M_PI / 4;
    octogone << r.center() + QPointF(std::cos(a), std::sin(a)) * r.width() / 2;
  }
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(QColor("#d7261e"));
  p.drawPolygon(octogone);
  écrit(p, r, QStringLiteral("STOP"), r.height() * 0.3);
  return image;
}

QImage retour() {
  QImage image = toile(33, 25);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(image.rect().adjusted(1, 1, -1, -1));
  // With r at 64 by 48, the head is 28.8 long and the shaft reaches 12.48 on either side of the
  // middle.
  const double pointe = r.width() * 0.45;
  const double queue = r.height() * 0.26;
  const QPolygonF flèche{
      QPointF(r.left(), r.center().y()),
      QPointF(r.left() + pointe, r.top()),
      QPointF(r.left() + pointe, r.center().y() - queue),
      QPointF(r.right(), r.center().y() - queue),
      QPointF(r.right(), r.center().y() + queue),
      QPointF(r.left() + pointe, r.center().y() + queue),
      QPointF(r.left() + pointe, r.bottom()),
  };
  p.setPen(QPen(QColor("#0b3d91"), 2));
  p.setBrush(QColor("#3a86ff"));
  p.drawPolygon(flèche);
  return image;
}

} // namespace pradune::images
