#include "formaudit.h"

#include "platform/controls.h"

#include <QWidget>

namespace testing_support {
namespace {

using platform::Control;
using platform::ControlKind;

QString nameOf(const Control& c) {
  return c.Index() < 0 ? c.Name() : QStringLiteral("%1(%2)").arg(c.Name()).arg(c.Index());
}

bool takesClicks(const Control& c) {
  switch (c.kind()) {
  case ControlKind::CommandButton: case ControlKind::CheckBox: case ControlKind::OptionButton:
  case ControlKind::TextBox: case ControlKind::ListBox: case ControlKind::ComboBox:
  case ControlKind::DriveList: case ControlKind::DirList: case ControlKind::FileList:
    return true;
  case ControlKind::Label: case ControlKind::Image: case ControlKind::PictureBox:
  case ControlKind::Frame:
    return bool(c.Click) || bool(c.DblClick) || bool(c.MouseDown) || bool(c.MouseUp);
  default:
    return false;
  }
}

QString shortened(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String(" / "));
  return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

// The part of the control's window that its containers and the form show,
// in the window's own pixels.
QRect shownPart(const platform::Form& form, const Control& c) {
  const QWidget* client = form.clientArea();
  const QPoint origin = c.widget()->mapTo(client, QPoint());
  QRect part(origin, c.widget()->size());
  for (const QWidget* w = c.widget()->parentWidget(); w && w != client; w = w->parentWidget())
    part &= QRect(w->mapTo(client, QPoint()), w->size());
  return (part & client->rect()).translated(-origin);
}

std::optional<QString> captionProblem(const platform::Form& form, const Control& c) {
  const auto shown = platform::captionLines(c);
  if (!shown)
    return std::nullopt;
  const QString text = shown->lines.join(QStringLiteral(" / "));
  // The smoothed edge of a letter, less than a pixel, may fall outside.
  for (int i = 0; i < int(shown->lines.size()); ++i)
    if (shown->widths[i] > shown->box.width() + 1)
      return QStringLiteral("\"%1\" needs %2 px, its box %3 px")
          .arg(shortened(shown->lines[i]))
          .arg(shown->widths[i])
          .arg(shown->box.width());
  const int needed = int(shown->lines.size()) * shown->lineHeight;
  if (!text.isEmpty() && needed > shown->box.height())
    return QStringLiteral("\"%1\" takes %2 lines, %3 px high, its box %4 px")
        .arg(shortened(text))
        .arg(shown->lines.size())
        .arg(needed)
        .arg(shown->box.height());
  // As above, a pixel of smoothed edge may be lost.
  if (!shown->letters.isEmpty() &&
      !shownPart(form, c).adjusted(-1, -1, 1, 1).contains(shown->letters))
    return QStringLiteral("\"%1\" is cut by the edge of its container or of the form")
        .arg(shortened(text));
  return std::nullopt;
}

std::optional<QString> coverProblem(const platform::Form& form, const Control& c) {
  if (!takesClicks(c) || !c.widget()->isEnabled())
    return std::nullopt;
  QWidget* client = form.clientArea();
  const QPoint centre = c.widget()->mapTo(client, c.widget()->rect().center());
  if (!client->rect().contains(centre))
    return QStringLiteral("its centre is outside the form");
  // Where a click at the centre goes: a disabled control over it passes
  // the click to its own container.
  // A container's own controls may cover its centre: its bare parts take
  // its clicks.
  const Control* top = form.controlAt(client->mapToGlobal(centre));
  for (const Control* inner = top; inner; inner = inner->container())
    if (inner == &c)
      return std::nullopt;
  return top ? QStringLiteral("its centre is covered by %1").arg(nameOf(*top))
             : QStringLiteral("its centre is outside its container");
}

bool shown(const Control& c) {
  return c.hasPlaceAndSize() && c.widget() && c.widget()->isVisible();
}

// Whether `upper` is painted over `lower`: a control inside another is
// painted over it; of two others, the one whose branch comes later under
// their nearest common window.
bool paintedOver(const QWidget* upper, const QWidget* lower) {
  if (upper->isAncestorOf(lower))
    return false;
  if (lower->isAncestorOf(upper))
    return true;
  for (const QWidget* a = upper; a->parentWidget(); a = a->parentWidget()) {
    const QWidget* common = a->parentWidget();
    if (!common->isAncestorOf(lower))
      continue;
    const QWidget* b = lower;
    while (b->parentWidget() != common)
      b = b->parentWidget();
    const QObjectList& order = common->children();
    return order.indexOf(a) > order.indexOf(b);
  }
  return false;
}

// What of a control hides what lies under it, in the form's pixels: all of
// it for a control with a face, the letters only for a transparent label,
// nothing for a shape or a line.
QRect hidingPart(const platform::Form& form, const Control& c) {
  const QPoint origin = c.widget()->mapTo(form.clientArea(), QPoint());
  switch (c.kind()) {
  case ControlKind::Shape: case ControlKind::Line: case ControlKind::Timer:
    return {};
  case ControlKind::Label:
    if (static_cast<const platform::Label&>(c).BackStyle() == 0) {
      const auto lines = platform::captionLines(c);
      return lines ? (lines->letters & shownPart(form, c)).translated(origin) : QRect();
    }
    break;
  default:
    break;
  }
  return shownPart(form, c).translated(origin);
}

// A caption whose letters a control painted over it hides in part.
std::optional<QString> hiddenCaption(const platform::Form& form, const Control& c,
                                     const std::vector<const Control*>& others) {
  const auto lines = platform::captionLines(c);
  if (!lines || lines->letters.isEmpty())
    return std::nullopt;
  const QRect letters = (lines->letters & shownPart(form, c))
                            .translated(c.widget()->mapTo(form.clientArea(), QPoint()));
  for (const Control* other : others)
    if (other != &c && paintedOver(other->widget(), c.widget()) &&
        hidingPart(form, *other).intersects(letters.adjusted(1, 1, -1, -1)))
      return QStringLiteral("its caption is hidden in part by %1").arg(nameOf(*other));
  return std::nullopt;
}

// A control with a face that runs past the edge of its container or of the
// form: part of a picture, a list or a button is not seen.
std::optional<QString> cutControl(const platform::Form& form, const Control& c) {
  switch (c.kind()) {
  case ControlKind::Label: case ControlKind::Shape: case ControlKind::Line: case ControlKind::Timer:
  case ControlKind::Menu:
    return std::nullopt;
  default:
    break;
  }
  const QRect whole = c.widget()->rect();
  if (shownPart(form, c).adjusted(-1, -1, 1, 1).contains(whole))
    return std::nullopt;
  return QStringLiteral("it runs past the edge of its container or of the form");
}

// A caption shown too small for a child to read from a class's chair.
std::optional<QString> tinyCaption(const Control& c) {
  constexpr double kReadablePoints = 8;
  const auto lines = platform::captionLines(c);
  if (!lines || lines->letters.isEmpty() || c.FontSize() >= kReadablePoints)
    return std::nullopt;
  return QStringLiteral("\"%1\" is shown in %2 points, under %3")
      .arg(shortened(lines->lines.join(QStringLiteral(" / "))))
      .arg(c.FontSize())
      .arg(kReadablePoints);
}

// A list whose lines need a scroll bar to be read.
std::optional<QString> listOverflow(const Control& c) {
  if (c.kind() != ControlKind::ListBox || static_cast<const platform::ListBox&>(c).LinesFit())
    return std::nullopt;
  return QStringLiteral("its %1 lines do not show whole without a scroll bar")
      .arg(static_cast<const platform::ListBox&>(c).ListCount());
}

} // namespace

AuditFindings auditForm(const platform::Form& form, const std::vector<AuditException>& exceptions,
                        AuditLevel level) {
  if (!form.isVisible())
    return {{QStringLiteral("%1: the form is not shown").arg(form.Name())}};
  std::vector<bool> used(exceptions.size(), false);
  auto excepted = [&](const Control& c) {
    for (size_t i = 0; i < exceptions.size(); ++i)
      if (exceptions[i].control == c.Name() || exceptions[i].control == nameOf(c)) {
        used[i] = true;
        return true;
      }
    return false;
  };
  QStringList findings;
  std::vector<const Control*> visibles;
  for (const Control* c : form.Controls())
    if (shown(*c))
      visibles.push_back(c);
  for (const Control* c : visibles) {
    std::vector<std::optional<QString>> problems{captionProblem(form, *c), coverProblem(form, *c)};
    if (level == AuditLevel::Strict)
      problems.insert(problems.end(), {hiddenCaption(form, *c, visibles), cutControl(form, *c), listOverflow(*c),
                                       tinyCaption(*c)});
    for (const auto& problem : problems)
      if (problem && !excepted(*c))
        findings << QStringLiteral("%1.%2: %3").arg(form.Name(), nameOf(*c), *problem);
  }
  for (size_t i = 0; i < exceptions.size(); ++i) {
    if (exceptions[i].reason.trimmed().isEmpty())
      findings << QStringLiteral("%1: the exception %2 gives no reason")
                      .arg(form.Name(), exceptions[i].control);
    else if (!used[i])
      findings << QStringLiteral("%1: the exception %2 is not needed (%3)")
                      .arg(form.Name(), exceptions[i].control, exceptions[i].reason);
  }
  return {findings};
}

} // namespace testing_support
