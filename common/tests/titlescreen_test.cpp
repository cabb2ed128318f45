// The title screen the programs share: the tiled background and the two
// icons of the title band, cell for cell as the whole sheet has them.
#include "common/titlescreen.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "suitetest.h"

#include <QFile>
#include <QImage>
#include <QWidget>

namespace {

class TitleForm : public platform::Form {
public:
  // The icons get a position but no size, because painting takes the size from the sheet's cells.
  // The right icon is placed off its mark on purpose: painting must move it to the band's end, 240
  // + 9135 - 1365 = 8010, and up to the left icon's top of 1440.
  TitleForm() : platform::Form(QStringLiteral("TitleForm")) {
    setWindowState(vbMaximized);
    band.Move(240, 840, 9135, 1575);
    left.Move(480, 1440);
    right.Move(8400, 1800);
    for (platform::PictureBox* p : {&left, &right}) {
      p->setBorderStyle(0);
      p->AutoRedraw = true;
    }
  }
  void Form_Paint() override {
    common::paintTitleScreen(*this, band, {left, {1530, 4260, 1485, 1320}},
                             {right, {15, 5295, 1365, 1365}});
  }
  platform::Label band{this, "band"};
  platform::PictureBox left{this, "left"};
  platform::PictureBox right{this, "right"};
};

class TitleScreen : public testing_support::SuiteFolderTest {
protected:
  // The copy has a relative name and lands in the current folder, so the base's set-up goes first.
  // A test can then delete the copy without touching the suite's sheet.
  void SetUp() override {
    SuiteFolderTest::SetUp();
    QFile::copy(QStringLiteral(SUITE_DIR "/iconesvt.bmp"), QStringLiteral("iconesvt.bmp"));
  }
  // QImage compares the format as well as the pixels, so both sides are brought to RGB32.
  static QImage shown(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(TitleScreen, TilesTheBackgroundAndShowsTheIconsAtTheBandsEnds) {
  const QImage sheet(QStringLiteral("iconesvt.bmp"));
  ASSERT_FALSE(sheet.isNull());
  TitleForm form;
  form.Show();
  const QImage screen = shown(form.clientArea());
  // The tile is the sheet's 94 × 94 pixels from (0, 255), repeated from the
  // top left corner.
  for (const QPoint p : {QPoint(3, 3), QPoint(100, 20), QPoint(300, 400), QPoint(630, 470)}) {
    // The point must lie on bare background, not under the band or an icon. For (100, 20) the tile
    // repeats once across, which gives sheet pixel (6, 275).
    ASSERT_EQ(form.clientArea()->childAt(p), nullptr);
    EXPECT_EQ(screen.pixelColor(p), sheet.pixelColor(p.x() % 94, 255 + p.y() % 94))
        << p.x() << "," << p.y();
  }
  // The cells in pixels, at 15 twips each: 1530 / 15 = 102 and 4260 / 15 = 284.
  EXPECT_EQ(shown(form.left.widget()), sheet.copy(102, 284, 99, 88).convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(shown(form.right.widget()), sheet.copy(1, 353, 91, 91).convertToFormat(QImage::Format_RGB32));
  EXPECT_DOUBLE_EQ(form.right.Left() + form.right.Width(), form.band.Left() + form.band.Width());
  EXPECT_DOUBLE_EQ(form.right.Top(), form.left.Top());
}

// Size and alignment must not depend on the picture file, so they are checked again without it.
TEST_F(TitleScreen, WithoutTheSheetTheFormKeepsItsColourAndTheIconsTheirPlaces) {
  QFile::remove(QStringLiteral("iconesvt.bmp"));
  TitleForm form;
  form.setBackColor(QColor(0, 255, 255));
  form.Show();
  EXPECT_EQ(shown(form.clientArea()).pixelColor(3, 3), QColor(0, 255, 255));
  EXPECT_DOUBLE_EQ(form.left.Width(), 1485);
  EXPECT_DOUBLE_EQ(form.right.Left() + form.right.Width(), form.band.Left() + form.band.Width());
}

} // namespace
