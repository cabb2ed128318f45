#pragma once
// The control kinds of the suite's forms, with VB's properties and events.
// Every constructor takes the form, the name, the container (a Frame or a
// PictureBox; a parent Menu for menus) and the index that control arrays set.
#include "platform/form.h"

#include <QImage>
#include <QTimer>

class QAbstractItemModel;
class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;

namespace platform {

// A caption that can serve as a button: Click, DblClick and the mouse
// events come as for any control. The text wraps at the width; "&" marks
// a mnemonic as in VB ("&&" shows one "&").
class Label : public Control {
public:
  Label(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  const QString& Caption() const { return caption_; }
  void setCaption(const QString& caption);
  int Alignment() const { return alignment_; }
  void setAlignment(int alignment);
  // AutoSize fits the label to its caption: on one line, or with WordWrap
  // at its width, growing downwards.
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool autoSize);
  bool WordWrap() const { return wordWrap_; }
  void setWordWrap(bool wordWrap);
  int BackStyle() const { return backStyle_; }   // 0 transparent, 1 opaque
  void setBackStyle(int style);
  QString value() const override { return caption_; }
  QRect captionBox() const;     // where the caption is drawn, in pixels

protected:
  void applyFont() override;
  void copyFrom(const Control& element) override;

private:
  void paint(QPainter& p);
  void fitToCaption();
  QString caption_;
  int alignment_ = vbLeftJustify;
  bool autoSize_ = false, wordWrap_ = false;
  int backStyle_ = 1;
};

// A frame with its caption; controls inside it are placed from its corner.
class Frame : public Control {
public:
  Frame(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  const QString& Caption() const { return caption_; }
  void setCaption(const QString& caption);
  QString value() const override { return caption_; }

protected:
  void copyFrom(const Control& element) override;

private:
  void paint(QPainter& p);
  QString caption_;
};

// Picture sizes in twips: pictures are drawn at 15 twips to their pixel.
inline constexpr double kPictureTwipsPerPixel = 15;

// A picture; without Stretch the control takes the picture's size.
class Image : public Control {
public:
  Image(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  const QImage& Picture() const { return picture_; }
  void setPicture(const QImage& picture);
  bool Stretch() const { return stretch_; }
  void setStretch(bool stretch);

protected:
  void copyFrom(const Control& element) override;

private:
  void paint(QPainter& p);
  void fitToPicture();
  QImage picture_;
  bool stretch_ = false;
};

// A drawing surface that also contains controls. Its drawing goes to a
// persistent layer, shown under the contained controls; Paint runs on each
// repaint while AutoRedraw is false. The Picture is drawn into the layer
// when set. Print uses the control's font.
class PictureBox : public Control, public Surface {
public:
  PictureBox(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  const QImage& Picture() const { return picture_; }
  void setPicture(const QImage& picture);
  bool AutoRedraw = false;
  // AutoSize fits the box to its picture.
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool autoSize);
  std::function<void()> Paint;

  // The Surface's colour is the one drawing uses; setForeColor sets both.
  using Surface::ForeColor;
  void setForeColor(const QColor& c) override;
  QColor backColor() const override { return BackColor(); }
  void setBackColor(const QColor& c) override;     // also clears, as in VB
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  QPaintDevice* paintDevice() override;
  void changed() override;

protected:
  QPoint childOrigin() const override;
  void applyFont() override;
  void applyBorder() override;
  void copyFrom(const Control& element) override;
  void clearDrawing() override { resetLayer(); }   // the Picture stays as background

private:
  void paint(QPainter& p);
  void fitToPicture();
  void resetLayer();
  QSize innerPixels() const;
  QImage picture_;
  bool autoSize_ = false;
  bool painting_ = false;
  DrawingLayer layer_;
};

// The items of a list or combo box, VB's way: AddItem keeps a sorted list
// in French order without regard to letter case; List of an index outside
// the items is "". Changes made by code here fire no Click.
class ItemList {
public:
  void AddItem(const QString& item, std::optional<int> index = {});
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  QString List(int index) const;
  void setList(int index, const QString& text);
  int NewIndex() const { return newIndex_; }     // where the last AddItem went
  int ItemData(int index) const;
  void setItemData(int index, int data);
  bool Sorted() const { return sorted_; }
  void setSorted(bool sorted);

protected:
  virtual ~ItemList() = default;
  virtual QAbstractItemModel* model() const = 0;
  // Runs a change of the items made by code: it fires no Click, and the
  // choice stays where the window would move it by itself.
  virtual void changeItems(const std::function<void()>& change);
  void copyItems(const ItemList& from);
  bool quiet_ = false;     // code is changing the items

private:
  bool sorted_ = false;
  int newIndex_ = -1;
};

// Click fires when the selection changes (by the user or by ListIndex).
class ListBox : public Control, public ItemList {
public:
  ListBox(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  int ListIndex() const;
  void setListIndex(int index);                  // -1 selects nothing
  QString Text() const;                          // the selected item, "" for none
  bool Selected(int index) const;
  void setSelected(int index, bool selected);
  int SelCount() const;
  enum MultiSelectKind { vbMultiSelectNone = 0, vbMultiSelectSimple = 1, vbMultiSelectExtended = 2 };
  int MultiSelect() const { return multiSelect_; }
  void setMultiSelect(int kind);
  int TopIndex() const;
  void setTopIndex(int index);
  // 0: one column that scrolls down; n: n columns side by side, the items
  // running down each in turn.
  int Columns() const { return columns_; }
  void setColumns(int columns);
  // Every line shows whole without a scroll bar, at the list's font and
  // size (one column only: the lines of a list in columns always show).
  bool LinesFit() const;
  QString value() const override { return Text(); }

protected:
  ListBox(Form* form, ControlKind kind, const QString& name, Control* container, int index);
  QListWidget* list() const { return list_; }
  QAbstractItemModel* model() const override;
  bool clicksFromMouse() const override { return false; }
  void place() override;
  void applyFont() override;
  void copyFrom(const Control& element) override;

private:
  void layOutColumns();
  QListWidget* list_;
  int multiSelect_ = vbMultiSelectNone;
  int columns_ = 0;
};

// A text box; MultiLine boxes hand their lines with CR LF as VB does.
// Change fires on every change of the text, by the user or by code.
class TextBox : public Control {
public:
  TextBox(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  QString Text() const;
  void setText(const QString& text);
  bool MultiLine() const { return multiLine_; }
  void setMultiLine(bool multiLine);
  enum ScrollBarsKind { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };
  int ScrollBars() const { return scrollBars_; }
  void setScrollBars(int bars);
  const QString& PasswordChar() const { return passwordChar_; }
  void setPasswordChar(const QString& c);
  int MaxLength() const { return maxLength_; }   // 0: no limit; single-line boxes
  void setMaxLength(int length);
  int Alignment() const { return alignment_; }
  void setAlignment(int alignment);
  bool Locked() const { return locked_; }
  void setLocked(bool locked);
  // The selection, in characters of Text (a line break counts two).
  int SelStart() const;
  void setSelStart(int start);
  int SelLength() const;
  void setSelLength(int length);
  QString SelText() const;
  void setSelText(const QString& text);
  QString value() const override { return Text(); }

protected:
  void applyBorder() override;
  void applyFont() override;
  void typeCharacter(QChar c) override;
  void copyFrom(const Control& element) override;

private:
  void build();
  void applyOptions();
  void applyTabStops();
  void select(int start, int length);
  QString plainText() const;
  int qtPosition(int vbPosition) const;
  int vbPosition(int qtPosition) const;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  bool multiLine_ = false;
  int scrollBars_ = vbSBNone;
  QString passwordChar_;
  int maxLength_ = 0;
  int alignment_ = vbLeftJustify;
  bool locked_ = false;
  bool quiet_ = false;     // the window is being rebuilt
};

class CommandButton : public Control {
public:
  CommandButton(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  QString Caption() const;
  void setCaption(const QString& caption);
  void setValue(bool pressed);       // true clicks the button, as in VB
  QString value() const override { return QStringLiteral("0"); }

protected:
  bool clicksFromMouse() const override { return false; }
  void copyFrom(const Control& element) override;
};

// Click fires whenever Value changes, by the user or by code.
class CheckBox : public Control {
public:
  CheckBox(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  QString Caption() const;
  void setCaption(const QString& caption);
  enum ValueKind { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };
  int Value() const;
  void setValue(int value);
  QString value() const override { return QString::number(Value()); }

protected:
  bool clicksFromMouse() const override { return false; }
  void copyFrom(const Control& element) override;
};

// Option buttons of one container exclude each other; Click fires when one
// becomes selected, by the user or by code.
class OptionButton : public Control {
public:
  OptionButton(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  QString Caption() const;
  void setCaption(const QString& caption);
  bool Value() const;
  void setValue(bool selected);      // false may leave none selected
  QString value() const override { return Value() ? QStringLiteral("-1") : QStringLiteral("0"); }

protected:
  bool clicksFromMouse() const override { return false; }
  void copyFrom(const Control& element) override;
};

// Style 0 drop-down (typing allowed), 1 simple (shown here as an editable
// drop-down), 2 drop-down list (choice only). Click fires when an item is
// chosen, Change when the text is typed or set. The height of a drop-down
// follows its font.
class ComboBox : public Control, public ItemList {
public:
  ComboBox(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  enum StyleKind { DropDown = 0, Simple = 1, DropDownList = 2 };
  int Style() const { return style_; }
  void setStyle(int style);
  QString Text() const;
  void setText(const QString& text);   // a drop-down list selects the item of that text
  int ListIndex() const;
  void setListIndex(int index);
  double Height() const override;
  QString value() const override { return Text(); }

protected:
  QAbstractItemModel* model() const override;
  void changeItems(const std::function<void()>& change) override;
  bool clicksFromMouse() const override { return false; }
  void place() override;
  void copyFrom(const Control& element) override;

private:
  void connectEdit();
  QComboBox* combo_;
  int style_ = DropDown;
};

// A line between two points of its container, in twips.
class LineControl : public Control {
public:
  LineControl(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }
  void setX1(double v);
  void setY1(double v);
  void setX2(double v);
  void setY2(double v);
  QColor BorderColor() const { return borderColor_; }
  void setBorderColor(const QColor& c);
  int BorderWidth() const { return borderWidth_; }   // pixels
  void setBorderWidth(int width);
  bool hasPlaceAndSize() const override { return false; }
  double Left() const override;
  double Top() const override;
  double Width() const override;
  double Height() const override;
  // A line has no place of its own: these change nothing.
  void setLeft(double) override {}
  void setTop(double) override {}
  void setWidth(double) override {}
  void setHeight(double) override {}

protected:
  void place() override;
  void copyFrom(const Control& element) override;

private:
  void paint(QPainter& p);
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  QColor borderColor_{Qt::black};
  int borderWidth_ = 1;
};

// A drawn shape; the mouse passes through it. BorderStyle is VB's line
// style (0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot).
class Shape : public Control {
public:
  Shape(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  enum ShapeKind {
    vbShapeRectangle = 0, vbShapeSquare = 1, vbShapeOval = 2, vbShapeCircle = 3,
    vbShapeRoundedRectangle = 4, vbShapeRoundedSquare = 5,
  };
  int ShapeType() const { return shape_; }     // VB's Shape property
  void setShapeType(int shape);
  // 0 solid, 1 transparent, 2-7 the hatchings.
  int FillStyle() const { return fillStyle_; }
  void setFillStyle(int style);
  QColor FillColor() const { return fillColor_; }
  void setFillColor(const QColor& c);
  QColor BorderColor() const { return borderColor_; }
  void setBorderColor(const QColor& c);
  int BorderWidth() const { return borderWidth_; }   // pixels
  void setBorderWidth(int width);
  int BackStyle() const { return backStyle_; }       // 0 transparent, 1 BackColor
  void setBackStyle(int style);

protected:
  void copyFrom(const Control& element) override;

private:
  void paint(QPainter& p);
  int shape_ = vbShapeRectangle;
  int fillStyle_ = 1;
  QColor fillColor_{Qt::black}, borderColor_{Qt::black};
  int borderWidth_ = 1;
  int backStyle_ = 0;
};

// Runs its Timer event every Interval milliseconds while Enabled and the
// form is loaded; never inside its own Timer event.
class TimerControl : public Control {
public:
  TimerControl(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  int Interval() const { return interval_; }    // 0 stops it
  void setInterval(int ms);
  void setEnabled(bool e) override;
  std::function<void()> Timer;
  // Tests: one tick now, as the timer would run it. False when the timer
  // is stopped (disabled, interval 0) or already in its event.
  bool fire();
  bool hasPlaceAndSize() const override { return false; }
  QString value() const override { return Enabled() ? QStringLiteral("-1") : QStringLiteral("0"); }

protected:
  void loadedChanged() override;
  void copyFrom(const Control& element) override;

private:
  void update();
  QTimer timer_;
  int interval_ = 0;
  bool running_ = false;
};

// Drives "a:" (when the floppy folder is set) and "c:".
class DriveListBox : public Control {
public:
  DriveListBox(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  QString Drive() const;
  void setDrive(const QString& drive);   // Change fires when it changes
  double Height() const override;
  QString value() const override { return Drive(); }

protected:
  void place() override;

private:
  QComboBox* combo_;
};

// A folder list: the folders from the root down to Path, then the folders
// in Path. ListIndex -1 is Path itself, 0 to ListCount - 1 the folders in
// it, -2 and below its parents; List gives full paths in the suite's form
// ("\" separators). A click selects, a double click opens (Path changes,
// Change fires).
class DirListBox : public Control {
public:
  DirListBox(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  const QString& Path() const { return path_; }
  void setPath(const QString& path);
  int ListCount() const;
  QString List(int index) const;
  int ListIndex() const;
  void setListIndex(int index);
  void Refresh() override;                       // reads the folders again
  QString value() const override { return path_; }

protected:
  bool clicksFromMouse() const override { return false; }

private:
  void fill();
  void readIfUnread() const;
  int rowOf(int index) const { return int(parents_.size()) + index; }
  QListWidget* list_;
  QString path_;
  QStringList parents_;     // root first, Path last
  QStringList folders_;
  bool quiet_ = false;      // code is filling the list
  bool unread_ = false;     // Path's folders are read when first needed
};

// The files of Path that match Pattern ("*.res"; several patterns with
// ";"), sorted as the folder list sorts.
class FileListBox : public ListBox {
public:
  FileListBox(Form* form, const QString& name, Control* container = nullptr, int index = -1);
  const QString& Path() const { return path_; }
  void setPath(const QString& path);
  const QString& Pattern() const { return pattern_; }
  void setPattern(const QString& pattern);
  QString FileName() const { return Text(); }
  void Refresh() override;                       // reads the files again
  QString value() const override { return FileName(); }

protected:
  QAbstractItemModel* model() const override;

private:
  void fill();
  QString path_;
  QString pattern_ = QStringLiteral("*.*");
  bool unread_ = true;      // Path's files are read when first needed
};

// A menu of the form's menu bar (no parent menu) or an entry of its parent
// menu. Caption "-" makes a separator; "&" marks the access key. A menu
// with entries fires Click as it opens.
class Menu : public Control {
public:
  Menu(Form* form, const QString& name, Control* parentMenu = nullptr, int index = -1);
  ~Menu() override;
  QString Caption() const;
  void setCaption(const QString& caption);
  bool Checked() const;
  void setChecked(bool checked);
  void setVisible(bool v) override;
  void setEnabled(bool e) override;
  bool hasPlaceAndSize() const override { return false; }
  QAction* action() const { return action_; }

protected:
  void copyFrom(const Control& element) override;

private:
  void addEntry(Menu& entry);
  QPointer<QAction> action_;
  QPointer<QMenu> menu_;
};

// How a control shows its caption at the font shown: the box the text is
// drawn in (pixels of the control's window), its lines as the control cuts
// them, the width each line needs (how far its letters reach from the
// box's far edge, drawn at its alignment), the height a line takes, and
// where the letters are drawn. Tests read it to find texts that do not fit;
// none for kinds without a caption.
struct CaptionLines {
  QRect box;
  QStringList lines;
  std::vector<int> widths;
  int lineHeight = 0;
  QRect letters;
};
std::optional<CaptionLines> captionLines(const Control& control);

} // namespace platform
