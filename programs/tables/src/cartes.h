#pragma once
// The cards of the 25 products on the card sheet: each product has its two
// cards side by side on one row of the sheet, variant 0 (its figure in the
// colours of its tables) at the left and variant 1 (its number) at the
// right. Places and sizes in pixels of the sheet.
#include <cstdint>
#include <optional>

namespace tables {

// The course's two picture sheets: the cards, and the court with the
// banners and the small cards of the family stages.
inline constexpr char kFichierCartes[] = "imaIvrosaZozodu.ivr";
inline constexpr char kFichierCour[] = "imaIvrosaZozoduLaCour.ivr";

struct CelluleCarte {
  int16_t largeur, hauteur;
  int16_t y;          // top of the row
  int16_t x0;         // left of variant 0
  int16_t pas;        // variant v starts at x0 + v × pas
  int16_t décalage;   // box b stands at b × décalage right of the first
};

// The cells of a product of the tables 3 to 9; nothing for another number.
std::optional<CelluleCarte> celluleCarte(int nombre);

// The squares' cards are square boxes, the others upright.
bool carteCarrée(int nombre);

} // namespace tables
