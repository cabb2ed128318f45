#pragma once
// The title screen the exercise programs share: the background tiled from a
// cell of the picture sheet "iconesvt.bmp", and two icons of the sheet at
// the two ends of the title band.
#include "common/leavebuttons.h"

namespace platform {
class Control;
class Form;
class PictureBox;
} // namespace platform

namespace common {

// The picture sheet of the install folder.
inline constexpr char kPictureSheet[] = "iconesvt.bmp";

// The background's tile, repeated in 16 columns of 13 from the top left
// corner of the form.
inline constexpr SheetCell kTitleTile{0, 3825, 1410, 1410};

// An icon of the title band and its cell of the sheet.
struct TitleIcon {
  platform::PictureBox& box;
  SheetCell cell;
};

// Paints the background on the form and each icon in its box, sized to its
// cell (design twips: the screen scaling does not apply). The right icon
// ends where the band ends, level with the left one. Without the sheet the
// form keeps its colour and the boxes stay blank, sized and placed all the
// same.
void paintTitleScreen(platform::Form& form, const platform::Control& band, const TitleIcon& left,
                      const TitleIcon& right);

} // namespace common
