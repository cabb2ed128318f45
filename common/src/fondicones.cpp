#include "common/fondicones.h"

#include "platform/files.h"
#include "platform/surface.h"

namespace common {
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

} // namespace common
