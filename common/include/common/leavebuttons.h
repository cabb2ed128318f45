#pragma once
// The three leave buttons every start form offers, painted from cells of the
// button sheet "iconesfl.bmp", and their confirmation frame with OUI and NON:
// quit the suite, go back to the launcher's home page, or go back to the
// pupil's list of exercises with the return record on the clipboard.
#include "platform/controls.h"

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <functional>

namespace common {

struct StartState;

// A cell of a picture sheet, in twips of the sheet (15 twips to the pixel).
struct SheetCell {
  double x, y, width, height;
};

inline constexpr SheetCell kCellQuitter{12120, 15, 1050, 1275};
inline constexpr SheetCell kCellRetDéb{30, 3600, 1245, 600};
inline constexpr SheetCell kCellRetourEx{2925, 9345, 1290, 975};

// The button sheet of the install folder.
inline constexpr char kButtonSheet[] = "iconesfl.bmp";

// Sizes the button to the cell (design twips: the screen scaling does not
// apply) and paints the cell of the button sheet at its top-left corner at
// its natural size. A missing or unreadable sheet leaves the button blank.
void paintButtonCell(platform::PictureBox& button, const SheetCell& cell);

// The design places of the controls, as the program's start form has them.
struct LeaveLayout {
  QPointF retourEx{240, 3120};
  QPointF retDéb{240, 3840};
  QPointF quitter{240, 4680};
  QRectF frame{2880, 4320, 3855, 1215};
  QRectF oui{720, 360, 855, 495};
  QRectF non{2280, 360, 855, 495};
};

struct LeaveOptions {
  // The start picture (or label): with hidesGreeting it is hidden while the
  // frame shows; with returnFrameAtGreetingTop the frame that picRetourEx
  // opens moves to its top (it is centred on the form's width either way).
  platform::Control* greeting = nullptr;
  bool hidesGreeting = false;
  bool returnFrameAtGreetingTop = true;
  // Runs after a button has opened the frame, with the mode it asked for.
  std::function<void(int16_t aig)> onAsk;
};

// The buttons and the frame, created on the start form (so that they are in
// its collection and scaled with it), with their events. state.aig holds
// the mode asked for; state.record gives the return record.
class LeaveButtons {
public:
  LeaveButtons(platform::Form* form, StartState& state, const LeaveLayout& layout = {},
               LeaveOptions options = {});
  LeaveButtons(const LeaveButtons&) = delete;
  LeaveButtons& operator=(const LeaveButtons&) = delete;

  // Opens the frame for a mode: what each button's click does.
  void ask(int16_t aig);
  // OUI: carries the mode out; any other mode does nothing.
  void confirm();
  // NON: hides the frame, and shows the greeting again when it was hidden.
  void cancel();
  // The start form's MouseMove: no button keeps its border.
  void clearHover();

  platform::PictureBox picRetourEx;
  platform::PictureBox picRetDéb;
  platform::PictureBox picQuitter;
  platform::Frame FraConfirme;
  platform::CommandButton cmdQuitOui;
  platform::CommandButton cmdQuitNon;

private:
  void wire(platform::PictureBox& button, const QPointF& at, const SheetCell& cell, int16_t aig);
  void placeFrameForReturn();

  platform::Form& form_;
  StartState& state_;
  LeaveOptions options_;
};

} // namespace common
