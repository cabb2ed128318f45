// The on-screen keyboard: the key each physical key stands for, and the
// layout across the width of the form.
#include "pradune_fixture.h"

#include "keysandpictures/clavier.h"

#include "common/scaling.h"
#include "paramname.h"

#include <cmath>

using namespace pradune;
using namespace pradune::test;

namespace {

// ---- the physical keys -----------------------------------------------------

struct Code {
  int code;
  std::optional<int> touche;
};
void PrintTo(const Code& c, std::ostream* os) { *os << "code " << c.code; }

class ToucheDuCodeTest : public testing::TestWithParam<Code> {};

TEST_P(ToucheDuCodeTest, GivesTheKeyThePhysicalKeyStandsFor) {
  EXPECT_EQ(ToucheDuCode(GetParam().code), GetParam().touche);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ToucheDuCodeTest,
    testing::Values(
        // letters by row, whatever Shift says
        Code{65, 15}, Code{90, 16}, Code{80, 24}, Code{81, 28}, Code{77, 37}, Code{87, 43},
        Code{78, 48},
        // the digit row and the keypad are different keys with the same captions
        Code{49, 1}, Code{57, 9}, Code{48, 10}, Code{97, 72}, Code{99, 74}, Code{100, 69},
        Code{103, 66}, Code{105, 68}, Code{96, 75}, Code{110, 76},
        // the marks of the main block
        Code{219, 11}, Code{187, 12}, Code{221, 25}, Code{186, 26}, Code{192, 38},
        Code{220, 39}, Code{188, 49}, Code{190, 50}, Code{191, 51}, Code{223, 52},
        // keys the on-screen keyboard lacks, and codes no AZERTY key gives
        Code{13, {}}, Code{8, {}}, Code{46, {}}, Code{32, {}}, Code{37, {}}, Code{38, {}},
        Code{39, {}}, Code{40, {}}, Code{0, {}}, Code{226, {}}, Code{106, {}}, Code{255, {}},
        Code{-1, {}}, Code{1000, {}}),
    testing_support::ParamName());

TEST(ToucheDuCodeTest, NoCodeLeadsToABlankKey) {
  for (int code = -1; code < 300; ++code)
    if (const std::optional<int> touche = ToucheDuCode(code))
      EXPECT_NE(kLégendeTouches.at(*touche), u' ') << code;
}

// ---- the layout ------------------------------------------------------------

class FormeClavier : public platform::Form, public ClavierSimplifié {
public:
  FormeClavier() : platform::Form(QStringLiteral("FormeClavier")), ClavierSimplifié(this) {
    setWindowState(vbMaximized);
  }
};

class DispositionTest : public PraduneTest {
protected:
  // The keyboard of a form as wide as the screen, scaled, then laid out.
  FormeClavier& clavier(int largeurÉcran) {
    platform::Screen::set(largeurÉcran, largeurÉcran * 3 / 4, 15);
    forme_ = std::make_unique<FormeClavier>();
    forme_->Show();
    common::AdapteEcran(*forme_, 1);
    forme_->DisposeClavier();
    forme_->LégendeTouches();
    return *forme_;
  }
  double gauche(int i) const { return forme_->lblTouche(i).Left(); }
  double droite(int i) const { return gauche(i) + forme_->lblTouche(i).Width(); }
  double haut(int i) const { return forme_->lblTouche(i).Top(); }
  std::unique_ptr<FormeClavier> forme_;
};

TEST_F(DispositionTest, LaysOutTheKeysOfAScreen640PixelsWide) {
  FormeClavier& f = clavier(9600);
  EXPECT_EQ(f.fraClavier.Width(), 9600);
  EXPECT_EQ(f.fraClavier.Height(), 2835);
  EXPECT_EQ(gauche(0), 120);
  EXPECT_EQ(haut(0), 240);
  EXPECT_EQ(f.lblTouche(1).Width(), 405);                 // s
  EXPECT_EQ(gauche(2) - gauche(1), 417);                   // u
  EXPECT_EQ(haut(15) - haut(1), 417);
  EXPECT_EQ(f.lblTouche(54).Width(), 555);                 // g
  EXPECT_EQ(gauche(55) - gauche(54), 570);                 // h
  EXPECT_EQ(gauche(13), 5541);
  EXPECT_EQ(droite(13), 6351);
  EXPECT_EQ(gauche(40), 5958);
  EXPECT_EQ(droite(40), 6363);
  EXPECT_EQ(f.lblTouche(40).Height(), 834);
  EXPECT_EQ(haut(40), haut(14));
  EXPECT_EQ(gauche(53), 5274);
  EXPECT_EQ(droite(53), 6375);
  EXPECT_EQ(gauche(57), 1830);
  EXPECT_EQ(droite(57), 4095);
  EXPECT_EQ(gauche(58), 4095);
  EXPECT_EQ(gauche(59), 4665);
  EXPECT_EQ(gauche(60), 5235);
  EXPECT_EQ(gauche(61), 5805);
  EXPECT_EQ(gauche(62), 7000.5);
  EXPECT_EQ(gauche(64), gauche(62));
  EXPECT_EQ(haut(64) - haut(62), 417);
  EXPECT_EQ(gauche(66), 8043);
  EXPECT_EQ(droite(68), 9282);
  EXPECT_EQ(gauche(75), gauche(72));
  EXPECT_EQ(f.lblTouche(75).Width(), 810);
  EXPECT_EQ(gauche(76), gauche(74));
}

TEST_F(DispositionTest, RoundsItsStepsToWholePixelsOnAWiderScreen) {
  FormeClavier& f = clavier(12000);
  EXPECT_EQ(gauche(2) - gauche(1), 521);                   // u
  EXPECT_EQ(f.lblTouche(1).Width(), 510);                  // s
  EXPECT_EQ(f.lblTouche(54).Width(), 705);                 // g
  EXPECT_EQ(gauche(55) - gauche(54), 720);                 // h
  // Key 0 keeps its scaled design place; only its size follows the screen.
  EXPECT_EQ(gauche(0), 120 * 1.25);
  EXPECT_EQ(haut(0), 240 * 1.25);
  EXPECT_EQ(f.lblTouche(0).Width(), 510);
}

TEST_F(DispositionTest, ShowsEveryKeyWithItsCaptionAndTheBlankOnesWithout) {
  FormeClavier& f = clavier(9600);
  EXPECT_EQ(kLégendeTouches.size(), kNbTouches);
  QString légende;
  for (int i = 0; i < kNbTouches; ++i) {
    EXPECT_TRUE(f.lblTouche(i).Visible()) << i;
    légende += f.lblTouche(i).Caption();
  }
  EXPECT_EQ(légende, kLégendeTouches);
  for (int i : {0, 13, 14, 27, 40, 41, 42, 53, 57, 65})
    EXPECT_EQ(f.lblTouche(i).Caption(), QStringLiteral(" ")) << i;
  EXPECT_EQ(f.lblTouche(15).Caption(), QStringLiteral("A"));
  EXPECT_EQ(f.lblTouche(38).Caption(), QStringLiteral("ù"));
  EXPECT_EQ(f.lblTouche(76).Caption(), QStringLiteral("."));
  // Copies of key 0 as it was when the keys were created.
  EXPECT_EQ(f.lblTouche(30).FontName(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(f.lblTouche(30).BorderStyle(), 1);
}

} // namespace
