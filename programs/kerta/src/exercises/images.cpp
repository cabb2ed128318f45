/*
 * Cuts the two exercise pictures from neighbouring square cells of one sheet; a failed load gives
 * an empty image.
 */
#include "exercises/images.h"

#include "platform/surface.h"

namespace kerta {
namespace {

QImage cellule(double gauche) {
  try {
    return platform::LoadPicturePart(QString::fromLatin1(kFeuilleImages), gauche, 0, 495, 495);
  } catch (const std::exception&) {
    return {};
  }
}

} // namespace

QImage imageVoirLettre() { return cellule(0); }
QImage imageBouton() { return cellule(495); }

} // namespace kerta
