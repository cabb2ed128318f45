#include "common/scaling.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/screen.h"

#include <algorithm>

namespace common {
namespace {

using platform::Control;
using platform::ControlKind;

// Products in the precision the program's copy of the scaling uses.
class Scaler {
public:
  Scaler(const ScalingVariant& variant, bool fonts) : variant_(variant), fonts_(fonts) {}

  double x(double v) const { return times(v, RapportX); }
  double y(double v) const { return times(v, RapportY); }
  // Fonts grow with the screen's height, but no more than with its width:
  // on a screen narrower than the design's 4:3 (1280 × 1024) a caption
  // sized by the height alone outgrows the box it was drawn to fit across.
  static double fontRatio() { return std::min(RapportX, RapportY); }

  void scale(Control& c) const;

private:
  double times(double v, double ratio, double factor = 1) const {
    if (variant_.singlePrecision)
      return float(v) * float(ratio) * float(factor);
    return v * ratio * factor;
  }
  void placeAndWidth(Control& c) const;
  void placeAndSize(Control& c) const;
  void font(Control& c) const;
  void fontTimes(Control& c, double ratio, double factor = 1) const {
    c.setFontSize(times(c.FontSize(), ratio, factor));
  }

  const ScalingVariant& variant_;
  bool fonts_;
};

// A control whose value reads "-1" keeps its design. A selected option
// button reads "-1" for True: it holds no such caption and is scaled.
bool keepsDesign(const Control& c) {
  return c.kind() != ControlKind::OptionButton && c.value() == QStringLiteral("-1");
}

bool isSimpleCombo(const Control& c) {
  return static_cast<const platform::ComboBox&>(c).Style() == platform::ComboBox::Simple;
}

void Scaler::scale(Control& c) const {
  if (keepsDesign(c) || c.kind() == ControlKind::Timer)
    return;
  if (c.kind() == ControlKind::DriveList) {
    placeAndWidth(c);
  } else if (c.kind() == ControlKind::ComboBox) {
    if (!isSimpleCombo(c))
      placeAndWidth(c);
  } else if (c.hasPlaceAndSize()) {
    placeAndSize(c);
    if (fonts_)
      font(c);
  }
}

void Scaler::placeAndWidth(Control& c) const {
  c.setLeft(x(c.Left()));
  c.setTop(y(c.Top()));
  c.setWidth(x(c.Width()));
}

void Scaler::placeAndSize(Control& c) const {
  placeAndWidth(c);
  c.setHeight(y(c.Height()));
}

void Scaler::font(Control& c) const {
  const bool byWidth = variant_.fontsFollowWidth;
  switch (c.kind()) {
  case ControlKind::TextBox:
    fontTimes(c, byWidth ? RapportX : fontRatio());
    break;
  case ControlKind::Label:
    if (byWidth)
      fontTimes(c, RapportX);
    else
      fontTimes(c, fontRatio(), variant_.labelFontFactor);
    break;
  case ControlKind::ListBox:
    if (!byWidth)
      fontTimes(c, fontRatio());
    break;
  case ControlKind::CommandButton:
    if (byWidth)
      c.setFontName(QStringLiteral("arial"));
    else
      fontTimes(c, fontRatio());
    break;
  case ControlKind::PictureBox:
    if (variant_.scalesPictureBoxFonts)
      fontTimes(c, fontRatio());
    break;
  default:
    break;
  }
}

// Step 1: the ratios of the current screen. A screen that reports no size
// leaves the ratios of the previous call.
void readRatios(bool singlePrecision) {
  const int width = platform::Screen::Width();
  const int height = platform::Screen::Height();
  if (width <= 0 || height <= 0)
    return;
  if (singlePrecision) {
    RapportX = float(width) / float(kDesignWidth);
    RapportY = float(height) / float(kDesignHeight);
  } else {
    RapportX = width / kDesignWidth;
    RapportY = height / kDesignHeight;
  }
}

// Step 3: display setting 2 gives both axes the vertical ratio.
void applyDisplaySetting(const ScalingVariant& variant) {
  if (!variant.consultsDisplaySetting || ModeAffichage != 2 || RapportX == RapportY)
    return;
  if (variant.keepsHorizontalRatio)
    RapportXOrigine = RapportX;
  RapportX = RapportY;
}

} // namespace

void AdapteEcran(platform::Form& form, int16_t fonts, const ScalingVariant& variant) {
  readRatios(variant.singlePrecision);
  if (RapportX == 1 && RapportY == 1)
    return;
  applyDisplaySetting(variant);

  const Scaler scaler(variant, fonts != 0);
  // A maximized form refuses the move; its controls are scaled all the same.
  form.Move(scaler.x(form.Left()), scaler.y(form.Top()), scaler.x(form.Width()),
            scaler.y(form.Height()));
  // The count is taken once, as the controls are walked by index.
  const auto& controls = form.Controls();
  const size_t count = controls.size();
  for (size_t i = 0; i < count; ++i)
    scaler.scale(*controls[i]);
}

} // namespace common
