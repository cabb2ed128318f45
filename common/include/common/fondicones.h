#pragma once
// The cells the newer programs' start forms cut from their picture sheets
// (their background is the title screen's, common/titlescreen.h).
#include "common/leavebuttons.h"

#include <QImage>

namespace platform {
class Surface;
}

namespace common {

// The icon sheet, or a null picture when it is missing or unreadable (the
// form then keeps its plain colour).
QImage planche(const QString& nom);

// Paints a cell of a sheet at x, y of the surface, at its natural size.
void peintCellule(platform::Surface& surface, const QImage& planche, const SheetCell& cellule, double x = 0,
                  double y = 0);

} // namespace common
