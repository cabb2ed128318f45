/*
 * Paints a title screen: one tile repeated over the form, then an icon in each of two boxes. The
 * pictures are cut from a shared sheet before anything is painted, and the layout is done even
 * when they cannot be loaded.
 */
#include "common/titlescreen.h"

#include "platform/controls.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/surface.h"

namespace common {
namespace {

constexpr int kTileColumns = 16;
constexpr int kTileRows = 13;

QImage sheetCell(const SheetCell& c) {
  return platform::LoadPicturePart(QString::fromLatin1(kPictureSheet), c.x, c.y, c.width, c.height);
}

void paintIcon(const TitleIcon& icon, const QImage& picture) {
  icon.box.setWidth(icon.cell.width);
  icon.box.setHeight(icon.cell.height);
  icon.box.PaintPicture(picture, 0, 0);
}

} // namespace

void paintTitleScreen(platform::Form& form, const platform::Control& band, const TitleIcon& left,
                      const TitleIcon& right) {
  QImage tile, leftPicture, rightPicture;
  // The first failure skips the loads after it, so those pictures stay blank too.
  try {
    tile = sheetCell(kTitleTile);
    leftPicture = sheetCell(left.cell);
    rightPicture = sheetCell(right.cell);
  } catch (const platform::FileError&) {
    // Blank pictures: nothing is painted.
  }
  for (int column = 0; column < kTileColumns; ++column)
    for (int row = 0; row < kTileRows; ++row)
      form.PaintPicture(tile, column * kTitleTile.width, row * kTitleTile.height);
  paintIcon(left, leftPicture);
  paintIcon(right, rightPicture);
  // The right icon ends flush with the band: a band at 10 with width 600 and a cell of 32 give
  // 578. Its top follows the left box, which the caller must have placed.
  right.box.setLeft(band.Left() + band.Width() - right.cell.width);
  right.box.setTop(left.box.Top());
}

} // namespace common
