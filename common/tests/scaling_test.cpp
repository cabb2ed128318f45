/*
 * Checks how AdapteEcran fits a form designed for a screen of 9600 by 7200 to another screen size.
 * The fixture builds a form with many kinds of control, records their places, sets the screen and
 * calls AdapteEcran; the tests then compare each place and font with the recorded one times the
 * expected ratio. The ratios and the display setting are globals, so they outlive a call and the
 * fixture has to reset them. The last tests pass a variant that changes one or more of the general
 * rules.
 */
#include "common/scaling.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "paramname.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace common;
using platform::Control;

namespace {

struct Place {
  double left, top, width, height;
};

Place placeOf(const Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// The trace puts the control's name in each failure, which is needed because many callers run this
// in a loop.
void expectPlace(const Control& c, const Place& p) {
  SCOPED_TRACE(c.Name().toStdString());
  EXPECT_NEAR(c.Left(), p.left, 1e-6);
  EXPECT_NEAR(c.Top(), p.top, 1e-6);
  EXPECT_NEAR(c.Width(), p.width, 1e-6);
  EXPECT_NEAR(c.Height(), p.height, 1e-6);
}

// Left and width follow the horizontal ratio, top and height the vertical one.
Place times(const Place& p, double rx, double ry) {
  return {p.left * rx, p.top * ry, p.width * rx, p.height * ry};
}

// A form at its design size with one control of each kind that scaling
// treats apart; every font is 10 points.
class ScalingTest : public testing::Test {
protected:
  void SetUp() override {
    // An earlier test may have left other ratios here, and they matter: a screen that can't be
    // read keeps the old ones.
    RapportX = RapportY = 1;
    ModeAffichage = 0;
    form.Move(0, 0, kDesignWidth, kDesignHeight);
    int n = 0;
    for (Control* c : form.Controls()) {
      ++n;
      // Gives the controls different places and sizes, the first 100, 200, 1010, 410 and the third
      // 300, 600, 1030, 430, so a mix-up between controls or axes shows.
      if (c->hasPlaceAndSize() && c->kind() != platform::ControlKind::Timer)
        c->Move(100.0 * n, 200.0 * n, 1000 + 10.0 * n, 400 + 10.0 * n);
      c->setFontSize(10);
    }
    cboSimple.setStyle(platform::ComboBox::Simple);
    cboDropDown.setStyle(platform::ComboBox::DropDown);
    line.setX1(100);
    line.setY1(200);
    line.setX2(3000);
    line.setY2(4000);
    // A selected option button reads "-1" and is scaled all the same.
    opt.setValue(true);
  }
  void TearDown() override {
    platform::Screen::reset();
    ModeAffichage = 0;
  }

  void scaleOn(int width, int height, int16_t fonts = 1, const ScalingVariant& variant = {}) {
    platform::Screen::set(width, height);
    // Recorded afresh on each call, just before scaling. After a second call the recorded places
    // are therefore those the first one produced, not the original design.
    design.clear();
    for (Control* c : form.Controls())
      design.push_back(placeOf(*c));
    AdapteEcran(form, fonts, variant);
  }
  // Needs an earlier scaleOn, and a control that belongs to the form: the index found in
  // Controls() is used in the list recorded in the same order.
  Place designOf(const Control& c) const {
    const auto& all = form.Controls();
    return design[std::find(all.begin(), all.end(), &c) - all.begin()];
  }

  // Comes first because the controls take its address, and is destroyed last, after them. In the
  // same way the frame must precede the check box and option button placed in it.
  platform::Form form{QStringLiteral("frmEssai")};
  platform::Label lbl{&form, QStringLiteral("lblConsigne")};
  platform::TextBox txt{&form, QStringLiteral("txtRép")};
  platform::ListBox lst{&form, QStringLiteral("lstExer")};
  platform::CommandButton cmd{&form, QStringLiteral("cmdImprime")};
  platform::PictureBox pic{&form, QStringLiteral("picRetour")};
  platform::Frame fra{&form, QStringLiteral("fraConfirme")};
  platform::CheckBox chk{&form, QStringLiteral("chkRép"), &fra};
  platform::OptionButton opt{&form, QStringLiteral("optOp"), &fra};
  platform::ComboBox cboSimple{&form, QStringLiteral("cboSimple")};
  platform::ComboBox cboDropDown{&form, QStringLiteral("cboListe")};
  platform::DriveListBox drv{&form, QStringLiteral("drvLecteur")};
  platform::LineControl line{&form, QStringLiteral("linTrait")};
  platform::TimerControl tmr{&form, QStringLiteral("tmrHorloge")};
  platform::Menu mnu{&form, QStringLiteral("mnuInfos")};
  // The kinds that take every rule of the general case.
  const std::vector<Control*> plain{&lbl, &txt, &lst, &cmd, &pic, &fra, &chk, &opt};
  std::vector<Place> design;
};

TEST_F(ScalingTest, TheDesignScreenChangesNothing) {
  ModeAffichage = 2;   // not even consulted
  scaleOn(9600, 7200);
  EXPECT_EQ(RapportX, 1);
  EXPECT_EQ(RapportY, 1);
  EXPECT_EQ(form.Width(), kDesignWidth);
  for (Control* c : form.Controls()) {
    expectPlace(*c, designOf(*c));
    EXPECT_EQ(c->FontSize(), 10) << c->Name().toStdString();
  }
}

// The ratios are the screen size over 9600 and 7200: 12000 by 9000 gives 1.25 and 1.25. With
// display setting 2, the horizontal ratio takes the value of the vertical one, here 15360 / 7200
// instead of 2.
struct ScreenCase {
  int width, height, displaySetting;
  double rapportX, rapportY;
  double fontRatio;   // the smaller ratio: a caption grows no more than its box's width
};
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.width << " by " << c.height << " display " << c.displaySetting;
}

class ScalingScreens : public ScalingTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(ScalingScreens, PlacesAndSizesFollowTheRatios) {
  const ScreenCase& s = GetParam();
  ModeAffichage = int16_t(s.displaySetting);
  scaleOn(s.width, s.height);
  EXPECT_DOUBLE_EQ(RapportX, s.rapportX);
  EXPECT_DOUBLE_EQ(RapportY, s.rapportY);
  EXPECT_NEAR(form.Width(), kDesignWidth * s.rapportX, 15);
  EXPECT_NEAR(form.Height(), kDesignHeight * s.rapportY, 15);
  for (Control* c : plain)
    expectPlace(*c, times(designOf(*c), s.rapportX, s.rapportY));
  EXPECT_NEAR(txt.FontSize(), 10 * s.fontRatio, 1e-6);
  // By default a label gets nine tenths of the font ratio, so its 10 points count as 9: at a ratio
  // of 1.25 it ends at 11.25 where the text box has 12.5.
  EXPECT_NEAR(lbl.FontSize(), 9 * s.fontRatio, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScalingScreens,
    testing::Values(ScreenCase{12000, 9000, 0, 1.25, 1.25, 1.25},
                    ScreenCase{19200, 15360, 0, 2, 15360.0 / 7200, 2},
                    ScreenCase{19200, 15360, 1, 2, 15360.0 / 7200, 2},
                    // Display setting 2: a 9600-wide form is 20480 twips wide.
                    ScreenCase{19200, 15360, 2, 15360.0 / 7200, 15360.0 / 7200, 15360.0 / 7200},
                    ScreenCase{4800, 4320, 0, 0.5, 0.6, 0.5},
                    // A wide screen: fonts follow the height.
                    ScreenCase{24000, 13500, 0, 2.5, 1.875, 1.875}),
    testing_support::ParamName());

struct FontCase {
  const char* control;
  double size;   // after scaling a 10-point font at 12000 × 9000
};
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.control; }

class ScalingFonts : public ScalingTest, public testing::WithParamInterface<FontCase> {};

// By default fonts are scaled for text boxes, lists, buttons and labels. Picture boxes, frames,
// check boxes, combos and drive lists keep their 10 points although they may be moved or resized.
TEST_P(ScalingFonts, ScaleTheFontsOfSomeKinds) {
  scaleOn(12000, 9000);
  for (Control* c : form.Controls()) {
    if (c->Name() == QString::fromUtf8(GetParam().control)) {
      EXPECT_NEAR(c->FontSize(), GetParam().size, 1e-6);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScalingFonts,
                         testing::Values(FontCase{"txtRép", 12.5}, FontCase{"lstExer", 12.5},
                                         FontCase{"cmdImprime", 12.5},
                                         FontCase{"lblConsigne", 11.25},
                                         FontCase{"picRetour", 10}, FontCase{"fraConfirme", 10},
                                         FontCase{"chkRép", 10}, FontCase{"cboListe", 10},
                                         FontCase{"drvLecteur", 10}),
                         testing_support::ParamName());

TEST_F(ScalingTest, FontsFlagZeroScalesPlacesOnly) {
  scaleOn(12000, 9000, 0);
  expectPlace(txt, times(designOf(txt), 1.25, 1.25));
  for (Control* c : form.Controls())
    EXPECT_EQ(c->FontSize(), 10) << c->Name().toStdString();
}

TEST_F(ScalingTest, CombosAndDriveListsKeepTheirHeight) {
  scaleOn(12000, 9000);
  // A combo of the Simple style is left out altogether; the other style and the drive list still
  // move and widen, and keep only their height.
  expectPlace(cboSimple, designOf(cboSimple));
  for (Control* c : {static_cast<Control*>(&cboDropDown), static_cast<Control*>(&drv)}) {
    const Place d = designOf(*c);
    expectPlace(*c, {d.left * 1.25, d.top * 1.25, d.width * 1.25, d.height});
  }
}

TEST_F(ScalingTest, LinesTimersAndMenusStayAsDesigned) {
  scaleOn(12000, 9000);
  EXPECT_EQ(line.X1(), 100);
  EXPECT_EQ(line.Y2(), 4000);
  expectPlace(tmr, designOf(tmr));
  expectPlace(mnu, designOf(mnu));
}

// The caption "-1" exempts a label from both placing and font scaling. The check has to look at
// the kind of control too, since a selected option button also reads "-1".
TEST_F(ScalingTest, ALabelCaptionedMinusOneStaysAsDesigned) {
  lbl.setCaption(QStringLiteral("-1"));
  scaleOn(12000, 9000);
  expectPlace(lbl, designOf(lbl));
  EXPECT_EQ(lbl.FontSize(), 10);
  expectPlace(txt, times(designOf(txt), 1.25, 1.25));
}

TEST_F(ScalingTest, AMaximizedFormKeepsItsSizeButItsControlsAreScaled) {
  form.setWindowState(platform::Form::vbMaximized);
  platform::Screen::set(12000, 9000);
  // Read once the new screen is set, so that an effect of the screen on a maximized form is
  // already included and only a change made by AdapteEcran would show.
  const double width = form.Width();
  scaleOn(12000, 9000);
  EXPECT_EQ(form.Width(), width);
  expectPlace(txt, times(designOf(txt), 1.25, 1.25));
}

TEST_F(ScalingTest, ScalingTwiceScalesTwice) {
  // Taken before the first call, as scaleOn overwrites the recorded design. AdapteEcran works from
  // the current places, so two calls multiply: 1.25 × 1.25 = 1.5625.
  const Place once = times(placeOf(txt), 1.25, 1.25);
  scaleOn(12000, 9000);
  scaleOn(12000, 9000);
  expectPlace(txt, times(once, 1.25, 1.25));
  EXPECT_NEAR(txt.FontSize(), 10 * 1.25 * 1.25, 1e-6);
  EXPECT_NEAR(lbl.FontSize(), 10 * 1.125 * 1.125, 1e-6);
}

TEST_F(ScalingTest, AnUnreadableScreenKeepsThePreviousRatios) {
  scaleOn(12000, 9000);
  // A screen of 0 by 0 must not give ratios of 0, which would shrink the controls to nothing.
  scaleOn(0, 0);
  EXPECT_EQ(RapportX, 1.25);
  EXPECT_EQ(RapportY, 1.25);
}

// ---- the programs' variants ----------------------------------------------------

TEST_F(ScalingTest, PictureBoxFontsVariant) {
  scaleOn(12000, 9000, 1, scaling::kPictureBoxFonts);
  EXPECT_NEAR(pic.FontSize(), 12.5, 1e-6);
  EXPECT_NEAR(lbl.FontSize(), 11.25, 1e-6);
}

TEST_F(ScalingTest, LauncherKeepsTheHorizontalRatioBeforeDisplaySetting2) {
  // The fixture doesn't reset this global, so the test sets it itself before each call whose
  // effect it checks.
  RapportXOrigine = 0;
  ModeAffichage = 2;
  scaleOn(19200, 15360, 1, scaling::kLauncher);
  // 19200 / 9600 = 2, stored before display setting 2 replaces RapportX by 15360 / 7200.
  EXPECT_EQ(RapportXOrigine, 2);
  EXPECT_DOUBLE_EQ(RapportX, 15360.0 / 7200);
  // The other programs leave it alone.
  RapportXOrigine = 0;
  scaleOn(19200, 15360);
  EXPECT_EQ(RapportXOrigine, 0);
}

TEST_F(ScalingTest, OwnAxesVariantNeverConsultsTheDisplaySetting) {
  ModeAffichage = 2;
  scaleOn(19200, 15360, 1, scaling::kOwnAxes);
  // With setting 2 the general case would give 15360 / 7200 here; this variant keeps the width's
  // own 2.
  EXPECT_EQ(RapportX, 2);
  expectPlace(txt, times(designOf(txt), 2, 15360.0 / 7200));
}

TEST_F(ScalingTest, SinglePrecisionVariant) {
  scaleOn(19200, 15360, 1, scaling::kSinglePrecision);
  const float ry = 15360.0f / 7200.0f;
  // Exact on purpose: the ratio must be the float quotient widened to double, which differs from
  // the double quotient because 15360 / 7200 has no finite binary form.
  EXPECT_EQ(RapportY, double(ry));
  EXPECT_NE(RapportY, 15360.0 / 7200);
  const Place d = designOf(txt);
  // The product is rounded to float as well, so computing it in double and comparing exactly would
  // fail.
  EXPECT_EQ(txt.Top(), double(float(d.top) * ry));
  EXPECT_EQ(lbl.FontSize(), double(10.0f * 2.0f * 0.9f));   // the width's ratio, the smaller
}

TEST_F(ScalingTest, FullLabelFontsVariant) {
  scaleOn(12000, 9000, 1, scaling::kFullLabelFonts);
  // This variant drops the nine tenths for labels: 10 × 1.25 = 12.5 instead of 11.25.
  EXPECT_NEAR(lbl.FontSize(), 12.5, 1e-6);
}

TEST_F(ScalingTest, WidthFontsVariant) {
  scaleOn(19200, 15360, 1, scaling::kWidthFonts);
  EXPECT_NEAR(txt.FontSize(), 20, 1e-6);
  // Labels get the full ratio of 2 here, without the nine tenths. Lists and buttons keep their
  // font size, but the button is switched to Arial and its place still follows both ratios.
  EXPECT_NEAR(lbl.FontSize(), 20, 1e-6);
  EXPECT_EQ(lst.FontSize(), 10);
  EXPECT_EQ(cmd.FontSize(), 10);
  EXPECT_EQ(cmd.FontName().toLower(), "arial");
  expectPlace(cmd, times(designOf(cmd), 2, 15360.0 / 7200));
}

} // namespace
