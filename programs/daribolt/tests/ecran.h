#pragma once
// What Daribolt's forms must show whatever the screen, beyond the form
// audit: the classes' screens stretch every form to 1024 × 768 or
// 1280 × 1024 pixels, where fonts grow by other steps than places do.
//
//  - no shown control passes the right or bottom edge of its container or
//    of the form;
//  - the text of a shown text box holds in it: each line in its width, as
//    typed or as written (no line wraps);
//  - no shown text box, list or picture covers another's text or the
//    letters of a shown label;
//  - no label stands as an empty band of its own colour.
//
// Each finding is one readable line, "" when the form shows well.
#include "platform/form.h"

#include <QStringList>

#include <ostream>

namespace daribolt::test {

QStringList constatsÉcran(const platform::Form& form);

// The screens the road tests are played on (twips), with a readable name.
struct Écran {
  const char* nom;
  int largeur, hauteur;
  friend void PrintTo(const Écran& e, std::ostream* os) { *os << e.nom; }
};
inline const Écran kÉcrans[] = {{"Design640x480", 9600, 7200},
                                {"Screen1024x768", 1024 * 15, 768 * 15},
                                {"Screen1280x1024", 1280 * 15, 1024 * 15}};

} // namespace daribolt::test
