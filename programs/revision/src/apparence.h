#pragma once
// The look the teacher's forms share: label-buttons in white on dark red,
// stretched picture buttons, and the light pink of their frames.
#include "images.h"

#include "platform/controls.h"

namespace revision {

inline const QColor kRoseCadre(255, 192, 192);

// A label-button: white bold Arial 9.75 on dark red, sized to its caption.
void BoutonTexte(platform::Label& l, const char* texte);
// A picture button of the program's sheet, stretched over its square.
void BoutonImage(platform::Image& i, Image quelle, double gauche, double haut, double côté);
// A frame of the teacher's forms: light pink, hidden.
void CadreRose(platform::Frame& f, const char* titre, double taille);

} // namespace revision
