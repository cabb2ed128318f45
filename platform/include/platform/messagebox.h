#pragma once
// Message boxes and input boxes with VB's meaning: the call returns when the
// user has answered, with the button pressed. Tests script the answers and
// read every box that was shown.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace platform {

// Buttons and icons, added together as in VB.
enum MsgBoxStyle : int {
  vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3,
  vbYesNo = 4, vbRetryCancel = 5,
  vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
  vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgBoxResult : int {
  vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7,
};

int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});
// "" when the user cancels.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// ---- test scripting ------------------------------------------------------

struct ShownBox {
  QString title;
  QString text;
  int style = 0;          // buttons + icon as passed
  bool input = false;     // an input box
  QString answerText;     // what an input box returned
  int answer = 0;         // what a message box returned
  QString defaultText;    // what an input box offered
};

// While a script is installed no box reaches the screen: each box takes the
// next queued answer (a message box with none left gets its first button,
// an input box the empty text) and is recorded. Scripts nest: the newest
// one answers. A real box is application modal, titled with the
// application's name when the title is empty, its buttons in French.
class BoxScript {
public:
  BoxScript();            // installs itself
  ~BoxScript();           // uninstalls
  BoxScript(const BoxScript&) = delete;
  BoxScript& operator=(const BoxScript&) = delete;

  void answer(int button);              // next message box
  void type(const QString& text);       // next input box
  // Runs before the box returns (to check state while it is up, say).
  std::function<void(const ShownBox&)> onShow;

  const std::vector<ShownBox>& shown() const { return shown_; }
  const ShownBox& last() const;
  void clearShown() { shown_.clear(); }

  // Used by MsgBox and InputBox.
  static BoxScript* current();
  int takeAnswer(const ShownBox& box);
  QString takeText(const ShownBox& box);

private:
  void record(const ShownBox& box);

  std::deque<int> answers_;
  std::deque<QString> texts_;
  std::vector<ShownBox> shown_;
  BoxScript* previous_ = nullptr;
};

} // namespace platform
