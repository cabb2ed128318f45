#pragma once
// The looks the teacher's screens of the program share: labels that act as
// buttons, frames hidden until their turn, and the single border a button
// takes under the mouse and loses when the mouse moves over what lies
// around it.
#include "platform/appearance.h"
#include "platform/controls.h"

#include <initializer_list>

namespace present {

inline void boutonTexte(platform::Label& l, const QString& texte, const QColor& fond, const QColor& encre,
                        double taille = 9.75) {
  l.setCaption(texte);
  l.setAlignment(platform::vbCenter);
  l.setBackColor(fond);
  l.setForeColor(encre);
  platform::setFont(l, QStringLiteral("Arial"), taille, true);
}

inline void cadre(platform::Frame& f, const QString& titre, const QColor& fond, double taille = 9.75) {
  f.setCaption(titre);
  f.setBackColor(fond);
  platform::setFont(f, QStringLiteral("Arial"), taille, true);
  f.setVisible(false);
}

// The buttons take a border under the mouse; the mouse over `autour` takes
// it away.
inline void bordures(platform::Control& autour, std::initializer_list<platform::Label*> boutons) {
  for (platform::Label* b : boutons)
    b->MouseMove = [b](int, int, double, double) { b->setBorderStyle(1); };
  autour.MouseMove = [liste = std::vector<platform::Label*>(boutons)](int, int, double, double) {
    for (platform::Label* b : liste)
      b->setBorderStyle(0);
  };
}

} // namespace present
