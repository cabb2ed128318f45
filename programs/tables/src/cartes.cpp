#include "cartes.h"

#include <array>

namespace tables {
namespace {

struct Ligne {
  int16_t nombre;
  CelluleCarte cellule;
};

// The cells as the sheet is drawn: neighbouring cards may share the line of
// their borders, so that widths and steps differ by a pixel here and there.
constexpr std::array<Ligne, 25> kCartes{{
    {12, {194, 283, 0, 0, 194, 194}},     {15, {195, 283, 0, 389, 194, 194}},
    {18, {194, 283, 0, 779, 194, 194}},   {20, {195, 284, 284, 0, 194, 195}},
    {21, {194, 283, 284, 389, 194, 194}}, {24, {196, 284, 284, 779, 194, 196}},
    {27, {195, 283, 567, 0, 194, 194}},   {28, {194, 283, 567, 389, 194, 194}},
    {30, {195, 283, 567, 779, 195, 195}}, {32, {194, 283, 851, 0, 194, 194}},
    {35, {195, 283, 852, 389, 195, 195}}, {40, {195, 283, 851, 779, 194, 195}},
    {42, {194, 283, 1135, 0, 194, 194}},  {45, {194, 283, 1135, 389, 194, 194}},
    {48, {194, 283, 1135, 779, 194, 194}}, {54, {195, 283, 1419, 0, 194, 195}},
    {56, {194, 283, 1419, 389, 194, 194}}, {63, {195, 283, 1419, 780, 195, 195}},
    {72, {195, 283, 1703, 0, 195, 195}},  {16, {222, 222, 1704, 389, 222, 222}},
    {25, {222, 222, 1987, 0, 222, 222}},  {36, {222, 222, 1987, 441, 222, 222}},
    {49, {222, 222, 2208, 0, 222, 222}},  {64, {222, 222, 2208, 441, 222, 222}},
    {81, {222, 222, 2429, 0, 222, 222}},
}};

} // namespace

std::optional<CelluleCarte> celluleCarte(int nombre) {
  for (const Ligne& l : kCartes)
    if (l.nombre == nombre)
      return l.cellule;
  return std::nullopt;
}

bool carteCarrée(int nombre) {
  switch (nombre) {
  case 16: case 25: case 36: case 49: case 64: case 81:
    return true;
  default:
    return false;
  }
}

} // namespace tables
