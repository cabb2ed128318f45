#pragma once
// The small pictures that Pradune's forms hold themselves (no sheet cell is
// theirs), drawn once by code: big, plain shapes a child reads at a glance.
#include <QImage>

namespace pradune::images {

QImage information();  // a white "i" on a blue disc: the rules frame
QImage stop();         // a red octagon saying STOP: leaves the series menu
QImage retour();       // a blue arrow pointing left: leaves the board

// Pictures are drawn at twice the size they are shown at, so that they stay
// sharp when a form stretches them on a large screen: a transparent canvas
// of that many pixels for a picture shown at largeur × hauteur.
inline constexpr int kÉchelle = 2;
QImage toile(int largeur, int hauteur);

} // namespace pradune::images
