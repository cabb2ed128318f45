/*
 * Draws the button pictures by painting a single emoji onto a small square image.
 */
#include "results/apparence.h"

#include "platform/appearance.h"
#include "platform/form.h"

#include <QFont>
#include <QPainter>

namespace vantelo::resultats {
namespace {

// One character of the emoji font, centred on a white square.
QImage pictogramme(const QString& caractère) {
  constexpr int kCôté = 64;
  QImage image(kCôté, kCôté, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it is filled before painting.
  image.fill(Qt::white);
  QPainter p(&image);
  QFont police(QStringLiteral("Noto Color Emoji"));
  // 64 * 3 / 4 gives 48 pixels, which leaves a margin around the glyph.
  police.setPixelSize(kCôté * 3 / 4);
  p.setFont(police);
  p.drawText(image.rect(), Qt::AlignCenter, caractère);
  return image;
}

} // namespace

// U+FE0F asks for the colour form of a character that also has a plain text form.
QImage PictogrammeRetour() { return pictogramme(QStringLiteral("\u21A9\uFE0F")); }

QImage PictogrammeImprimante() { return pictogramme(QStringLiteral("\U0001F5A8\uFE0F")); }

} // namespace vantelo::resultats
