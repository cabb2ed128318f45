#pragma once
// Forms and controls in twips with VB's meanings.
//
// A form is a class deriving from Form; its controls are members built with
// the form and their container:
//
//   class Pradune1 : public platform::Form {
//     platform::Frame FraConfirme{this, "FraConfirme"};
//     platform::CommandButton cmdQuitOui{this, "cmdQuitOui", &FraConfirme};
//   };
//
// (or created at run time with add<T>(), which the form owns). The form's
// control collection lists every control, nested ones too, in creation
// order; the screen scaling walks it. Control events are std::function
// members named as in VB (cmdQuitOui.Click = [this] { cmdQuitOui_Click(); });
// form events are virtual methods.
//
// Places and sizes are twips, kept exact as doubles; the windows sit at the
// nearest pixels (twips / Screen::TwipsPerPixelX()).
#include "platform/keys.h"
#include "platform/surface.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;
class QMenuBar;
class QFocusEvent;
class QMouseEvent;

namespace platform {

class Form;
class ControlArrayBase;

enum class ControlKind {
  Label, Frame, Image, PictureBox, ListBox, TextBox, CommandButton, CheckBox,
  OptionButton, ComboBox, Line, Shape, Timer, DriveList, DirList, FileList, Menu,
};

// The grey of a disabled control's text.
inline const QColor kDisabledText{128, 128, 128};

enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum DragAction : int { vbDragCancel = 0, vbBeginDrag = 1, vbEndDrag = 2 };
enum DragState : int { vbEnter = 0, vbLeave = 1, vbOver = 2 };
enum UnloadMode : int { vbFormControlMenu = 0, vbFormCode = 1 };
enum Alignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
// MousePointer values; the others of VB (1-15) are understood too.
enum MousePointerKind : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };

class Control {
public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  ControlKind kind() const { return kind_; }
  const QString& Name() const { return name_; }
  int Index() const { return index_; }          // -1 outside a control array
  Form* form() const { return form_; }
  Control* container() const { return container_; }   // frame or picture box, or none

  // Place and size in twips, relative to the container. Negative sizes
  // are refused (the size stays).
  virtual double Left() const { return left_; }
  virtual double Top() const { return top_; }
  virtual double Width() const { return width_; }
  virtual double Height() const { return height_; }
  virtual void setLeft(double v);
  virtual void setTop(double v);
  virtual void setWidth(double v);
  virtual void setHeight(double v);
  void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
            std::optional<double> height = {});
  // False for controls drawn between end points or without a window
  // (line, menu, timer).
  virtual bool hasPlaceAndSize() const { return true; }

  // The default property as text: caption, text, value ("-1" for True),
  // drive, path.
  virtual QString value() const { return {}; }

  // Font: the size is kept as given and shown at the nearest pixel size.
  // Arial, Times New Roman and Courier New are found by fontconfig; MS Sans
  // Serif becomes a sans font.
  double FontSize() const { return fontSize_; }
  void setFontSize(double points);
  const QString& FontName() const { return fontName_; }
  void setFontName(const QString& name);
  bool FontBold() const { return bold_; }
  void setFontBold(bool b);
  bool FontItalic() const { return italic_; }
  void setFontItalic(bool b);
  bool FontUnderline() const { return underline_; }
  void setFontUnderline(bool b);
  bool FontStrikethru() const { return strikethru_; }
  void setFontStrikethru(bool b);
  // Name, size, bold and italic at once: the control takes the font once,
  // instead of a font for each property on the way.
  void setFont(const QString& name, double points, bool bold, bool italic);

  bool Visible() const { return visible_; }
  virtual void setVisible(bool v);
  bool Enabled() const { return enabled_; }
  virtual void setEnabled(bool e);
  QColor BackColor() const { return backColor_; }
  virtual void setBackColor(const QColor& c);
  QColor ForeColor() const { return foreColor_; }
  virtual void setForeColor(const QColor& c);
  // 0 none, 1 fixed single (shapes and lines: VB's line styles).
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  int Appearance() const { return appearance_; }   // 0 flat, 1 3D
  void setAppearance(int a);
  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int pointer);
  void ZOrder(int position = 0);                   // 0 front, 1 back
  void SetFocus();                                 // ignored when it cannot take the focus
  virtual void Refresh();                          // repaints now
  QString Tag;

  // Manual drag of the control's outline: Drag(vbBeginDrag) makes the
  // outline follow the mouse until a button is released, which drops it on
  // the control (or form) under the pointer: its DragDrop gets this control
  // and the drop point in its own twips. vbDragCancel ends without a drop,
  // vbEndDrag drops where the mouse is.
  void Drag(int action = vbBeginDrag);

  // Tests: the control being dragged, and the drop of it on `target`
  // (nullptr: the form) at x, y twips of the target. False when no drag
  // is in progress.
  static Control* dragged();
  static bool dropDragged(Control* target, double x, double y);

  QWidget* widget() const { return widget_; }

  // Events.
  std::function<void()> Click, DblClick, Change, GotFocus, LostFocus;
  std::function<void(int button, int shift, double x, double y)> MouseDown, MouseMove, MouseUp;
  std::function<void(int& keyCode, int shift)> KeyDown, KeyUp;   // AZERTY virtual-key codes
  std::function<void(int& keyAscii)> KeyPress;   // Windows-1252 code; change it, or 0 cancels
  std::function<void(Control* source, double x, double y)> DragDrop;
  std::function<void(Control* source, double x, double y, int state)> DragOver;

protected:
  // `index` is set by control arrays.
  Control(Form* form, ControlKind kind, const QString& name, Control* container, int index);

  // Gives the control its window (once, from the derived constructor) or a
  // new one in place of the old (same place, looks and stacking).
  void attach(QWidget* w);
  QWidget* parentWidget() const;
  double twipsPerPixelX() const;
  double twipsPerPixelY() const;
  QRect pixelRect() const;                   // the twip place in pixels of the container
  QPoint containerOrigin() const;            // where 0, 0 of the container is, in pixels
  QFont font() const;                        // as shown
  // Hooks for the kinds.
  virtual void place();                      // puts the window at pixelRect()
  virtual void applyFont();                  // after a font property changed
  virtual void applyColors();                // after a colour changed
  virtual void applyBorder();                // after BorderStyle/Appearance changed
  virtual QPoint childOrigin() const { return {}; }   // where contained controls' 0, 0 is
  virtual bool clicksFromMouse() const { return true; }   // else the window signals Click
  virtual void typeCharacter(QChar c) {}     // a KeyPress handler changed the character
  virtual void loadedChanged() {}            // the form was loaded or unloaded
  // Load of a control-array element: the properties of `element`.
  virtual void copyFrom(const Control& element);
  // Sets the size without the window following (auto-sizing kinds).
  void storeSize(double width, double height);
  void placeChildren();                      // a container's origin moved

private:
  friend class Form;
  friend class ControlArrayBase;
  bool filterEvent(QObject* receiver, QEvent* event);
  bool keyEvent(QKeyEvent* event);
  void focusEvent(QFocusEvent* event);
  void detach();                             // out of the form before a later delete

  QPointer<QWidget> widget_;
  Form* form_;
  ControlKind kind_;
  QString name_;
  Control* container_;
  int index_;
  bool registered_ = true;
  bool listening_ = true;    // false once going: no event of the window reaches the handlers
  double left_ = 0, top_ = 0, width_ = 1200, height_ = 495;   // twips, kept exact
  QString fontName_ = QStringLiteral("MS Sans Serif");
  double fontSize_ = 8.25;
  bool bold_ = false, italic_ = false, underline_ = false, strikethru_ = false;
  bool visible_ = true, enabled_ = true;
  QColor backColor_{240, 240, 240}, foreColor_{Qt::black};
  int borderStyle_ = 0, appearance_ = 1, mousePointer_ = 0;
  bool focused_ = false;
};

// The persistent drawing of a form or picture box: an opaque image in
// pixels that grows with its owner and keeps what was drawn.
class DrawingLayer {
public:
  QImage* image(QSize pixels, const QColor& back);   // grown to at least `pixels`
  void clear(const QColor& back);
  void paint(QPainter& painter, QPoint at) const;
  QSize size() const { return image_.size(); }   // empty before anything is drawn
private:
  QImage image_;
};

namespace detail {
// A window drawn by its owner; it takes the mouse events it gets, so that
// they reach no container behind it.
class PaintedWidget : public QWidget {
public:
  explicit PaintedWidget(QWidget* parent);
  std::function<void(QPainter&)> paint;
  std::function<void()> resized;
protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
};
} // namespace detail

class Form : public QWidget, public Surface {
  Q_OBJECT
public:
  explicit Form(const QString& name, QWidget* parent = nullptr);
  ~Form() override;
  const QString& Name() const { return name_; }

  // Place and size in twips; a maximized form fills the screen. Moving or
  // sizing a maximized or minimized form is refused: Move returns false and
  // the setters change nothing.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void setLeft(double v) { Move(v); }
  void setTop(double v) { Move(Left(), v); }
  void setWidth(double v) { Move(Left(), Top(), v); }
  void setHeight(double v) { Move(Left(), Top(), Width(), v); }
  bool Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
            std::optional<double> height = {});
  QString Caption() const { return windowTitle(); }
  void setCaption(const QString& c) { setWindowTitle(c); }
  enum WindowStateKind { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
  int WindowState() const { return windowState_; }
  void setWindowState(int state);
  int BorderStyle() const { return borderStyle_; }   // 0 none, else a window frame
  void setBorderStyle(int style);
  bool ControlBox() const { return controlBox_; }
  void setControlBox(bool b);
  QColor BackColor() const { return backColor(); }
  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int pointer);
  bool KeyPreview = false;     // the form sees its controls' keys first
  // VB's default: the drawing is kept all the same, but Form_Paint runs
  // only while AutoRedraw is false.
  bool AutoRedraw = false;

  // The control collection in creation order.
  const std::vector<Control*>& Controls() const { return controls_; }

  // A control created at run time, owned by the form.
  template <class T, class... Args>
  T* add(const QString& name, Args&&... args) {
    auto control = std::make_unique<T>(this, name, std::forward<Args>(args)...);
    T* raw = control.get();
    owned_.push_back(std::move(control));
    return raw;
  }

  // Form_Load, once until unloaded. A form loaded again after an unload
  // starts from its design: the places, sizes and font sizes that its first
  // load found (before any scaling) come back first, as for a new form.
  void Load();
  void Show();                 // loads, shows and activates
  // Shows the form modally: returns when it is hidden or unloaded. While a
  // ModalScript is installed it runs the script's action instead of waiting.
  void ShowModal();
  // True once a modal showing has done its start (Load, Form_Activate) and
  // waits for the user, until it ends.
  bool waitsModally() const { return modalLoop_ != nullptr; }
  void Hide();
  // Form_QueryUnload and Form_Unload (either may cancel: false), then hides
  // the form and drops the control-array elements loaded at run time.
  bool Unload(int unloadMode = vbFormCode);
  bool isLoaded() const { return loaded_; }
  void Refresh();              // repaints now
  void ZOrder(int position = 0);
  static Form* ActiveForm();

  // Surface.
  QColor backColor() const override { return backColor_; }
  void setBackColor(const QColor& c) override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  QPaintDevice* paintDevice() override;
  void changed() override;

  // Form events, VB's names.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Paint() {}
  virtual void Form_Click() {}
  virtual void Form_DblClick() {}
  virtual void Form_MouseDown(int button, int shift, double x, double y) {}
  virtual void Form_MouseMove(int button, int shift, double x, double y) {}
  virtual void Form_MouseUp(int button, int shift, double x, double y) {}
  virtual void Form_KeyDown(int& keyCode, int shift) {}
  virtual void Form_KeyPress(int& keyAscii) {}
  virtual void Form_KeyUp(int& keyCode, int shift) {}
  virtual void Form_QueryUnload(int& cancel, int unloadMode) {}
  virtual void Form_Unload(int& cancel) {}
  virtual void Form_DragDrop(Control* source, double x, double y) {}
  virtual void Form_DragOver(Control* source, double x, double y, int state) {}

  // Where the controls are (the form without its menu bar).
  QWidget* clientArea() const { return client_; }
  QMenuBar* menuBar();          // created with the first menu
  void menusChanged();          // a menu was shown or hidden
  // The enabled control under a screen point, nullptr for the bare form.
  Control* controlAt(const QPoint& globalPos) const;

protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  friend class Control;
  friend class ControlArrayBase;
  friend class DragController;
  void registerControl(Control* c) { controls_.push_back(c); }
  void unregisterControl(Control* c);
  Control* controlOfWidget(const QWidget* w) const;
  Control* controlHit(QWidget* parent, QPoint pos) const;
  void routeMouse(QMouseEvent* e, Control* receiver);   // receiver nullptr: the form
  void previewKey(QKeyEvent* e, int& keyCode, int shift);
  void activate();
  void showWindow();
  void hideWindow();
  void applyGeometry();
  void applyWindowFlags();
  void layoutClient();
  void paintClient(QPainter& p);
  int menuBarHeight() const;
  void recordOrRestoreDesign();

  // A control's place, size and font size as the form was designed.
  struct DesignPlace {
    Control* control;
    double left, top, width, height, fontSize;
  };

  QString name_;
  detail::PaintedWidget* client_;
  QMenuBar* menuBar_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<ControlArrayBase*> arrays_;
  double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  int windowState_ = vbNormal;
  int borderStyle_ = 2;
  bool controlBox_ = true;
  int mousePointer_ = 0;
  QColor backColor_{240, 240, 240};
  DrawingLayer layer_;
  bool loaded_ = false;
  bool designRecorded_ = false;
  std::vector<DesignPlace> design_;
  double designLeft_ = 0, designTop_ = 0, designWidth_ = 0, designHeight_ = 0;
  bool unloading_ = false;
  bool painting_ = false;
  QEventLoop* modalLoop_ = nullptr;
};

// Elements of a control array come and go at run time; the form drops the
// ones loaded at run time when it unloads.
class ControlArrayBase {
public:
  ControlArrayBase(const ControlArrayBase&) = delete;
  ControlArrayBase& operator=(const ControlArrayBase&) = delete;
  virtual ~ControlArrayBase();
protected:
  explicit ControlArrayBase(Form* form);
  virtual void unloadRunTimeElements() = 0;
  static void copyProperties(Control& to, const Control& from) { to.copyFrom(from); }
  // Takes the control out of the form now and deletes it once the current
  // event is over (it may be the control's own event).
  static void disposeLater(std::unique_ptr<Control> control);
  Form* form_;
private:
  friend class Form;
};

// Runs an action when a form with the given name goes modal, instead of
// waiting for a user (tests). While a script is installed no modal form
// waits: one without an action is shown and hidden again. Every modal show
// is recorded.
class ModalScript {
public:
  ModalScript();              // installs itself
  ~ModalScript();             // uninstalls
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;
  // Replaces the form's action; an action that must differ from one show
  // to the next keeps its own count.
  void on(const QString& formName, std::function<void(Form&)> action);
  static ModalScript* current();
  bool run(Form& form);       // records the show; true when an action ran
  QStringList shownModal;     // names in order
private:
  std::vector<std::pair<QString, std::function<void(Form&)>>> actions_;
  ModalScript* previous_ = nullptr;
};

} // namespace platform
