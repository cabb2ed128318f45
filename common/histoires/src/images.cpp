/*
 * Puts one cell of a shared picture sheet into an image control. A cell name is first turned into
 * a rectangle on the sheet, then that rectangle is cut out of the sheet found in the program's
 * folder. If the sheet cannot be read, the control is still given the cell's size, so that forms
 * which place their frames from picture positions and sizes keep a sensible layout.
 */
#include "histoires/images.h"

#include "platform/controls.h"
#include "platform/files.h"
#include "platform/path.h"
#include "platform/surface.h"

#include <QRect>

namespace histoires {
namespace {

QRect place(Cellule c) {
  switch (c) {
  case Cellule::Mots2: return {0, 0, 255, 255};
  case Cellule::Mots3: return {270, 0, 255, 255};
  case Cellule::Mots4: return {540, 0, 255, 255};
  case Cellule::Mots5: return {810, 0, 255, 255};
  case Cellule::CinqPremiers: return {1080, 0, 255, 255};
  case Cellule::Ponctuation: return {1350, 0, 255, 255};
  case Cellule::Jumelles: return {1620, 0, 255, 255};
  case Cellule::FlècheRouge: return {1890, 0, 255, 255};
  case Cellule::FeuVert: return {2160, 0, 255, 255};
  case Cellule::Info: return {2430, 0, 255, 255};
  case Cellule::Retour: return {2700, 0, 255, 255};
  case Cellule::Suite: return {2970, 0, 255, 255};
  case Cellule::Police: return {3240, 0, 255, 255};
  case Cellule::Fermer: return {3510, 0, 255, 255};
  case Cellule::Ok: return {3780, 0, 255, 255};
  case Cellule::Arrêt: return {4050, 0, 375, 375};
  case Cellule::Accélérer: return {4470, 0, 255, 255};
  case Cellule::Croix: return {0, 450, 600, 600};
  case Cellule::Gagné: return {0, 1200, 3615, 3735};
  case Cellule::Perdu: return {3720, 1200, 3615, 3735};
  case Cellule::FlècheTrav: return {720, 450, 900, 375};
  case Cellule::SuiteTrav: return {1680, 450, 375, 375};
  }
  // A value outside the cases above gets an empty rectangle, of zero width and height.
  return {};
}

} // namespace

void poseImage(platform::Image& image, Cellule cellule, const QString& dossierProgramme) {
  const QRect r = place(cellule);
  try {
    image.setPicture(platform::LoadPicturePart(platform::joinPath(dossierProgramme, QString::fromLatin1(kFeuilleImages)),
                                               r.x(), r.y(), r.width(), r.height()));
  } catch (const platform::FileError&) {
    image.setPicture(QImage());
  }
  // Without a picture the control takes the dimensions of its cell, for example 375 by 375 for
  // Arrêt.
  if (image.Picture().isNull()) {
    image.setWidth(r.width());
    image.setHeight(r.height());
  }
}

} // namespace histoires
