#pragma once
// The looks the course form's frames share, and the number-to-text
// conversion of its captions.
#include "platform/appearance.h"
#include "platform/controls.h"

#include <QString>

namespace tables {

// A blank before a number that is not negative: " 7".
inline QString signé(int n) { return n >= 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n); }

// The "next" arrow of a frame.
inline void styleFlèche(platform::Label& flèche) {
  flèche.setCaption(QStringLiteral(">>"));
  flèche.setAlignment(platform::vbCenter);
  flèche.setForeColor(platform::vbYellow);
  flèche.setBackColor(platform::RGB(128, 0, 0));
  platform::setFont(flèche, QStringLiteral("Arial"), 18, true);
}

// A stage's or game's frame, hidden until it opens.
inline void styleCadre(platform::Frame& cadre) {
  cadre.setBackColor(platform::vbCyan);
  platform::setFont(cadre, QStringLiteral("Arial"), 9.75, true);
  cadre.setVisible(false);
}

} // namespace tables
