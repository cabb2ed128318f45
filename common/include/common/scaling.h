#pragma once
// Screen scaling: every form is laid out for a 9600 × 7200-twip screen
// (640 × 480 pixels) and stretched to the real screen when it loads or
// activates. The ratios stay in module values that forms read afterwards to
// size what they draw or place themselves.
#include <cstdint>

namespace platform {
class Form;
}

namespace common {

inline constexpr double kDesignWidth = 9600;
inline constexpr double kDesignHeight = 7200;

// Screen width / 9600 (in display setting 2, the vertical ratio instead).
inline double RapportX = 1;
// Screen height / 7200.
inline double RapportY = 1;
// The display setting (item 8 of systeme.gen) once the start form has read
// it: 2 gives both axes the vertical ratio. 0 until then.
inline int16_t ModeAffichage = 0;
// The launcher's copy of the horizontal ratio, kept each time display
// setting 2 replaces it, so that leaving that setting can put it back.
inline double RapportXOrigine = 1;

// The small differences some programs carry in their copy of the scaling.
// The default is the scaling every other program uses.
struct ScalingVariant {
  // Picture boxes get their font scaled like the others.
  bool scalesPictureBoxFonts = false;
  // Keeps RapportX in RapportXOrigine before display setting 2 replaces it.
  bool keepsHorizontalRatio = false;
  // False: the display setting is never consulted, each axis keeps its ratio.
  bool consultsDisplaySetting = true;
  // Ratios, the "nothing to do" test and every product in single precision.
  bool singlePrecision = false;
  // A label's font size becomes size × the smaller ratio × labelFontFactor.
  double labelFontFactor = 0.9;
  // Text boxes and labels (without labelFontFactor) follow RapportX, list
  // boxes keep their fonts, command buttons keep their size and get "arial".
  bool fontsFollowWidth = false;
};

// The presets of the programs whose scaling differs.
namespace scaling {
inline constexpr ScalingVariant kPictureBoxFonts{.scalesPictureBoxFonts = true};   // doriruzi
inline constexpr ScalingVariant kLauncher{.keepsHorizontalRatio = true};          // vantelo
inline constexpr ScalingVariant kOwnAxes{.consultsDisplaySetting = false};        // wabeline, tirlame, pelintar
inline constexpr ScalingVariant kSinglePrecision{.singlePrecision = true};        // zozodu and others
inline constexpr ScalingVariant kFullLabelFonts{.labelFontFactor = 1.0};          // vimtaro
inline constexpr ScalingVariant kWidthFonts{.fontsFollowWidth = true};            // ivrosa
} // namespace scaling

// Scales the form and every control of its collection from the design to
// the screen; with `fonts` not 0, the fonts of text boxes, list boxes,
// command buttons and labels too. Leaves the ratios in RapportX/RapportY.
// Never reports anything: what cannot be scaled stays as it is.
void AdapteEcran(platform::Form& form, int16_t fonts, const ScalingVariant& variant = {});

} // namespace common
