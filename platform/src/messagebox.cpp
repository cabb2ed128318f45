/*
 * Shows modal message and input boxes with French buttons, or answers them from a script without
 * opening a window. MsgBox() and InputBox() first ask BoxScript::current(): a live script takes
 * the box, records it and supplies the reply, and otherwise a Qt dialog runs until the user closes
 * it. Scripts register themselves on construction in a chain headed by currentScript, so the
 * newest one still alive answers. Both paths read the button set from the style through
 * answersOf().
 */
#include "platform/messagebox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtDebug>

#include <algorithm>

namespace platform {
namespace {

struct Button {
  int answer;
  QMessageBox::StandardButton standard;
  const char* text;
};

// The texts are UTF-8, hence fromUtf8() where they are put on the buttons.
constexpr Button kButtons[] = {
    {vbOK, QMessageBox::Ok, "OK"},
    {vbCancel, QMessageBox::Cancel, "Annuler"},
    {vbAbort, QMessageBox::Abort, "Abandonner"},
    {vbRetry, QMessageBox::Retry, "Réessayer"},
    {vbIgnore, QMessageBox::Ignore, "Ignorer"},
    {vbYes, QMessageBox::Yes, "Oui"},
    {vbNo, QMessageBox::No, "Non"},
};

// The search finds a row for each value answersOf() can return; a button added there needs a row
// in kButtons too.
const Button& buttonFor(int answer) {
  return *std::find_if(std::begin(kButtons), std::end(kButtons),
                       [answer](const Button& b) { return b.answer == answer; });
}

// The answers of a style's buttons, in their order. The last one is the
// harmless one (OK, Annuler, Ignorer, Non).
std::vector<int> answersOf(int style) {
  // The low three bits choose the button set. Values without a case give a lone OK, so the list is
  // never empty and front() and back() can be used on it.
  switch (style & 7) {
  case vbOKCancel: return {vbOK, vbCancel};
  case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
  case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
  case vbYesNo: return {vbYes, vbNo};
  case vbRetryCancel: return {vbRetry, vbCancel};
  default: return {vbOK};
  }
}

// Bits 8 and 9 hold the default button's index. With vbYesNo, adding 256 gives index 1, vbNo;
// adding 512 gives index 2, past the two buttons, so the first, vbYes, is used.
int defaultAnswer(int style) {
  const std::vector<int> answers = answersOf(style);
  const auto index = static_cast<std::size_t>((style >> 8) & 3);
  return answers[index < answers.size() ? index : 0];
}

QMessageBox::Icon iconOf(int style) {
  switch (style & 0x70) {
  case vbCritical: return QMessageBox::Critical;
  case vbQuestion: return QMessageBox::Question;
  case vbExclamation: return QMessageBox::Warning;
  case vbInformation: return QMessageBox::Information;
  default: return QMessageBox::NoIcon;
  }
}

QString windowTitle(const QString& title) {
  return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// The suite writes its line breaks as CR LF (or a lone CR).
QString displayText(QString prompt) {
  // CR LF pairs must go first: replacing lone CRs first would turn each pair into two line breaks.
  return prompt.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

int showMessageBox(const QString& prompt, int style, const QString& title) {
  // Plain text always: "<systeme.gen> : LU" must not be taken for markup.
  QMessageBox box(iconOf(style), windowTitle(title), displayText(prompt), QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  const std::vector<int> answers = answersOf(style);
  for (int answer : answers)
    box.addButton(buttonFor(answer).standard)->setText(QString::fromUtf8(buttonFor(answer).text));
  // Qt looks the default up among the buttons already in the box, so this has to follow the loop
  // that adds them.
  box.setDefaultButton(buttonFor(defaultAnswer(style)).standard);
  const int pressed = box.exec();
  for (int answer : answers)
    if (buttonFor(answer).standard == pressed)
      return answer;
  // Left without a button (the program is ending, say): the harmless one.
  return answers.back();
}

QString showInputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(windowTitle(title));
  dialog.setLabelText(displayText(prompt));
  // The label exists once setLabelText() has run, so it is looked up after that call.
  if (auto* label = dialog.findChild<QLabel*>())
    label->setTextFormat(Qt::PlainText);
  dialog.setTextValue(defaultText);
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("Annuler"));
  dialog.setWindowModality(Qt::ApplicationModal);
  // Cancel gives a null string; isEmpty() is also true for OK on an empty field.
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

BoxScript* currentScript = nullptr;

ShownBox describe(const QString& title, const QString& text, int style) {
  ShownBox box;
  box.title = title;
  box.text = text;
  box.style = style;
  return box;
}

} // namespace

int MsgBox(const QString& prompt, int style, const QString& title) {
  if (BoxScript* script = BoxScript::current())
    return script->takeAnswer(describe(title, prompt, style));
  return showMessageBox(prompt, style, title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  if (BoxScript* script = BoxScript::current()) {
    ShownBox box = describe(title, prompt, 0);
    box.input = true;
    box.defaultText = defaultText;
    return script->takeText(box);
  }
  return showInputBox(prompt, title, defaultText);
}

// ---- BoxScript -------------------------------------------------------------

BoxScript::BoxScript() : previous_(currentScript) { currentScript = this; }

// Walks the links themselves rather than the scripts, so the head and a script deeper in the chain
// are removed the same way, and scripts may be destroyed in any order.
BoxScript::~BoxScript() {
  BoxScript** link = &currentScript;
  while (*link && *link != this)
    link = &(*link)->previous_;
  if (*link)
    *link = previous_;
}

BoxScript* BoxScript::current() { return currentScript; }

void BoxScript::answer(int button) { answers_.push_back(button); }

void BoxScript::type(const QString& text) { texts_.push_back(text); }

const ShownBox& BoxScript::last() const {
  static const ShownBox none;
  return shown_.empty() ? none : shown_.back();
}

// With no answer queued, the first button is taken, not the style's default. An answer that
// matches no button is logged but still returned.
int BoxScript::takeAnswer(const ShownBox& box) {
  const std::vector<int> possible = answersOf(box.style);
  ShownBox shown = box;
  shown.answer = possible.front();
  if (!answers_.empty()) {
    shown.answer = answers_.front();
    answers_.pop_front();
    if (std::find(possible.begin(), possible.end(), shown.answer) == possible.end())
      qWarning() << "Scripted answer" << shown.answer << "is no button of the box" << box.text;
  }
  record(shown);
  return shown.answer;
}

// With no text queued, defaultText is recorded with the box but not returned in its place.
QString BoxScript::takeText(const ShownBox& box) {
  ShownBox shown = box;
  if (!texts_.empty()) {
    shown.answerText = texts_.front();
    texts_.pop_front();
  }
  record(shown);
  return shown.answerText;
}

// The box is stored before onShow runs, so last() already gives it there. Its reply has been
// chosen by then: an answer queued from onShow serves a later box.
void BoxScript::record(const ShownBox& box) {
  shown_.push_back(box);
  if (onShow)
    onShow(box);
}

} // namespace platform
