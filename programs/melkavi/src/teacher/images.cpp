/*
 * Cuts the button pictures out of a single sheet, every function going through cellule, which
 * turns a FileError into an empty QImage so that callers have no exception to handle.
 */
#include "images.h"

#include "platform/files.h"
#include "platform/surface.h"

namespace melkavi::images {
namespace {

QImage cellule(double x, double y, double largeur, double hauteur) {
  try {
    return platform::LoadPicturePart(QStringLiteral("enseignant.mlk"), x, y, largeur, hauteur);
  } catch (const platform::FileError&) {
    return {};
  }
}

} // namespace

QImage retour() { return cellule(0, 0, 1200, 600); }
QImage okEnseignant() { return cellule(1200, 0, 1200, 600); }
QImage info() { return cellule(2400, 0, 600, 600); }
QImage police() { return cellule(3000, 0, 600, 600); }
QImage motDePlus() { return cellule(3600, 0, 600, 600); }
QImage fermer() { return cellule(4200, 0, 600, 600); }
QImage joker() { return cellule(4800, 0, 600, 600); }
QImage sourire() { return cellule(5400, 0, 600, 600); }
// The large picture has its own row, starting at 600, just under the 600-high buttons.
QImage non() { return cellule(0, 600, 2400, 2400); }

} // namespace melkavi::images
