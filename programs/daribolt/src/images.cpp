/*
 * Cuts cells from the button sheet; only a FileError becomes a null image, other exceptions pass
 * through.
 */
#include "images.h"

#include "platform/files.h"
#include "platform/surface.h"

namespace daribolt::images {

QImage cellule(const common::SheetCell& c) {
  try {
    return platform::LoadPicturePart(QString::fromLatin1(kPlanche), c.x, c.y, c.width, c.height);
  } catch (const platform::FileError&) {
    return {};
  }
}

} // namespace daribolt::images
