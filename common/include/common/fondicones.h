#pragma once
// The look the newer programs' start forms share: the background tiled from
// a cell of the icon sheet "iconesvt.bmp", and the cells those forms cut
// from their sheets.
#include "common/leavebuttons.h"

#include <QImage>

namespace platform {
class Surface;
}

namespace common {

inline constexpr char kIconSheet[] = "iconesvt.bmp";
inline constexpr SheetCell kCellFond{0, 3825, 1410, 1410};

// The icon sheet, or a null picture when it is missing or unreadable (the
// form then keeps its plain colour).
QImage planche(const QString& nom);

// Paints a cell of a sheet at x, y of the surface, at its natural size.
void peintCellule(platform::Surface& surface, const QImage& planche, const SheetCell& cellule, double x = 0,
                  double y = 0);

// The background tile over 16 columns and 13 rows from the form's corner.
void peintFond(platform::Surface& surface, const QImage& planche);

} // namespace common
