/*
 * Loads picture sheets and draws rectangles of them, given in sheet pixels, onto a surface
 * measured in twips; both copie overloads pass their rectangles through enTwips, so source and
 * target share one unit.
 */
#include "pictureseries/planche.h"

#include "pictureseries/bloc.h"

#include "platform/files.h"
#include "platform/surface.h"

namespace pradune::planche {

QRectF enTwips(const QRect& p) {
  return QRectF(p.x() * kTwipsParPixel, p.y() * kTwipsParPixel, p.width() * kTwipsParPixel,
                p.height() * kTwipsParPixel);
}

QImage charge(const QString& nom) {
  try {
    return platform::LoadPicture(nom);
  } catch (const platform::FileError&) {
    // A file error becomes invalid item data, the exception that RectoVerso::Form_Load catches to
    // abandon the item.
    throw série::DonnéesInvalides(QStringLiteral("la planche %1 ne peut pas être lue").arg(nom));
  }
}

void copie(platform::Surface& surface, const QImage& planche, const QRect& source) {
  const QRectF s = enTwips(source);
  surface.PaintPicture(planche, 0, 0, s.width(), s.height(), s.x(), s.y(), s.width(), s.height());
}

void copie(platform::Surface& surface, const QImage& planche, const QRect& source,
           const QRect& dans) {
  const QRectF s = enTwips(source);
  const QRectF d = enTwips(dans);
  surface.PaintPicture(planche, d.x(), d.y(), d.width(), d.height(), s.x(), s.y(), s.width(),
                       s.height());
}

}  // namespace pradune::planche
