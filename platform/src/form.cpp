/*
 * Gives forms and controls Visual Basic behaviour on top of Qt widgets. Each control keeps its
 * state in twips and fields and pushes it to its widget when there is one, so the state survives a
 * widget being attached late or replaced. Qt events reach the code through installed filters:
 * mouse events go to the form's routing, which picks one owner and uses a shared capture, while
 * keys and focus are handled in the control. A running drag filters the whole application ahead of
 * both. Forms go through load, show, modal loop and unload, and a single pointer tracks the active
 * one.
 */
#include "platform/form.h"

#include "platform/screen.h"
#include "platform/textcodec.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>

namespace platform {
namespace {

// Lets a function see the events of an object.
class EventHook : public QObject {
public:
  // The watched object is the parent, so the hook lives exactly as long as it and needs no other
  // owner. When the function returns true, Qt drops the event before the watched object sees it.
  EventHook(QObject* watched, std::function<bool(QObject*, QEvent*)> hook)
      : QObject(watched), hook_(std::move(hook)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override { return hook_(watched, event); }
private:
  std::function<bool(QObject*, QEvent*)> hook_;
};

bool isMouseEvent(const QEvent* e) {
  switch (e->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
    return true;
  default:
    return false;
  }
}

int vbButton(Qt::MouseButton b) {
  switch (b) {
  case Qt::LeftButton: return vbLeftButton;
  case Qt::RightButton: return vbRightButton;
  case Qt::MiddleButton: return vbMiddleButton;
  default: return 0;
  }
}

// Combines the held buttons into one mask, as mouse moves report it, whereas vbButton names the
// single button of a press or release.
int vbButtons(Qt::MouseButtons buttons) {
  int state = 0;
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (buttons & b)
      state |= vbButton(b);
  return state;
}

// The pointer number is the index into the table, which covers 0 to 15: 2 gives the cross and 11
// the wait cursor. A number outside it, such as -1 or 99, falls back to the arrow.
Qt::CursorShape cursorFor(int pointer) {
  static const Qt::CursorShape shapes[] = {
      Qt::ArrowCursor, Qt::ArrowCursor, Qt::CrossCursor, Qt::IBeamCursor, Qt::ArrowCursor,
      Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor,
      Qt::SizeHorCursor, Qt::UpArrowCursor, Qt::WaitCursor, Qt::ForbiddenCursor,
      Qt::BusyCursor, Qt::WhatsThisCursor, Qt::SizeAllCursor,
  };
  return pointer >= 0 && pointer < int(std::size(shapes)) ? shapes[pointer] : Qt::ArrowCursor;
}

// The default pointer unsets the cursor instead of setting an arrow, so the widget goes on showing
// the cursor of the widget that contains it.
void applyPointer(QWidget* w, int pointer) {
  if (pointer == vbDefault)
    w->unsetCursor();
  else
    w->setCursor(cursorFor(pointer));
}

QString familyFor(const QString& fontName) {
  if (fontName.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Sans");
  return fontName;
}

double tppX() { return Screen::TwipsPerPixelX(); }

// Tests run on platforms without windows to raise.
bool hasWindowSystem() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
double tppY() { return Screen::TwipsPerPixelY(); }

// The active form: the one whose Form_Activate ran last and that is still
// shown.
QPointer<Form> activeForm;

// The mouse is captured by whatever got the button press, as in VB: the
// moves with a button down and the release go to it.
struct MouseCapture {
  Form* form = nullptr;
  Control* control = nullptr;
  // Set when the press may end in a Click. It stays false for the second press of a double click
  // that has a handler, so that release raises no further Click.
  bool clickArmed = false;
  int button = 0;
  bool holds(const Form* f, const Control* c) const { return form == f && control == c; }
};
// Holds bare pointers, so the destructors of Control and Form reset it when it names them.
MouseCapture capture;
// The last pointer position seen by the routing or by a running drag. Drag calls come from code
// that has no mouse event at hand and take their position from here.
QPoint lastMouseGlobal;

} // namespace

// ---- drag of a control's outline ---------------------------------------

class DragController : public QObject {
public:
  // Allocated once and never deleted, so a control or form destroyed late in the program can still
  // call forget.
  static DragController& instance() {
    static auto* controller = new DragController;
    return *controller;
  }
  Control* source() const { return source_; }

  // A drag that is still running is cancelled first, without a drop, as there is only one source
  // and one outline.
  void begin(Control* source) {
    end();
    QWidget* client = source->form()->clientArea();
    QWidget* w = source->widget();
    source_ = source;
    // Where the pointer holds the outline. If code starts the drag while the pointer is elsewhere,
    // the outline is held at its centre instead of trailing at a distance.
    QPoint grab = w->mapFromGlobal(lastMouseGlobal);
    grab_ = w->rect().contains(grab) ? grab : w->rect().center();
    outline_ = new detail::PaintedWidget(client);
    // The outline sits under the pointer throughout the drag. With this attribute controlHit
    // passes over it and finds the control beneath.
    outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline_->paint = [o = outline_.data()](QPainter& p) {
      p.setPen(QPen(Qt::darkGray, 2, Qt::DotLine));
      p.drawRect(o->rect().adjusted(1, 1, -1, -1));
    };
    outline_->setGeometry(QRect(w->mapTo(client, QPoint()), w->size()));
    outline_->show();
    outline_->raise();
    // Filtering the application rather than one widget lets the drag see mouse events before any
    // control does.
    qApp->installEventFilter(this);
  }

  // Stops the drag without telling any target. Doing nothing when no drag runs lets begin and the
  // forget methods call it freely.
  void end() {
    if (!source_)
      return;
    qApp->removeEventFilter(this);
    delete outline_.data();
    source_ = nullptr;
    over_ = {};
  }

  // Called when a control goes away. Clearing over_ as well keeps the next move from sending
  // vbLeave to a control that no longer exists.
  void forget(const Control* c) {
    if (c == source_)
      end();
    if (over_.control == c)
      over_ = {};
  }
  void forget(const Form* f) {
    if (source_ && source_->form() == f)
      end();
  }

  // Drops on target (nullptr: the source's form) at x, y twips of it.
  void drop(Control* target, double x, double y) {
    Control* source = source_;
    Form* form = source->form();
    // The drag is over before the handler runs, so the handler can begin a new one. Source and
    // form are read beforehand because end clears source_.
    end();
    if (!target)
      form->Form_DragDrop(source, x, y);
    else if (target->DragDrop)
      target->DragDrop(source, x, y);
  }

  void dropAt(const QPoint& global) {
    const Target t = targetAt(global);
    // A release outside the form's client area cancels the drag, and no DragDrop is raised.
    if (!t.valid) {
      end();
      return;
    }
    const QPointF p = pointIn(t.control, global);
    drop(t.control, p.x(), p.y());
  }

protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (!isMouseEvent(e))
      return false;
    const QPoint global = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
    lastMouseGlobal = global;
    // Presses and moves are swallowed for the whole application, so no control hears MouseDown or
    // MouseMove while the outline is being dragged.
    if (e->type() != QEvent::MouseButtonRelease) {
      if (e->type() == QEvent::MouseMove)
        moveTo(global);
      return true;   // the press that ends a drag started on a release is the drop's
    }
    dropAt(global);
    // The release goes on to the window so that Qt lets go of the widget it
    // was pressed on, and the next moves reach the control under the
    // pointer; it belongs to the drag, so no control sees it as its own.
    capture = {};
    return false;
  }

private:
  struct Target {
    Control* control = nullptr;   // nullptr: the form
    // Tells the two cases of a null control apart: true means the pointer is over the form itself,
    // false that it is outside the client area.
    bool valid = false;
    bool operator==(const Target&) const = default;
  };

  // Nothing excludes the source, so a control can be the target of its own drag, for instance
  // before the pointer has left it.
  Target targetAt(const QPoint& global) const {
    QWidget* client = source_->form()->clientArea();
    if (!client->rect().contains(client->mapFromGlobal(global)))
      return {};
    return {source_->form()->controlAt(global), true};
  }

  // Gives the point in twips from the target widget's top left corner: at 15 twips per pixel, 10
  // pixels in becomes 150.
  QPointF pointIn(const Control* target, const QPoint& global) const {
    QWidget* area = target ? target->widget() : source_->form()->clientArea();
    const QPoint p = area->mapFromGlobal(global);
    return {p.x() * tppX(), p.y() * tppY()};
  }

  // Going from one control to the bare form raises vbLeave on the control, then vbEnter on the
  // form; each further move there raises vbOver. The old target always hears its leave before the
  // new one hears its enter.
  void moveTo(const QPoint& global) {
    QWidget* client = source_->form()->clientArea();
    outline_->move(client->mapFromGlobal(global) - grab_);
    const Target now = targetAt(global);
    if (now == over_) {
      if (now.valid)
        dragOver(now, global, vbOver);
      return;
    }
    if (over_.valid)
      dragOver(over_, global, vbLeave);
    over_ = now;
    if (now.valid)
      dragOver(now, global, vbEnter);
  }

  void dragOver(const Target& t, const QPoint& global, int state) {
    const QPointF p = pointIn(t.control, global);
    if (!t.control)
      source_->form()->Form_DragOver(source_, p.x(), p.y(), state);
    else if (t.control->DragOver)
      t.control->DragOver(source_, p.x(), p.y(), state);
  }

  Control* source_ = nullptr;
  QPointer<detail::PaintedWidget> outline_;
  // Offset of the pointer inside the outline, subtracted on each move so the outline does not jump
  // to the pointer by its corner.
  QPoint grab_;
  Target over_;
};

// ---- Control -------------------------------------------------------------

Control::Control(Form* form, ControlKind kind, const QString& name, Control* container, int index)
    : form_(form), kind_(kind), name_(name), container_(container), index_(index) {
  form_->registerControl(this);
}

// Listening stops first, because deleting the widget can itself send events such as a loss of
// focus, and no handler may run on a half-destroyed control. After detach the control is already
// off the form's list, which registered_ records. widget_ is a guarded pointer, so it is null if
// Qt has already deleted the widget along with its parent.
Control::~Control() {
  listening_ = false;
  if (registered_)
    form_->unregisterControl(this);
  DragController::instance().forget(this);
  if (capture.control == this)
    capture = {};
  delete widget_.data();
}

// Takes the control out of the form at once while the object itself stays alive; disposeLater
// relies on this to delete it afterwards.
void Control::detach() {
  listening_ = false;
  form_->unregisterControl(this);
  registered_ = false;
  DragController::instance().forget(this);
  if (widget_)
    widget_->hide();
}

QWidget* Control::parentWidget() const {
  return container_ ? container_->widget() : form_->clientArea();
}

double Control::twipsPerPixelX() const { return tppX(); }
double Control::twipsPerPixelY() const { return tppY(); }

// Gives the control its widget, or swaps it for another. The fields hold the truth, so everything
// set before the widget existed, or on the earlier one, is applied again at the end.
void Control::attach(QWidget* w) {
  QPointer<QWidget> old = widget_;
  widget_ = w;
  new EventHook(w, [this](QObject* o, QEvent* e) { return filterEvent(o, e); });
  w->setMouseTracking(true);
  // In a scroll area the mouse events arrive at the viewport, not at the area, so both are hooked.
  // filterEvent takes only mouse events from the viewport.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
    area->viewport()->setMouseTracking(true);
    new EventHook(area->viewport(), [this](QObject* o, QEvent* e) { return filterEvent(o, e); });
  }
  // The new widget takes over the old one's place in the stacking order. Deletion waits for the
  // event loop, so a swap made during one of the old widget's own events does not destroy it in
  // mid-call.
  if (old) {
    w->stackUnder(old);
    old->hide();
    old->deleteLater();
  }
  place();
  applyFont();
  applyColors();
  applyBorder();
  w->setEnabled(enabled_);
  w->setVisible(visible_);
  applyPointer(w, mousePointer_);
}

QPoint Control::containerOrigin() const {
  return container_ ? container_->childOrigin() : QPoint();
}

// Rounds the edges, not the size, so that controls which touch in twips also touch in pixels. At
// 15 twips per pixel, left 100 and width 100 give edges 7 and 13, thus 6 pixels; a neighbour at
// left 200 starts at 13. Rounding the width alone would give 7 and overlap it.
QRect Control::pixelRect() const {
  const QPoint origin = containerOrigin();
  const int x = qRound(left_ / tppX()), y = qRound(top_ / tppY());
  const int right = qRound((left_ + width_) / tppX());
  const int bottom = qRound((top_ + height_) / tppY());
  return QRect(origin.x() + x, origin.y() + y, right - x, bottom - y);
}

void Control::place() {
  if (widget_)
    widget_->setGeometry(pixelRect());
}

void Control::setLeft(double v) {
  left_ = v;
  place();
}

void Control::setTop(double v) {
  top_ = v;
  place();
}

// A negative width is ignored and the old one stays; setHeight does the same.
void Control::setWidth(double v) {
  if (v < 0)
    return;
  width_ = v;
  place();
}

void Control::setHeight(double v) {
  if (v < 0)
    return;
  height_ = v;
  place();
}

// Child positions are counted from the container's childOrigin, so they must be worked out again
// when that origin moves.
void Control::placeChildren() {
  for (Control* c : form_->Controls())
    if (c->container_ == this)
      c->place();
}

// Records a size without calling place, so the widget's geometry is left as it is.
void Control::storeSize(double width, double height) {
  width_ = width;
  height_ = height;
}

// Each given value goes through its own setter, so a negative width is dropped while the other
// values still take effect.
void Control::Move(double left, std::optional<double> top, std::optional<double> width,
                   std::optional<double> height) {
  setLeft(left);
  if (top)
    setTop(*top);
  if (width)
    setWidth(*width);
  if (height)
    setHeight(*height);
}

QFont Control::font() const {
  QFont f(familyFor(fontName_));
  // A point is 20 twips, so 8.25 points are 165 twips, or 11 pixels at 15 twips per pixel. The
  // lower limit of 1 is there because Qt rejects a pixel size of zero.
  f.setPixelSize(qMax(1, qRound(fontSize_ * 20 / tppY())));
  f.setBold(bold_);
  f.setItalic(italic_);
  f.setUnderline(underline_);
  f.setStrikeOut(strikethru_);
  return f;
}

void Control::applyFont() {
  if (widget_)
    widget_->setFont(font());
}

void Control::setFontSize(double points) {
  if (points <= 0)
    return;
  fontSize_ = points;
  applyFont();
}

void Control::setFontName(const QString& name) {
  fontName_ = name;
  applyFont();
}

void Control::setFontBold(bool b) {
  bold_ = b;
  applyFont();
}

void Control::setFontItalic(bool b) {
  italic_ = b;
  applyFont();
}

// A size of zero or less keeps the current size but the other values are still taken. Underline
// and strikethrough are left untouched.
void Control::setFont(const QString& name, double points, bool bold, bool italic) {
  fontName_ = name;
  if (points > 0)
    fontSize_ = points;
  bold_ = bold;
  italic_ = italic;
  applyFont();
}

void Control::setFontUnderline(bool b) {
  underline_ = b;
  applyFont();
}

void Control::setFontStrikethru(bool b) {
  strikethru_ = b;
  applyFont();
}

void Control::applyColors() {
  if (!widget_)
    return;
  QPalette pal = widget_->palette();
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
    pal.setColor(role, backColor_);
  // A check box's square and an option button's circle stay white whatever
  // the back colour, as in VB: on a dark back they would not show.
  if (kind_ == ControlKind::CheckBox || kind_ == ControlKind::OptionButton)
    pal.setColor(QPalette::Base, Qt::white);
  // A disabled control shows its text grey whatever its ForeColor, as in VB.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    pal.setColor(QPalette::Active, role, foreColor_);
    pal.setColor(QPalette::Inactive, role, foreColor_);
    pal.setColor(QPalette::Disabled, role, kDisabledText);
  }
  widget_->setPalette(pal);
  widget_->update();
}

void Control::applyBorder() {
  if (widget_)
    widget_->update();
}

void Control::setBackColor(const QColor& c) {
  backColor_ = c;
  applyColors();
}

void Control::setForeColor(const QColor& c) {
  foreColor_ = c;
  applyColors();
}

void Control::setBorderStyle(int style) {
  borderStyle_ = style;
  applyBorder();
}

void Control::setAppearance(int a) {
  appearance_ = a;
  applyBorder();
}

// The flag is stored even when there is no widget yet; attach applies it then.
void Control::setVisible(bool v) {
  visible_ = v;
  if (widget_)
    widget_->setVisible(v);
}

void Control::setEnabled(bool e) {
  enabled_ = e;
  if (!widget_)
    return;
  // Windows leaves the focus where it was when the control that holds it
  // is disabled; Qt would pass it on to the next control, and a text box
  // that takes it that way shows its whole text selected. The focus goes
  // to the window instead, where no control shows it.
  if (!e && widget_->hasFocus())
    if (QWidget* fenêtre = widget_->window(); fenêtre != widget_)
      fenêtre->setFocus(Qt::OtherFocusReason);
  widget_->setEnabled(e);
}

void Control::setMousePointer(int pointer) {
  mousePointer_ = pointer;
  if (widget_)
    applyPointer(widget_, pointer);
}

// Zero brings the control to the front, any other value sends it to the back. The position is not
// stored, so a call made before a widget exists has no effect.
void Control::ZOrder(int position) {
  if (!widget_)
    return;
  if (position == 0)
    widget_->raise();
  else
    widget_->lower();
}

// Tests the control's own flag and not the widget's visibility on screen, so focus can be asked
// for before the form is shown; Qt keeps the request until the window becomes active.
void Control::SetFocus() {
  if (widget_ && widget_->isEnabled() && visible_)
    widget_->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh() {
  if (widget_)
    widget_->repaint();
}

// The fields are set directly and applied together at the end, which avoids a pass over the widget
// for each one. Visibility, name, index, container and event handlers are not copied.
void Control::copyFrom(const Control& e) {
  left_ = e.left_;
  top_ = e.top_;
  width_ = e.width_;
  height_ = e.height_;
  fontName_ = e.fontName_;
  fontSize_ = e.fontSize_;
  bold_ = e.bold_;
  italic_ = e.italic_;
  underline_ = e.underline_;
  strikethru_ = e.strikethru_;
  backColor_ = e.backColor_;
  foreColor_ = e.foreColor_;
  borderStyle_ = e.borderStyle_;
  appearance_ = e.appearance_;
  Tag = e.Tag;
  setEnabled(e.enabled_);
  setMousePointer(e.mousePointer_);
  place();
  applyFont();
  applyColors();
  applyBorder();
}

// Only the control being dragged can end or cancel its drag; a call on another control changes
// nothing. vbEndDrag drops at the last known pointer position, and other actions on the source
// cancel.
void Control::Drag(int action) {
  DragController& drag = DragController::instance();
  if (action == vbBeginDrag && widget_)
    drag.begin(this);
  else if (drag.source() == this)
    action == vbEndDrag ? drag.dropAt(lastMouseGlobal) : drag.end();
}

Control* Control::dragged() { return DragController::instance().source(); }

// Drops at a given target and point without consulting the mouse. The point is in twips of the
// target, and a null target means the form. Returns false when no drag is running.
bool Control::dropDragged(Control* target, double x, double y) {
  if (!dragged())
    return false;
  DragController::instance().drop(target, x, y);
  return true;
}

bool Control::filterEvent(QObject* receiver, QEvent* e) {
  if (!listening_)
    return false;
  if (isMouseEvent(e)) {
    // The event is reported but not consumed, so the widget still does its own work, such as
    // selecting text or drawing itself pressed.
    form_->routeMouse(static_cast<QMouseEvent*>(e), this);
    return false;
  }
  if (receiver != widget_)
    return false;
  switch (e->type()) {
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
    return keyEvent(static_cast<QKeyEvent*>(e));
  case QEvent::FocusIn:
  case QEvent::FocusOut:
    focusEvent(static_cast<QFocusEvent*>(e));
    return false;
  default:
    return false;
  }
}

// The key goes to the form first when it previews keys, then to the
// control, then to the window, unless a KeyPress handler cancelled or
// changed the character. It never travels on to the containers.
bool Control::keyEvent(QKeyEvent* e) {
  const bool press = e->type() == QEvent::KeyPress;
  // Qt sends release and press pairs while a key is held down. Dropping the repeated releases
  // leaves a series of KeyDown and one final KeyUp.
  if (press || !e->isAutoRepeat()) {
    int code = virtualKeyCode(*e);
    const int shift = shiftState(e->modifiers());
    if (code && form_->KeyPreview)
      press ? form_->Form_KeyDown(code, shift) : form_->Form_KeyUp(code, shift);
    auto& handler = press ? KeyDown : KeyUp;
    if (code && handler)
      handler(code, shift);
  }
  // Handlers change the character in place. If one turns 97 into 65, "A" is typed and the original
  // event is swallowed; 0 swallows the key altogether. A 0 set by the form also keeps the
  // control's KeyPress from running.
  if (const int typed = press ? keyAscii(*e) : 0) {
    int ascii = typed;
    if (form_->KeyPreview)
      form_->Form_KeyPress(ascii);
    if (ascii && KeyPress)
      KeyPress(ascii);
    if (ascii != typed) {
      if (ascii)
        typeCharacter(Chr(ascii).front());
      return true;
    }
  }
  // Calling event directly delivers the key without passing through the event filters, so this
  // method is not entered again; the cast is needed because QWidget makes event protected. The
  // widget is tested again since the handlers above may have disabled or removed it.
  if (widget_ && widget_->isEnabled())
    static_cast<QObject*>(widget_.data())->event(e);
  e->accept();
  return true;
}

// Focus that leaves with the window (another form, a box, a menu) comes
// back without a new GotFocus, as in VB.
void Control::focusEvent(QFocusEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    if (focused_)
      return;
    focused_ = true;
    if (GotFocus)
      GotFocus();
  } else if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) {
    focused_ = false;
    if (LostFocus)
      LostFocus();
  }
}

// ---- drawing layer, painted windows ---------------------------------------

QImage* DrawingLayer::image(QSize pixels, const QColor& back) {
  // The image only grows: a 300 by 200 image asked for 200 by 250 becomes 300 by 250. What was
  // drawn is kept, so shrinking a window and enlarging it again loses nothing. The 1 by 1 minimum
  // avoids a null image, on which a painter cannot work.
  const QSize wanted = pixels.expandedTo(image_.size()).expandedTo(QSize(1, 1));
  if (wanted != image_.size()) {
    QImage grown(wanted, QImage::Format_RGB32);
    grown.fill(back);
    if (!image_.isNull()) {
      QPainter p(&grown);
      p.drawImage(0, 0, image_);
    }
    image_ = grown;
  }
  return &image_;
}

void DrawingLayer::clear(const QColor& back) {
  if (!image_.isNull())
    image_.fill(back);
}

void DrawingLayer::paint(QPainter& painter, QPoint at) const {
  if (!image_.isNull())
    painter.drawImage(at, image_);
}

namespace detail {

PaintedWidget::PaintedWidget(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void PaintedWidget::paintEvent(QPaintEvent*) {
  if (paint) {
    QPainter p(this);
    paint(p);
  }
}

void PaintedWidget::resizeEvent(QResizeEvent*) {
  if (resized)
    resized();
}

// An ignored mouse event would be handed up to the parent widget. The filters have already routed
// it, so these four handlers accept it to stop it here.
void PaintedWidget::mousePressEvent(QMouseEvent* e) { e->accept(); }
void PaintedWidget::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void PaintedWidget::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }
void PaintedWidget::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

} // namespace detail

// ---- Form ----------------------------------------------------------------

Form::Form(const QString& name, QWidget* parent)
    : QWidget(parent, Qt::Window), name_(name), client_(new detail::PaintedWidget(this)) {
  setWindowTitle(name);
  setMouseTracking(true);
  // paintClient covers the whole area with the layer or the back colour, so Qt need not erase it
  // first, which would flicker.
  client_->setAttribute(Qt::WA_OpaquePaintEvent);
  client_->paint = [this](QPainter& p) { paintClient(p); };
  new EventHook(client_, [this](QObject*, QEvent* e) {
    if (isMouseEvent(e))
      routeMouse(static_cast<QMouseEvent*>(e), nullptr);
    return false;
  });
  applyWindowFlags();
  applyGeometry();
}

Form::~Form() {
  // Emptied first, while the form's lists are still alive: a Control's destructor calls back into
  // unregisterControl.
  owned_.clear();
  DragController::instance().forget(this);
  if (capture.form == this)
    capture = {};
}

// While maximized, the form reports the screen's place and size, and the stored values stay
// untouched, ready for the return to normal.
double Form::Left() const { return windowState_ == vbMaximized ? 0 : left_; }
double Form::Top() const { return windowState_ == vbMaximized ? 0 : top_; }
double Form::Width() const { return windowState_ == vbMaximized ? Screen::Width() : width_; }
double Form::Height() const { return windowState_ == vbMaximized ? Screen::Height() : height_; }

// Refused with false, and nothing stored, when the form is minimized or maximized. A negative
// width or height is skipped, but the rest of the move is still done.
bool Form::Move(double left, std::optional<double> top, std::optional<double> width,
                std::optional<double> height) {
  if (windowState_ != vbNormal)
    return false;
  left_ = left;
  top_ = top.value_or(top_);
  if (width && *width >= 0)
    width_ = *width;
  if (height && *height >= 0)
    height_ = *height;
  applyGeometry();
  return true;
}

// Maximizing does not use Qt's own state: the window stays normal and applyGeometry gives it the
// screen's size. On a hidden form the state is only remembered, and showWindow acts on it.
void Form::setWindowState(int state) {
  windowState_ = state;
  if (isVisible() && state == vbMinimized) {
    QWidget::setWindowState(Qt::WindowMinimized);
    return;
  }
  if (isVisible())
    QWidget::setWindowState(Qt::WindowNoState);
  applyGeometry();
}

void Form::setBorderStyle(int style) {
  borderStyle_ = style;
  applyWindowFlags();
}

void Form::setControlBox(bool b) {
  controlBox_ = b;
  applyWindowFlags();
}

void Form::applyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window;
  if (borderStyle_ == 0)
    flags |= Qt::FramelessWindowHint;
  else if (!controlBox_)
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  // setWindowFlags hides a shown window, so it is avoided when nothing changes and followed by
  // show when the window was visible.
  if (flags == windowFlags())
    return;
  const bool shown = isVisible();
  setWindowFlags(flags);
  if (shown)
    show();
}

void Form::applyGeometry() {
  const QRect r(qRound(Left() / tppX()), qRound(Top() / tppY()), qRound(Width() / tppX()),
                qRound(Height() / tppY()));
  move(r.topLeft());
  resize(r.size());
  // Needed besides resizeEvent, because resizing to the present size sends no event and a hidden
  // window gets it only when shown.
  layoutClient();
}

// A bar whose menus are all hidden takes no height, so the client area then begins at the top.
int Form::menuBarHeight() const {
  if (!menuBar_)
    return 0;
  const auto actions = menuBar_->actions();
  const bool any = std::any_of(actions.begin(), actions.end(),
                               [](const QAction* a) { return a->isVisible(); });
  return any ? menuBar_->sizeHint().height() : 0;
}

// With a window 300 pixels high and a bar of 22, the client starts at 22 and is 278 high.
void Form::layoutClient() {
  const int bar = menuBarHeight();
  if (menuBar_) {
    menuBar_->setGeometry(0, 0, width(), bar);
    menuBar_->setVisible(bar > 0);
  }
  client_->setGeometry(0, bar, width(), height() - bar);
}

QMenuBar* Form::menuBar() {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    layoutClient();
  }
  return menuBar_;
}

void Form::menusChanged() { layoutClient(); }

// Sizes are compared in pixels because the way back from pixels is not exact: a width of 4000
// twips at 15 per pixel shows as 267 pixels, which would read back as 4005. The stored value is
// replaced only when the window really differs.
void Form::resizeEvent(QResizeEvent*) {
  // A size the user gave the window (sizable border) becomes the form's.
  if (windowState_ == vbNormal && size() != QSize(qRound(width_ / tppX()), qRound(height_ / tppY()))) {
    width_ = width() * tppX();
    height_ = height() * tppY();
  }
  layoutClient();
}

void Form::setMousePointer(int pointer) {
  mousePointer_ = pointer;
  applyPointer(client_, pointer);
}

void Form::setBackColor(const QColor& c) {
  backColor_ = c;
  // Changing the back colour fills the whole layer, so everything drawn on the form so far is
  // erased.
  layer_.clear(c);
  changed();
}

double Form::ScaleWidth() const { return Width(); }
double Form::ScaleHeight() const { return Height() - menuBarHeight() * tppY(); }

QPaintDevice* Form::paintDevice() { return layer_.image(client_->size(), backColor_); }

// Drawing done inside Form_Paint must not ask for another repaint, or painting would never come to
// rest.
void Form::changed() {
  if (!painting_)
    client_->update();
}

void Form::paintClient(QPainter& p) {
  // Form_Paint draws into the layer, which is then copied to the window below. With AutoRedraw the
  // layer already holds the picture and the event is not raised.
  if (!AutoRedraw && !painting_) {
    painting_ = true;
    Form_Paint();
    painting_ = false;
  }
  // The layer is opaque: the back colour goes only where it does not reach.
  for (const QRect& bare : QRegion(client_->rect()) - QRegion(QRect(QPoint(), layer_.size())))
    p.fillRect(bare, backColor_);
  layer_.paint(p, QPoint());
}

void Form::Refresh() { client_->repaint(); }

void Form::ZOrder(int position) {
  if (position == 0)
    raise();
  else
    lower();
}

Form* Form::ActiveForm() { return activeForm; }

void Form::activate() {
  if (activeForm == this)
    return;
  QPointer<Form> previous = activeForm;
  // Set before either event runs, so that Form_Deactivate already sees the new form as active and
  // a nested activate on it returns at once.
  activeForm = this;
  if (previous)
    previous->Form_Deactivate();
  if (hasWindowSystem()) {
    raise();
    activateWindow();
  }
  Form_Activate();
}

void Form::Load() {
  if (loaded_)
    return;
  recordOrRestoreDesign();
  // Set before Form_Load, so that a Load or Show called from inside it does not load the form a
  // second time.
  loaded_ = true;
  // Walks a copy, so a control may be added or removed during the calls without upsetting the
  // loop.
  for (Control* c : std::vector<Control*>(controls_))
    c->loadedChanged();
  Form_Load();
}

// The first load records place, size and font size; each later load puts them back, so a control
// moved from left 100 to 500 is at 100 again after an unload and reload. Other properties are not
// restored here.
void Form::recordOrRestoreDesign() {
  if (!designRecorded_) {
    for (Control* c : controls_)
      design_.push_back({c, c->Left(), c->Top(), c->Width(), c->Height(), c->FontSize()});
    designLeft_ = left_, designTop_ = top_, designWidth_ = width_, designHeight_ = height_;
    designRecorded_ = true;
    return;
  }
  for (const DesignPlace& d : design_) {
    if (d.control->hasPlaceAndSize())
      d.control->Move(d.left, d.top, d.width, d.height);
    if (d.fontSize > 0)
      d.control->setFontSize(d.fontSize);
  }
  // Takes effect only in the normal window state, since Move refuses in the others.
  Move(designLeft_, designTop_, designWidth_, designHeight_);
}

void Form::showWindow() {
  applyGeometry();
  if (windowState_ == vbMinimized)
    showMinimized();
  else
    show();
}

// Hiding is what ends a modal form: leaving the loop lets the waiting ShowModal carry on.
void Form::hideWindow() {
  hide();
  if (activeForm == this)
    activeForm = nullptr;
  DragController::instance().forget(this);
  if (modalLoop_)
    modalLoop_->exit();
}

void Form::Show() {
  Load();
  // Form_Load may have unloaded the form again, in which case it must not be shown.
  if (!loaded_)
    return;
  showWindow();
  activate();
}

// The form that was active when this one went modal is active again when
// it closes, and hears Form_Activate.
void Form::ShowModal() {
  if (modalLoop_)
    return;     // already modal: its first ShowModal returns when it closes
  QPointer<Form> previous = activeForm;
  Load();
  if (!loaded_)
    return;
  // Qt applies a change of modality only when the window is next shown, so a visible form is
  // hidden first.
  if (isVisible())
    hide();
  setWindowModality(Qt::ApplicationModal);
  showWindow();
  activate();
  // A script stands in for the user, so no event loop is started, even when it has no action for
  // this form.
  if (ModalScript* script = ModalScript::current()) {
    script->run(*this);
  } else if (isVisible()) {
    // Reached only if the form is still visible. Its activation code may have closed it already,
    // and then nothing would be left to end the loop.
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
  }
  // A script can return with the form still on screen, so it is taken down here.
  if (isVisible())
    hideWindow();
  setWindowModality(Qt::NonModal);
  if (previous && previous != this && previous->isVisible() && previous->loaded_)
    previous->activate();
}

void Form::Hide() { hideWindow(); }

// Returns true when the form is unloaded or already on its way, false when a handler cancelled.
// Form_Unload is asked only if Form_QueryUnload did not cancel. unloading_ keeps an Unload called
// from either handler from starting over.
bool Form::Unload(int unloadMode) {
  if (!loaded_ || unloading_)
    return true;
  unloading_ = true;
  int cancel = 0;
  Form_QueryUnload(cancel, unloadMode);
  if (cancel == 0)
    Form_Unload(cancel);
  unloading_ = false;
  if (cancel != 0)
    return false;
  loaded_ = false;
  hideWindow();
  // Elements added to control arrays at run time go with the form, so the next load starts without
  // them.
  for (ControlArrayBase* array : std::vector<ControlArrayBase*>(arrays_))
    array->unloadRunTimeElements();
  for (Control* c : std::vector<Control*>(controls_))
    c->loadedChanged();
  return true;
}

// A cancelled unload leaves the event unaccepted, which keeps the window open.
void Form::closeEvent(QCloseEvent* e) {
  e->setAccepted(!loaded_ || Unload(vbFormControlMenu));
}

// Takes only keys that no control handled: keyEvent accepts its events, so the form does not hear
// the same key twice.
void Form::keyPressEvent(QKeyEvent* e) {
  int code = virtualKeyCode(*e);
  if (code)
    Form_KeyDown(code, shiftState(e->modifiers()));
  if (int ascii = keyAscii(*e))
    Form_KeyPress(ascii);
}

void Form::keyReleaseEvent(QKeyEvent* e) {
  int code = virtualKeyCode(*e);
  if (code && !e->isAutoRepeat())
    Form_KeyUp(code, shiftState(e->modifiers()));
}

void Form::mousePressEvent(QMouseEvent* e) { routeMouse(e, nullptr); }
void Form::mouseReleaseEvent(QMouseEvent* e) { routeMouse(e, nullptr); }
void Form::mouseDoubleClickEvent(QMouseEvent* e) { routeMouse(e, nullptr); }
void Form::mouseMoveEvent(QMouseEvent* e) { routeMouse(e, nullptr); }

void Form::unregisterControl(Control* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  // The design record holds plain pointers, and the next Load would follow one to a deleted
  // control.
  std::erase_if(design_, [c](const DesignPlace& d) { return d.control == c; });
}

Control* Form::controlOfWidget(const QWidget* w) const {
  const auto it = std::find_if(controls_.begin(), controls_.end(),
                               [w](const Control* c) { return c->widget() == w; });
  return it == controls_.end() ? nullptr : *it;
}

// The topmost shown control at pos of parent, looking into containers. The
// windows' own flags decide, so that it holds before the form is shown.
Control* Form::controlHit(QWidget* parent, QPoint pos) const {
  // Qt lists children from bottom to top, so the search runs backwards and the first hit is the
  // topmost.
  const QObjectList& children = parent->children();
  for (auto it = children.crbegin(); it != children.crend(); ++it) {
    auto* w = qobject_cast<QWidget*>(*it);
    if (!w || w->isWindow() || w->isHidden() ||
        w->testAttribute(Qt::WA_TransparentForMouseEvents) || !w->geometry().contains(pos))
      continue;
    Control* c = controlOfWidget(w);
    if (!c)
      continue;
    // The point is shifted into the child's coordinates: 50, 40 over a frame at 20, 10 becomes 30,
    // 30 inside it.
    Control* inner = controlHit(w, pos - w->pos());
    return inner ? inner : c;
  }
  return nullptr;
}

// A disabled control passes the mouse to its container, and on up to the form, which is shown by
// null. A control inside a disabled container counts as disabled too.
Control* Form::controlAt(const QPoint& globalPos) const {
  Control* c = controlHit(client_, client_->mapFromGlobal(globalPos));
  while (c && !c->widget()->isEnabled())
    c = c->container();
  return c;
}

// One Qt mouse event as VB's events of the control (or form) it belongs
// to: the one under the pointer, or the one holding the capture. The same
// event may come here more than once as Qt hands it up to the containers;
// only its owner reacts.
void Form::routeMouse(QMouseEvent* e, Control* receiver) {
  const QPoint global = e->globalPosition().toPoint();
  lastMouseGlobal = global;
  QWidget* area = receiver ? receiver->widget() : client_;
  // Worked out from the global position because the event may come from a viewport, whose own
  // coordinates differ from the control's. Taking off childOrigin makes the point relative to the
  // same origin as the children's positions.
  const QPointF local = area->mapFromGlobal(e->globalPosition()) -
                        QPointF(receiver ? receiver->childOrigin() : QPoint());
  const double x = local.x() * tppX(), y = local.y() * tppY();
  const int shift = shiftState(e->modifiers());
  const int button = vbButton(e->button());

  auto down = [&](int b) {
    if (!receiver)
      Form_MouseDown(b, shift, x, y);
    else if (receiver->MouseDown)
      receiver->MouseDown(b, shift, x, y);
  };
  auto moved = [&](int b) {
    if (!receiver)
      Form_MouseMove(b, shift, x, y);
    else if (receiver->MouseMove)
      receiver->MouseMove(b, shift, x, y);
  };
  auto up = [&](int b) {
    if (!receiver)
      Form_MouseUp(b, shift, x, y);
    else if (receiver->MouseUp)
      receiver->MouseUp(b, shift, x, y);
  };

  switch (e->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick: {
    if (controlAt(global) != receiver)
      return;
    // Comes before the press is reported, so Form_Activate runs ahead of MouseDown.
    if (activeForm != this && isVisible())
      activate();
    // Without a DblClick handler the second press of a double click is one
    // more click, so that quick clicks on a label button are not lost.
    const bool dbl = e->type() == QEvent::MouseButtonDblClick && (!receiver || receiver->DblClick);
    const bool clicks = !receiver || receiver->clicksFromMouse();
    // Each press replaces the capture, so with two buttons down only the latest one can still
    // click. The middle button never arms a click.
    capture = {this, receiver,
               !dbl && clicks && (button == vbLeftButton || button == vbRightButton), button};
    if (!dbl)
      down(button);
    else if (receiver)
      receiver->DblClick();
    else
      Form_DblClick();
    break;
  }
  case QEvent::MouseMove:
    // With a button held, moves go to the control that was pressed, even when the pointer is
    // outside it; otherwise to the one under the pointer.
    if (e->buttons() != Qt::NoButton ? !capture.holds(this, receiver)
                                     : controlAt(global) != receiver)
      return;
    moved(vbButtons(e->buttons()));
    break;
  case QEvent::MouseButtonRelease: {
    if (!capture.holds(this, receiver))
      return;
    // A click needs the release of the same button within the pressed area. It is decided before
    // the capture is cleared and before MouseUp can change anything.
    const bool click = capture.clickArmed && capture.button == button &&
                       area->rect().contains(area->mapFromGlobal(global));
    // The capture lasts until the last button is up, so letting go of one of two held buttons
    // leaves later moves with the same control.
    if (e->buttons() == Qt::NoButton)
      capture = {};
    up(button);
    if (click && !receiver)
      Form_Click();
    else if (click && receiver->Click)
      receiver->Click();
    break;
  }
  default:
    break;
  }
}

// ---- control arrays, modal script -----------------------------------------

namespace {
// deleteLater exists only on QObject, so this object carries the control and destroys it when its
// own turn comes.
class Disposal : public QObject {
public:
  explicit Disposal(std::unique_ptr<Control> c) : control_(std::move(c)) {}
private:
  std::unique_ptr<Control> control_;
};
} // namespace

// The array lists itself with the form and takes itself off in its destructor, so the form must
// outlive it.
ControlArrayBase::ControlArrayBase(Form* form) : form_(form) { form_->arrays_.push_back(this); }

ControlArrayBase::~ControlArrayBase() {
  auto& arrays = form_->arrays_;
  arrays.erase(std::remove(arrays.begin(), arrays.end(), this), arrays.end());
}

// A control may be unloaded from one of its own handlers. It leaves the form now, but is deleted
// only from the event loop, once that handler has returned.
void ControlArrayBase::disposeLater(std::unique_ptr<Control> control) {
  control->detach();
  (new Disposal(std::move(control)))->deleteLater();
}

namespace {
ModalScript* currentScript = nullptr;
}

// Scripts nest: each remembers the one before it and puts it back when destroyed, so they must be
// destroyed in the reverse order of their creation.
ModalScript::ModalScript() : previous_(currentScript) { currentScript = this; }
ModalScript::~ModalScript() { currentScript = previous_; }
ModalScript* ModalScript::current() { return currentScript; }

// There is one action per form name; setting another replaces it.
void ModalScript::on(const QString& formName, std::function<void(Form&)> action) {
  for (auto& [name, existing] : actions_)
    if (name == formName) {
      existing = std::move(action);
      return;
    }
  actions_.emplace_back(formName, std::move(action));
}

bool ModalScript::run(Form& form) {
  // The name is recorded even when no action is found and the result is false.
  shownModal << form.Name();
  const auto it = std::find_if(actions_.begin(), actions_.end(),
                               [&](const auto& entry) { return entry.first == form.Name(); });
  if (it == actions_.end())
    return false;
  // A copy: the action may set new actions while it runs.
  const auto action = it->second;
  action(form);
  return true;
}

} // namespace platform
