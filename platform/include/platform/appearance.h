#pragma once
// The small helpers every form's design code uses: a control's font in one
// call, VB's named colours, and QStrings from UTF-8 literals.
#include <QColor>
#include <QString>

namespace platform {

class Control;

// Sets the control's font name, size (points), bold and italic at once.
void setFont(Control& c, const QString& name, double size, bool bold = false, bool italic = false);

// VB's named colour constants (the numbered ones are QBColor, in surface.h).
inline namespace colours {
inline constexpr QColor vbBlack{0, 0, 0};
inline constexpr QColor vbRed{255, 0, 0};
inline constexpr QColor vbGreen{0, 255, 0};
inline constexpr QColor vbYellow{255, 255, 0};
inline constexpr QColor vbBlue{0, 0, 255};
inline constexpr QColor vbMagenta{255, 0, 255};
inline constexpr QColor vbCyan{0, 255, 255};
inline constexpr QColor vbWhite{255, 255, 255};
} // namespace colours

// A QString from a UTF-8 literal (the sources are UTF-8), for the tables of
// plain `const char*` texts: u("Très bien !").
inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace platform
