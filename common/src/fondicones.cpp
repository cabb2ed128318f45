/*
 * Draws cells of a picture sheet on a surface, one at a time or as a tiled background. planche
 * turns a failed load into a null image, which peintCellule ignores, so callers need no test of
 * their own.
 */
#include "common/fondicones.h"

#include "platform/files.h"
#include "platform/surface.h"

namespace common {
namespace {
constexpr int kColonnesFond = 16;
constexpr int kRangéesFond = 13;
} // namespace

QImage planche(const QString& nom) {
  try {
    return platform::LoadPicture(nom);
  } catch (const platform::FileError&) {
    return {};
  }
}

void peintCellule(platform::Surface& surface, const QImage& planche, const SheetCell& c, double x, double y) {
  if (!planche.isNull())
    surface.PaintPicture(planche, x, y, c.width, c.height, c.x, c.y, c.width, c.height);
}

void peintFond(platform::Surface& surface, const QImage& planche) {
  // Lays 16 columns of 13 cells, 208 in all, at multiples of the cell's size from the top left
  // corner, whatever the size of the surface.
  for (int colonne = 0; colonne < kColonnesFond; ++colonne)
    for (int rangée = 0; rangée < kRangéesFond; ++rangée)
      peintCellule(surface, planche, kCellFond, colonne * kCellFond.width, rangée * kCellFond.height);
}

} // namespace common
