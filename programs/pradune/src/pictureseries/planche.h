#pragma once
// The picture sheets of the series: the data files give their rectangles in
// pixels of the sheet, which the forms draw at 15 twips to the pixel
// whatever the screen.
#include <QImage>
#include <QRect>
#include <QRectF>

namespace platform {
class Surface;
}

namespace pradune::planche {

inline constexpr double kTwipsParPixel = 15;

QRectF enTwips(const QRect& pixels);
// The sheet of that bare name; a sheet that is missing or holds no picture
// throws série::DonnéesInvalides.
QImage charge(const QString& nom);
// Draws the sheet's rectangle at the surface's top-left corner, at its own
// size, or stretched into `dans` (pixels of the surface).
void copie(platform::Surface& surface, const QImage& planche, const QRect& source);
void copie(platform::Surface& surface, const QImage& planche, const QRect& source,
           const QRect& dans);

}  // namespace pradune::planche
