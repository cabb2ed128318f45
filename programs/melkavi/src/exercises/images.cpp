/*
 * Cuts the exercise buttons' pictures out of one sheet: each public function passes a fixed left,
 * top, width and height to cellule, which loads that part and keeps nothing between calls.
 */
#include "images.h"

#include "platform/files.h"
#include "platform/surface.h"

namespace melkavi::images {
namespace {

QImage cellule(double x, double y, double largeur, double hauteur) {
  try {
    return platform::LoadPicturePart(QStringLiteral("image01.mlk"), x, y, largeur, hauteur);
  } catch (const platform::FileError&) {
    // The null QImage stands for a file failure, so the form constructors need no try block.
    return {};
  }
}

} // namespace

QImage boutonNoir() { return cellule(3015, 15, 495, 495); }
QImage règleDuJeu() { return cellule(3525, 15, 495, 495); }
QImage revoir() { return cellule(3015, 525, 855, 855); }
QImage saitPas() { return cellule(3885, 525, 375, 375); }
QImage aideLettre() { return cellule(4290, 15, 495, 495); }
QImage flècheDouble() { return cellule(15, 2520, 375, 375); }
QImage information() { return cellule(4800, 15, 495, 495); }
QImage ok() { return cellule(5310, 15, 495, 495); }
QImage oeil() { return cellule(4290, 525, 375, 375); }
QImage crayon() { return cellule(4680, 525, 375, 375); }
QImage stylo() { return cellule(6330, 15, 495, 495); }

} // namespace melkavi::images
