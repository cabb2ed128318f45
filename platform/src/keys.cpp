#include "platform/keys.h"

#include "platform/textcodec.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QHash>

namespace platform {
namespace {

constexpr int kEuroSign = 0x20AC;   // Qt names the key by its character

// Keys whose code does not depend on where they are.
const QHash<int, int>& namedKeys() {
  static const QHash<int, int> table{
      {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Clear, 12},
      {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17},
      {Qt::Key_Alt, 18}, {Qt::Key_AltGr, 18}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20},
      {Qt::Key_Escape, 27}, {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
      {Qt::Key_End, 35}, {Qt::Key_Home, 36}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38},
      {Qt::Key_Right, 39}, {Qt::Key_Down, 40}, {Qt::Key_Print, 44}, {Qt::Key_Insert, 45},
      {Qt::Key_Delete, 46}, {Qt::Key_Meta, 91}, {Qt::Key_Super_L, 91}, {Qt::Key_Super_R, 92},
      {Qt::Key_Menu, 93}, {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
  };
  return table;
}

// What each character of a French keyboard's main block gives: the key it
// is typed on, with or without Shift or AltGr.
const QHash<int, int>& azertyCharacters() {
  static const QHash<int, int> table{
      // digit row: & é " ' ( - è _ ç à, shifted 1-0, with AltGr ~ # { [ | ` \ ^ @
      {Qt::Key_Ampersand, 49}, {Qt::Key_Eacute, 50}, {Qt::Key_QuoteDbl, 51},
      {Qt::Key_Apostrophe, 52}, {Qt::Key_ParenLeft, 53}, {Qt::Key_Minus, 54},
      {Qt::Key_Egrave, 55}, {Qt::Key_Underscore, 56}, {Qt::Key_Ccedilla, 57},
      {Qt::Key_Agrave, 48}, {Qt::Key_AsciiTilde, 50}, {Qt::Key_NumberSign, 51},
      {Qt::Key_BraceLeft, 52}, {Qt::Key_BracketLeft, 53}, {Qt::Key_Bar, 54},
      {Qt::Key_QuoteLeft, 55}, {Qt::Key_Dead_Grave, 55}, {Qt::Key_Backslash, 56},
      {Qt::Key_AsciiCircum, 57}, {Qt::Key_At, 48},
      // ) ° ]   = + }   ^ ¨   $ £ ¤   ù %   * µ
      {Qt::Key_ParenRight, 219}, {Qt::Key_degree, 219}, {Qt::Key_BracketRight, 219},
      {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187}, {Qt::Key_BraceRight, 187},
      {Qt::Key_Dead_Circumflex, 221}, {Qt::Key_Dead_Diaeresis, 221}, {Qt::Key_diaeresis, 221},
      {Qt::Key_Dollar, 186}, {Qt::Key_sterling, 186}, {Qt::Key_currency, 186},
      {Qt::Key_Ugrave, 192}, {Qt::Key_Percent, 192}, {Qt::Key_Asterisk, 220}, {Qt::Key_mu, 220},
      // , ?   ; .   : /   ! §   ²   < >   €
      {Qt::Key_Comma, 188}, {Qt::Key_Question, 188}, {Qt::Key_Semicolon, 190},
      {Qt::Key_Period, 190}, {Qt::Key_Colon, 191}, {Qt::Key_Slash, 191},
      {Qt::Key_Exclam, 223}, {Qt::Key_section, 223}, {Qt::Key_twosuperior, 222},
      {Qt::Key_Less, 226}, {Qt::Key_Greater, 226}, {kEuroSign, 69},
  };
  return table;
}

// The keypad with Num Lock on; with it off its keys are named like the
// arrows and the editing keys, which namedKeys() gives.
int keypadCode(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return 96 + (qtKey - Qt::Key_0);
  switch (qtKey) {
  case Qt::Key_Asterisk: return 106;
  case Qt::Key_Plus: return 107;
  case Qt::Key_Minus: return 109;
  case Qt::Key_Period:
  case Qt::Key_Comma: return 110;
  case Qt::Key_Slash: return 111;
  default: return 0;
  }
}

// The physical keys of a 105-key board by XKB keycode, as an AZERTY
// layout names them.
int azertyKeyAt(quint32 keycode) {
  static const QHash<quint32, int> table = [] {
    QHash<quint32, int> t{
        {10, 49}, {11, 50}, {12, 51}, {13, 52}, {14, 53}, {15, 54}, {16, 55}, {17, 56},
        {18, 57}, {19, 48}, {20, 219}, {21, 187}, {34, 221}, {35, 186}, {47, 'M'},
        {48, 192}, {49, 222}, {51, 220}, {58, 188}, {59, 190}, {60, 191}, {61, 223}, {94, 226},
    };
    const char* rows[] = {"AZERTYUIOP", "QSDFGHJKL", "WXCVBN"};
    const quint32 firsts[] = {24, 38, 52};
    for (int r = 0; r < 3; ++r)
      for (quint32 i = 0; rows[r][i]; ++i)
        t.insert(firsts[r] + i, rows[r][i]);
    return t;
  }();
  return table.value(keycode, 0);
}

bool keycodesAreXkb() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

} // namespace

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 xkbKeycode) {
  if (modifiers & Qt::KeypadModifier) {
    if (const int code = keypadCode(qtKey))
      return code;
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
    return qtKey;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
    return 112 + (qtKey - Qt::Key_F1);
  if (const auto named = namedKeys().find(qtKey); named != namedKeys().end())
    return *named;
  // "^" is AltGr+9, or the circumflex key itself in layouts without dead keys.
  if (qtKey == Qt::Key_AsciiCircum && xkbKeycode == 34)
    return 221;
  if (const auto typed = azertyCharacters().find(qtKey); typed != azertyCharacters().end())
    return *typed;
  return azertyKeyAt(xkbKeycode);
}

int virtualKeyCode(const QKeyEvent& event) {
  return virtualKeyCode(event.key(), event.modifiers(),
                        keycodesAreXkb() ? event.nativeScanCode() : 0);
}

int keyAscii(const QKeyEvent& event) {
  const QString text = event.text();
  // Delete types DEL on X11; Windows sends no character for it.
  if (text.isEmpty() || event.key() == Qt::Key_Delete)
    return 0;
  const auto byte = cp1252Byte(text.front());
  return byte ? int(*byte) : '?';
}

int shiftState(Qt::KeyboardModifiers modifiers) {
  int state = 0;
  if (modifiers & Qt::ShiftModifier)
    state |= vbShiftMask;
  if (modifiers & Qt::ControlModifier)
    state |= vbCtrlMask;
  if (modifiers & Qt::AltModifier)
    state |= vbAltMask;
  if (modifiers & Qt::GroupSwitchModifier)
    state |= vbCtrlMask | vbAltMask;
  return state;
}

} // namespace platform
