/*
 * Checks how Qt key events become the key numbers a Visual Basic form expects on a French
 * keyboard. A table of cases drives virtualKeyCode, which names the key and not the character: "&"
 * and shifted "1" both give 49. keyAscii gives the typed character instead, and shiftState turns
 * Qt's modifiers into a bit mask. The three are tested apart and share no state.
 */
#include "platform/keys.h"
#include "paramname.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// One key press and the code wanted for it. A keycode of 0 means that the key's place is not
// known, so the Qt key has to be enough.
struct KeyCase {
  const char* name;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  quint32 xkbKeycode;
  int expected;
};

// GoogleTest finds this function through the type's namespace and prints the name in failures,
// instead of the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class AzertyKeyCode : public ::testing::TestWithParam<KeyCase> {};

// The Qt key alone does not decide. Qt::Key_Minus gives 54 on the digit row but 109 with the
// keypad modifier, and Qt::Key_Asterisk gives 220 or 106 in the same way.
TEST_P(AzertyKeyCode, IsTheWindowsVirtualKey) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(virtualKeyCode(c.qtKey, c.modifiers, c.xkbKeycode), c.expected);
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
// Qt sets this modifier on keypad keys. Without num lock the pad's 4 still has it, but its Qt key
// is then Key_Left and the code must be 37, that of the arrow.
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;

// The keycodes are those of xkb, the evdev code plus 8, so Escape is 9. They settle what the Qt
// key leaves open: Key_AsciiCircum gives 221 from keycode 34 and 57 from keycode 18. With keycode
// 0 it falls back to 57, while an unnamed key with keycode 0 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, AzertyKeyCode,
    ::testing::Values(
        // letters, whatever Shift says
        KeyCase{"a", Qt::Key_A, kNone, 24, 65}, KeyCase{"A", Qt::Key_A, kShift, 24, 65},
        KeyCase{"w", Qt::Key_W, kNone, 52, 87}, KeyCase{"Z", Qt::Key_Z, kShift, 25, 90},
        // the digit row types & é ( - à unshifted, its digits shifted
        KeyCase{"&", Qt::Key_Ampersand, kNone, 10, 49}, KeyCase{"é", Qt::Key_Eacute, kNone, 11, 50},
        KeyCase{"(", Qt::Key_ParenLeft, kNone, 14, 53}, KeyCase{"-", Qt::Key_Minus, kNone, 15, 54},
        KeyCase{"à", Qt::Key_Agrave, kNone, 19, 48}, KeyCase{"shift 1", Qt::Key_1, kShift, 10, 49},
        KeyCase{"altgr @", Qt::Key_At, Qt::GroupSwitchModifier, 19, 48},
        // the keypad
        KeyCase{"pad 0", Qt::Key_0, kPad, 90, 96}, KeyCase{"pad 5", Qt::Key_5, kPad, 84, 101},
        KeyCase{"pad *", Qt::Key_Asterisk, kPad, 63, 106}, KeyCase{"pad +", Qt::Key_Plus, kPad, 86, 107},
        KeyCase{"pad -", Qt::Key_Minus, kPad, 82, 109}, KeyCase{"pad .", Qt::Key_Period, kPad, 91, 110},
        KeyCase{"pad /", Qt::Key_Slash, kPad, 106, 111}, KeyCase{"pad enter", Qt::Key_Enter, kPad, 104, 13},
        KeyCase{"pad 4 without num lock", Qt::Key_Left, kPad, 83, 37},
        // arrows and named keys
        KeyCase{"left", Qt::Key_Left, kNone, 113, 37}, KeyCase{"up", Qt::Key_Up, kNone, 111, 38},
        KeyCase{"right", Qt::Key_Right, kNone, 114, 39}, KeyCase{"down", Qt::Key_Down, kNone, 116, 40},
        KeyCase{"enter", Qt::Key_Return, kNone, 36, 13}, KeyCase{"escape", Qt::Key_Escape, kNone, 9, 27},
        KeyCase{"backspace", Qt::Key_Backspace, kNone, 22, 8}, KeyCase{"tab", Qt::Key_Tab, kNone, 23, 9},
        KeyCase{"space", Qt::Key_Space, kNone, 65, 32}, KeyCase{"F1", Qt::Key_F1, kNone, 67, 112},
        KeyCase{"F12", Qt::Key_F12, kNone, 96, 123}, KeyCase{"shift", Qt::Key_Shift, kShift, 50, 16},
        // the punctuation keys: OEM codes
        KeyCase{"$", Qt::Key_Dollar, kNone, 35, 186}, KeyCase{"=", Qt::Key_Equal, kNone, 21, 187},
        KeyCase{",", Qt::Key_Comma, kNone, 58, 188}, KeyCase{";", Qt::Key_Semicolon, kNone, 59, 190},
        KeyCase{"shift ; is .", Qt::Key_Period, kShift, 59, 190},
        KeyCase{":", Qt::Key_Colon, kNone, 60, 191}, KeyCase{"ù", Qt::Key_Ugrave, kNone, 48, 192},
        KeyCase{")", Qt::Key_ParenRight, kNone, 20, 219}, KeyCase{"*", Qt::Key_Asterisk, kNone, 51, 220},
        KeyCase{"dead ^", Qt::Key_Dead_Circumflex, kNone, 34, 221},
        KeyCase{"²", Qt::Key_twosuperior, kNone, 49, 222}, KeyCase{"!", Qt::Key_Exclam, kNone, 61, 223},
        KeyCase{"<", Qt::Key_Less, kNone, 94, 226},
        // "^" comes from two keys: the scan code tells them apart
        KeyCase{"^ key without dead keys", Qt::Key_AsciiCircum, kNone, 34, 221},
        KeyCase{"altgr 9", Qt::Key_AsciiCircum, Qt::GroupSwitchModifier, 18, 57},
        KeyCase{"^ of unknown key", Qt::Key_AsciiCircum, kNone, 0, 57},
        // a key Qt does not name is found by its place
        KeyCase{"unnamed key of M", Qt::Key_unknown, kNone, 47, 77},
        KeyCase{"unnamed, no scan code", Qt::Key_unknown, kNone, 0, 0}),
    testing_support::ParamName());

// The event never has a modifier, so the case of a letter can come only from the text: the same Qt
// key gives 97 for "a" and 65 for "A".
int asciiOf(int key, const QString& text) {
  return keyAscii(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
}

TEST(KeyAscii, IsTheTypedCharacterInWindows1252) {
  EXPECT_EQ(asciiOf(Qt::Key_A, "a"), 97);
  EXPECT_EQ(asciiOf(Qt::Key_A, "A"), 65);
  EXPECT_EQ(asciiOf(Qt::Key_Eacute, QString::fromUtf8("é")), 233);
  // The euro sign shows that the result is a code page byte and not the Unicode value: U+20AC
  // becomes 128.
  EXPECT_EQ(asciiOf(0x20AC, QString::fromUtf8("€")), 128);
  EXPECT_EQ(asciiOf(Qt::Key_Return, "\r"), 13);
  EXPECT_EQ(asciiOf(Qt::Key_Backspace, "\b"), 8);
  EXPECT_EQ(asciiOf(Qt::Key_Escape, "\x1b"), 27);
  // no character
  EXPECT_EQ(asciiOf(Qt::Key_Left, ""), 0);
  // Delete brings a text, character 127, but must count as typing nothing, unlike backspace,
  // return and escape, whose control characters are passed on.
  EXPECT_EQ(asciiOf(Qt::Key_Delete, "\x7f"), 0);
  // a character the code page lacks
  EXPECT_EQ(asciiOf(Qt::Key_unknown, QString::fromUtf8("ŝ")), '?');
}

// Masks add up when several modifiers are held. AltGr, which Qt reports as GroupSwitchModifier,
// counts as Ctrl and Alt together, and the keypad flag leaves no bit.
TEST(ShiftState, IsVbsMask) {
  EXPECT_EQ(shiftState(Qt::NoModifier), 0);
  EXPECT_EQ(shiftState(Qt::ShiftModifier | Qt::ControlModifier), vbShiftMask | vbCtrlMask);
  EXPECT_EQ(shiftState(Qt::AltModifier), vbAltMask);
  EXPECT_EQ(shiftState(Qt::GroupSwitchModifier), vbCtrlMask | vbAltMask);
  EXPECT_EQ(shiftState(Qt::KeypadModifier), 0);
}

} // namespace
