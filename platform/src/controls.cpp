/*
 * Gives Qt widgets the behaviour of VB controls. Each visual control makes its widget in the
 * constructor, passes it to attach and keeps its own properties, from which it paints and sizes
 * itself again when one changes. Qt signals are turned into the Click and Change handlers; in
 * lists and text boxes the quiet_ flag holds these back while code refills or copies. Sizes are
 * kept in twips and become pixels when a control is placed or painted. The copyFrom methods take
 * over a class's own properties before calling Control::copyFrom, and captionLines measures
 * captions with the same layout that draws them.
 */
#include "platform/controls.h"

#include "platform/files.h"

#include <QAction>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <climits>
#include <type_traits>

namespace platform {
namespace {

// A list that gets the focus from the keyboard or at a window's activation
// would make its first row current, which reads as a click on it: a list's
// current row changes only when the user or the program chooses one.
class SuiteListWidget : public QListWidget {
public:
  using QListWidget::QListWidget;
  std::function<void()> beforeShow;   // fills a list read on demand
protected:
  void focusInEvent(QFocusEvent* e) override {
    // Goes past the item view's own handler, the one that picks a first current row. The update
    // redraws the entries for the new focus, which that handler would otherwise have done.
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
  }
  void showEvent(QShowEvent* e) override {
    // Runs at every show, so the function set here must itself check whether there is still
    // something to read. It comes before the base handler so that the rows exist when the view
    // appears.
    if (beforeShow)
      beforeShow();
    QListWidget::showEvent(e);
  }
  // The Click handler runs inside the press, before the view selects the
  // entry pressed: when the handler has set ListIndex to -1, no entry is
  // current and none may stay highlighted.
  void mousePressEvent(QMouseEvent* e) override {
    refilledUnderPress_ = false;
    // The connection lasts for this one press, so rows removed by the program at other times do
    // not set the flag.
    const QMetaObject::Connection vidée =
        connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { refilledUnderPress_ = true; });
    QListWidget::mousePressEvent(e);
    disconnect(vidée);
    forgetSelectionWithoutCurrent();
  }
  // A handler that emptied and refilled the list during the press put new
  // entries under the button still held: the smallest move would choose the
  // one under the mouse, as if clicked.
  void mouseMoveEvent(QMouseEvent* e) override {
    if (refilledUnderPress_ && e->buttons() != Qt::NoButton)
      return;
    QListWidget::mouseMoveEvent(e);
    forgetSelectionWithoutCurrent();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QListWidget::mouseReleaseEvent(e);
    refilledUnderPress_ = false;
    forgetSelectionWithoutCurrent();
  }

private:
  bool refilledUnderPress_ = false;
  void forgetSelectionWithoutCurrent() {
    // In the multiple selection modes entries may be selected without a current row, so only
    // single selection is cleaned up. clearSelection leaves the current row alone and therefore
    // raises no Click.
    if (selectionMode() == QAbstractItemView::SingleSelection && currentRow() < 0 && !selectedItems().isEmpty())
      clearSelection();
  }
};

// ---- drawing shared by the kinds that draw themselves ----------------------

int borderPixels(int borderStyle, int appearance) {
  // Thickness of one edge: 0 without a border, 1 when flat, 2 in 3D. Captions, pictures and
  // automatic sizes are all laid out with it, so it must match what paintBorder draws.
  if (borderStyle != 1)
    return 0;
  return appearance == 1 ? 2 : 1;
}

// VB's fixed single border: a black line when flat, a sunken edge in 3D.
void paintBorder(QPainter& p, QRect r, int borderStyle, int appearance) {
  if (borderStyle != 1)
    return;
  // drawRect reaches one pixel past the rectangle's width and height. Without the cut the right
  // and bottom lines would fall outside the widget.
  r.adjust(0, 0, -1, -1);
  p.setBrush(Qt::NoBrush);
  if (appearance != 1) {
    p.setPen(Qt::black);
    p.drawRect(r);
    return;
  }
  // Draws one ring, the light sides last, so the two corners shared by dark and light lines end up
  // light. Two nested rings make the 2 pixels that borderPixels reports.
  auto edge = [&p](QRect e, const QColor& dark, const QColor& light) {
    p.setPen(dark);
    p.drawLine(e.topLeft(), e.topRight());
    p.drawLine(e.topLeft(), e.bottomLeft());
    p.setPen(light);
    p.drawLine(e.bottomLeft(), e.bottomRight());
    p.drawLine(e.topRight(), e.bottomRight());
  };
  edge(r, QColor(128, 128, 128), Qt::white);
  edge(r.adjusted(1, 1, -1, -1), QColor(64, 64, 64), QColor(212, 208, 200));
}

Qt::Alignment horizontalAlignment(int alignment) {
  switch (alignment) {
  case vbRightJustify: return Qt::AlignRight;
  case vbCenter: return Qt::AlignHCenter;
  default: return Qt::AlignLeft;
  }
}

// VB's line breaks (CR LF, or either alone) as Qt draws them.
QString withNewlines(QString text) {
  // CR LF must go first: replacing the lone CR before it would turn each CR LF into two line
  // breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// A caption as shown: "&&" shows one "&", a single "&" underlines the
// letter after it.
struct Mnemonic {
  QString text;
  // Index into text, counted after the markers are removed, or -1 when no letter is underlined.
  int underlined = -1;
};

Mnemonic withoutMnemonic(const QString& caption) {
  Mnemonic m;
  for (int i = 0; i < caption.size(); ++i) {
    // An "&" at the very end has no letter to mark and stays in the text. Only the first marked
    // letter counts: "Save && E&xit" gives "Save & Exit" with underlined at 8, the "x".
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != QLatin1Char('&') && m.underlined < 0)
        m.underlined = int(m.text.size());
    }
    m.text += caption[i];
  }
  return m;
}

// The lines of a caption as the control cuts them: at its line breaks, and
// between words at `width` when it wraps. A word wider than the width
// stays whole on its line, overflowing it.
struct CaptionText {
  QStringList lines;
  std::vector<int> starts;     // where each line starts in the shown text
  // Advance widths in pixels, rounded up. lines, starts and widths run in parallel, one entry per
  // line.
  std::vector<int> widths;
  int underlined = -1;
};

CaptionText layCaption(const QString& caption, const QFont& font, int width, bool wrap) {
  const Mnemonic shown = withoutMnemonic(withNewlines(caption));
  CaptionText out;
  out.underlined = shown.underlined;
  // Offset of the paragraph in the whole shown text; the + 1 below counts the line break that
  // split took away. For "ab" and "cd" on two lines the starts are 0 and 3, so they compare
  // directly with underlined.
  int start = 0;
  for (const QString& paragraph : shown.text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // A box narrower than its borders gives a width of zero or less; 1 still lets the layout cut
      // the caption at every word.
      line.setLineWidth(std::max(width, 1));
      QString text = paragraph.mid(line.textStart(), line.textLength());
      // The blank where a line wraps is not shown; the last line keeps its
      // trailing blanks, which a label sized to it makes room for, so that a
      // caption padded on both sides stands in the middle of its box.
      const bool wraps = line.textStart() + line.textLength() < paragraph.size();
      while (wrap && wraps && text.endsWith(QLatin1Char(' ')))
        text.chop(1);
      out.lines << text;
      out.starts.push_back(start + line.textStart());
      // Measured after the blank is cut, so that a wrapped line is centred or pushed right by what
      // it shows. Cutting at the end leaves the line's start unchanged.
      out.widths.push_back(qCeil(QFontMetricsF(font).horizontalAdvance(text)));
    }
    layout.endLayout();
    start += int(paragraph.size()) + 1;
  }
  return out;
}

// How wide the letters of a line are drawn: italic and some glyphs reach
// past their advance, and a label sized to the advance alone would cut them.
int inkedWidth(const QFont& font, const QString& line) {
  return qCeil(QFontMetricsF(font).tightBoundingRect(line).width());
}

// The height a caption line takes.
int captionLineHeight(const QFont& font) { return QFontMetrics(font).lineSpacing(); }

// Draws the lines of a caption in the box, each aligned as asked, the
// block at the top or centred; greyed and embossed on a disabled control
// as VB draws it.
void drawCaptionLines(QPainter& p, const QRect& box, const CaptionText& text, const QFont& font,
                      Qt::Alignment horizontal, bool centred, bool enabled, const QColor& color) {
  const int step = captionLineHeight(font);
  const int total = step * int(text.lines.size());
  // A block taller than its box gets a negative margin and overflows at both ends: three lines of
  // 13 in a box of 20 start at (20 - 39) / 2 = -9.
  int y = box.top() + (centred ? (box.height() - total) / 2 : 0);
  const QFontMetrics fm(font);
  p.setFont(font);
  for (int i = 0; i < int(text.lines.size()); ++i, y += step) {
    const QRect lineBox(box.left(), y, box.width(), step);
    // Repeats where drawText puts the line, for placing the underline. The + 1 is there because
    // QRect::right() is left + width - 1.
    const int x = horizontal == Qt::AlignLeft      ? box.left()
                  : horizontal == Qt::AlignRight   ? box.right() + 1 - text.widths[i]
                                                   : box.left() + (box.width() - text.widths[i]) / 2;
    // Place of the underlined letter within this line. It is negative or past the end when the
    // letter stands on another line, and negative on every line when underlined is -1.
    const int at = text.underlined - text.starts[i];
    auto draw = [&](QPoint offset) {
      p.drawText(lineBox.translated(offset), int(horizontal) | Qt::AlignTop, text.lines[i]);
      if (at >= 0 && at < text.lines[i].size()) {
        const int left = x + fm.horizontalAdvance(text.lines[i].left(at));
        const int under = y + fm.ascent() + fm.underlinePos();
        p.drawLine(QPoint(left, under) + offset,
                   QPoint(left + fm.horizontalAdvance(text.lines[i][at]) - 1, under) + offset);
      }
    };
    if (!enabled) {
      // The white copy goes first, one pixel down and to the right, so that the grey letters lie
      // on top and leave only its edge visible.
      p.setPen(Qt::white);
      draw({1, 1});
      p.setPen(kDisabledText);
    } else {
      p.setPen(color);
    }
    draw({});
  }
}

// Text of a caption, greyed and embossed on a disabled control as VB
// draws it.
void drawCaption(QPainter& p, const QRect& r, int flags, const QString& text, bool enabled,
                 const QColor& color) {
  // Takes the text with its "&" markers, which Qt handles through the flags, unlike
  // drawCaptionLines, which is given the text without them and draws its own underline.
  if (!enabled) {
    p.setPen(Qt::white);
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(kDisabledText);
  } else {
    p.setPen(color);
  }
  p.drawText(r, flags, text);
}

Qt::PenStyle penStyle(int borderStyle) {
  // Indexed by BorderStyle, from 0 for no line to 6. A value outside the table draws a solid line.
  static const Qt::PenStyle styles[] = {Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                        Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
  return borderStyle >= 0 && borderStyle < int(std::size(styles)) ? styles[borderStyle]
                                                                   : Qt::SolidLine;
}

Qt::BrushStyle fillPattern(int fillStyle) {
  // Indexed by FillStyle: 0 fills solidly and 1 not at all. A value outside the table leaves the
  // shape unfilled.
  static const Qt::BrushStyle patterns[] = {
      Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
      Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  return fillStyle >= 0 && fillStyle < int(std::size(patterns)) ? patterns[fillStyle]
                                                                : Qt::NoBrush;
}

// A picture's size on screen: 15 twips to its pixel.
QSize pictureOnScreen(const QImage& picture, double tppX, double tppY) {
  // At 12 twips per screen pixel a picture 100 pixels wide takes 100 * 15 / 12 = 125 pixels; at 15
  // it keeps its own size.
  return QSize(qRound(picture.width() * kPictureTwipsPerPixel / tppX),
               qRound(picture.height() * kPictureTwipsPerPixel / tppY));
}

const QCollator& frenchOrder() {
  // Built at the first call and shared by list insertion, list sorting and file names, so that
  // they all agree on one order.
  static const QCollator collator = [] {
    QCollator c(QLocale(QLocale::French, QLocale::France));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator;
}

void sortFrench(QStringList& names) {
  // Stable, so names that differ only in case, which compare as equal, keep the order they came
  // in.
  std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return frenchOrder().compare(a, b) < 0;
  });
}

// Sets a flag for the time of a change.
class FlagGuard {
public:
  explicit FlagGuard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  // Puts back the former value rather than false, so guards nest: the end of an inner one does not
  // let handlers through while an outer one still stands.
  ~FlagGuard() { flag_ = old_; }
private:
  bool& flag_;
  bool old_;
};

// Drop-down boxes are as high as their font makes them.
QRect withHintHeight(QRect r, const QWidget* w) {
  r.setHeight(w->sizeHint().height());
  return r;
}

// Where the caption of a button, check box or option button goes: inside
// the button's edges, or beside the box or circle.
QRect buttonCaptionBox(const QAbstractButton& button, bool command) {
  const QRect r = button.rect();
  if (command)
    return r.adjusted(3, 3, -3, -3);
  // The 4 pixels keep the caption off the box or circle. Painting and captionLines both take their
  // box from here, so a change shows in both.
  const int indicator = button.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button);
  return r.adjusted(indicator + 4, 0, 0, 0);
}

// Buttons, check boxes and option buttons draw their caption as VB does:
// wrapped at the control's width and centred in its height, greyed and
// embossed when disabled; the whole control takes the click.
template <class Button>
class CaptionedButton : public Button {
public:
  using Button::Button;
protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);
    // With the text emptied, the style draws only the face of the button; the caption is laid out
    // and drawn below, where it can wrap.
    option.text.clear();
    constexpr bool command = std::is_same_v<Button, QPushButton>;
    if constexpr (command) {
      p.drawControl(QStyle::CE_PushButton, option);
    } else {
      const int side = this->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
      // The indicator is centred in the height, like the caption block beside it: 13 pixels in a
      // control of 21 start at 4.
      option.rect = QRect(0, (this->height() - side) / 2, side, side);
      p.drawPrimitive(std::is_same_v<Button, QCheckBox> ? QStyle::PE_IndicatorCheckBox
                                                        : QStyle::PE_IndicatorRadioButton,
                      option);
    }
    const QRect box = buttonCaptionBox(*this, command);
    // The colour is taken from the active group whatever the widget's state, because
    // drawCaptionLines does the greying itself.
    drawCaptionLines(p, box, layCaption(this->text(), this->font(), box.width(), true), this->font(),
                     command ? Qt::AlignHCenter : Qt::AlignLeft, true, this->isEnabled(),
                     this->palette().color(QPalette::Active, QPalette::ButtonText));
  }
};

// A check box that the user toggles between checked and unchecked only;
// the grey state is the program's.
class TwoStateCheckBox : public CaptionedButton<QCheckBox> {
public:
  using CaptionedButton::CaptionedButton;
protected:
  void nextCheckState() override {
    // From the grey state a click leads to checked.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
};

} // namespace

// ---- Label -------------------------------------------------------------------

Label::Label(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::Label, name, container, index) {
  auto* w = new detail::PaintedWidget(parentWidget());
  // Tells Qt that painting covers the whole widget. setBackStyle keeps this in step with the
  // style, since a transparent label must have its background painted first.
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  w->paint = [this](QPainter& p) { paint(p); };
  attach(w);
}

void Label::paint(QPainter& p) {
  const QRect r = widget()->rect();
  if (backStyle_ == 1)
    p.fillRect(r, BackColor());
  paintBorder(p, r, BorderStyle(), Appearance());
  const QRect box = captionBox();
  drawCaptionLines(p, box, layCaption(caption_, font(), box.width(), true), font(),
                   horizontalAlignment(alignment_), false, widget()->isEnabled(), ForeColor());
}

QRect Label::captionBox() const {
  // Both painting and captionLines use this box, so a caption is measured where it is drawn.
  const int b = borderPixels(BorderStyle(), Appearance());
  return widget()->rect().adjusted(b, b, -b, -b);
}

void Label::fitToCaption() {
  // Without WordWrap the label takes the width of its widest line; with it the width stays and
  // only the height follows the lines.
  if (!autoSize_)
    return;
  const int border = 2 * borderPixels(BorderStyle(), Appearance());
  const CaptionText text =
      layCaption(caption_, font(), pixelRect().width() - border, wordWrap_);
  int widest = 0;
  // The larger of advance and drawn width is taken, so neither trailing blanks nor slanted letters
  // are cut.
  for (std::size_t i = 0; i < text.lines.size(); ++i)
    widest = std::max({widest, text.widths[i], inkedWidth(font(), text.lines[i])});
  // The border is added in pixels before the conversion: a widest line of 50 with a flat border,
  // at 15 twips per pixel, gives (50 + 2) * 15 = 780.
  const double width = wordWrap_ ? Width() : (widest + border) * twipsPerPixelX();
  // At least one line's height is kept, so the label does not shrink to its border.
  const double height =
      (std::max<int>(1, int(text.lines.size())) * captionLineHeight(font()) + border) *
      twipsPerPixelY();
  storeSize(width, height);
  place();
}

void Label::setCaption(const QString& caption) {
  if (caption == caption_)
    return;
  // Must be stored before fitToCaption, which measures the stored caption.
  caption_ = caption;
  fitToCaption();
  widget()->update();
}

void Label::setAlignment(int alignment) {
  alignment_ = alignment;
  widget()->update();
}

void Label::setAutoSize(bool autoSize) {
  // Switching it off leaves the label at the size it last took.
  autoSize_ = autoSize;
  fitToCaption();
}

void Label::setWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  fitToCaption();
}

void Label::setBackStyle(int style) {
  backStyle_ = style;
  // An opaque label covers what is behind it, which need not be repainted.
  widget()->setAttribute(Qt::WA_OpaquePaintEvent, style == 1);
  widget()->update();
}

void Label::applyFont() {
  // The base call comes first, because fitToCaption must measure with the new font.
  Control::applyFont();
  fitToCaption();
}

void Label::copyFrom(const Control& element) {
  const auto& e = static_cast<const Label&>(element);
  // Plain assignments, not the setters, so that the label is not fitted while only part of its
  // properties has been copied.
  caption_ = e.caption_;
  alignment_ = e.alignment_;
  autoSize_ = e.autoSize_;
  wordWrap_ = e.wordWrap_;
  setBackStyle(e.backStyle_);
  Control::copyFrom(element);
}

// ---- Frame -------------------------------------------------------------------

Frame::Frame(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::Frame, name, container, index) {
  setBorderStyle(1);
  auto* w = new detail::PaintedWidget(parentWidget());
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  w->paint = [this](QPainter& p) { paint(p); };
  attach(w);
}

void Frame::paint(QPainter& p) {
  const QRect r = widget()->rect();
  p.fillRect(r, BackColor());
  const QFontMetrics fm(widget()->font());
  // The upper border line runs through the middle of the caption: with a font 14 pixels high it
  // starts at 7. Without a caption it runs along the top edge.
  const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
  if (BorderStyle() == 1) {
    // A grey rectangle and a white one shifted by a pixel make the etched line. Each is cut so
    // that its far sides stay inside the widget.
    p.setPen(QColor(128, 128, 128));
    p.drawRect(r.adjusted(0, top, -2, -2));
    p.setPen(Qt::white);
    p.drawRect(r.adjusted(1, top + 1, -1, -1));
  }
  if (caption_.isEmpty())
    return;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
  const QString text = withNewlines(caption_);
  // The caption starts 8 pixels in, with 2 more of background on each side. captionLines relies on
  // the same 8 pixels.
  const QRect textRect = fm.boundingRect(QRect(8, 0, r.width(), fm.height()), flags, text)
                             .adjusted(-2, 0, 2, 0);
  // Must come after the border: this fill opens the gap in the line where the caption stands.
  p.fillRect(textRect, BackColor());
  drawCaption(p, textRect.adjusted(2, 0, -2, 0), flags, text, widget()->isEnabled(), ForeColor());
}

void Frame::setCaption(const QString& caption) {
  caption_ = caption;
  widget()->update();
}

void Frame::copyFrom(const Control& element) {
  caption_ = static_cast<const Frame&>(element).caption_;
  Control::copyFrom(element);
}

// ---- Image -------------------------------------------------------------------

Image::Image(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::Image, name, container, index) {
  // The opaque attribute is left unset, unlike for Label and Frame: a picture may be missing,
  // partly transparent or smaller than the widget, and what is behind must then show.
  auto* w = new detail::PaintedWidget(parentWidget());
  w->paint = [this](QPainter& p) { paint(p); };
  attach(w);
}

void Image::paint(QPainter& p) {
  const QRect r = widget()->rect();
  const int b = borderPixels(BorderStyle(), Appearance());
  if (!picture_.isNull()) {
    const QRect inner = r.adjusted(b, b, -b, -b);
    // A stretched picture fills the room inside the border; otherwise it keeps its own size from
    // the upper left corner, and the widget cuts off the rest. The border is painted last, over
    // whatever the picture covers.
    const QRect target = stretch_ ? inner
                                  : QRect(inner.topLeft(),
                                          pictureOnScreen(picture_, twipsPerPixelX(), twipsPerPixelY()));
    p.drawImage(target, picture_);
  }
  paintBorder(p, r, BorderStyle(), Appearance());
}

void Image::fitToPicture() {
  // A stretched picture follows the control's size, and an empty one has no size to give, so in
  // both cases the control stays as it is.
  if (stretch_ || picture_.isNull())
    return;
  const double border = 2 * borderPixels(BorderStyle(), Appearance());
  // The picture counts in its own twips, the border in screen pixels: a picture 100 pixels wide
  // with a flat border, at 15 twips per pixel, gives 1500 + 30 = 1530.
  storeSize(picture_.width() * kPictureTwipsPerPixel + border * twipsPerPixelX(),
            picture_.height() * kPictureTwipsPerPixel + border * twipsPerPixelY());
  place();
}

void Image::setPicture(const QImage& picture) {
  picture_ = picture;
  fitToPicture();
  widget()->update();
}

void Image::setStretch(bool stretch) {
  // Set before fitting, so that switching stretch off brings the control back to the picture's own
  // size.
  stretch_ = stretch;
  fitToPicture();
  widget()->update();
}

void Image::copyFrom(const Control& element) {
  const auto& e = static_cast<const Image&>(element);
  picture_ = e.picture_;
  stretch_ = e.stretch_;
  Control::copyFrom(element);
}

// ---- PictureBox -------------------------------------------------------------

PictureBox::PictureBox(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::PictureBox, name, container, index) {
  setBorderStyle(1);
  auto* w = new detail::PaintedWidget(parentWidget());
  // Unlike an Image, a picture box can take the focus, by the Tab key or by a click.
  w->setFocusPolicy(Qt::StrongFocus);
  w->setAttribute(Qt::WA_OpaquePaintEvent);
  w->paint = [this](QPainter& p) { paint(p); };
  attach(w);
}

QSize PictureBox::innerPixels() const {
  const int b = 2 * borderPixels(BorderStyle(), Appearance());
  return widget()->size() - QSize(b, b);
}

QPoint PictureBox::childOrigin() const {
  const int b = borderPixels(BorderStyle(), Appearance());
  return {b, b};
}

void PictureBox::paint(QPainter& p) {
  // Without AutoRedraw the Paint handler draws afresh at each repaint. While painting_ is set,
  // changed() asks for no update; otherwise the handler's own drawing would cause the next repaint
  // without end. The flag also stops the handler from being entered again.
  if (!AutoRedraw && Paint && !painting_) {
    painting_ = true;
    Paint();
    painting_ = false;
  }
  const QRect r = widget()->rect();
  const QPoint origin = childOrigin();
  p.fillRect(r, BackColor());
  p.save();
  // Keeps the layer inside the border; the clip is lifted again before the border itself is drawn.
  p.setClipRect(QRect(origin, innerPixels()));
  layer_.paint(p, origin);
  p.restore();
  paintBorder(p, r, BorderStyle(), Appearance());
}

// The Picture is the layer's background: drawing goes over it.
void PictureBox::resetLayer() {
  // Everything drawn so far is lost here. The order matters: clearing after the picture would wipe
  // it.
  layer_.clear(BackColor());
  if (!picture_.isNull()) {
    // The block ends the painter before changed() asks for the repaint.
    QPainter p(paintDevice());
    p.drawImage(QRect(QPoint(), pictureOnScreen(picture_, twipsPerPixelX(), twipsPerPixelY())),
                picture_);
  }
  changed();
}

void PictureBox::fitToPicture() {
  if (!autoSize_ || picture_.isNull())
    return;
  const double border = 2 * borderPixels(BorderStyle(), Appearance());
  storeSize(picture_.width() * kPictureTwipsPerPixel + border * twipsPerPixelX(),
            picture_.height() * kPictureTwipsPerPixel + border * twipsPerPixelY());
  place();
}

void PictureBox::setPicture(const QImage& picture) {
  picture_ = picture;
  // Fitting comes first, because the layer is made at the inner size of the box, which AutoSize
  // may just have changed.
  fitToPicture();
  resetLayer();
}

void PictureBox::setAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  fitToPicture();
}

void PictureBox::setForeColor(const QColor& c) {
  Control::setForeColor(c);
  // Both base classes keep a ForeColor: this one is the colour for later drawing. What is already
  // on the layer keeps its colour.
  Surface::ForeColor = c;
}

void PictureBox::setBackColor(const QColor& c) {
  Control::setBackColor(c);
  // A new background colour starts the layer again, so earlier drawing goes and only the Picture
  // is put back.
  resetLayer();
}

double PictureBox::ScaleWidth() const {
  // Both edges are taken off: 3000 twips with a 3D border, at 15 twips per pixel, leave 3000 - 2 *
  // 2 * 15 = 2940.
  return Width() - 2 * borderPixels(BorderStyle(), Appearance()) * twipsPerPixelX();
}

double PictureBox::ScaleHeight() const {
  return Height() - 2 * borderPixels(BorderStyle(), Appearance()) * twipsPerPixelY();
}

QPaintDevice* PictureBox::paintDevice() { return layer_.image(innerPixels(), BackColor()); }

void PictureBox::changed() {
  // The widget is missing until attach, while properties are already set in the constructor before
  // that.
  if (!painting_ && widget())
    widget()->update();
}

// Print and TextWidth use the box's font, at its size in points.
void PictureBox::applyFont() {
  Control::applyFont();
  QFont f = font();
  f.setPointSizeF(FontSize());
  Surface::Font = f;
}

void PictureBox::applyBorder() {
  Control::applyBorder();
  // The border's thickness moves the origin of the controls inside, so they are placed again. It
  // also counts in the size that AutoSize gives the box.
  placeChildren();
  fitToPicture();
}

void PictureBox::copyFrom(const Control& element) {
  const auto& e = static_cast<const PictureBox&>(element);
  picture_ = e.picture_;
  AutoRedraw = e.AutoRedraw;
  autoSize_ = e.autoSize_;
  // Assigns only the Surface part of the element; the Control part is taken over by its own
  // copyFrom below.
  static_cast<Surface&>(*this) = static_cast<const Surface&>(e);
  Control::copyFrom(element);
  // Comes last, once colour, border and picture are known. Drawing on the element's layer is not
  // taken over: the copy starts with its background and its Picture.
  resetLayer();
}

// ---- items of lists and combo boxes -----------------------------------------

void ItemList::changeItems(const std::function<void()>& change) {
  // Inserting or removing rows can move Qt's current row, which would read as a click. Changes to
  // rows and texts go through here to keep that quiet; ComboBox adds its own care on top.
  FlagGuard quiet(quiet_);
  change();
}

void ItemList::AddItem(const QString& item, std::optional<int> index) {
  QAbstractItemModel* m = model();
  const int count = m->rowCount();
  // Without an index the item goes to the end; an index outside the list is brought to the nearer
  // end.
  int row = std::clamp(index.value_or(count), 0, count);
  // A given index wins over sorting. Otherwise the item goes after those that compare as equal, so
  // equal items stay in the order they were added.
  if (!index && sorted_) {
    row = 0;
    while (row < count && frenchOrder().compare(List(row), item) <= 0)
      ++row;
  }
  changeItems([&] {
    m->insertRow(row);
    m->setData(m->index(row, 0), item);
  });
  newIndex_ = row;
}

void ItemList::RemoveItem(int index) {
  if (index < 0 || index >= ListCount())
    return;
  changeItems([&] { model()->removeRow(index); });
}

void ItemList::Clear() {
  changeItems([&] { model()->removeRows(0, ListCount()); });
  newIndex_ = -1;
}

int ItemList::ListCount() const { return model()->rowCount(); }

QString ItemList::List(int index) const {
  if (index < 0 || index >= ListCount())
    return {};
  // Texts are read from the model by row, which serves list and combo boxes alike. An index
  // outside the list gives an empty text, so callers may pass a ListIndex of -1.
  return model()->index(index, 0).data().toString();
}

void ItemList::setList(int index, const QString& text) {
  if (index >= 0 && index < ListCount())
    changeItems([&] { model()->setData(model()->index(index, 0), text); });
}

int ItemList::ItemData(int index) const {
  if (index < 0 || index >= ListCount())
    return 0;
  // The number is stored with the row itself and moves with it on insertions and removals. A row
  // that was given none reads as 0.
  return model()->index(index, 0).data(Qt::UserRole).toInt();
}

void ItemList::setItemData(int index, int data) {
  if (index >= 0 && index < ListCount())
    model()->setData(model()->index(index, 0), data, Qt::UserRole);
}

void ItemList::setSorted(bool sorted) {
  sorted_ = sorted;
  if (!sorted)
    return;
  // Text and number are sorted as pairs, so that each number stays with its item, and then written
  // back over the same rows. Switching sorting off leaves the order as it is.
  std::vector<std::pair<QString, int>> items;
  for (int i = 0; i < ListCount(); ++i)
    items.emplace_back(List(i), ItemData(i));
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    return frenchOrder().compare(a.first, b.first) < 0;
  });
  for (int i = 0; i < int(items.size()); ++i) {
    setList(i, items[i].first);
    setItemData(i, items[i].second);
  }
}

void ItemList::copyItems(const ItemList& from) {
  Clear();
  // Sorting is off during the copy, so that item i lands in row i and receives its own number.
  // Sorted and NewIndex are restored afterwards, because AddItem changes NewIndex at each call.
  sorted_ = false;
  for (int i = 0; i < from.ListCount(); ++i) {
    AddItem(from.List(i));
    setItemData(i, from.ItemData(i));
  }
  sorted_ = from.sorted_;
  newIndex_ = from.newIndex_;
}

// ---- ListBox -----------------------------------------------------------------

ListBox::ListBox(Form* form, const QString& name, Control* container, int index)
    : ListBox(form, ControlKind::ListBox, name, container, index) {}

ListBox::ListBox(Form* form, ControlKind kind, const QString& name, Control* container, int index)
    : Control(form, kind, name, container, index), list_(new SuiteListWidget(parentWidget())) {
  setBackColor(Qt::white);
  // Qt signals a new current row whether the user or the program chose it, so setListIndex also
  // runs Click. Choosing the row that is already current raises nothing.
  QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this] {
    if (!quiet_ && Click)
      Click();
  });
  attach(list_);
}

QAbstractItemModel* ListBox::model() const { return list_->model(); }

int ListBox::ListIndex() const { return list_->currentRow(); }

void ListBox::setListIndex(int index) {
  // -1 is allowed and means no choice; anything else outside the list is ignored.
  if (index < -1 || index >= ListCount())
    return;
  list_->setCurrentRow(index);
  // The current row and the selection are separate in Qt: without this an entry could stay
  // highlighted while none is current.
  if (index == -1)
    list_->clearSelection();
}

QString ListBox::Text() const { return List(ListIndex()); }

bool ListBox::Selected(int index) const {
  const QListWidgetItem* item = list_->item(index);
  return item && item->isSelected();
}

void ListBox::setSelected(int index, bool selected) {
  QListWidgetItem* item = list_->item(index);
  if (!item)
    return;
  // In a single selection list choosing an entry also makes it current and so runs Click. In the
  // other modes only the highlight changes and ListIndex stays.
  if (selected && multiSelect_ == vbMultiSelectNone)
    setListIndex(index);
  else
    item->setSelected(selected);
}

int ListBox::SelCount() const { return int(list_->selectedItems().size()); }

void ListBox::setMultiSelect(int kind) {
  multiSelect_ = kind;
  static const QAbstractItemView::SelectionMode modes[] = {
      QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection,
      QAbstractItemView::ExtendedSelection};
  // Indexed by MultiSelect: 0 one entry, 1 each click toggles, 2 ranges with Shift and Ctrl.
  // Values outside are brought to the nearer end.
  list_->setSelectionMode(modes[std::clamp(kind, 0, 2)]);
}

// Asks which entry lies at the upper left corner of the view; an empty list gives -1.
int ListBox::TopIndex() const { return list_->indexAt(QPoint(1, 1)).row(); }

void ListBox::setTopIndex(int index) {
  if (QListWidgetItem* item = list_->item(index))
    list_->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void ListBox::setColumns(int columns) {
  columns_ = std::max(columns, 0);
  layOutColumns();
}

void ListBox::layOutColumns() {
  // Entries run downwards and, with columns, wrap into the next one. With Columns at 0 an empty
  // grid size gives rows back their natural height and width.
  list_->setFlow(QListView::TopToBottom);
  list_->setWrapping(columns_ > 0);
  if (columns_ == 0) {
    list_->setGridSize(QSize());
    return;
  }
  list_->setResizeMode(QListView::Adjust);
  // The viewport of a list that has not been shown yet keeps its first
  // size; the widget's own width is already the control's.
  const int largeur = list_->width() - 2 * list_->frameWidth();
  // Each cell takes an equal share: a list 200 wide with a frame of 1 and 3 columns gives 198 / 3
  // = 66. The minimum of 1 keeps the grid valid when the list is narrower than its column count.
  list_->setGridSize(QSize(std::max(1, largeur / columns_),
                           QFontMetrics(list_->font()).height() + 2));
}

bool ListBox::LinesFit() const {
  // With columns the entries flow sideways, so their height is not added up.
  if (columns_ > 0)
    return true;
  // The room inside the border, as the widget's own size may not have
  // reached its viewport before the list is shown.
  const QSize room(list_->width() - 2 * list_->frameWidth(), list_->height() - 2 * list_->frameWidth());
  int hauteur = 0;
  // Adds the height of each row with the spacing above and below it; the widest entry is then
  // compared with the room across.
  for (int i = 0; i < list_->count(); ++i)
    hauteur += list_->sizeHintForRow(i) + 2 * list_->spacing();
  return hauteur <= room.height() && (list_->count() == 0 || list_->sizeHintForColumn(0) <= room.width());
}

void ListBox::place() {
  Control::place();
  // The grid is derived from the list's width and font, so it is computed again after either
  // changes, here and in applyFont.
  layOutColumns();
}

void ListBox::applyFont() {
  Control::applyFont();
  layOutColumns();
}

void ListBox::copyFrom(const Control& element) {
  const auto& e = static_cast<const ListBox&>(element);
  copyItems(e);
  setMultiSelect(e.multiSelect_);
  columns_ = e.columns_;
  Control::copyFrom(element);
}

// ---- TextBox -----------------------------------------------------------------

TextBox::TextBox(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::TextBox, name, container, index) {
  setBackColor(Qt::white);
  setBorderStyle(1);
  build();
}

// A single-line box and a multi-line box are different windows; changing
// MultiLine builds the other one with the same text.
void TextBox::build() {
  // Read while the former widget is still the one in use. On the first call neither exists, and
  // Text() would have nothing to read.
  const QString current = (line_ || text_) ? Text() : QString();
  QWidget* w;
  // After this exactly one of line_ and text_ is set. The other methods choose their branch by
  // testing line_, so the unused pointer must be null.
  if (multiLine_) {
    text_ = new QPlainTextEdit(parentWidget());
    line_ = nullptr;
    QObject::connect(text_, &QPlainTextEdit::textChanged, text_, [this] {
      if (!quiet_ && Change)
        Change();
    });
    w = text_;
  } else {
    line_ = new QLineEdit(parentWidget());
    text_ = nullptr;
    QObject::connect(line_, &QLineEdit::textChanged, line_, [this] {
      if (!quiet_ && Change)
        Change();
    });
    w = line_;
  }
  // A box takes no drop, as the Windows one: on X a drag of the selected
  // text would move it inside the box, behind the program's back.
  w->setAcceptDrops(false);
  // Putting the text back is no change by the user or the program, so Change stays silent. The
  // options go on before the text, as they include the length limit of a single-line box.
  FlagGuard quiet(quiet_);
  attach(w);
  applyOptions();
  setText(current);
}

void TextBox::applyOptions() {
  const Qt::Alignment align = horizontalAlignment(alignment_);
  if (line_) {
    // 0 means that the program sets no limit; the box then takes Qt's usual 32767 characters.
    line_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
    line_->setReadOnly(locked_);
    line_->setAlignment(align | Qt::AlignVCenter);
    line_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    // Qt takes the masking character from the style sheet, as a character number: "*" becomes 42.
    // An empty sheet brings back the normal look.
    line_->setStyleSheet(passwordChar_.isEmpty()
                             ? QString()
                             : QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                   .arg(passwordChar_.front().unicode()));
    return;
  }
  text_->setReadOnly(locked_);
  // A horizontal scroll bar and wrapping exclude each other: with the bar, long lines run on;
  // without it, they wrap at the box's width. Bars that are asked for stay visible even with
  // nothing to scroll.
  const bool horizontal = scrollBars_ == vbHorizontal || scrollBars_ == vbBoth;
  const bool vertical = scrollBars_ == vbVertical || scrollBars_ == vbBoth;
  text_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  text_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  text_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // The option is read, changed and written back whole, so that its other settings are kept.
  QTextOption option = text_->document()->defaultTextOption();
  option.setAlignment(align);
  text_->document()->setDefaultTextOption(option);
  applyTabStops();
}

// Windows puts the tab stops of a multi-line box every 32 dialog units,
// eight average characters of its font; Qt's default of 80 pixels pushes
// tabbed columns much further right, and lines wrap that Windows shows whole.
void TextBox::applyTabStops() {
  // With an average character of 6 pixels the stops stand 48 pixels apart. As this follows the
  // font, applyFont calls it again; a single-line box has no stops to set.
  if (text_)
    text_->setTabStopDistance(8 * QFontMetricsF(font()).averageCharWidth());
}

void TextBox::applyFont() {
  Control::applyFont();
  applyTabStops();
}

void TextBox::applyBorder() {
  // Neither widget exists until build, so both pointers are tested. The frame belongs to Qt's own
  // widgets here and is not painted by paintBorder.
  if (line_)
    line_->setFrame(BorderStyle() != 0);
  else if (text_)
    text_->setFrameShape(BorderStyle() != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
}

// The box's text as typed: Qt's plain text would turn no-break spaces into
// blanks, which some tables use to pad their cells.
QString TextBox::plainText() const {
  QString raw = text_->document()->toRawText();
  // The raw text separates paragraphs and lines by characters of their own. Each becomes one LF,
  // so positions in the result still equal Qt's positions in the document.
  raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return raw;
}

QString TextBox::Text() const {
  if (line_)
    return line_->text();
  return plainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void TextBox::setText(const QString& text) {
  // Setting the text already there does nothing, so it raises no Change and leaves the cursor
  // alone.
  if (text == Text())
    return;
  if (line_)
    line_->setText(text);
  else
    text_->setPlainText(withNewlines(text));
}

void TextBox::setMultiLine(bool multiLine) {
  if (multiLine == multiLine_)
    return;
  // Must be set before build, which chooses the widget by it.
  multiLine_ = multiLine;
  build();
}

void TextBox::setScrollBars(int bars) {
  scrollBars_ = bars;
  applyOptions();
}

void TextBox::setPasswordChar(const QString& c) {
  passwordChar_ = c.left(1);
  applyOptions();
}

void TextBox::setMaxLength(int length) {
  maxLength_ = std::max(length, 0);
  applyOptions();
}

void TextBox::setAlignment(int alignment) {
  alignment_ = alignment;
  applyOptions();
}

void TextBox::setLocked(bool locked) {
  locked_ = locked;
  applyOptions();
}

// In a multi-line box each line break is one character for Qt and two
// (CR LF) in Text.
int TextBox::vbPosition(int qtPos) const {
  if (line_)
    return qtPos;
  // Each break before the position adds one: in "a", line break, "b", Qt's position 2 before the
  // "b" is 3 in Text.
  return qtPos + int(plainText().left(qtPos).count(QLatin1Char('\n')));
}

int TextBox::qtPosition(int vbPos) const {
  if (line_)
    return vbPos;
  const QString plain = plainText();
  int qt = 0;
  // The reverse of vbPosition. A position between CR and LF lands after the break: in the same
  // text 2 counts 1 for "a", then 3 for the break, and gives Qt's position 2.
  for (int vb = 0; qt < plain.size() && vb < vbPos; ++qt)
    vb += plain[qt] == QLatin1Char('\n') ? 2 : 1;
  return qt;
}

int TextBox::SelStart() const {
  // Without a selection QLineEdit reports -1 as its start, so the cursor position is given
  // instead.
  if (line_)
    return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  return vbPosition(text_->textCursor().selectionStart());
}

int TextBox::SelLength() const {
  if (line_)
    return int(line_->selectedText().size());
  const QTextCursor c = text_->textCursor();
  // Both ends are converted before subtracting, so a selected line break counts as two characters,
  // as it does in Text.
  return vbPosition(c.selectionEnd()) - vbPosition(c.selectionStart());
}

QString TextBox::SelText() const {
  if (line_)
    return line_->selectedText();
  return text_->textCursor().selectedText().replace(QChar::ParagraphSeparator,
                                                    QLatin1String("\r\n"));
}

void TextBox::select(int start, int length) {
  const int size = int(Text().size());
  // start is limited first, as the room left for length depends on it. In a text of 10 characters,
  // select(8, 5) selects the last 2.
  start = std::clamp(start, 0, size);
  length = std::clamp(length, 0, size - start);
  if (line_) {
    line_->setSelection(start, length);
    return;
  }
  QTextCursor c = text_->textCursor();
  // Moves the anchor and the cursor together to the start, then only the cursor to the end.
  c.setPosition(qtPosition(start));
  c.setPosition(qtPosition(start + length), QTextCursor::KeepAnchor);
  text_->setTextCursor(c);
}

// Setting the start drops the selection, so a program sets SelStart before SelLength; setSelLength
// keeps the start and replaces the length.
void TextBox::setSelStart(int start) { select(start, 0); }
void TextBox::setSelLength(int length) { select(SelStart(), length); }

void TextBox::setSelText(const QString& text) {
  // Insertion replaces the selected text if there is any, and otherwise goes in at the cursor.
  if (line_)
    line_->insert(text);
  else
    text_->insertPlainText(withNewlines(text));
}

// The character a KeyPress handler put in place of the typed one.
void TextBox::typeCharacter(QChar c) {
  // Read-only stops the user's keys but not insertion by code, so the lock is checked here.
  if (locked_)
    return;
  // Deletes the selection, or the character before the cursor when nothing is selected, in either
  // kind of box.
  if (c == QLatin1Char('\b')) {
    if (line_) {
      line_->backspace();
    } else {
      QTextCursor cursor = text_->textCursor();
      cursor.deletePreviousChar();
      text_->setTextCursor(cursor);
    }
  } else if (c == QLatin1Char('\r')) {
    // Enter adds a line in a multi-line box only; a single-line box ignores it.
    if (text_)
      text_->insertPlainText(QStringLiteral("\n"));
  } else if (c >= QLatin1Char(' ')) {
    setSelText(QString(c));
  }
}

void TextBox::copyFrom(const Control& element) {
  const auto& e = static_cast<const TextBox&>(element);
  scrollBars_ = e.scrollBars_;
  passwordChar_ = e.passwordChar_;
  maxLength_ = e.maxLength_;
  alignment_ = e.alignment_;
  locked_ = e.locked_;
  // The fields above are set first, since a change of MultiLine builds the other widget from them.
  setMultiLine(e.multiLine_);
  Control::copyFrom(element);
  // setMultiLine builds nothing when both boxes are of the same kind, so the copied options still
  // have to reach the widget.
  applyOptions();
  FlagGuard quiet(quiet_);
  setText(e.Text());
}

// ---- buttons -------------------------------------------------------------------

CommandButton::CommandButton(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::CommandButton, name, container, index) {
  auto* button = new CaptionedButton<QPushButton>(parentWidget());
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    if (Click)
      Click();
  });
  attach(button);
}

QString CommandButton::Caption() const { return static_cast<QPushButton*>(widget())->text(); }

void CommandButton::setCaption(const QString& caption) {
  static_cast<QPushButton*>(widget())->setText(caption);
}

void CommandButton::setValue(bool pressed) {
  // Setting the value to True runs the handler directly, without showing a press; False does
  // nothing.
  if (pressed && Click)
    Click();
}

void CommandButton::copyFrom(const Control& element) {
  setCaption(static_cast<const CommandButton&>(element).Caption());
  Control::copyFrom(element);
}

CheckBox::CheckBox(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::CheckBox, name, container, index) {
  auto* box = new TwoStateCheckBox(parentWidget());
  // The paint code draws only the indicator and the caption, so the background has to be filled by
  // Qt.
  box->setAutoFillBackground(true);
  // Fires when the state really changes, by the user or through setValue, so a program that sets
  // another value also runs Click.
  QObject::connect(box, &QCheckBox::stateChanged, box, [this] {
    if (Click)
      Click();
  });
  attach(box);
}

QString CheckBox::Caption() const { return static_cast<QCheckBox*>(widget())->text(); }

void CheckBox::setCaption(const QString& caption) {
  static_cast<QCheckBox*>(widget())->setText(caption);
}

namespace {
// The position in this table is the VB value: 0 unchecked, 1 checked, 2 grey. Value and setValue
// both read it, so the order must stay.
const Qt::CheckState checkStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
}

int CheckBox::Value() const {
  const Qt::CheckState state = static_cast<QCheckBox*>(widget())->checkState();
  // The table holds each state that Qt knows, so the search ends on a valid entry.
  return int(std::find(std::begin(checkStates), std::end(checkStates), state) - checkStates);
}

void CheckBox::setValue(int value) {
  static_cast<QCheckBox*>(widget())->setCheckState(checkStates[std::clamp(value, 0, 2)]);
}

void CheckBox::copyFrom(const Control& element) {
  const auto& e = static_cast<const CheckBox&>(element);
  setCaption(e.Caption());
  setValue(e.Value());
  Control::copyFrom(element);
}

OptionButton::OptionButton(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::OptionButton, name, container, index) {
  auto* button = new CaptionedButton<QRadioButton>(parentWidget());
  button->setAutoFillBackground(true);
  // Qt signals both the button that goes on and the one that goes off; only the first counts as a
  // click. Choosing the button already on raises nothing.
  QObject::connect(button, &QRadioButton::toggled, button, [this](bool on) {
    if (on && Click)
      Click();
  });
  attach(button);
}

QString OptionButton::Caption() const { return static_cast<QRadioButton*>(widget())->text(); }

void OptionButton::setCaption(const QString& caption) {
  static_cast<QRadioButton*>(widget())->setText(caption);
}

bool OptionButton::Value() const { return static_cast<QRadioButton*>(widget())->isChecked(); }

// Qt keeps one button of a group checked; VB lets the program clear them all.
void OptionButton::setValue(bool selected) {
  auto* button = static_cast<QRadioButton*>(widget());
  if (selected) {
    button->setChecked(true);
    return;
  }
  // While a button is exclusive, Qt refuses to uncheck the one that is on. The rule is lifted for
  // this change and restored at once, so that later clicks again clear the others.
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(true);
}

void OptionButton::copyFrom(const Control& element) {
  // The value is not taken over: among exclusive buttons of one container, checking the copy would
  // uncheck the element.
  setCaption(static_cast<const OptionButton&>(element).Caption());
  Control::copyFrom(element);
}

// ---- ComboBox ----------------------------------------------------------------

ComboBox::ComboBox(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::ComboBox, name, container, index),
      combo_(new QComboBox(parentWidget())) {
  setBackColor(Qt::white);
  combo_->setEditable(true);
  // Keeps Qt from adding the typed text to the list when Enter is pressed.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  connectEdit();
  QObject::connect(combo_, &QComboBox::currentIndexChanged, combo_, [this] {
    if (!quiet_ && Click)
      Click();
  });
  attach(combo_);
}

// Change comes from typing here; setText fires it for code.
void ComboBox::connectEdit() {
  // textEdited reports typing but not setEditText, so code that sets the text does not raise
  // Change twice.
  QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, combo_, [this] {
    if (Change)
      Change();
  });
}

QAbstractItemModel* ComboBox::model() const { return combo_->model(); }

// Qt selects the first item put in an empty box; VB leaves the choice and
// the text alone.
void ComboBox::changeItems(const std::function<void()>& change) {
  // Taken before the change, because Qt's own choice of an item overwrites both.
  const int index = combo_->currentIndex();
  const QString text = Text();
  ItemList::changeItems([&] {
    change();
    // Undone only when nothing was chosen before. This runs inside the quiet change, so neither
    // Qt's choice nor its removal raises Click.
    if (index == -1 && combo_->currentIndex() != -1) {
      // Dropping the choice empties the edit field, so the text must be put back after it, not
      // before.
      combo_->setCurrentIndex(-1);
      if (combo_->isEditable())
        combo_->setEditText(text);
    }
  });
}

void ComboBox::setStyle(int style) {
  style_ = style;
  // Only the pure drop-down list has no edit field.
  const bool editable = style != DropDownList;
  if (editable == combo_->isEditable())
    return;
  combo_->setEditable(editable);
  if (editable) {
    combo_->setInsertPolicy(QComboBox::NoInsert);
    // Switching to editable makes a new line edit, and the connection went with the old one.
    connectEdit();
  }
  place();
}

QString ComboBox::Text() const { return combo_->currentText(); }

void ComboBox::setText(const QString& text) {
  if (!combo_->isEditable()) {
    // The fixed-string match alone ignores case, so case is asked for too. In a drop-down list a
    // text that is not an entry is ignored.
    const int found = combo_->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (found >= 0)
      combo_->setCurrentIndex(found);
    return;
  }
  if (text == Text())
    return;
  combo_->setEditText(text);
  // setEditText does not count as typing, so Change is called by hand.
  if (!quiet_ && Change)
    Change();
}

int ComboBox::ListIndex() const { return combo_->currentIndex(); }

void ComboBox::setListIndex(int index) {
  if (index >= -1 && index < ListCount())
    combo_->setCurrentIndex(index);
}

double ComboBox::Height() const {
  // Only the simple style, whose list is open, keeps the height it was given; the others report
  // what their font requires. place() follows the same rule.
  return style_ == Simple ? Control::Height() : combo_->sizeHint().height() * twipsPerPixelY();
}

void ComboBox::place() {
  combo_->setGeometry(style_ == Simple ? pixelRect() : withHintHeight(pixelRect(), combo_));
}

void ComboBox::copyFrom(const Control& element) {
  const auto& e = static_cast<const ComboBox&>(element);
  setStyle(e.style_);
  copyItems(e);
  Control::copyFrom(element);
  FlagGuard quiet(quiet_);
  // Comes after the style and the items: in a drop-down list the text can be set only if its entry
  // is already there.
  setText(e.Text());
}

// ---- LineControl and Shape -------------------------------------------------------

LineControl::LineControl(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::Line, name, container, index) {
  setBorderStyle(1);
  auto* w = new detail::PaintedWidget(parentWidget());
  // The window covers the whole rectangle around the line, so without this it would take clicks
  // meant for controls beside the line.
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->paint = [this](QPainter& p) { paint(p); };
  attach(w);
}

// Position and size are worked out from the end points, whatever their order: from x 900 to x 300,
// Left is 300 and Width is 600.
double LineControl::Left() const { return std::min(x1_, x2_); }
double LineControl::Top() const { return std::min(y1_, y2_); }
double LineControl::Width() const { return std::abs(x2_ - x1_); }
double LineControl::Height() const { return std::abs(y2_ - y1_); }

// The window covers the line and its pen.
void LineControl::place() {
  const QPoint origin = containerOrigin();
  const QPoint a(qRound(x1_ / twipsPerPixelX()), qRound(y1_ / twipsPerPixelY()));
  const QPoint b(qRound(x2_ / twipsPerPixelX()), qRound(y2_ / twipsPerPixelY()));
  // Half the pen on each side and one pixel for rounding: a pen of 3 gives 2. The margin also
  // gives a level or upright line a window thick enough to show.
  const int m = borderWidth_ / 2 + 1;
  widget()->setGeometry(QRect(a, b).normalized().adjusted(-m, -m, m, m).translated(origin));
  widget()->update();
}

void LineControl::paint(QPainter& p) {
  if (BorderStyle() == 0)
    return;
  // Turns container coordinates into widget coordinates. The end points are rounded as in place(),
  // so the line stays inside the window computed there.
  const QPoint origin = containerOrigin() - widget()->pos();
  const QPoint a(qRound(x1_ / twipsPerPixelX()), qRound(y1_ / twipsPerPixelY()));
  const QPoint b(qRound(x2_ / twipsPerPixelX()), qRound(y2_ / twipsPerPixelY()));
  p.setPen(QPen(borderColor_, borderWidth_, penStyle(BorderStyle())));
  p.drawLine(a + origin, b + origin);
}

void LineControl::setX1(double v) { x1_ = v; place(); }
void LineControl::setY1(double v) { y1_ = v; place(); }
void LineControl::setX2(double v) { x2_ = v; place(); }
void LineControl::setY2(double v) { y2_ = v; place(); }

void LineControl::setBorderColor(const QColor& c) {
  borderColor_ = c;
  widget()->update();
}

void LineControl::setBorderWidth(int width) {
  borderWidth_ = std::max(width, 1);
  // The window's margin depends on the pen, so a repaint alone would cut a thicker line.
  place();
}

void LineControl::copyFrom(const Control& element) {
  const auto& e = static_cast<const LineControl&>(element);
  x1_ = e.x1_;
  y1_ = e.y1_;
  x2_ = e.x2_;
  y2_ = e.y2_;
  borderColor_ = e.borderColor_;
  borderWidth_ = e.borderWidth_;
  Control::copyFrom(element);
}

Shape::Shape(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::Shape, name, container, index) {
  setBorderStyle(1);
  auto* w = new detail::PaintedWidget(parentWidget());
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->paint = [this](QPainter& p) { paint(p); };
  attach(w);
}

void Shape::paint(QPainter& p) {
  // The outline is moved in by half the pen, as a pen draws on both sides of its path: a pen of 4
  // moves it by 2 on each side, and the widget cuts nothing off.
  const double pen = BorderStyle() == 0 ? 0 : borderWidth_;
  QRectF r = QRectF(widget()->rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
  const bool even = shape_ == vbShapeSquare || shape_ == vbShapeCircle ||
                    shape_ == vbShapeRoundedSquare;
  if (even) {
    // Squares and circles take the largest square that fits, centred: in 100 by 60 the side is 60,
    // with 20 left on either side.
    const double side = std::min(r.width(), r.height());
    r = QRectF(r.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
  }
  QPainterPath path;
  if (shape_ == vbShapeOval || shape_ == vbShapeCircle) {
    path.addEllipse(r);
  } else if (shape_ == vbShapeRoundedRectangle || shape_ == vbShapeRoundedSquare) {
    const double radius = std::min(r.width(), r.height()) / 6;
    path.addRoundedRect(r, radius, radius);
  } else {
    path.addRect(r);
  }
  // A plain rectangle's path has 5 elements and stays sharp without smoothing; ellipses and
  // rounded corners have more and are smoothed.
  p.setRenderHint(QPainter::Antialiasing, path.elementCount() > 5);
  // The background goes first, as it shows between the lines of a pattern; the pattern follows and
  // the outline is drawn over both.
  if (backStyle_ == 1)
    p.fillPath(path, BackColor());
  if (fillPattern(fillStyle_) != Qt::NoBrush)
    p.fillPath(path, QBrush(fillColor_, fillPattern(fillStyle_)));
  if (pen > 0) {
    p.setPen(QPen(borderColor_, pen, penStyle(BorderStyle())));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
}

void Shape::setShapeType(int shape) {
  shape_ = shape;
  widget()->update();
}

void Shape::setFillStyle(int style) {
  fillStyle_ = style;
  widget()->update();
}

void Shape::setFillColor(const QColor& c) {
  fillColor_ = c;
  widget()->update();
}

void Shape::setBorderColor(const QColor& c) {
  borderColor_ = c;
  widget()->update();
}

void Shape::setBorderWidth(int width) {
  borderWidth_ = std::max(width, 1);
  // The pen lies inside the shape's box, so a new width needs only a repaint, not a new place.
  widget()->update();
}

void Shape::setBackStyle(int style) {
  backStyle_ = style;
  widget()->update();
}

void Shape::copyFrom(const Control& element) {
  const auto& e = static_cast<const Shape&>(element);
  shape_ = e.shape_;
  fillStyle_ = e.fillStyle_;
  fillColor_ = e.fillColor_;
  borderColor_ = e.borderColor_;
  borderWidth_ = e.borderWidth_;
  backStyle_ = e.backStyle_;
  Control::copyFrom(element);
}

// ---- TimerControl --------------------------------------------------------------

TimerControl::TimerControl(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::Timer, name, container, index) {
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { fire(); });
}

void TimerControl::update() {
  // The timer runs only while the control is enabled, the interval is above 0 and the form is
  // loaded. Starting a running timer begins its interval again.
  if (Enabled() && interval_ > 0 && form()->isLoaded())
    timer_.start(interval_);
  else
    timer_.stop();
}

void TimerControl::setInterval(int ms) {
  interval_ = std::max(ms, 0);
  update();
}

void TimerControl::setEnabled(bool e) {
  Control::setEnabled(e);
  update();
}

void TimerControl::loadedChanged() { update(); }

bool TimerControl::fire() {
  // running_ stops a second tick from entering the handler when the handler itself lets events
  // through. The result tells whether the tick was accepted, and is true even when no handler is
  // set.
  if (!Enabled() || interval_ <= 0 || running_)
    return false;
  FlagGuard running(running_);
  if (Timer)
    Timer();
  return true;
}

void TimerControl::copyFrom(const Control& element) {
  interval_ = static_cast<const TimerControl&>(element).interval_;
  Control::copyFrom(element);
  // Comes last, when both the interval and the enabled state have been copied.
  update();
}

// ---- drive, folder and file lists ------------------------------------------------

DriveListBox::DriveListBox(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::DriveList, name, container, index),
      combo_(new QComboBox(parentWidget())) {
  setBackColor(Qt::white);
  // Drive a: is offered only when a floppy folder is set. c: is added last and chosen; the signal
  // is connected after that, so building the list raises no Change.
  if (!floppyFolder().isEmpty())
    combo_->addItem(QStringLiteral("a:"));
  combo_->addItem(QStringLiteral("c:"));
  combo_->setCurrentIndex(combo_->count() - 1);
  QObject::connect(combo_, &QComboBox::currentIndexChanged, combo_, [this] {
    if (Change)
      Change();
  });
  attach(combo_);
}

QString DriveListBox::Drive() const { return combo_->currentText(); }

void DriveListBox::setDrive(const QString& drive) {
  // Only the first two characters count, without regard to case: "C:\Temp" finds "c:". A drive
  // that is not in the list is ignored.
  const int found = combo_->findText(drive.left(2), Qt::MatchFixedString);
  if (found >= 0)
    combo_->setCurrentIndex(found);
}

// The height given by the program is ignored, as the font decides it; place() does the same.
double DriveListBox::Height() const { return combo_->sizeHint().height() * twipsPerPixelY(); }

void DriveListBox::place() { combo_->setGeometry(withHintHeight(pixelRect(), combo_)); }

DirListBox::DirListBox(Form* form, const QString& name, Control* container, int index)
    : Control(form, ControlKind::DirList, name, container, index),
      list_(new SuiteListWidget(parentWidget())) {
  setBackColor(Qt::white);
  QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this] {
    if (!quiet_ && Click)
      Click();
  });
  QObject::connect(list_, &QListWidget::itemDoubleClicked, list_, [this](QListWidgetItem* item) {
    // Subtracting the parent rows gives the index that List understands: negative for a parent, 0
    // and up for a subfolder. A double click thus opens either kind.
    setPath(List(list_->row(item) - int(parents_.size())));
  });
  attach(list_);
  // The current folder is read when the list is first shown or asked
  // for: a list of a frame that stays closed costs nothing.
  path_ = suitePath(QDir::currentPath());
  unread_ = true;
  static_cast<SuiteListWidget*>(list_)->beforeShow = [this] { readIfUnread(); };
}

void DirListBox::readIfUnread() const {
  // Lets the const readers below fill the list at their first use. fill lowers unread_ before
  // anything else, so a list is read this way only once.
  if (unread_)
    const_cast<DirListBox*>(this)->fill();
}

// A missing folder is refused: the list stays where it was.
void DirListBox::setPath(const QString& path) {
  const QString native = nativePath(path);
  if (path.isEmpty() || !folderExists(native))
    return;
  // The path is made absolute and cleaned, so that two spellings of one folder compare as equal.
  const QString full = suitePath(QDir::cleanPath(QDir(native).absolutePath()));
  const bool changed = full != path_;
  path_ = full;
  // The list is read again even when the folder is the same, but Change is raised only when it
  // differs.
  fill();
  if (changed && Change)
    Change();
}

void DirListBox::fill() {
  unread_ = false;
  const QString native = QDir::cleanPath(nativePath(path_));
  parents_.clear();
  // Climbs to the root, putting each folder in front: for /home/x the native paths are /, /home
  // and /home/x. The open folder is thus the last of parents_.
  for (QDir dir(native);; ) {
    parents_.prepend(suitePath(dir.absolutePath()));
    if (!dir.cdUp())
      break;
  }
  QStringList names = listFolders(native);
  // Sorted before folders_ is made from the names, so that folders_ and the rows below the parents
  // stay in the same order.
  sortFrench(names);
  folders_.clear();
  for (const QString& n : names)
    folders_ << suitePath(QDir(native).filePath(n));

  // Emptying and refilling move the current row, which must not read as a click.
  FlagGuard quiet(quiet_);
  list_->clear();
  for (int i = 0; i < int(parents_.size()); ++i) {
    // The root has no file name, so its whole path is shown. Each level is set in by two more
    // blanks, and the subfolders by one level more than the open folder.
    const QString part = fileNameOf(parents_[i]);
    list_->addItem(QString(2 * i, QLatin1Char(' ')) + (part.isEmpty() ? parents_[i] : part));
  }
  const QString indent(2 * int(parents_.size()), QLatin1Char(' '));
  for (const QString& n : names)
    list_->addItem(indent + n);
  // Index -1 stands for the open folder, which becomes the current row.
  list_->setCurrentRow(rowOf(-1));
}

int DirListBox::ListCount() const {
  readIfUnread();
  return int(folders_.size());
}

QString DirListBox::List(int index) const {
  readIfUnread();
  // 0 and up are subfolders, -1 is the open folder, -2 its parent. With three parents, -1 reads
  // entry 2, while -4 falls before the root and gives an empty text.
  if (index >= 0)
    return index < ListCount() ? folders_[index] : QString();
  const int parent = int(parents_.size()) + index;
  return parent >= 0 ? parents_[parent] : QString();
}

int DirListBox::ListIndex() const {
  readIfUnread();
  // The reverse of the row order made by fill: with three parents, row 2 gives -1 and row 3 gives
  // 0.
  return list_->currentRow() - int(parents_.size());
}

void DirListBox::setListIndex(int index) {
  readIfUnread();
  const int row = rowOf(index);
  if (row >= 0 && row < list_->count())
    list_->setCurrentRow(row);
}

void DirListBox::Refresh() {
  fill();
  Control::Refresh();
}

FileListBox::FileListBox(Form* form, const QString& name, Control* container, int index)
    : ListBox(form, ControlKind::FileList, name, container, index),
      path_(suitePath(QDir::currentPath())) {
  // Read when first shown or asked for, as the folder list.
  static_cast<SuiteListWidget*>(list())->beforeShow = [this] { model(); };
}

// A list never read stays so; one read is read again at once. A drive
// that is not ready fails here either way.
void FileListBox::setPath(const QString& path) {
  path_ = path;
  if (unread_)
    nativePath(path_);
  else
    fill();
}

void FileListBox::setPattern(const QString& pattern) {
  pattern_ = pattern;
  if (!unread_)
    fill();
}

QAbstractItemModel* FileListBox::model() const {
  // The item methods reach the list through model(), so the first of them to be called reads the
  // folder.
  if (unread_)
    const_cast<FileListBox*>(this)->fill();
  return ListBox::model();
}

void FileListBox::fill() {
  // Must come first: Clear and AddItem below call model(), which would otherwise start fill again
  // without end.
  unread_ = false;
  const QString folder = nativePath(path_);
  QStringList names;
  // A missing folder gives an empty list, not an error. The patterns are separated by semicolons,
  // as in "*.txt;*.doc", and blanks around them are dropped.
  if (folderExists(folder))
    for (const QString& pattern : pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      // As on Windows, "*.*" takes names without a dot too.
      const QString p = pattern.trimmed();
      names += listFiles(folder, p == QLatin1String("*.*") ? QStringLiteral("*") : p);
    }
  // A file that matches two patterns would otherwise stand in the list twice.
  names.removeDuplicates();
  sortFrench(names);
  Clear();
  for (const QString& n : names)
    AddItem(n);
}

void FileListBox::Refresh() {
  fill();
  Control::Refresh();
}

// ---- Menu ----------------------------------------------------------------------

Menu::Menu(Form* form, const QString& name, Control* parentMenu, int index)
    : Control(form, ControlKind::Menu, name, parentMenu, index), action_(new QAction(form)) {
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    if (Click)
      Click();
  });
  if (auto* parent = dynamic_cast<Menu*>(parentMenu)) {
    // An entry under another menu goes into that menu's drop-down; one without a parent menu goes
    // on the form's menu bar.
    parent->addEntry(*this);
  } else {
    form->menuBar()->addAction(action_);
    form->menusChanged();
  }
}

Menu::~Menu() {
  // Both have the form as Qt parent; deleting them here takes the entry out of its menu even while
  // the form lives on.
  delete menu_.data();
  delete action_.data();
}

void Menu::addEntry(Menu& entry) {
  // The drop-down is made when the first entry arrives, so a menu without entries stays a plain
  // command.
  if (!menu_) {
    menu_ = new QMenu(form());
    action_->setMenu(menu_.data());
    // An action with a drop-down is opened, not triggered, so Click is raised just before its
    // entries show. A handler can still adjust them at that moment.
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] {
      if (Click)
        Click();
    });
  }
  menu_->addAction(entry.action_);
}

QString Menu::Caption() const {
  // Gives back the "-" that setCaption turned into a separator, so that copyFrom makes a separator
  // too.
  return action_->isSeparator() ? QStringLiteral("-") : action_->text();
}

// A separator keeps no text: some styles draw a separator's text beside its line.
void Menu::setCaption(const QString& caption) {
  const bool separator = caption == QLatin1String("-");
  action_->setSeparator(separator);
  action_->setText(separator ? QString() : caption);
}

bool Menu::Checked() const { return action_->isChecked(); }

void Menu::setChecked(bool checked) {
  // Made checkable only when the program uses the property, so other entries show no check box.
  // copyFrom tests the same flag for that reason.
  action_->setCheckable(true);
  action_->setChecked(checked);
}

void Menu::setVisible(bool v) {
  Control::setVisible(v);
  action_->setVisible(v);
  // The form is told because hiding or showing an entry can change what its menu bar holds.
  form()->menusChanged();
}

void Menu::setEnabled(bool e) {
  Control::setEnabled(e);
  action_->setEnabled(e);
}

void Menu::copyFrom(const Control& element) {
  const auto& e = static_cast<const Menu&>(element);
  setCaption(e.Caption());
  if (e.action_->isCheckable())
    setChecked(e.Checked());
  Control::copyFrom(element);
  // Brings the Qt action in line with the enabled state just copied.
  action_->setEnabled(Enabled());
}

// ---- captions as shown ------------------------------------------------------------

std::optional<CaptionLines> captionLines(const Control& control) {
  // Box, wrapping and alignment are chosen to match how each kind paints its caption; a change to
  // that painting has to be repeated here. Other kinds give no result.
  QRect box;
  QString caption;
  bool wrap = true;
  Qt::Alignment alignment = Qt::AlignHCenter;
  const QFont font = control.widget() ? control.widget()->font() : QFont();
  switch (control.kind()) {
  case ControlKind::Label: {
    const auto& label = static_cast<const Label&>(control);
    box = label.captionBox();
    caption = label.Caption();
    alignment = horizontalAlignment(label.Alignment());
    break;
  }
  case ControlKind::Frame: {
    const auto& frame = static_cast<const Frame&>(control);
    // Starts at the 8 pixels where Frame::paint puts its caption and keeps as much free at the
    // right. A frame's caption is not wrapped.
    box = control.widget()->rect().adjusted(8, 0, -8, 0);
    caption = frame.Caption();
    alignment = Qt::AlignLeft;
    wrap = false;
    break;
  }
  case ControlKind::CommandButton:
  case ControlKind::CheckBox:
  case ControlKind::OptionButton: {
    const auto* button = static_cast<const QAbstractButton*>(control.widget());
    caption = button->text();
    box = buttonCaptionBox(*button, control.kind() == ControlKind::CommandButton);
    if (control.kind() != ControlKind::CommandButton)
      alignment = Qt::AlignLeft;
    break;
  }
  default:
    return std::nullopt;
  }
  // A line shows whole when its letters do, drawn at its alignment: the
  // space after the last one may fall outside.
  const CaptionText text = layCaption(caption, font, box.width(), wrap);
  const QFontMetricsF metrics(font);
  const int step = captionLineHeight(font);
  const int height = step * int(text.lines.size());
  // Button captions are centred in the height; those of labels and frames start at the top.
  const bool centred = control.kind() != ControlKind::Label && control.kind() != ControlKind::Frame;
  const int top = box.top() + (centred ? (box.height() - height) / 2 : 0);
  std::vector<int> reach;
  QRectF letters;
  for (int i = 0; i < int(text.lines.size()); ++i) {
    // Offset of the line from the left of the box, found with the same advance widths that
    // drawCaptionLines uses.
    const double left = alignment == Qt::AlignLeft      ? 0
                        : alignment == Qt::AlignRight   ? box.width() - text.widths[i]
                                                        : (box.width() - text.widths[i]) / 2;
    const QRectF ink = metrics.tightBoundingRect(text.lines[i]).translated(left, 0);
    // The width a line needs, counted from whichever side it overruns: in a box of 100, letters
    // from 10 to 90 give 90, but letters from -3 to 80 give 103. A line fits when this is no more
    // than the box's width.
    reach.push_back(qCeil(std::max(ink.right(), box.width() - ink.left())));
    // Blank lines take up height but add nothing to the rectangle around the letters.
    if (!text.lines[i].trimmed().isEmpty())
      letters |= QRectF(box.left() + ink.left(), top + i * step, ink.width(), step);
  }
  return CaptionLines{box, text.lines, reach, step, letters.toAlignedRect()};
}

} // namespace platform
