#pragma once
// The pictures Daribolt's forms hold themselves, cut from its own sheet
// "boutonsdb.bmp" of the install folder.
#include "common/leavebuttons.h"

#include <QImage>

namespace daribolt::images {

inline constexpr char kPlanche[] = "boutonsdb.bmp";

inline constexpr common::SheetCell kRetourParam{0, 0, 1215, 615};
inline constexpr common::SheetCell kInfo{1260, 0, 495, 495};
inline constexpr common::SheetCell kAnnuler{1800, 0, 495, 495};
inline constexpr common::SheetCell kOk{2340, 0, 495, 495};
// The button that runs the next step of exercise 5's explanation.
inline constexpr common::SheetCell kÉtapeSuivante{2880, 0, 480, 480};

// The exchanges and the check of exercise 2's counters help.
inline constexpr common::SheetCell k10d{0, 660, 480, 480};
inline constexpr common::SheetCell k1c{540, 660, 480, 480};
inline constexpr common::SheetCell k10u{1080, 660, 600, 480};
inline constexpr common::SheetCell k1d{1740, 660, 480, 480};
inline constexpr common::SheetCell kAideOK{2280, 660, 480, 480};

// The teacher's counting animation of exercise 2.
inline constexpr common::SheetCell kProf{0, 1200, 495, 615};
inline constexpr common::SheetCell kLancer{540, 1200, 615, 510};
inline constexpr common::SheetCell kStopAnim{1200, 1200, 495, 495};
inline constexpr common::SheetCell kAccélérer{1740, 1200, 375, 375};
inline constexpr common::SheetCell kRalentir{2160, 1200, 375, 375};
inline constexpr common::SheetCell kInfoPasAPas{2580, 1200, 255, 255};
inline constexpr common::SheetCell kPasAPas{2880, 1200, 255, 255};
inline constexpr common::SheetCell kQuitter{3180, 1200, 375, 375};

// The stop sign of the drill on 60 to 99.
inline constexpr common::SheetCell kStopKW{0, 1860, 960, 960};

// The refusal picture of exercise 11's works.
inline constexpr common::SheetCell kRefus{1020, 1860, 1215, 1695};

// The cell, or a null picture when the sheet is missing or unreadable (the
// control then stays blank).
QImage cellule(const common::SheetCell& c);

} // namespace daribolt::images
