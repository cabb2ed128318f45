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

} // namespace

AuditFindings auditForm(const platform::Form& form, const std::vector<AuditException>& exceptions) {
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
  for (const Control* c : form.Controls()) {
    if (!shown(*c))
      continue;
    for (const auto& problem : {captionProblem(form, *c), coverProblem(form, *c)})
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
