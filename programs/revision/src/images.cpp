/*
 * Cuts each picture from one sheet by its enum rank times 480, so Suite (2) starts at 960.
 */
#include "images.h"

#include "platform/files.h"
#include "platform/surface.h"

namespace revision {

QImage image(Image quelle) {
  constexpr double kCôté = 480;
  try {
    return platform::LoadPicturePart(QStringLiteral("imagesrev.bmp"), int(quelle) * kCôté, 0, kCôté,
                                     kCôté);
  } catch (const platform::FileError&) {
    return {};
  }
}

} // namespace revision
