#pragma once
// The pictures of the story-text games: cells of imagestx.bmp (install
// folder), drawn at build time from pictures/imagestx.sheet.
#include <QString>

namespace platform {
class Image;
}

namespace histoires {

inline constexpr char kFeuilleImages[] = "imagestx.bmp";

enum class Cellule {
  Mots2, Mots3, Mots4, Mots5, CinqPremiers, Ponctuation, Jumelles, FlècheRouge, FeuVert, Info,
  Retour, Suite, Police, Fermer, Ok, Arrêt, Accélérer, Croix, Gagné, Perdu, FlècheTrav, SuiteTrav,
};

// Gives the picture its cell; a sheet that cannot be read leaves it empty
// (the control keeps its place and still answers clicks).
void poseImage(platform::Image& image, Cellule cellule, const QString& dossierProgramme);

} // namespace histoires
