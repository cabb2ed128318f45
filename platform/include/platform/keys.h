#pragma once
// Keys as the games read them: the virtual-key code of a French (AZERTY)
// Windows keyboard in KeyDown/KeyUp, and the typed character's
// Windows-1252 code in KeyPress.
#include <Qt>
#include <QtGlobal>

class QKeyEvent;

namespace platform {

// Shift state as VB passes it to key and mouse events.
enum ShiftState : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The codes the suite's forms name; letters are 65-90 and the digit row
// 48-57, as their characters "A" and "0" give.
enum KeyCode : int {
  vbKeyBack = 8, vbKeyTab = 9, vbKeyClear = 12, vbKeyReturn = 13,
  vbKeyShift = 16, vbKeyControl = 17, vbKeyMenu = 18, vbKeyPause = 19, vbKeyCapital = 20,
  vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34,
  vbKeyEnd = 35, vbKeyHome = 36, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39,
  vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46,
  vbKeyNumpad0 = 96, vbKeyMultiply = 106, vbKeyAdd = 107, vbKeySubtract = 109,
  vbKeyDecimal = 110, vbKeyDivide = 111, vbKeyF1 = 112, vbKeyF12 = 123,
};

// The AZERTY virtual-key code of a key: `qtKey` and the keypad flag of
// `modifiers` decide; `xkbKeycode` (the X11/Wayland keycode of the physical
// key, 0 when unknown) settles a character that two keys can type and a
// key Qt does not name. 0 for a key Windows has no code for.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 xkbKeycode = 0);
int virtualKeyCode(const QKeyEvent& event);

// The Windows-1252 code of the character a key press types (13 for Enter,
// 8 for Backspace, 27 for Escape; "?" for a character the code page
// lacks), or 0 when it types none.
int keyAscii(const QKeyEvent& event);

// VB's shift state of Qt's modifiers (AltGr counts as Ctrl + Alt).
int shiftState(Qt::KeyboardModifiers modifiers);

} // namespace platform
