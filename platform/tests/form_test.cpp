/*
 * Checks forms and their controls as a program uses them: places in twips, mouse and key events,
 * control arrays, modal forms, dragging, focus, painting and timers. Small forms declared between
 * the tests record the events they get in lists, and the tests compare those lists with the
 * expected order. Mouse and key events are sent straight to a widget, so positions are pixels of
 * that widget while handlers receive twips, 15 to the pixel in the fixture. The screen size is
 * shared by the process, so the fixtures set it before a test and reset it afterwards.
 */
#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "paramname.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A 640 × 480 screen at 15 twips per pixel unless a test says otherwise.
class FormTest : public ::testing::Test {
protected:
  void SetUp() override { Screen::set(9600, 7200, 15); }
  void TearDown() override { Screen::reset(); }
};

// Gives an array element its index as a suffix, as in "lblCases0"; a control outside an array has
// a negative index and appears by name alone.
QStringList names(const Form& form) {
  QStringList out;
  for (const Control* c : form.Controls())
    out << c->Name() + (c->Index() >= 0 ? QString::number(c->Index()) : QString());
  return out;
}

// The centre of a control, for simulated mouse events on its window.
QPoint centre(const Control& c) { return c.widget()->rect().center(); }

// What a window system sends for a double click.
void doubleClick(QWidget* w, QPoint pos) {
  QTest::mouseClick(w, Qt::LeftButton, {}, pos);
  // The double-click event takes the place of the second press, so it needs a release of its own
  // to complete the second click.
  QTest::mouseDClick(w, Qt::LeftButton, {}, pos);
  QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
}

// The order of the members matters twice: it is the order of creation that the collection test
// expects, and a container must be built before the controls that receive its address.
struct Board : Form {
  Board() : Form("Board") { Move(0, 0, 9600, 7200); }
  Frame fraBox{this, "fraBox"};
  Label lblBox{this, "lblBox", &fraBox};
  PictureBox picIcone{this, "picIcone"};
  Image imaInfo{this, "imaInfo", &picIcone};
  ControlArray<Label> lblCases{this, "lblCases"};
  TextBox txtRép{this, "txtRép"};
};

TEST_F(FormTest, TheCollectionListsEveryControlInCreationOrderNestedOnesToo) {
  Board board;
  Label* extra = board.add<Label>("lblExtra", &board.fraBox);
  EXPECT_EQ(names(board),
            QStringList({"fraBox", "lblBox", "picIcone", "imaInfo", "lblCases0", "txtRép", "lblExtra"}));
  EXPECT_EQ(extra->container(), &board.fraBox);

  // Loaded out of order on purpose: the collection follows the order of loading, not the index.
  // mid(7) skips the six designed controls and lblExtra.
  board.lblCases.Load(2);
  board.lblCases.Load(1);
  EXPECT_EQ(names(board).mid(7), QStringList({"lblCases2", "lblCases1"}));
  board.lblCases.Unload(2);
  EXPECT_EQ(names(board).mid(7), QStringList({"lblCases1"}));
}

struct Placement {
  int twipsPerPixel;
  QRect frame;   // pixels in the form
  QRect label;   // pixels in the frame
};
void PrintTo(const Placement& c, std::ostream* os) { *os << c.twipsPerPixel << " twips per pixel"; }

class TwipPlacement : public ::testing::TestWithParam<Placement> {
protected:
  void TearDown() override { Screen::reset(); }
};

TEST_P(TwipPlacement, WindowsSitAtTheNearestPixelsOfTheirTwips) {
  Screen::set(9600, 7200, GetParam().twipsPerPixel);
  Form form("f");
  Frame frame(&form, "fra");
  Label label(&form, "lbl", &frame);
  frame.Move(1680, 840, 6495, 3255);
  label.Move(240, 240, 6015, 1695);
  EXPECT_EQ(frame.widget()->geometry(), GetParam().frame);
  EXPECT_EQ(label.widget()->geometry(), GetParam().label);
  // The twips are kept as given and not worked back from pixels: at 12 twips per pixel the label
  // is 501 pixels wide, which would give 6012.
  EXPECT_EQ(label.Width(), 6015);
}

// At 15 twips the frame divides evenly: 1680 / 15 = 112 and 6495 / 15 = 433. At 12 its width is
// 541.25 pixels and its height 271.25, which end up as 541 and 271.
INSTANTIATE_TEST_SUITE_P(TwipsPerPixel, TwipPlacement,
                         ::testing::Values(Placement{15, {112, 56, 433, 217}, {16, 16, 401, 113}},
                                           Placement{12, {140, 70, 541, 271}, {20, 20, 501, 141}}),
                         testing_support::ParamName());

TEST_F(FormTest, TwipsStayExactThroughRepeatedScalingAndNeighboursTouch) {
  Form form("f");
  Label a(&form, "a"), b(&form, "b");
  a.Move(100, 0, 375, 375);
  b.Move(475, 0, 375, 375);
  for (int i = 0; i < 2; ++i)
    for (Label* l : {&a, &b})
      l->Move(l->Left() * 1.25, l->Top(), l->Width() * 1.25, l->Height() * 1.25);
  EXPECT_DOUBLE_EQ(a.Width(), 375 * 1.5625);
  EXPECT_DOUBLE_EQ(b.Left(), 475 * 1.5625);
  // Each edge is rounded once, so the cases of a row leave no gap.
  EXPECT_EQ(a.widget()->geometry().right() + 1, b.widget()->geometry().left());
}

TEST_F(FormTest, AMaximizedFormFillsTheScreenAndRefusesToMove) {
  Screen::set(12000, 9000, 15);
  Form form("f");
  form.Move(300, 200, 4800, 3600);
  form.setWindowState(Form::vbMaximized);
  EXPECT_FALSE(form.Move(10, 10, 100, 100));
  form.setWidth(50);
  EXPECT_EQ(form.Width(), 12000);
  EXPECT_EQ(form.Height(), 9000);
  EXPECT_EQ(form.Left(), 0);
  // The client area covers the whole screen: 12000 / 15 = 800 by 9000 / 15 = 600 pixels.
  EXPECT_EQ(form.clientArea()->size(), QSize(800, 600));
  form.setWindowState(Form::vbNormal);
  // The place from before maximizing comes back, and neither the refused Move nor the width of 50
  // was remembered for later.
  EXPECT_EQ(form.Left(), 300);
  EXPECT_EQ(form.Width(), 4800);
}

// A label inside a frame and a disabled label directly on the form. The form records its own moves
// and clicks, so a test can tell whether an event stopped at a control or went on to the form.
struct HoverForm : Form {
  HoverForm() : Form("HoverForm") {
    Move(0, 0, 9600, 7200);
    fra.Move(1200, 1200, 3000, 2000);
    lblCmd.Move(120, 240, 1500, 375);
    lblOff.Move(5000, 1200, 1500, 375);
    lblOff.setEnabled(false);
  }
  void Form_MouseMove(int, int, double x, double y) override { formMoves.push_back({x, y}); }
  void Form_Click() override { ++formClicks; }
  Frame fra{this, "fra"};
  Label lblCmd{this, "lblCmd", &fra};
  Label lblOff{this, "lblOff"};
  std::vector<QPointF> formMoves;
  int formClicks = 0;
};

TEST_F(FormTest, ALabelButtonGetsClickAndMouseMoveInItsOwnTwips) {
  HoverForm form;
  form.Show();
  QCoreApplication::processEvents();   // the pointer's arrival over the new window
  form.formMoves.clear();
  int clicks = 0;
  std::vector<QPointF> moves;
  form.lblCmd.Click = [&] { ++clicks; };
  form.lblCmd.MouseMove = [&](int button, int, double x, double y) {
    EXPECT_EQ(button, 0);
    moves.push_back({x, y});
  };

  QTest::mouseMove(form.lblCmd.widget(), QPoint(10, 4));
  QTest::mouseClick(form.lblCmd.widget(), Qt::LeftButton, {}, QPoint(10, 4));
  ASSERT_FALSE(moves.empty());
  // The position counts from the label's own corner: pixel (10, 4) × 15 gives (150, 60), without
  // the offsets of the label or the frame.
  EXPECT_EQ(moves.front(), QPointF(150, 60));
  EXPECT_EQ(clicks, 1);
  // Neither the frame behind the label nor the form hears of it.
  EXPECT_TRUE(form.formMoves.empty());
  EXPECT_EQ(form.formClicks, 0);
}

TEST_F(FormTest, TheBareFormAndDisabledControlsGiveTheirMouseToTheForm) {
  HoverForm form;
  form.Show();
  int labelClicks = 0;
  form.lblOff.Click = [&] { ++labelClicks; };

  QTest::mouseMove(form.clientArea(), QPoint(20, 30));
  // Sent to the disabled label's own widget; the click has to end up as one Form_Click and leave
  // the label's handler alone.
  QTest::mouseClick(form.lblOff.widget(), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_FALSE(form.formMoves.empty());
  EXPECT_EQ(form.formMoves.front(), QPointF(300, 450));
  EXPECT_EQ(labelClicks, 0);
  EXPECT_EQ(form.formClicks, 1);
}

TEST_F(FormTest, ADoubleClickIsADblClickOrElseOneMoreClick) {
  HoverForm form;
  form.Show();
  int clicks = 0, doubles = 0;
  form.lblCmd.Click = [&] { ++clicks; };
  doubleClick(form.lblCmd.widget(), centre(form.lblCmd));
  EXPECT_EQ(clicks, 2);

  form.lblCmd.DblClick = [&] { ++doubles; };
  doubleClick(form.lblCmd.widget(), centre(form.lblCmd));
  // With a DblClick handler the first click still counts, taking the total from 2 to 3, and the
  // second becomes the double click instead of another Click.
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(doubles, 1);
}

TEST_F(FormTest, ControlArrayLoadCopiesElementZeroHiddenAndEventsTellTheIndex) {
  Board board;
  // This reference is used again after the Load calls below, so loading further elements must not
  // move the ones already there.
  Label& first = board.lblCases(0);
  first.Move(2640, 6000, 375, 375);
  first.setCaption("Pr");
  first.setFontName("Times New Roman");
  first.setFontSize(9.75);
  first.setBackColor(QColor(0, 0, 255));
  first.setBorderStyle(1);

  Label& added = board.lblCases.Load(1);
  EXPECT_FALSE(added.Visible());
  EXPECT_EQ(added.Index(), 1);
  EXPECT_EQ(added.Name(), "lblCases");
  EXPECT_EQ(added.Caption(), "Pr");
  EXPECT_EQ(added.Left(), 2640);
  EXPECT_EQ(added.FontName(), "Times New Roman");
  EXPECT_EQ(added.FontSize(), 9.75);
  EXPECT_EQ(added.BackColor(), QColor(0, 0, 255));
  EXPECT_EQ(added.BorderStyle(), 1);
  // Loading an index that exists hands back the same element, so the count below stays at 2.
  EXPECT_EQ(&board.lblCases.Load(1), &added);
  EXPECT_EQ(board.lblCases.UBound(), 1);
  EXPECT_EQ(board.lblCases.Count(), 2);

  std::vector<int> clicked;
  // One handler serves the whole array. It is set after element 1 was loaded and must still reach
  // it.
  board.lblCases.Click = [&](int index) { clicked.push_back(index); };
  added.Move(3015, 6000);
  added.setVisible(true);
  board.Show();
  QTest::mouseClick(added.widget(), Qt::LeftButton, {}, centre(added));
  QTest::mouseClick(first.widget(), Qt::LeftButton, {}, centre(first));
  EXPECT_EQ(clicked, (std::vector<int>{1, 0}));

  // Element zero, the model for the others, cannot be unloaded, and asking for an index that was
  // never loaded throws instead of creating it.
  EXPECT_FALSE(board.lblCases.Unload(0));
  EXPECT_THROW(board.lblCases(7), std::out_of_range);
}

TEST_F(FormTest, UnloadingTheFormDropsTheElementsLoadedAtRunTime) {
  Board board;
  board.Show();
  board.lblCases.Load(1);
  board.lblCases.Load(2);
  ASSERT_TRUE(board.Unload());
  EXPECT_EQ(board.lblCases.Count(), 1);
  EXPECT_FALSE(board.lblCases.exists(1));
  // No event loop runs here, so deletions queued with deleteLater are carried out by hand. A bad
  // one then shows in this test, while the board still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FormTest, AFormLoadedAgainStartsFromItsDesign) {
  Board board;
  // What is set before the first Show is the design. The values changed after it, such as 120 ×
  // 1.25 = 150 for the left edge, must be gone once the form has been unloaded and shown again.
  board.lblBox.Move(120, 240, 1200, 360);
  board.lblBox.setFontSize(10);
  board.Show();
  // What a load handler's screen scaling does to the places and fonts.
  board.Move(0, 0, 12000, 9000);
  board.lblBox.Move(150, 300, 1500, 450);
  board.lblBox.setFontSize(11.25);
  ASSERT_TRUE(board.Unload());
  board.Show();
  EXPECT_DOUBLE_EQ(board.Width(), 9600);
  EXPECT_DOUBLE_EQ(board.lblBox.Left(), 120);
  EXPECT_DOUBLE_EQ(board.lblBox.Height(), 360);
  EXPECT_DOUBLE_EQ(board.lblBox.FontSize(), 10);
}

TEST_F(FormTest, AnElementMayUnloadItselfInsideItsOwnEvent) {
  Board board;
  board.Show();
  Label& added = board.lblCases.Load(1);
  added.setVisible(true);
  // The element is unloaded while its own Click is still running. Its widget must outlive the
  // handler, or the rest of the mouse event would work on a destroyed object.
  board.lblCases.Click = [&](int index) { board.lblCases.Unload(index); };
  QTest::mouseClick(added.widget(), Qt::LeftButton, {}, centre(added));
  EXPECT_FALSE(board.lblCases.exists(1));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A form that keeps the order of its events.
struct Recorder : Form {
  // The log is held by reference and may be shared by several forms, which puts their events in
  // one sequence. It must be declared before the forms so that it outlives them.
  explicit Recorder(const QString& name, QStringList& log) : Form(name), log(log) {}
  void Form_Load() override { log << Name() + ".Load"; }
  void Form_Activate() override { log << Name() + ".Activate"; }
  void Form_QueryUnload(int& cancel, int mode) override {
    log << Name() + ".QueryUnload" + QString::number(mode);
    cancel = cancelQuery;
  }
  void Form_Unload(int& cancel) override {
    log << Name() + ".Unload";
    cancel = cancelUnload;
  }
  QStringList& log;
  int cancelQuery = 0, cancelUnload = 0;
};

TEST_F(FormTest, ShowModalRunsTheScriptAndTheCallerGoesOnAfterIt) {
  QStringList log;
  Recorder start("Start", log), menu("Menu", log);
  CommandButton cmdOk(&menu, "cmdOk");
  cmdOk.Click = [&] {
    log << "cmdOk.Click";
    menu.Unload();
  };
  ModalScript script;
  // The action stands in for the user each time a form named "Menu" is shown modally. Here it
  // clicks the button whose handler unloads the form, and that ends ShowModal.
  script.on("Menu", [&](Form& shown) {
    EXPECT_TRUE(shown.isVisible());
    QTest::mouseClick(cmdOk.widget(), Qt::LeftButton);
  });

  start.Show();
  menu.ShowModal();
  log << "after ShowModal";
  menu.ShowModal();

  // Start becomes active again before ShowModal returns to its caller. The second round loads Menu
  // anew, because the click unloaded it and did not merely hide it.
  EXPECT_EQ(log, QStringList({"Start.Load", "Start.Activate", "Menu.Load", "Menu.Activate",
                              "cmdOk.Click", "Menu.QueryUnload1", "Menu.Unload", "Start.Activate",
                              "after ShowModal", "Menu.Load", "Menu.Activate", "cmdOk.Click",
                              "Menu.QueryUnload1", "Menu.Unload", "Start.Activate"}));
  EXPECT_EQ(script.shownModal, QStringList({"Menu", "Menu"}));
  EXPECT_FALSE(menu.isVisible());
}

TEST_F(FormTest, AModalFormWithoutAnActionIsHiddenAgainAndTheLoadHappensOnce) {
  QStringList log;
  Recorder start("Start", log), info("Infos", log);
  ModalScript script;
  start.Show();
  info.ShowModal();
  info.ShowModal();
  // With no action for "Infos" the script just hides the form. It stays loaded, so the second
  // showing brings an Activate but no second Load.
  EXPECT_EQ(log, QStringList({"Start.Load", "Start.Activate", "Infos.Load", "Infos.Activate",
                              "Start.Activate", "Infos.Activate", "Start.Activate"}));
  EXPECT_TRUE(info.isLoaded());
  EXPECT_FALSE(info.isVisible());
  EXPECT_EQ(Form::ActiveForm(), &start);
}

TEST_F(FormTest, WithoutAScriptTheModalLoopEndsWhenTheFormIsHidden) {
  QStringList log;
  Recorder dialog("Dialog", log);
  // Set up before ShowModal, which blocks. The timer can fire only once the modal loop handles
  // events, so the Hide truly comes from inside that loop.
  QTimer::singleShot(0, &dialog, [&] { dialog.Hide(); });
  dialog.ShowModal();
  log << "returned";
  EXPECT_EQ(log.last(), "returned");
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FormTest, QueryUnloadOrUnloadMayCancel) {
  QStringList log;
  Recorder form("Form1", log);
  form.Show();
  form.cancelQuery = 1;
  EXPECT_FALSE(form.Unload());
  form.cancelQuery = 0;
  form.cancelUnload = 1;
  EXPECT_FALSE(form.close());          // the window's own close box
  EXPECT_TRUE(form.isLoaded());
  EXPECT_TRUE(form.isVisible());
  form.cancelUnload = 0;
  EXPECT_TRUE(form.Unload());
  EXPECT_FALSE(form.isLoaded());
  EXPECT_FALSE(form.isVisible());
  // A cancelled query stops the unload before Form_Unload, so the first attempt leaves one entry.
  // The close box passes mode 0 where Unload() passes 1. mid(2) skips Load and Activate.
  EXPECT_EQ(log.mid(2), QStringList({"Form1.QueryUnload1", "Form1.QueryUnload0", "Form1.Unload",
                                     "Form1.QueryUnload1", "Form1.Unload"}));
}

// Letter tiles that start a drag when pressed, and cells that take the drop. Drops on cells and on
// the bare form go to the same list, where index -1 stands for the form.
struct Tiles : Form {
  Tiles() : Form("fin") {
    Move(0, 0, 9600, 7200);
    lblCases(0).Move(120, 600, 495, 495);
    lblLett(0).Move(120, 1560, 495, 495);
    lblLett.MouseDown = [this](int index, int, int, double, double) {
      lblLett(index).Drag(vbBeginDrag);
    };
    lblCases.DragDrop = [this](int index, Control* source, double x, double y) {
      drops.push_back({index, source, x, y});
    };
    lblCases.DragOver = [this](int, Control*, double, double, int state) { overs.push_back(state); };
  }
  void Form_DragDrop(Control* source, double x, double y) override {
    drops.push_back({-1, source, x, y});
  }
  struct Drop {
    int index;
    Control* source;
    double x, y;
  };
  ControlArray<Label> lblCases{this, "lblCases"};
  ControlArray<Label> lblLett{this, "lblLett"};
  std::vector<Drop> drops;
  std::vector<int> overs;
};

TEST_F(FormTest, ADraggedTileDropsOnTheCellUnderTheMouse) {
  Tiles form;
  form.Show();
  Label& tile = form.lblLett(0);
  Label& cell = form.lblCases(0);
  QTest::mousePress(tile.widget(), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(Control::dragged(), &tile);
  const QPoint overCell = cell.widget()->mapTo(form.clientArea(), QPoint(10, 20));
  // The move goes to the client area and not to the cell, so the cell must be found from the
  // position. It starts at pixel (8, 40), which makes the point (18, 60).
  QTest::mouseMove(form.clientArea(), overCell);
  QTest::mouseRelease(form.clientArea(), Qt::LeftButton, {}, overCell);

  ASSERT_EQ(form.drops.size(), 1u);
  EXPECT_EQ(form.drops[0].index, 0);
  EXPECT_EQ(form.drops[0].source, &tile);
  // The drop is told in the cell's own twips: 10 × 15 = 150 and 20 × 15 = 300.
  EXPECT_EQ(form.drops[0].x, 150);
  EXPECT_EQ(form.drops[0].y, 300);
  // The single move enters the cell, and the release adds no further DragOver.
  EXPECT_EQ(form.overs, std::vector<int>{vbEnter});
  EXPECT_EQ(Control::dragged(), nullptr);
}

TEST_F(FormTest, TheDropHookEndsTheDragOnAControlOrOnTheForm) {
  Tiles form;
  Label& tile = form.lblLett(0);
  // With no drag under way there is nothing to drop, so the hook reports false and raises no
  // event.
  EXPECT_FALSE(Control::dropDragged(&form.lblCases(0), 1, 2));
  tile.Drag(vbBeginDrag);
  // A null target means the form itself. The coordinates reach Form_DragDrop unchanged.
  EXPECT_TRUE(Control::dropDragged(nullptr, 4500, 3000));
  tile.Drag(vbBeginDrag);
  tile.Drag(vbDragCancel);
  // The cancelled drag raised no drop, so the list checked below still holds only the one from
  // before.
  EXPECT_FALSE(Control::dropDragged(nullptr, 0, 0));
  ASSERT_EQ(form.drops.size(), 1u);
  EXPECT_EQ(form.drops[0].index, -1);
  EXPECT_EQ(form.drops[0].source, &tile);
  EXPECT_EQ(form.drops[0].x, 4500);
}

// A handler cancels a key by setting its argument to 0: in KeyDown that keeps Escape from the box,
// in KeyPress it stops the x from being typed.
struct PreviewForm : Form {
  PreviewForm() : Form("p") { KeyPreview = true; }
  void Form_KeyDown(int& keyCode, int) override {
    log << "form " + QString::number(keyCode);
    if (keyCode == vbKeyEscape)
      keyCode = 0;
  }
  void Form_KeyPress(int& keyAscii) override {
    if (keyAscii == 'x')
      keyAscii = 0;
  }
  TextBox txt{this, "txt"};
  QStringList log;
};

TEST_F(FormTest, AFormThatPreviewsKeysSeesThemFirstAndMayCancelThem) {
  PreviewForm form;
  form.txt.KeyDown = [&](int& keyCode, int) { form.log << "txt " + QString::number(keyCode); };
  QTest::keyClick(form.txt.widget(), Qt::Key_Escape);
  QTest::keyClick(form.txt.widget(), Qt::Key_X);
  QTest::keyClick(form.txt.widget(), Qt::Key_Y);
  // Escape, 27, stops at the form. X passes both KeyDown handlers as 88 but is cancelled as a
  // character, so the text in the end is just "y".
  EXPECT_EQ(form.log, QStringList({"form 27", "form 88", "txt 88", "form 89", "txt 89"}));
  EXPECT_EQ(form.txt.Text(), "y");
}

TEST_F(FormTest, FocusMovesBetweenControlsWithGotAndLostFocus) {
  Form form("f");
  TextBox a(&form, "a"), b(&form, "b");
  b.Move(0, 600);
  QStringList log;
  a.GotFocus = [&] { log << "a got"; };
  a.LostFocus = [&] { log << "a lost"; };
  b.GotFocus = [&] { log << "b got"; };
  form.Show();
  // Qt gives keyboard focus only within the active window, so without this wait the focus events
  // might not come.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  a.SetFocus();                 // it has the focus already, as the first control
  b.SetFocus();
  b.setVisible(false);          // the focus goes back to a
  a.SetFocus();
  // The two SetFocus calls on a while it already has the focus add nothing. The loss of b does not
  // appear because b has no LostFocus handler.
  EXPECT_EQ(log, QStringList({"a got", "a lost", "b got", "a got"}));
}

TEST_F(FormTest, DisablingTheFocusedBoxGivesTheFocusToNoOtherBox) {
  Form form("f");
  TextBox réponse(&form, "réponse"), question(&form, "question");
  question.Move(0, 600);
  question.setLocked(true);
  question.setText("4,58 x 10 =");
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  réponse.SetFocus();
  // Qt by itself hands the focus of a disabled widget to the next one in the tab order, here the
  // locked question box. The form must prevent that, and nothing in the question may end up
  // selected.
  réponse.setEnabled(false);
  EXPECT_FALSE(question.widget()->hasFocus());
  EXPECT_EQ(question.SelLength(), 0);
  réponse.setEnabled(true);
  réponse.SetFocus();
  EXPECT_TRUE(réponse.widget()->hasFocus());
}

struct KeyForm : Form {
  KeyForm() : Form("Fleches") {}
  void Form_KeyDown(int& keyCode, int shift) override { log << "down " + QString::number(keyCode); }
  void Form_KeyPress(int& keyAscii) override { log << "press " + QString::number(keyAscii); }
  void Form_KeyUp(int& keyCode, int shift) override { log << "up " + QString::number(keyCode); }
  Label lblAppréci{this, "lblAppréci"};
  QStringList log;
};

TEST_F(FormTest, AFormWithoutAControlToFocusGetsTheKeysItself) {
  KeyForm form;
  QTest::keyClick(&form, Qt::Key_Left);
  QTest::keyClick(&form, 'S', Qt::ShiftModifier);
  // The arrow key has no character, so it gives no press. QTest sends Shift as a key of its own
  // around the S, which accounts for the 16 at both ends.
  EXPECT_EQ(form.log, QStringList({"down 37", "up 37", "down 16", "down 83", "press 83", "up 83",
                                   "up 16"}));
}

struct PaintedForm : Form {
  PaintedForm() : Form("painted") { Move(0, 0, 3000, 1500); }
  void Form_Paint() override {
    ++paints;
    // Covers pixels 0 to 100 of the top row, as 1500 / 15 = 100. The test then reads (50, 0) on
    // the line and (50, 50) on the background.
    Line(0, 0, 1500, 0, QColor(255, 0, 0));
  }
  int paints = 0;
};

TEST_F(FormTest, FormPaintDrawsOnTheLayerWhileAutoRedrawIsOff) {
  PaintedForm form;
  form.setBackColor(QColor(0, 255, 255));
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.Refresh();
  // A lower bound, since the window system may ask for paints besides the one from Refresh.
  EXPECT_GE(form.paints, 1);
  // This cast is unchecked and holds only as long as the form's paint device is a QImage.
  const auto* layer = static_cast<QImage*>(form.paintDevice());
  EXPECT_EQ(layer->pixelColor(50, 0), QColor(255, 0, 0));
  EXPECT_EQ(layer->pixelColor(50, 50), QColor(0, 255, 255));

  form.AutoRedraw = true;
  const int before = form.paints;
  form.Refresh();
  // With AutoRedraw on, Refresh must not raise Form_Paint, so the count stays where it was.
  EXPECT_EQ(form.paints, before);
}

TEST_F(FormTest, ATimerFiresByHandOnlyWhileItRuns) {
  Form form("f");
  TimerControl tmr(&form, "tmr");
  int ticks = 0;
  tmr.Timer = [&] {
    ++ticks;
    EXPECT_FALSE(tmr.fire());   // never inside its own event
  };
  EXPECT_FALSE(tmr.fire());     // interval 0
  tmr.setInterval(100);
  EXPECT_TRUE(tmr.fire());
  tmr.setEnabled(false);
  EXPECT_FALSE(tmr.fire());
  // Of the calls to fire, only the one with an interval set and the timer enabled counted; the
  // nested call was refused and did not run the handler again.
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(tmr.value(), "0");
  EXPECT_FALSE(tmr.hasPlaceAndSize());
}

} // namespace
