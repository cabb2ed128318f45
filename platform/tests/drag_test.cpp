// A manual drag seen through the window system, as a pupil's mouse makes
// it: the presses, moves and releases reach the window and Qt picks the
// widget, so the application's filters and Qt's own mouse grab take part.
#define QTEST_QPA_MOUSE_HANDLING
#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/screen.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class DragTest : public ::testing::Test {
protected:
  void SetUp() override { Screen::set(9600, 7200, 15); }
  void TearDown() override { Screen::reset(); }
};

// A word that a press (and, as in the heaped-words game, a release) starts
// dragging, a slot that judges the word when the pointer moves over it, a
// button beside them.
struct Heap : Form {
  Heap() : Form("Heap") {
    Move(0, 0, 9600, 7200);
    lblMot.Move(600, 600, 1500, 495);
    lblCase.Move(4800, 600, 1500, 495);
    cmd.Move(600, 3000, 1500, 495);
    lblMot.MouseDown = [this](int, int, double, double) { lblMot.Drag(vbBeginDrag); };
    lblMot.MouseUp = [this](int, int, double, double) {
      log << "word up";
      lblMot.Drag(vbBeginDrag);
    };
    lblCase.MouseMove = [this](int button, int, double, double) {
      log << "slot move " + QString::number(button);
    };
    cmd.Click = [this] { log << "button click"; };
  }
  void Form_DragDrop(Control*, double x, double y) override {
    log << QStringLiteral("form drop %1 %2").arg(x).arg(y);
  }
  QPoint at(const Control& c, QPoint offset = {10, 10}) const {
    return windowHandle()->mapFromGlobal(c.widget()->mapToGlobal(offset));
  }
  Label lblMot{this, "lblMot"};
  Label lblCase{this, "lblCase"};
  CommandButton cmd{this, "cmd"};
  QStringList log;
};

struct DragTestForm : DragTest {
  void SetUp() override {
    DragTest::SetUp();
    form.Show();
    window = form.windowHandle();
    ASSERT_TRUE(window);
  }
  Heap form;
  QWindow* window = nullptr;
};

TEST_F(DragTestForm, TheReleaseEndsThePressedDragAndTheNextMovesReachTheSlot) {
  QTest::mousePress(window, Qt::LeftButton, {}, form.at(form.lblMot));
  ASSERT_EQ(Control::dragged(), &form.lblMot);
  QTest::mouseMove(window, form.at(form.lblCase));
  QTest::mouseRelease(window, Qt::LeftButton, {}, form.at(form.lblCase));
  EXPECT_EQ(Control::dragged(), nullptr);
  QTest::mouseMove(window, form.at(form.lblCase, {20, 12}));
  // The release belongs to the drag: the word does not see it, so it does
  // not start dragging again.
  EXPECT_EQ(form.log, QStringList({"slot move 0"}));
}

TEST_F(DragTestForm, AfterADropOnTheFormOtherControlsTakeTheirClicks) {
  QTest::mousePress(window, Qt::LeftButton, {}, form.at(form.lblMot));
  QTest::mouseMove(window, QPoint(300, 150));
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(300, 150));
  QTest::mouseClick(window, Qt::LeftButton, {}, form.at(form.cmd));
  EXPECT_EQ(form.log, QStringList({"form drop 4500 2250", "button click"}));
}

TEST_F(DragTestForm, ADragStartedWithNoButtonDownEndsAtTheNextClick) {
  form.lblMot.Drag(vbBeginDrag);
  QTest::mouseMove(window, QPoint(300, 150));
  QTest::mousePress(window, Qt::LeftButton, {}, QPoint(300, 150));
  EXPECT_EQ(Control::dragged(), &form.lblMot);
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(300, 150));
  QTest::mouseClick(window, Qt::LeftButton, {}, form.at(form.cmd));
  EXPECT_EQ(form.log, QStringList({"form drop 4500 2250", "button click"}));
}

} // namespace
