#pragma once
// Forms and controls in twips with VB's meanings. A form owns its controls;
// its control collection lists them in creation order (the screen scaling
// walks it). Control events are std::function members named as in VB
// (cmdOk.Click = [this] { cmdOk_Click(); }); form events are virtual methods.
#include "platform/surface.h"
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Form;

enum class ControlKind {
  Label, Frame, Image, PictureBox, ListBox, TextBox, CommandButton, CheckBox,
  OptionButton, ComboBox, Line, Shape, Timer, DriveList, DirList, FileList, Menu,
};

// Mouse buttons and shift state as VB passes them.
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftState : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

class Control {
public:
  virtual ~Control();
  ControlKind kind() const { return kind_; }
  const QString& Name() const { return name_; }
  int Index() const { return index_; }          // -1 outside a control array
  Form* form() const { return form_; }
  Control* container() const { return container_; }

  // Place and size in twips, relative to the container.
  virtual double Left() const; virtual void setLeft(double v);
  virtual double Top() const; virtual void setTop(double v);
  virtual double Width() const; virtual void setWidth(double v);
  virtual double Height() const; virtual void setHeight(double v);
  void Move(double left, double top, double width = -1, double height = -1);
  // False for controls drawn between end points or without a window
  // (line, menu, timer).
  virtual bool hasPlaceAndSize() const { return true; }

  // The default property as text: caption, text, value, drive.
  virtual QString value() const { return {}; }

  virtual double FontSize() const; virtual void setFontSize(double points);
  virtual QString FontName() const; virtual void setFontName(const QString& name);
  bool FontBold() const; void setFontBold(bool b);

  virtual bool Visible() const; virtual void setVisible(bool v);
  virtual bool Enabled() const; virtual void setEnabled(bool v);
  QColor BackColor() const; void setBackColor(const QColor& c);
  QColor ForeColor() const; void setForeColor(const QColor& c);
  int BorderStyle() const { return borderStyle_; } void setBorderStyle(int style);
  void ZOrder(int position = 0);                // 0 front, 1 back
  void SetFocus();
  QString Tag;
  // Drag of a control with its outline (DragMode manual): Drag(1) begins,
  // Drag(0) cancels, Drag(2) drops where the mouse is.
  void Drag(int action = 1);
  int MousePointer = 0;

  QWidget* widget() const { return widget_; }

  // Events.
  std::function<void()> Click, DblClick, Change, GotFocus, LostFocus;
  std::function<void(int button, int shift, double x, double y)> MouseDown, MouseMove, MouseUp;
  std::function<void(int& keyCode, int shift)> KeyDown, KeyUp;   // AZERTY virtual-key codes
  std::function<void(int& keyAscii)> KeyPress;                     // Windows-1252 code; 0 cancels
  std::function<void(Control* source, double x, double y)> DragDrop;
  std::function<void(Control* source, double x, double y, int state)> DragOver;

protected:
  Control(Form* form, ControlKind kind, const QString& name, Control* container, int index,
          QWidget* widget);
  QWidget* widget_ = nullptr;
private:
  Form* form_;
  ControlKind kind_;
  QString name_;
  Control* container_;
  int index_;
  int borderStyle_ = 0;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;   // twips, kept exact
  friend class Form;
};

class Form : public QWidget, public Surface {
  Q_OBJECT
public:
  explicit Form(const QString& name, QWidget* parent = nullptr);
  ~Form() override;
  const QString& Name() const { return name_; }

  // Place and size in twips.
  double Left() const; void setLeft(double v);
  double Top() const; void setTop(double v);
  double Width() const; void setWidth(double v);
  double Height() const; void setHeight(double v);
  void Move(double left, double top, double width = -1, double height = -1);
  QString Caption() const; void setCaption(const QString& c);
  enum WindowStateKind { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
  int WindowState() const; void setWindowState(int s);
  bool KeyPreview = false;
  bool AutoRedraw = true;

  // The control collection in creation order.
  const std::vector<Control*>& Controls() const { return controls_; }

  // Creating a control adds it to the collection; T is a control class of
  // controls.h. The control belongs to the form.
  template <class T, class... Args>
  T* add(const QString& name, Args&&... args);

  void Show();                 // loads (Form_Load once) and shows
  void ShowModal();            // returns when the form is hidden or unloaded
  void Hide();
  void Unload();               // Form_QueryUnload/Form_Unload, then closes
  bool isLoaded() const { return loaded_; }
  void Refresh();

  // Surface.
  QColor backColor() const override;
  void setBackColor(const QColor& c) override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  QPaintDevice* paintDevice() override;
  void changed() override;

  // Form events, VB's names.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Paint() {}
  virtual void Form_Click() {}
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

  void registerControl(Control* c);     // used by control constructors

private:
  QString name_;
  std::vector<Control*> controls_;
  std::vector<std::unique_ptr<Control>> owned_;
  bool loaded_ = false;
  // The persistent drawing layer lives in the implementation.
  struct Layer;
  std::unique_ptr<Layer> layer_;
};

// Runs an action when a form with the given name goes modal (tests).
class ModalScript {
public:
  ModalScript();
  ~ModalScript();
  void on(const QString& formName, std::function<void(Form&)> action);
  static ModalScript* current();
  bool run(Form& form);       // true when an action was found
  QStringList shownModal;     // names in order
private:
  std::vector<std::pair<QString, std::function<void(Form&)>>> actions_;
  ModalScript* previous_ = nullptr;
};

} // namespace platform
