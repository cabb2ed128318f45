/*
 * Tests MsgBox and InputBox in two ways. While a BoxScript is alive, the calls take their answers
 * from it and leave a record of each box, with no dialog to click. Without one, real Qt dialogs
 * open and block the caller, so whenShown has to be called first: it sets a timer that fires
 * inside the dialog's own loop, checks the dialog and closes it. The call then returns the answer
 * that the test compares.
 */
#include "platform/messagebox.h"
#include "paramname.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// ---- scripted boxes ----------------------------------------------------------

TEST(BoxScript, QueuedAnswersAreTakenInOrderAndEveryBoxIsRecorded) {
  // The script is never passed to the calls below: being alive is enough for it to answer them.
  BoxScript script;
  script.answer(vbNo);
  script.type(QString::fromUtf8("Zoé"));
  EXPECT_EQ(MsgBox("Voulez-vous ne plus afficher ce message ?", vbYesNo + vbExclamation,
                   "LOGICIELS VANTELO"), vbNo);
  EXPECT_EQ(InputBox("Ton nom ?", "INSCRIPTION", "Paul"), QString::fromUtf8("Zoé"));
  // Nothing is queued any more, and the box still returns at once, with an empty text.
  EXPECT_EQ(InputBox("Ton code ?"), "");

  // Stops the test if a box is missing, since the records are read by index below.
  ASSERT_EQ(script.shown().size(), 3u);
  const ShownBox& question = script.shown()[0];
  EXPECT_EQ(question.title, "LOGICIELS VANTELO");
  EXPECT_EQ(question.text, "Voulez-vous ne plus afficher ce message ?");
  // The style is kept whole, buttons and icon together: 4 + 48 = 52.
  EXPECT_EQ(question.style, vbYesNo + vbExclamation);
  EXPECT_FALSE(question.input);
  EXPECT_EQ(question.answer, vbNo);
  const ShownBox& name = script.shown()[1];
  EXPECT_TRUE(name.input);
  EXPECT_EQ(name.title, "INSCRIPTION");
  EXPECT_EQ(name.defaultText, "Paul");
  EXPECT_EQ(name.answerText, QString::fromUtf8("Zoé"));
  EXPECT_EQ(script.last().text, "Ton code ?");
}

// A style and the code of the first button it shows.
struct FirstButtonCase {
  int style;
  int answer;
};

void PrintTo(const FirstButtonCase& c, std::ostream* os) { *os << "style " << c.style; }

class UnansweredBox : public ::testing::TestWithParam<FirstButtonCase> {};

// With no answer queued, the first button is taken and not the default one: vbYesNoCancel +
// vbDefaultButton3 gives vbYes, though its third button is Cancel.
TEST_P(UnansweredBox, TakesItsFirstButton) {
  BoxScript script;
  EXPECT_EQ(MsgBox("?", GetParam().style), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(MessageBox, UnansweredBox, ::testing::Values(
    FirstButtonCase{vbOKOnly + vbCritical, vbOK},
    FirstButtonCase{vbOKCancel, vbOK},
    FirstButtonCase{vbAbortRetryIgnore, vbAbort},
    FirstButtonCase{vbYesNoCancel + vbDefaultButton3, vbYes},
    FirstButtonCase{vbYesNo + vbQuestion, vbYes},
    FirstButtonCase{vbRetryCancel, vbRetry}),
                         testing_support::ParamName());

// Scripts nest. The inner one answers and records alone, so the outer one keeps both its queued
// vbCancel and its empty record until the inner scope ends.
TEST(BoxScript, NewestScriptAnswersAndTheOlderOneTakesOverAgain) {
  BoxScript outer;
  outer.answer(vbCancel);
  {
    BoxScript inner;
    inner.answer(vbRetry);
    EXPECT_EQ(MsgBox("inner", vbRetryCancel), vbRetry);
    EXPECT_EQ(inner.shown().size(), 1u);
  }
  EXPECT_TRUE(outer.shown().empty());
  EXPECT_EQ(MsgBox("outer", vbRetryCancel), vbCancel);
  EXPECT_EQ(outer.last().text, "outer");
}

TEST(BoxScript, OnShowSeesTheBoxBeforeTheCallReturns) {
  BoxScript script;
  bool returned = false;
  QString seen;
  // The callback runs inside MsgBox, with the record already filled in. The flag, set only after
  // the call, proves the order.
  script.onShow = [&](const ShownBox& box) {
    EXPECT_FALSE(returned);
    seen = box.title;
  };
  MsgBox("Paramètres enregistrés", vbInformation, "PARAMETRES");
  returned = true;
  EXPECT_EQ(seen, "PARAMETRES");
}

// last() can be called before any box: it gives a blank record, with 0 as its answer.
TEST(BoxScript, NoBoxShownYetGivesAnEmptyRecord) {
  BoxScript script;
  EXPECT_EQ(script.last().text, "");
  EXPECT_EQ(script.last().answer, 0);
}

// ---- real boxes --------------------------------------------------------------

// Runs `act` on the dialog of type T once it is up, from inside its loop.
template <typename T>
void whenShown(std::function<void(T*)> act) {
  // On the heap because it must outlive this function, which returns before the dialog exists. The
  // action is copied into the timer's handler, but whatever it captures by reference must live
  // until the dialog has closed.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<T*>(w); dialog && dialog->isVisible()) {
        // The timer is deleted later, not at once, because this code runs in its own handler.
        // Stopping it before the action keeps it from firing again if the action enters an event
        // loop.
        poll->deleteLater();
        poll->stop();
        act(dialog);
        // Leaves the loop at once: the action has normally closed the dialog, and it must run on
        // one dialog only.
        return;
      }
  });
  // Nothing fires until an event loop runs, and the blocking dialog provides it. The dialog is
  // then looked for every 10 ms.
  poll->start(10);
}

QStringList buttonTexts(QMessageBox* box) {
  QStringList texts;
  for (QAbstractButton* button : box->buttons())
    texts << button->text();
  // The order of the buttons depends on the platform's layout, so both sides of the comparison are
  // sorted.
  texts.sort();
  return texts;
}

// The text must match exactly, accents included. Null means that no button has it.
QAbstractButton* buttonNamed(QMessageBox* box, const QString& text) {
  for (QAbstractButton* button : box->buttons())
    if (button->text() == text)
      return button;
  return nullptr;
}

// The expected look of a box for one style, then the button to press and the code MsgBox must
// return for it.
struct RealBoxCase {
  int style;
  QStringList buttons;   // sorted
  QString defaultButton;
  QMessageBox::Icon icon;
  QString press;
  int answer;
};

void PrintTo(const RealBoxCase& c, std::ostream* os) {
  *os << "style " << c.style << ", press " << c.press.toStdString();
}

class RealMessageBox : public ::testing::TestWithParam<RealBoxCase> {};

// The checks run while MsgBox is blocked, and the click at their end is what lets it return. The
// flag shows that they did run, as a failure inside the lambda leaves only the lambda.
TEST_P(RealMessageBox, ShowsFrenchButtonsAndGivesTheCodeOfThePressedOne) {
  const RealBoxCase& c = GetParam();
  bool checked = false;
  whenShown<QMessageBox>([&](QMessageBox* box) {
    EXPECT_EQ(buttonTexts(box), c.buttons);
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), c.defaultButton);
    EXPECT_EQ(box->icon(), c.icon);
    EXPECT_EQ(box->windowTitle(), "ERREUR");
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    checked = true;
    buttonNamed(box, c.press)->click();
  });
  EXPECT_EQ(MsgBox("Recommence.", c.style, "ERREUR"), c.answer);
  EXPECT_TRUE(checked);
}

// In all cases but the first, the button pressed is not the default one, so returning the
// default's code would fail. The last case asks for a third button where there are two, and the
// default falls back to the first, "Réessayer".
INSTANTIATE_TEST_SUITE_P(MessageBox, RealMessageBox, ::testing::Values(
    RealBoxCase{vbOKOnly, {"OK"}, "OK", QMessageBox::NoIcon, "OK", vbOK},
    RealBoxCase{vbOKCancel + vbDefaultButton2 + vbInformation, {"Annuler", "OK"}, "Annuler",
                QMessageBox::Information, "OK", vbOK},
    RealBoxCase{vbAbortRetryIgnore + vbCritical + vbDefaultButton3,
                {"Abandonner", "Ignorer", QString::fromUtf8("Réessayer")}, "Ignorer",
                QMessageBox::Critical, QString::fromUtf8("Réessayer"), vbRetry},
    RealBoxCase{vbYesNoCancel + vbQuestion, {"Annuler", "Non", "Oui"}, "Oui",
                QMessageBox::Question, "Annuler", vbCancel},
    RealBoxCase{vbYesNo + vbExclamation + vbDefaultButton2, {"Non", "Oui"}, "Non",
                QMessageBox::Warning, "Oui", vbYes},
    RealBoxCase{vbRetryCancel + vbDefaultButton3, {"Annuler", QString::fromUtf8("Réessayer")},
                QString::fromUtf8("Réessayer"), QMessageBox::NoIcon, "Annuler", vbCancel}),
                         testing_support::ParamName());

TEST(RealMessageBoxText, IsPlainTextWithItsLineBreaksAndTheApplicationNameAsDefaultTitle) {
  QString text;
  QString title;
  // The text and title are copied out here because the box can no longer be read once MsgBox has
  // returned.
  whenShown<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    title = box->windowTitle();
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    box->buttons().first()->click();
  });
  // Read as rich text, "<systeme.gen>" would vanish as a tag, hence the check on the format. The
  // "\r\n" reaches the box as a single "\n".
  MsgBox("<systeme.gen> : LU\r\nEspion 1");
  EXPECT_EQ(text, "<systeme.gen> : LU\nEspion 1");
  EXPECT_EQ(title, QCoreApplication::applicationName());
}

TEST(RealInputBox, GivesTheTypedTextOrNothingWhenCancelled) {
  whenShown<QInputDialog>([](QInputDialog* dialog) {
    const QLabel* label = dialog->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "<Nom> ?\nTape-le.");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog->textValue(), "Paul");
    EXPECT_EQ(dialog->windowTitle(), "INSCRIPTION");
    EXPECT_EQ(dialog->okButtonText(), "OK");
    EXPECT_EQ(dialog->cancelButtonText(), "Annuler");
    // Stands for typing: it replaces the default "Paul", and accept() then closes the box as its
    // OK button would.
    dialog->setTextValue(QString::fromUtf8("Zoé"));
    dialog->accept();
  });
  EXPECT_EQ(InputBox("<Nom> ?\r\nTape-le.", "INSCRIPTION", "Paul"), QString::fromUtf8("Zoé"));

  // A new poll is needed for each dialog, as the first stopped once it had found its own.
  // Cancelling must give an empty text and not the default "Paul".
  whenShown<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
  EXPECT_EQ(InputBox("Ton nom ?", "INSCRIPTION", "Paul"), "");
}

} // namespace
