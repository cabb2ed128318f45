#pragma once
// What the information screens and the results screens of several programs
// share: the return picture of an information screen, and the two ways from
// a results screen back to the launcher (their background is the title
// screen's, common/titlescreen.h).
#include "common/leavebuttons.h"

#include <QString>

namespace platform {
class Form;
class Surface;
} // namespace platform

namespace common {

struct StartState;

// The return arrow of the information screens and choice forms, in iconesfl.bmp.
inline constexpr SheetCell kCellRetour{30, 45, 1830, 960};

// Paints the return arrow into the picture, gives it a border under the
// mouse, and runs `clic` on a click; the form's own MouseMove calls
// picture.setBorderStyle(0).
void relieRetour(platform::PictureBox& picture, std::function<void()> clic);

// Back to the launcher from a results screen: the return record with the
// flag ("1" reopens the pupil's list of exercises, "0" the home page for the
// next pupil), in floppy mode with "1" the active-pupil file, then the
// launcher starts and the program ends. When the launcher cannot start,
// the screens stay.
void rendLaMain(StartState& state, const QString& drapeau, platform::Form& résultats,
                platform::Form& accueil);

} // namespace common
