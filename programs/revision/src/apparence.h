#pragma once
// The look the teacher's forms share: label-buttons in white on dark red,
// stretched picture buttons, and the light pink of their frames.
#include "images.h"

#include "platform/controls.h"

#include <initializer_list>

namespace revision {

inline const QColor kRoseCadre(255, 192, 192);

// A label-button: white bold Arial 9.75 on dark red, sized to its caption.
void BoutonTexte(platform::Label& l, const char* texte);
// A picture button of the program's sheet, stretched over its square.
void BoutonImage(platform::Image& i, Image quelle, double gauche, double haut, double côté);
// A frame of the teacher's forms: light pink, hidden.
void CadreRose(platform::Frame& f, const char* titre, double taille);

// A hint label of the picture buttons: blue on white, sized to its text,
// hidden until the mouse is over a picture.
void PrépareIndice(platform::Label& l, double taille);
// The hint shown with its text, in front of the controls it may cover.
void MontreIndice(platform::Label& l, const char* texte);

// Hover borders: each button gets a single border while the mouse is over
// it; the mouse over the background (a frame, a label) takes the borders of
// the buttons given with it away. Handlers already set on the controls are
// kept and run after.
void BordureAuSurvol(std::initializer_list<platform::Control*> boutons);
void EffaceBorduresAuSurvol(platform::Control& fond, std::initializer_list<platform::Control*> boutons);
// Both on the buttons of one frame.
void BorduresAuSurvol(platform::Control& fond, std::initializer_list<platform::Control*> boutons);
// The borders of the buttons taken away (a form's background).
void EffaceBordures(std::initializer_list<platform::Control*> boutons);

} // namespace revision
