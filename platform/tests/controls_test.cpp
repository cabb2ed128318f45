/*
 * Drives the controls as the programs use them and as a user does, then compares their properties
 * with the Qt widgets beneath. Handlers are assigned to members such as Click and Change, and
 * counters in them show which actions fire and which stay silent. Places and sizes are in twips
 * while the widgets and grabbed images are in pixels, so the fixture fixes the screen at 15 twips
 * a pixel and many expected figures depend on it. Tests about appearance grab the widget into an
 * image and look for colours in it. The folder and file lists get a fixture of their own, with a
 * small temporary tree added to the form.
 */
#include "platform/appearance.h"
#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/screen.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class ControlsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The figures come before the Move, which turns twips into pixels: 9600 by 7200 twips are 640
    // by 480 pixels. The form member already exists by then, since members are built before SetUp
    // runs.
    Screen::set(9600, 7200, 15);
    form.Move(0, 0, 9600, 7200);
  }
  void TearDown() override { Screen::reset(); }
  Form form{"frmTest"};
};

// ---- text boxes and keys ------------------------------------------------------

TEST_F(ControlsTest, KeyPressMayCancelOrChangeTheTypedCharacter) {
  TextBox txt(&form, "txtRép");
  // The code comes by reference: a handler that leaves 0 drops the character, and another code
  // replaces it. Here "a" passes, "1" is dropped, é becomes "E" and "b" passes, which gives "aEb".
  txt.KeyPress = [](int& keyAscii) {
    if (keyAscii >= '0' && keyAscii <= '9')
      keyAscii = 0;                          // digits refused
    else if (keyAscii == 233)
      keyAscii = 'E';                        // é typed as E
  };
  QTest::keyClicks(txt.widget(), "a1");
  // Built by hand because the handler looks at the character, 233 for é, and so the event has to
  // carry its text.
  QKeyEvent eacute(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
  QApplication::sendEvent(txt.widget(), &eacute);
  QTest::keyClick(txt.widget(), Qt::Key_B);
  EXPECT_EQ(txt.Text(), "aEb");
}

TEST_F(ControlsTest, KeyDownGivesTheVirtualKeyAndChangeFollowsTheText) {
  TextBox txt(&form, "txt");
  std::vector<std::pair<int, int>> downs;
  int changes = 0;
  txt.KeyDown = [&](int& keyCode, int shift) { downs.push_back({keyCode, shift}); };
  txt.Change = [&] { ++changes; };
  int ups = 0;
  txt.KeyUp = [&](int& keyCode, int) { ups += keyCode == vbKeyLeft; };
  // QTest presses Shift itself before the A, so two KeyDown events are expected, and the Shift one
  // already reports its own mask. The letter comes as 65, whatever its case.
  QTest::keyClick(txt.widget(), Qt::Key_A, Qt::ShiftModifier);
  QTest::keyClick(txt.widget(), Qt::Key_Left);
  EXPECT_EQ(ups, 1);
  // The typed A made the first change and this text the second; setting the same text again must
  // not count as a third.
  txt.setText("Bonjour");
  txt.setText("Bonjour");
  EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{
                       {vbKeyShift, vbShiftMask}, {65, vbShiftMask}, {vbKeyLeft, 0}}));
  EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, AMultiLineBoxHandsLinesWithCrLfAndCountsThemTwice) {
  TextBox txt(&form, "txtRésult");
  txt.setText("un");
  // The text set before the switch has to survive it.
  txt.setMultiLine(true);
  EXPECT_EQ(txt.Text(), "un");
  txt.setText("ab\r\ncd");
  EXPECT_EQ(txt.Text(), "ab\r\ncd");
  // The CR and the LF count as one position each: a, b, CR and LF take 0 to 3, so "cd" starts at
  // 4.
  txt.setSelStart(4);
  txt.setSelLength(2);
  EXPECT_EQ(txt.SelText(), "cd");
  EXPECT_EQ(txt.SelStart(), 4);
  txt.setSelText("XY");
  EXPECT_EQ(txt.Text(), "ab\r\nXY");
  // Qt's toPlainText turns no-break spaces into ordinary ones, so a box that read its text that
  // way would fail here.
  const QString padded = QString::fromUtf8("a\u00a0\u00a0b\r\nc");
  txt.setText(padded);
  EXPECT_EQ(txt.Text(), padded) << "no-break spaces stay what they are";
}

TEST_F(ControlsTest, AMultiLineBoxSetsItsTabsEveryEightAverageCharacters) {
  Form form("f");
  TextBox box(&form, "box");
  box.setMultiLine(true);
  platform::setFont(box, "Arial", 8.25);
  auto* edit = qobject_cast<QPlainTextEdit*>(box.widget());
  ASSERT_TRUE(edit);
  const double petit = edit->tabStopDistance();
  EXPECT_NEAR(petit, 8 * QFontMetricsF(edit->font()).averageCharWidth(), 0.5);
  // They follow the font.
  platform::setFont(box, "Arial", 16.5);
  EXPECT_NEAR(edit->tabStopDistance(), 8 * QFontMetricsF(edit->font()).averageCharWidth(), 0.5);
  // The font size doubles, so the stops should nearly double; the factor 1.5 leaves room for fonts
  // rounded to whole pixels.
  EXPECT_GT(edit->tabStopDistance(), 1.5 * petit);
}

TEST_F(ControlsTest, NeitherKindOfBoxTakesADrop) {
  Form form("f");
  TextBox box(&form, "box");
  EXPECT_FALSE(box.widget()->acceptDrops());
  // Checked again after the switch because the box is then a QPlainTextEdit, and Qt's edit widgets
  // accept drops unless told otherwise.
  box.setMultiLine(true);
  ASSERT_TRUE(qobject_cast<QPlainTextEdit*>(box.widget()));
  EXPECT_FALSE(box.widget()->acceptDrops()) << "a drag of the selected text would move it";
}

TEST_F(ControlsTest, ASingleLineBoxKeepsItsLimitAndPassword) {
  TextBox txt(&form, "txtCodeS");
  txt.setMaxLength(3);
  txt.setPasswordChar("*");
  // The last three of the six keys are refused, and Text gives the real characters and not the
  // password mark.
  QTest::keyClicks(txt.widget(), "abcdef");
  EXPECT_EQ(txt.Text(), "abc");
  txt.setLocked(true);
  QTest::keyClicks(txt.widget(), "z");
  EXPECT_EQ(txt.Text(), "abc");
}

// ---- labels, fonts, pictures --------------------------------------------------

TEST_F(ControlsTest, FontSizesStayExactAndMsSansSerifIsASansFont) {
  Label lbl(&form, "lblDémo");
  EXPECT_EQ(lbl.FontName(), "MS Sans Serif");
  lbl.setFontSize(14.25);
  // The factor is 1.125 each time: 14.25 becomes 16.03125, then 18.03515625. Rounding at either
  // step would add up when a form is resized repeatedly, so FontSize must keep the exact figure.
  lbl.setFontSize(lbl.FontSize() * 1.25 * 0.9);
  lbl.setFontSize(lbl.FontSize() * 1.25 * 0.9);
  EXPECT_DOUBLE_EQ(lbl.FontSize(), 14.25 * 1.125 * 1.125);
  // Only the drawn font is rounded: a point is 20 twips and a pixel 15, so 18.035 points make
  // 24.05, hence 24 pixels.
  EXPECT_EQ(lbl.widget()->font().pixelSize(), qRound(14.25 * 1.125 * 1.125 * 20 / 15));
  EXPECT_EQ(lbl.widget()->font().family(), "Liberation Sans");
  // A negative size is ignored and the last good one stays.
  lbl.setFontSize(-2);
  EXPECT_DOUBLE_EQ(lbl.FontSize(), 14.25 * 1.125 * 1.125);
}

TEST_F(ControlsTest, AStruckThroughCaptionIsDrawnCrossedOutAndCopiedToNewElements) {
  ControlArray<Label> lblCases(&form, "lblCases");
  lblCases(0).setCaption("0");
  lblCases(0).setFontStrikethru(true);
  EXPECT_TRUE(lblCases(0).widget()->font().strikeOut());
  // The new element takes over the look of element 0 as it is now; later changes to element 0 must
  // not reach it, as the last check shows.
  Label& copie = lblCases.Load(1);
  EXPECT_TRUE(copie.FontStrikethru());
  EXPECT_TRUE(copie.widget()->font().strikeOut());
  lblCases(0).setFontSize(12);   // another font change keeps it
  EXPECT_TRUE(lblCases(0).widget()->font().strikeOut());
  lblCases(0).setFontStrikethru(false);
  EXPECT_FALSE(lblCases(0).widget()->font().strikeOut());
  EXPECT_TRUE(copie.FontStrikethru());
}

TEST_F(ControlsTest, AStruckThroughFontStaysStruckThroughAcrossOtherFontChanges) {
  Label lbl(&form, "lblCase");
  lbl.setFontStrikethru(true);
  // setFont has no argument for strikethrough and must leave it alone, unlike italic, which it
  // clears when not given.
  platform::setFont(lbl, "Times New Roman", 24, true);
  EXPECT_TRUE(lbl.FontStrikethru());
  EXPECT_TRUE(lbl.widget()->font().strikeOut());
  lbl.setFontStrikethru(false);
  EXPECT_FALSE(lbl.widget()->font().strikeOut());
}

TEST_F(ControlsTest, AnAutoSizedLabelMeasuresItsCaption) {
  Label lblBidon(&form, "lblBidon");
  lblBidon.setFontName("Arial");
  lblBidon.setFontSize(12);
  lblBidon.setAutoSize(true);
  lblBidon.setCaption("Le chat");
  const double shortWidth = lblBidon.Width();
  lblBidon.setCaption("Le chat dort au soleil");
  // The second caption has 22 characters against 7, so it must come out more than twice as wide in
  // any ordinary font.
  EXPECT_GT(lblBidon.Width(), 2 * shortWidth);
  EXPECT_EQ(lblBidon.value(), "Le chat dort au soleil");
  EXPECT_EQ(lblBidon.widget()->width(), qRound(lblBidon.Width() / 15));
}

// ---- captions as shown ------------------------------------------------------

// The bands of rows of the control's caption box where the colour shows
// (or nearly: the letters' edges are smoothed), top to bottom.
std::vector<std::pair<int, int>> textBands(const Control& c, const QColor& color) {
  const QImage image = c.widget()->grab().toImage();
  // The result is used without a test, so the control passed in must be one that captionLines
  // answers for.
  const QRect box = captionLines(c)->box;
  auto near = [&color](QColor p) {
    // The distance is the sum of the three channel differences. Against pure blue, (10, 10, 250)
    // gives 25 and counts, while (20, 20, 255) gives 40 and does not.
    return std::abs(p.red() - color.red()) + std::abs(p.green() - color.green()) +
               std::abs(p.blue() - color.blue()) < 30;
  };
  std::vector<std::pair<int, int>> bands;
  bool inBand = false;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    bool found = false;
    for (int x = box.left(); x <= box.right() && !found; ++x)
      found = near(image.pixelColor(x, y));
    // A coloured row after a blank one opens a band, and each further coloured row moves its end.
    // Rows 5 to 7 and 12 to 13 give {5, 7} and {12, 13}. One blank row is enough to split a band,
    // so a line of text counts as one only if its letters leave no empty row across the whole
    // line.
    if (found && !inBand)
      bands.emplace_back(y, y);
    if (found)
      bands.back().second = y;
    inBand = found;
  }
  return bands;
}

// The columns of the control's caption box where the colour shows (or
// nearly), left to right: the first and the last.
std::pair<int, int> textColumns(const Control& c, const QColor& color) {
  const QImage image = c.widget()->grab().toImage();
  const QRect box = captionLines(c)->box;
  // Both stay -1 when the colour shows nowhere, which the caller has to check before it works out
  // margins.
  int first = -1, last = -1;
  for (int x = box.left(); x <= box.right(); ++x)
    for (int y = box.top(); y <= box.bottom(); ++y) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - color.red()) + std::abs(p.green() - color.green()) +
              std::abs(p.blue() - color.blue()) < 30) {
        if (first < 0)
          first = x;
        last = x;
        // One hit settles a column; the break leaves only the loop over the rows, and the search
        // goes on with the next column.
        break;
      }
    }
  return {first, last};
}

// A greeting padded with blanks on both sides, in a label sized to it,
// stands in the middle of the label: the trailing blanks count as the
// leading ones do.
TEST_F(ControlsTest, ACentredCaptionPaddedOnBothSidesStandsInTheMiddle) {
  Label salut(&form, "picVersTravail");
  salut.setFontName("Arial");
  salut.setFontSize(24);
  salut.setAutoSize(true);
  salut.setAlignment(vbCenter);
  salut.setForeColor(QColor(255, 255, 255));
  salut.setBackColor(QColor(0, 0, 128));
  salut.setCaption("   LEA,  clique ici.   ");
  form.Show();
  const auto [first, last] = textColumns(salut, QColor(255, 255, 255));
  ASSERT_GE(first, 0);
  // Counts the columns to the right of the last coloured one, as first counts those to the left:
  // in a width of 100, a last column of 89 leaves 10.
  const int right = salut.widget()->width() - 1 - last;
  // A few pixels of difference are allowed, since letters do not fill their own width evenly at
  // both ends.
  EXPECT_NEAR(first, right, 4) << "left margin " << first << ", right margin " << right;
}

// Buttons, check boxes and option buttons wrap their caption as labels do:
// "Voir tous les élèves" shows whole on two lines.
TEST_F(ControlsTest, ButtonsCheckBoxesAndOptionButtonsWrapTheirCaption) {
  CommandButton button(&form, "cmdVoir");
  CheckBox check(&form, "chkVoir");
  OptionButton option(&form, "optVoir");
  double top = 240;
  for (Control* c : std::initializer_list<Control*>{&button, &check, &option}) {
    // 1365 twips are 91 pixels, too narrow for the bold caption on one line. The step of 840 is
    // more than the height of 615, so the three controls do not overlap.
    c->Move(240, top, 1365, 615);
    c->setFontBold(true);
    c->setForeColor(QColor(0, 0, 255));
    top += 840;
  }
  button.setCaption("Voir tous les élèves");
  check.setCaption("Voir tous les élèves");
  option.setCaption("Voir tous les élèves");
  form.Show();
  for (Control* c : std::initializer_list<Control*>{&button, &check, &option}) {
    const auto shown = captionLines(*c);
    ASSERT_TRUE(shown);
    // Checks the computed lines first and the painted ones next, since a caption can be split
    // correctly and still be drawn cut off or on one line.
    EXPECT_EQ(shown->lines, (QStringList{"Voir tous les", "élèves"})) << c->Name().toStdString();
    EXPECT_EQ(textBands(*c, QColor(0, 0, 255)).size(), 2u)
        << c->Name().toStdString();
  }
}

// A disabled control shows its caption grey, whatever its ForeColor.
TEST_F(ControlsTest, ChecksAndOptionsShowTheirWhiteIndicatorOnADarkBack) {
  CheckBox box(&form, "chkPerso");
  OptionButton option(&form, "optMode");
  box.Move(240, 240, 3000, 375);
  option.Move(240, 960, 3000, 375);
  for (Control* c : std::initializer_list<Control*>{&box, &option}) {
    c->setBackColor(QColor(64, 0, 64));
    c->setForeColor(QColor(255, 255, 255));
  }
  box.setCaption("Vos paramètres");
  option.setCaption("Niveau imposé");
  form.Show();
  for (Control* c : std::initializer_list<Control*>{&box, &option}) {
    // The caption is white too, so counting over the whole image would prove nothing. 3000 twips
    // are 200 pixels, and only the first 40 columns are searched.
    const QImage image = c->widget()->grab().toImage();
    // The indicator stands left of the caption, in the first fifth.
    int blancs = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width() / 5; ++x)
        blancs += image.pixelColor(x, y) == QColor(255, 255, 255);
    EXPECT_GT(blancs, 20) << c->Name().toStdString();
  }
}

TEST_F(ControlsTest, DisabledButtonsShowTheirCaptionGrey) {
  CommandButton on(&form, "cmdActif");
  CommandButton off(&form, "cmdInactif");
  CheckBox box(&form, "chkInactif");
  on.Move(240, 240, 1800, 495);
  off.Move(240, 960, 1800, 495);
  box.Move(240, 1680, 1800, 495);
  for (Control* c : std::initializer_list<Control*>{&on, &off, &box}) {
    c->setFontBold(true);
    c->setForeColor(QColor(0, 0, 255));
  }
  on.setCaption("Déverrouiller");
  off.setCaption("Verrouiller");
  box.setCaption("Verrouiller");
  off.setEnabled(false);
  box.setEnabled(false);
  form.Show();
  // The enabled button shows that the search does find blue letters when they are there; without
  // it the empty results below would mean little.
  EXPECT_FALSE(textBands(on, QColor(0, 0, 255)).empty());
  for (Control* c : std::initializer_list<Control*>{&off, &box}) {
    EXPECT_TRUE(textBands(*c, QColor(0, 0, 255)).empty()) << c->Name().toStdString();
    EXPECT_FALSE(textBands(*c, QColor(128, 128, 128)).empty()) << c->Name().toStdString();
  }
}

TEST_F(ControlsTest, AnImageTakesItsPictureSizeUnlessItStretches) {
  Image ima(&form, "imaInfo");
  QImage picture(33, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ima.setPicture(picture);
  // 33 by 20 pixels at 15 twips each make 495 by 300.
  EXPECT_EQ(ima.Width(), 495);
  EXPECT_EQ(ima.Height(), 300);

  Image stretched(&form, "imaRetour");
  stretched.setStretch(true);
  stretched.Move(120, 6000, 495, 375);
  stretched.setPicture(picture);
  // Only the height tells the two cases apart: the picture's own size would give 300, and its
  // width of 495 is the same as the one set.
  EXPECT_EQ(stretched.Height(), 375);
}

TEST_F(ControlsTest, APictureBoxDrawsInsideItsBorderAndHoldsItsPicture) {
  PictureBox pic(&form, "picVersTravail");
  pic.Move(2880, 3000, 3855, 1305);
  Label inside(&form, "lbl", &pic);
  inside.Move(0, 0, 300, 300);
  // The border takes two pixels on each side, so 4 * 15 = 60 twips are lost inside, and a child
  // placed at 0, 0 stands at pixel 2, 2. Without a border both offsets go.
  EXPECT_EQ(pic.ScaleWidth(), 3855 - 4 * 15);
  EXPECT_EQ(inside.widget()->pos(), QPoint(2, 2));
  pic.setBorderStyle(0);
  EXPECT_EQ(pic.ScaleWidth(), 3855);
  EXPECT_EQ(inside.widget()->pos(), QPoint(0, 0));

  QImage sheet(40, 30, QImage::Format_RGB32);
  sheet.fill(Qt::green);
  pic.setBackColor(QColor(0, 0, 255));
  pic.setAutoSize(true);
  pic.setPicture(sheet);
  // With the border gone, the box takes exactly the picture's 40 pixels, 600 twips.
  EXPECT_EQ(pic.Width(), 600);
  // The cast holds only as long as the box draws on a QImage.
  auto* layer = static_cast<QImage*>(pic.paintDevice());
  EXPECT_EQ(layer->pixelColor(5, 5), QColor(Qt::green));
  // 300 twips are 20 pixels, so the line along the top row covers pixel 10, tested next.
  pic.Line(0, 0, 300, 0, QColor(255, 0, 0));
  EXPECT_EQ(layer->pixelColor(10, 0), QColor(255, 0, 0));
  EXPECT_EQ(pic.Picture().size(), sheet.size());
  pic.Cls();
  // Asked for again so that the test does not count on Cls keeping the same image.
  layer = static_cast<QImage*>(pic.paintDevice());
  EXPECT_EQ(layer->pixelColor(10, 0), QColor(Qt::green)) << "Cls keeps the Picture as background";
}

TEST_F(ControlsTest, PaintRunsOnRepaintOnlyWithoutAutoRedraw) {
  PictureBox pic(&form, "picQuitter");
  int paints = 0;
  pic.Paint = [&] { ++paints; };
  form.Show();
  // A widget is painted only once its window is exposed, so the handler cannot be expected to run
  // before this.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  pic.Refresh();
  // How many paints the showing itself causes is up to Qt, so the later check compares with this
  // figure and not with a fixed one.
  const int withPaint = paints;
  EXPECT_GE(withPaint, 1);
  pic.AutoRedraw = true;
  pic.Refresh();
  EXPECT_EQ(paints, withPaint);
}

// ---- lists and combo boxes ----------------------------------------------------

TEST_F(ControlsTest, ASortedListKeepsFrenchOrderAndCodeFiresNoClick) {
  ListBox lst(&form, "lstElv");
  lst.setSorted(true);
  int clicks = 0;
  lst.Click = [&] { ++clicks; };
  for (const char* name : {"zoé", "Élodie", "adam", "emma", "Bruno"})
    lst.AddItem(QString::fromUtf8(name));
  EXPECT_EQ(lst.NewIndex(), 1);      // "Bruno" went after "adam"
  QStringList order;
  for (int i = 0; i < lst.ListCount(); ++i)
    order << lst.List(i);
  // É sorts with e and case does not matter, so "Élodie" comes before "emma" by its second letter.
  // Sorted by character code, it would come after "zoé".
  EXPECT_EQ(order, QStringList({"adam", "Bruno", QString::fromUtf8("Élodie"), "emma",
                                QString::fromUtf8("zoé")}));
  // An index past the end gives an empty text and not an error.
  EXPECT_EQ(lst.List(9), "");
  EXPECT_EQ(lst.ListIndex(), -1);
  EXPECT_EQ(clicks, 0);

  // Choosing a row from code fires Click just as the mouse does, while adding, removing and
  // clearing rows stay silent, even when the chosen row goes.
  lst.setListIndex(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(lst.Text(), "Bruno");
  lst.RemoveItem(0);
  lst.Clear();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(lst.ListCount(), 0);
  EXPECT_EQ(lst.Text(), "");
}

TEST_F(ControlsTest, AClickOnAListItemSelectsIt) {
  ListBox lst(&form, "lstExer");
  lst.Move(120, 120, 3000, 2000);
  lst.AddItem("un");
  lst.AddItem("deux");
  int clicks = 0;
  lst.Click = [&] { ++clicks; };
  form.Show();
  auto* view = static_cast<QListWidget*>(lst.widget());
  // Measured after Show, when the rows have their final places; the rectangle is in viewport
  // coordinates, so the click goes to the viewport.
  const QRect second = view->visualItemRect(view->item(1));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(lst.ListIndex(), 1);
  EXPECT_EQ(clicks, 1);
}

// A Click handler that gives up the choice (ListIndex -1, so that the same
// entry may be clicked again) leaves no entry highlighted.
TEST_F(ControlsTest, AListThatForgetsItsChoiceInClickShowsNoEntryChosen) {
  ListBox lst(&form, "lstMots");
  lst.Move(120, 120, 3000, 2000);
  lst.AddItem("chat");
  lst.AddItem("lune");
  QStringList clicked;
  lst.Click = [&] {
    // Giving up the choice sets ListIndex from inside Click, which may call the handler again;
    // this return stops it from going round and from noting an empty text.
    if (lst.ListIndex() < 0)
      return;
    clicked << lst.Text();
    lst.setListIndex(-1);
  };
  form.Show();
  auto* view = static_cast<QListWidget*>(lst.widget());
  // The second round clicks the same row: it must fire again, which a row still held as current
  // could prevent.
  for (int i = 0; i < 2; ++i) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(1)).center());
    EXPECT_EQ(lst.ListIndex(), -1);
    EXPECT_FALSE(lst.Selected(1));
    EXPECT_TRUE(view->selectedItems().isEmpty());
  }
  EXPECT_EQ(clicked, QStringList({"lune", "lune"}));
}

// A list laid out in columns while it is hidden (inside a closed frame)
// shares its own width between them once shown, not its first size's.
TEST_F(ControlsTest, AColumnListSetUpWhileHiddenSharesItsWidth) {
  ListBox lst(&form, "lstTsMots");
  lst.setVisible(false);
  form.Show();
  lst.setColumns(4);
  lst.Move(0, 0, 6000, 1500);
  for (int i = 0; i < 40; ++i)
    lst.AddItem(QString::number(i));
  lst.setVisible(true);
  auto* view = static_cast<QListWidget*>(lst.widget());
  // The 6000 twips are 400 pixels; with a frame of one pixel, (400 - 2) / 4 gives columns of 99.
  const int colonne = (view->width() - 2 * view->frameWidth()) / 4;
  EXPECT_EQ(view->gridSize().width(), colonne);
}

TEST_F(ControlsTest, TakingTheFocusChoosesNoRow) {
  ListBox lst(&form, "lstDesEleves");
  lst.AddItem("LEA");
  lst.AddItem("TOM");
  int clicks = 0;
  lst.Click = [&] { ++clicks; };
  form.Show();
  // The event is sent straight to the widget, so the test does not depend on the window becoming
  // active. A Qt item view by itself makes a row current when it gains the focus without one, and
  // the list must not take that for a choice.
  QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(lst.widget(), &focus);
  EXPECT_EQ(lst.ListIndex(), -1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, AComboBoxLeavesItsChoiceToThePupil) {
  ComboBox cbo(&form, "cmbChoixNiv1");
  int clicks = 0, changes = 0;
  cbo.Click = [&] { ++clicks; };
  cbo.Change = [&] { ++changes; };
  // In the default style the text is free: it raises Change once, and adding an equal entry
  // afterwards neither selects it nor fires Click.
  cbo.setText("80 %");
  cbo.AddItem("50 %");
  cbo.AddItem("80 %");
  EXPECT_EQ(cbo.ListIndex(), -1);
  EXPECT_EQ(cbo.Text(), "80 %");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clicks, 0);

  // In this style the text can only be one of the entries: a known one selects its row and fires
  // Click, an unknown one is ignored and the choice stays.
  cbo.setStyle(ComboBox::DropDownList);
  cbo.setText("50 %");
  EXPECT_EQ(cbo.ListIndex(), 0);
  EXPECT_EQ(clicks, 1);
  cbo.setText("absent");
  EXPECT_EQ(cbo.Text(), "50 %");
  // A drop-down is as high as its font makes it.
  cbo.setHeight(3000);
  EXPECT_LT(cbo.Height(), 1000);
  EXPECT_EQ(cbo.value(), "50 %");
}

TEST_F(ControlsTest, OptionButtonsOfAContainerExcludeEachOtherAndClickWhenChosen) {
  Frame fra(&form, "fraOp");
  ControlArray<OptionButton> optOp(&form, "optOp", &fra, 3);
  std::vector<int> clicked;
  optOp.Click = [&](int index) { clicked.push_back(index); };
  optOp(0).setValue(true);
  optOp(2).setValue(true);
  EXPECT_FALSE(optOp(0).Value());
  // True is written as -1 in the text form of an option button, while a check box gives 1.
  EXPECT_EQ(optOp(2).value(), "-1");
  // Qt does not let the chosen button of an exclusive group be unchecked directly, yet the code
  // must be able to leave a group with no choice.
  optOp(2).setValue(false);
  EXPECT_FALSE(optOp(2).Value());
  // Neither the button that loses the choice nor the one set to false fires, which leaves one
  // entry for each button chosen.
  EXPECT_EQ(clicked, (std::vector<int>{0, 2}));

  CheckBox chk(&form, "chkRépExactesTA");
  int checks = 0;
  chk.Click = [&] { ++checks; };
  chk.setValue(CheckBox::vbChecked);
  EXPECT_EQ(chk.value(), "1");
  EXPECT_EQ(checks, 1);
}

// ---- menus, lines, shapes --------------------------------------------------------

TEST_F(ControlsTest, MenusSitOnTheMenuBarAndClickWhenChosen) {
  Menu mnuInfos(&form, "mnuInfos");
  mnuInfos.setCaption("&Informations...");
  Menu mnuPrincipe(&form, "mnuPrincipe", &mnuInfos);
  mnuPrincipe.setCaption("&Principe du jeu");
  int chosen = 0;
  mnuPrincipe.Click = [&] { ++chosen; };
  mnuPrincipe.action()->trigger();
  EXPECT_EQ(chosen, 1);
  // Only the top menu sits on the bar; the other belongs to its drop-down.
  EXPECT_EQ(form.menuBar()->actions().size(), 1);
  ASSERT_NE(mnuInfos.action()->menu(), nullptr);
  EXPECT_EQ(mnuInfos.action()->menu()->actions().front()->text(), "&Principe du jeu");
  // The visible bar takes its height from the inside of the form, and hiding its only menu gives
  // that height back.
  EXPECT_LT(form.ScaleHeight(), form.Height());
  EXPECT_FALSE(mnuInfos.hasPlaceAndSize());

  mnuInfos.setVisible(false);
  EXPECT_EQ(form.ScaleHeight(), form.Height());
  mnuPrincipe.setChecked(true);
  EXPECT_TRUE(mnuPrincipe.Checked());

  Menu mnuTrait(&form, "mnuTrait", &mnuInfos);
  mnuTrait.setCaption("-");
  // A caption of "-" turns the entry into a separator with no text of its own, but Caption still
  // returns what was set.
  EXPECT_TRUE(mnuTrait.action()->isSeparator());
  EXPECT_EQ(mnuTrait.action()->text(), "");
  EXPECT_EQ(mnuTrait.Caption(), "-");
}

TEST_F(ControlsTest, ALineHasOnlyItsEndPoints) {
  LineControl line(&form, "linCadre");
  line.setX1(300);
  line.setY1(1500);
  line.setX2(1500);
  line.setY2(300);
  line.setBorderWidth(3);
  // A line ignores both calls. Left and Width follow from the end points: the smaller x, 300, and
  // 1500 - 300 = 1200.
  line.setLeft(9000);
  line.setWidth(1);
  EXPECT_FALSE(line.hasPlaceAndSize());
  EXPECT_EQ(line.Left(), 300);
  EXPECT_EQ(line.Width(), 1200);
  // The end points are pixels 20 and 100 each way, 81 with both counted. The widget may be larger,
  // as a border three pixels wide needs room around them.
  EXPECT_TRUE(line.widget()->geometry().contains(QRect(20, 20, 81, 81)));
  // The widget covers the whole rectangle around the line, so clicks must pass through to the
  // controls beneath.
  EXPECT_TRUE(line.widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ControlsTest, AShapeDrawsItsFillInsideItsBorder) {
  Shape shp(&form, "shpRectangle");
  shp.Move(0, 0, 600, 300);
  shp.setShapeType(Shape::vbShapeRectangle);
  shp.setFillStyle(0);
  shp.setFillColor(QColor(255, 255, 0));
  shp.setBorderColor(QColor(0, 0, 255));
  shp.setBorderWidth(3);
  const QImage drawn = shp.widget()->grab().toImage();
  // The shape is 40 by 20 pixels: column 0 falls in the three pixels of border and column 20 in
  // the fill.
  EXPECT_EQ(drawn.pixelColor(0, 10), QColor(0, 0, 255));
  EXPECT_EQ(drawn.pixelColor(20, 10), QColor(255, 255, 0));
}

// ---- folder and file lists -----------------------------------------------------

class FolderListsTest : public ControlsTest {
protected:
  void SetUp() override {
    // Needed first: it fixes the screen figures and sizes the form, which this override would
    // otherwise skip.
    ControlsTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    QDir root(dir.path());
    // Upper and lower case are mixed on purpose, here and in the file names, so that a sort by
    // character code would give another order.
    for (const char* name : {"CM2", "cm1", "CE1"})
      root.mkdir(name);
    for (const char* name : {"paul.res", "Anne.res", "paul.rec", "notes.txt"}) {
      QFile f(root.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
  }
  QTemporaryDir dir;
};

TEST_F(FolderListsTest, TheFolderListShowsThePathAndItsSortedFolders) {
  DirListBox dirClasses(&form, "DirChoixClasse");
  int changes = 0;
  dirClasses.Change = [&] { ++changes; };
  dirClasses.setPath(dir.path());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dirClasses.ListCount(), 3);
  EXPECT_EQ(fileNameOf(dirClasses.List(0)), "CE1");
  EXPECT_EQ(fileNameOf(dirClasses.List(1)), "cm1");
  // Index -1 stands for the open folder itself, so it is both a valid argument to List and the
  // ListIndex of a list just opened.
  EXPECT_EQ(dirClasses.List(-1), dirClasses.Path());
  EXPECT_EQ(dirClasses.ListIndex(), -1);
  EXPECT_TRUE(folderExists(dirClasses.List(2)));

  // List gives full paths, so an entry can be handed straight back to setPath.
  dirClasses.setPath(dirClasses.List(2));
  EXPECT_EQ(fileNameOf(dirClasses.Path()), "CM2");
  EXPECT_EQ(dirClasses.ListCount(), 0);
  // A folder that does not exist leaves the path as it was and raises no Change, which is why the
  // count stays at 2.
  dirClasses.setPath(dir.path() + "/absent");
  EXPECT_EQ(fileNameOf(dirClasses.Path()), "CM2");
  EXPECT_EQ(changes, 2);
}

// A list made in a folder and never pointed elsewhere shows that folder when
// it is shown, as when it is asked for its items.
TEST_F(FolderListsTest, ANewListShowsTheCurrentFolderOnceShown) {
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  DirListBox dirClasses(&form, "dirSuppElv");
  FileListBox fileRésult(&form, "fileRésult");
  fileRésult.setPattern("*.res");
  // Put back before the form is shown, so the rows checked below can only come from the folder
  // that was current earlier.
  QDir::setCurrent(previous);
  form.Show();
  const auto* dossiers = static_cast<QListWidget*>(dirClasses.widget());
  const auto* fichiers = static_cast<QListWidget*>(fileRésult.widget());
  ASSERT_EQ(fichiers->count(), 2);
  EXPECT_EQ(fichiers->item(0)->text(), "Anne.res");
  // The widget also holds rows for the path above the subfolders, so its rows do not match the
  // indexes of List; the last one is the last subfolder.
  EXPECT_EQ(dossiers->item(dossiers->count() - 1)->text().trimmed(), "CM2");
  EXPECT_EQ(fileNameOf(dirClasses.List(0)), "CE1");
}

TEST_F(FolderListsTest, AFolderOpensOnADoubleClick) {
  DirListBox dirClasses(&form, "dirSuppElv");
  dirClasses.Move(120, 240, 1575, 4755);
  dirClasses.setPath(dir.path());
  form.Show();
  auto* view = static_cast<QListWidget*>(dirClasses.widget());
  // The open folder is the current row and its sorted subfolders follow, so the next row is CE1.
  QListWidgetItem* ce1 = view->item(view->currentRow() + 1);
  const QPoint at = view->visualItemRect(ce1).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(fileNameOf(dirClasses.Path()), "CE1");
}

TEST_F(FolderListsTest, TheFileListTakesTheFilesThatMatchItsPatterns) {
  FileListBox fileRésult(&form, "fileRésult");
  fileRésult.setPath(dir.path());
  fileRésult.setPattern("*.res");
  EXPECT_EQ(fileRésult.ListCount(), 2);
  EXPECT_EQ(fileRésult.List(0), "Anne.res");
  // Patterns are separated by semicolons, and a file is listed when it matches one of them: two
  // .res and one .rec.
  fileRésult.setPattern("*.res;*.rec");
  EXPECT_EQ(fileRésult.ListCount(), 3);
  fileRésult.setPattern("*.*");
  EXPECT_EQ(fileRésult.ListCount(), 4);
  // The four names sort as Anne.res, notes.txt, paul.rec, paul.res, so index 3 is the last.
  fileRésult.setListIndex(3);
  EXPECT_EQ(fileRésult.FileName(), "paul.res");

  QFile(QDir(dir.path()).filePath("Anne.res")).remove();
  // The list is read again on request, with the path and pattern kept; three of the four files are
  // left.
  fileRésult.Refresh();
  EXPECT_EQ(fileRésult.ListCount(), 3);
}

} // namespace
