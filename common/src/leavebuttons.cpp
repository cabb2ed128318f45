/*
 * Wires three leave buttons to one shared confirmation frame. A click goes through ask(), which
 * records the mode in the StartState held by reference and opens the frame; OUI then runs
 * confirm(), which reads that mode back to decide what happens before the program ends. NON runs
 * cancel(), which hides the frame and leaves the mode as it was.
 */
#include "common/leavebuttons.h"

#include "common/records.h"
#include "common/startform.h"

#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <array>

namespace common {
namespace {


struct Mode {
  int16_t aig;
  const char* caption;
};

// The values are matched one by one, never combined: modeOf() returns null for 3, and ask() then
// does nothing.
constexpr std::array<Mode, 3> kModes{{
    {1, "CONFIRMATION - Quitter Vantelo"},
    {2, "CONFIRMATION - Retour au début"},
    {4, "CONFIRMATION - Retour à la liste d'exercices"},
}};

const Mode* modeOf(int16_t aig) {
  for (const Mode& m : kModes)
    if (m.aig == aig)
      return &m;
  return nullptr;
}

void place(platform::Control& c, const QRectF& r) {
  c.Move(r.left(), r.top(), r.width(), r.height());
}

} // namespace

// Sizes the button to its cell before loading, so when the sheet cannot be read the button keeps
// the right size and merely stays unpainted.
void paintButtonCell(platform::PictureBox& button, const SheetCell& cell) {
  button.setWidth(cell.width);
  button.setHeight(cell.height);
  QImage picture;
  try {
    picture = platform::LoadPicturePart(QString::fromLatin1(kButtonSheet), cell.x, cell.y, cell.width,
                                        cell.height);
  } catch (const platform::FileError&) {
    return;
  }
  button.PaintPicture(picture, 0, 0);
}

LeaveButtons::LeaveButtons(platform::Form* form, StartState& state, const LeaveLayout& layout,
                           LeaveOptions options)
    : picRetourEx(form, QStringLiteral("picRetourEx")),
      picRetDéb(form, QString::fromUtf8("picRetDéb")),
      picQuitter(form, QStringLiteral("picQuitter")),
      FraConfirme(form, QStringLiteral("FraConfirme")),
      cmdQuitOui(form, QStringLiteral("cmdQuitOui"), &FraConfirme),
      cmdQuitNon(form, QStringLiteral("cmdQuitNon"), &FraConfirme),
      form_(*form),
      state_(state),
      options_(std::move(options)) {
  wire(picRetourEx, layout.retourEx, kCellRetourEx, 4);
  wire(picRetDéb, layout.retDéb, kCellRetDéb, 2);
  wire(picQuitter, layout.quitter, kCellQuitter, 1);

  place(FraConfirme, layout.frame);
  FraConfirme.setVisible(false);
  place(cmdQuitOui, layout.oui);
  place(cmdQuitNon, layout.non);
  cmdQuitOui.setCaption(QStringLiteral("OUI "));
  cmdQuitNon.setCaption(QStringLiteral("NON"));
  cmdQuitOui.Click = [this] { confirm(); };
  cmdQuitNon.Click = [this] { cancel(); };
}

void LeaveButtons::wire(platform::PictureBox& button, const QPointF& at, const SheetCell& cell,
                        int16_t aig) {
  button.Move(at.x(), at.y(), cell.width, cell.height);
  button.setBorderStyle(0);
  // The cell is copied into the handler, which runs long after this call; the button is captured
  // by reference because it is a member of this object.
  button.Paint = [&button, cell] { paintButtonCell(button, cell); };
  button.MouseMove = [&button](int, int, double, double) { button.setBorderStyle(1); };
  button.Click = [this, aig] { ask(aig); };
}

void LeaveButtons::ask(int16_t aig) {
  const Mode* mode = modeOf(aig);
  if (!mode)
    return;
  if (aig == 4)
    placeFrameForReturn();
  FraConfirme.ZOrder(0);
  FraConfirme.setCaption(QString::fromUtf8(mode->caption));
  FraConfirme.setVisible(true);
  // Stored before the user can answer, since confirm() has no other way to know which button
  // opened the frame.
  state_.aig = aig;
  if (options_.hidesGreeting && options_.greeting)
    options_.greeting->setVisible(false);
  if (aig != 4)
    cmdQuitOui.SetFocus();
  if (options_.onAsk)
    options_.onAsk(aig);
}

// The frame moves to the greeting's top, centred on the form, and keeps
// that place when the other buttons open it afterwards.
void LeaveButtons::placeFrameForReturn() {
  if (options_.greeting && options_.returnFrameAtGreetingTop)
    FraConfirme.setTop(options_.greeting->Top());
  FraConfirme.setLeft((form_.Width() - FraConfirme.Width()) / 2);
}

// A launcher that fails to start makes modes 2 and 4 return early, so the form stays open and the
// program keeps running.
void LeaveButtons::confirm() {
  switch (state_.aig) {
  case 1:
    platform::Clipboard::Clear();
    break;
  case 2:
    // No record: the launcher shows its home page.
    if (!startLauncher())
      return;
    break;
  case 4:
    // The flag is set first because the record is built from it, and the record is on the
    // clipboard before the launcher starts.
    state_.record.flag = QStringLiteral("1");
    platform::Clipboard::SetText(returnRecord(state_.record, state_.record.flag));
    if (!startLauncher())
      return;
    break;
  default:
    return;
  }
  form_.Unload();
  platform::EndProgram();
}

void LeaveButtons::cancel() {
  FraConfirme.setVisible(false);
  if (options_.hidesGreeting && options_.greeting)
    options_.greeting->setVisible(true);
}

// The buttons only ever set their border on in MouseMove; this takes it off all three at once.
void LeaveButtons::clearHover() {
  for (platform::PictureBox* button : {&picRetourEx, &picRetDéb, &picQuitter})
    button->setBorderStyle(0);
}

} // namespace common
