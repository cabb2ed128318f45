#include "ecran.h"

#include "platform/controls.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>

namespace daribolt::test {
namespace {

using platform::Control;
using platform::ControlKind;

QString nom(const Control& c) {
  return c.Index() < 0 ? c.Name() : QStringLiteral("%1(%2)").arg(c.Name()).arg(c.Index());
}

bool montré(const Control& c) { return c.hasPlaceAndSize() && c.widget() && c.widget()->isVisible(); }

bool dans(const Control* intérieur, const Control& c) {
  for (; intérieur; intérieur = intérieur->container())
    if (intérieur == &c)
      return true;
  return false;
}

// In a frame that does not hold `c`: a frame shown over the form on purpose.
bool dansUnAutreCadre(const Control& autre, const Control& c) {
  for (const Control* k = autre.container(); k; k = k->container())
    if (k->kind() == ControlKind::Frame)
      return !dans(&c, *k);
  return false;
}

QRect placeDans(const platform::Form& form, const QWidget* w, const QRect& r) {
  return r.translated(w->mapTo(form.clientArea(), QPoint()));
}

// Past the right or bottom edge of what holds it (a pixel of rounding aside).
std::optional<QString> horsDuBord(const Control& c) {
  const QWidget* w = c.widget();
  const QWidget* parent = w->parentWidget();
  if (!parent)
    return std::nullopt;
  const QRect g = w->geometry();
  // Wholly past the edge it is hidden on purpose (a frame cut short).
  if (g.left() >= parent->width() || g.top() >= parent->height())
    return std::nullopt;
  if (g.right() > parent->width() || g.bottom() > parent->height())
    return QStringLiteral("ends at %1, %2 px, past the edge of its container (%3 × %4 px)")
        .arg(g.right() + 1)
        .arg(g.bottom() + 1)
        .arg(parent->width())
        .arg(parent->height());
  return std::nullopt;
}

std::optional<QString> texteCoupé(const Control& c) {
  if (const auto* ligne = qobject_cast<const QLineEdit*>(c.widget())) {
    const int cadre = ligne->hasFrame() ? ligne->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    // Qt keeps 2 px of margin each side of the text.
    const int place = ligne->width() - 2 * cadre - 4;
    // Blanks either side only pad the text.
    const QString écrit = ligne->text().trimmed();
    const int besoin = ligne->fontMetrics().horizontalAdvance(écrit);
    if (besoin > place)
      return QStringLiteral("\"%1\" needs %2 px, its box %3 px").arg(écrit).arg(besoin).arg(place);
  } else if (const auto* texte = qobject_cast<const QPlainTextEdit*>(c.widget())) {
    const QTextDocument* doc = texte->document();
    doc->documentLayout()->documentSize();   // lays the text out
    // A box that scrolls holds a list of lines: none may wrap; a box that
    // does not must show all its lines.
    const bool défile = dynamic_cast<const platform::TextBox&>(c).ScrollBars() != 0;
    int lignes = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      const int n = b.layout() ? b.layout()->lineCount() : 1;
      if (défile && n > 1)
        return QStringLiteral("\"%1\" wraps onto %2 lines").arg(b.text()).arg(n);
      lignes += n;
    }
    const int hauteur = lignes * texte->fontMetrics().lineSpacing();
    if (!défile && hauteur > texte->viewport()->height())
      return QStringLiteral("\"%1\" takes %2 lines, %3 px, its box %4 px")
          .arg(texte->toPlainText())
          .arg(lignes)
          .arg(hauteur)
          .arg(texte->viewport()->height());
  }
  return std::nullopt;
}

bool couvre(const Control& c) {
  switch (c.kind()) {
  case ControlKind::TextBox: case ControlKind::ListBox: case ControlKind::PictureBox: case ControlKind::Image:
  case ControlKind::ComboBox:
    return true;
  default:
    return false;
  }
}

// What lies on top, at the middle of the part two controls share.
const Control* dessus(const platform::Form& form, const QRect& commun) {
  return form.controlAt(form.clientArea()->mapToGlobal(commun.center()));
}

// A box, list or picture over the letters of a label or over the text of another box or list.
std::optional<QString> couvert(const platform::Form& form, const Control& c) {
  QRect zone;
  if (c.kind() == ControlKind::Label) {
    const auto lignes = platform::captionLines(c);
    if (!lignes || lignes->letters.isEmpty())
      return std::nullopt;
    zone = placeDans(form, c.widget(), lignes->letters);
  } else if (c.kind() == ControlKind::TextBox || c.kind() == ControlKind::ListBox) {
    zone = placeDans(form, c.widget(), c.widget()->rect());
  } else {
    return std::nullopt;
  }
  for (const Control* autre : form.Controls()) {
    if (autre == &c || !montré(*autre) || !couvre(*autre) || dans(&c, *autre) || dans(autre, c) ||
        dansUnAutreCadre(*autre, c))
      continue;
    const QRect commun = zone & placeDans(form, autre->widget(), autre->widget()->rect());
    if (commun.isEmpty())
      continue;
    if (const Control* haut = dessus(form, commun); haut && dans(haut, *autre))
      return QStringLiteral("covered by %1").arg(nom(*autre));
  }
  return std::nullopt;
}

// A label shown as a band of its own colour with nothing written in it.
std::optional<QString> bandeVide(const platform::Form& form, const Control& c) {
  const auto* l = dynamic_cast<const platform::Label*>(&c);
  if (!l || l->BackStyle() == 0 || !l->Caption().trimmed().isEmpty() || l->BorderStyle() != 0)
    return std::nullopt;
  const QColor fond = c.container() ? c.container()->BackColor() : form.BackColor();
  if (l->BackColor() == fond)
    return std::nullopt;
  return QStringLiteral("an empty band of colour %1").arg(l->BackColor().name());
}

} // namespace

QStringList constatsÉcran(const platform::Form& form) {
  QStringList constats;
  for (const Control* c : form.Controls()) {
    if (!montré(*c))
      continue;
    for (const auto& problème : {horsDuBord(*c), texteCoupé(*c), couvert(form, *c), bandeVide(form, *c)})
      if (problème)
        constats << QStringLiteral("%1.%2: %3").arg(form.Name(), nom(*c), *problème);
  }
  return constats;
}

} // namespace daribolt::test
