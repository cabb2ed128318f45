/*
 * Loads a picture sheet, which the caller keeps and passes back for each cell to be copied.
 */
#include "keysandpictures/feuilles.h"

#include "platform/files.h"
#include "platform/surface.h"

namespace pradune::feuille {

QImage charge(const QString& nom) {
  try {
    return platform::LoadPicture(nom);
  } catch (const platform::FileError&) {
    // Only a FileError becomes a null image; other exceptions reach the caller.
    return {};
  }
}

void copie(const QImage& feuille, const CaseImage& cellule, platform::PictureBox& boîte) {
  constexpr double twips = platform::kPictureTwipsPerPixel;
  // Columns 10 to 110 give 100 pixels, so 1500 twips.
  const double largeur = cellule.largeur() * twips;
  const double hauteur = cellule.hauteur() * twips;
  boîte.setWidth(largeur);
  boîte.setHeight(hauteur);
  boîte.PaintPicture(feuille, 0, 0, largeur, hauteur, cellule.x1 * twips, cellule.y1 * twips,
                     largeur, hauteur);
}

} // namespace pradune::feuille
