/*
 * Draws through Surface onto a small image in memory and reads the pixels back, to check colours,
 * positions, shapes, text sizes and pictures. Coordinates are given in twips and results in
 * pixels, so at 15 twips a pixel a value of 150 lands on pixel 10. The twips per pixel are global
 * to Screen, which is why the drawing tests share a fixture that sets and resets them. The last
 * tests write picture files into temporary folders and load them whole or in part, comparing the
 * part with the same cell of the whole.
 */
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/surface.h"
#include "paramname.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// A surface over an image without alpha, as a form's layer is.
class ImageSurface : public Surface {
public:
  // The body runs after all members are initialised, so back already holds white here although it
  // is declared after image.
  explicit ImageSurface(QSize pixels = {200, 150}) : image(pixels, QImage::Format_RGB32) {
    image.fill(back);
  }
  QColor backColor() const override { return back; }
  // The colour is stored first because Cls fills with whatever backColor returns.
  void setBackColor(const QColor& c) override {
    back = c;
    Cls();
  }
  // Worked out from the current screen setting at each call: 200 pixels are 3000 twips at 15 twips
  // a pixel.
  double ScaleWidth() const override { return image.width() * Screen::TwipsPerPixelX(); }
  double ScaleHeight() const override { return image.height() * Screen::TwipsPerPixelY(); }
  QPaintDevice* paintDevice() override { return &image; }
  void changed() override { ++changes; }

  QColor at(int x, int y) const { return image.pixelColor(x, y); }
  // The smallest rectangle holding every pixel that is not the back colour.
  QRect inked() const {
    // Starts as a null rectangle, which the union ignores, so it grows from the first inked pixel
    // and stays null when nothing is drawn.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != back)
          box |= QRect(x, y, 1, 1);
    return box;
  }

  QImage image;
  // Public so that a test can change it without the clearing that setBackColor does.
  QColor back = Qt::white;
  int changes = 0;
};

// Tests that change the twips per pixel put the screen back.
class SurfaceTest : public ::testing::Test {
protected:
  // The third argument is the twips per pixel. The pixel positions expected in these tests are
  // worked out for 15 unless a test sets another value.
  void SetUp() override { Screen::set(9600 * 2, 7200 * 2, 15); }
  void TearDown() override { Screen::reset(); }
};

// Opaque colours, as are those read from an image without alpha, so the two can be compared
// directly.
const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kWhite(255, 255, 255), kBlack(0, 0, 0);

} // namespace

// ---- standard colours ------------------------------------------------------

struct StandardColour {
  int number;
  int r, g, b;
};
void PrintTo(const StandardColour& c, std::ostream* os) { *os << "QBColor " << c.number; }

class QBColorTable : public ::testing::TestWithParam<StandardColour> {};

TEST_P(QBColorTable, NumberGivesItsColour) {
  const StandardColour c = GetParam();
  EXPECT_EQ(QBColor(c.number), QColor(c.r, c.g, c.b)) << c.number;
}

INSTANTIATE_TEST_SUITE_P(Sixteen, QBColorTable,
                         ::testing::Values(StandardColour{0, 0, 0, 0}, StandardColour{1, 0, 0, 128},
                                           StandardColour{2, 0, 128, 0}, StandardColour{3, 0, 128, 128},
                                           StandardColour{4, 128, 0, 0}, StandardColour{5, 128, 0, 128},
                                           StandardColour{6, 128, 128, 0},
                                           StandardColour{7, 192, 192, 192},
                                           StandardColour{8, 128, 128, 128},
                                           StandardColour{9, 0, 0, 255}, StandardColour{10, 0, 255, 0},
                                           StandardColour{11, 0, 255, 255},
                                           StandardColour{12, 255, 0, 0},
                                           StandardColour{13, 255, 0, 255},
                                           StandardColour{14, 255, 255, 0},
                                           StandardColour{15, 255, 255, 255},
                                           // Out of the table: black rather than a failure.
                                           StandardColour{16, 0, 0, 0}, StandardColour{-1, 0, 0, 0}),
                         [](const auto& info) {
                           // gtest allows only letters, digits and underscores in a test name, so
                           // -1 becomes Minus1.
                           const int n = info.param.number;
                           return (n < 0 ? "Minus" : "") + std::to_string(std::abs(n));
                         });

TEST(RGB, ComponentsAreKeptInRange) {
  EXPECT_EQ(RGB(255, 128, 0), QColor(255, 128, 0));
  // Out of range values are clamped, not wrapped: 300 gives 255, where keeping the low byte would
  // give 44.
  EXPECT_EQ(RGB(300, -5, 10), QColor(255, 0, 10));
}

// ---- Print and the current position ----------------------------------------

struct PrintStep {
  QString text;
  // True leaves the current point at the end of the text instead of going to the next line.
  bool stay;
};

struct PrintCase {
  const char* name;
  std::vector<PrintStep> steps;
  QString widthOf;     // CurrentX afterwards is TextWidth of this text
  int linesDown;       // CurrentY afterwards, in lines
};
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class PrintPosition : public SurfaceTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintPosition, MovesTheCurrentPointAsVBDoes) {
  ImageSurface s;
  s.Font = QFont("Arial", 12);
  s.CurrentX = 600;      // a line may begin anywhere; ending it goes back to the left edge
  const PrintCase& c = GetParam();
  for (const PrintStep& step : c.steps)
    s.Print(step.text, step.stay);
  // The offset of 600 lasts only as long as the first line. "ab" and "cd" both staying end at 600
  // plus the width of "abcd", whereas "ab\r\ncd" staying ends at the width of "cd" alone, one line
  // down.
  const double startX = c.linesDown == 0 ? 600 : 0;
  EXPECT_NEAR(s.CurrentX, startX + s.TextWidth(c.widthOf), 0.01);
  EXPECT_NEAR(s.CurrentY, c.linesDown * s.TextHeight(), 0.01);
}

// In EveryKindOfBreak the pair \r\n counts as one break, so the text holds three breaks, and
// ending the last line makes it four lines down.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintPosition,
    ::testing::Values(
        PrintCase{"LineEnds", {{"x", false}}, "", 1},
        PrintCase{"EmptyLine", {{"", false}}, "", 1},
        PrintCase{"Stay", {{"ab", true}}, "ab", 0},
        PrintCase{"TwoStays", {{"ab", true}, {"cd", true}}, "abcd", 0},
        PrintCase{"StayThenEnd", {{"ab", true}, {"cd", false}}, "", 1},
        PrintCase{"TwoLines", {{"ab", false}, {"cd", false}}, "", 2},
        PrintCase{"BreakInsideThenStay", {{"ab\r\ncd", true}}, "cd", 1},
        PrintCase{"EveryKindOfBreak", {{"a\r\nb\rc\nd", false}}, "", 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfaceTest, PrintDrawsTheTextBelowCurrentYInForeColor) {
  ImageSurface s;
  s.Font = QFont("Arial", 14);
  s.ForeColor = kRed;
  s.CurrentX = 300;
  s.CurrentY = 450;
  s.Print("HH");
  const QRect ink = s.inked();
  // Without any ink the rectangle is null and its edges and centre would say nothing.
  ASSERT_FALSE(ink.isNull());
  EXPECT_GE(ink.top(), 450 / 15);
  EXPECT_LT(ink.bottom(), (450 + s.TextHeight()) / 15);
  EXPECT_GE(ink.left(), 300 / 15);
  // The extra pixel leaves room for the smoothed edge of the last letter.
  EXPECT_LE(ink.right(), (300 + s.TextWidth("HH")) / 15 + 1);
  // Any blend of red over white keeps a red component of 255, so smoothing cannot upset this
  // check.
  EXPECT_EQ(s.at(ink.center().x(), ink.center().y()).red(), 255);
  // Drawing has to report itself through changed, which this surface counts.
  EXPECT_GT(s.changes, 0);
}

// ---- measuring text --------------------------------------------------------

// Arial's advances, in 2048ths of an em: B 1366, o 1139, n 1139, j 455,
// u 1139, r 682; "Bonjour" at 12 points is 41.4 points, 827 twips. The font
// keeps its true size whatever the twips per pixel.
class TextSize : public SurfaceTest, public ::testing::WithParamInterface<int> {};

TEST_P(TextSize, ArialWidthIsTheSameInTwipsAtAnyPixelSize) {
  // Replaces the fixture's 15. Twelve points are 240 twips, that is 16 pixels at 15 twips but 40
  // pixels at 6, and the size measured in twips must come out the same.
  Screen::set(9600 * 2, 7200 * 2, GetParam());
  ImageSurface s;
  s.Font = QFont("Arial", 12);
  EXPECT_NEAR(s.TextWidth("Bonjour"), 827, 827 * 0.04);
  EXPECT_NEAR(s.TextHeight(), 276, 276 * 0.1);   // ascent + descent + gap: 1.15 em
}

INSTANTIATE_TEST_SUITE_P(TwipsPerPixel, TextSize, ::testing::Values(15, 12, 6),
                         testing_support::ParamName());

TEST_F(SurfaceTest, TextOfSeveralLinesMeasuresTheWidestAndAllLines) {
  ImageSurface s;
  EXPECT_DOUBLE_EQ(s.TextWidth("ab\r\nabcdef\r\nc"), s.TextWidth("abcdef"));
  EXPECT_DOUBLE_EQ(s.TextHeight("a\r\nb\r\nc"), 3 * s.TextHeight("a"));
  // An empty text still takes up one line, though its width is 0.
  EXPECT_DOUBLE_EQ(s.TextHeight(""), s.TextHeight("a"));
  EXPECT_EQ(s.TextWidth(""), 0);
  const double small = s.TextWidth("MMM");
  s.Font.setPointSize(16);
  // The first width was measured in the default font. A factor of 1.5 at 16 points holds while
  // that default is smaller than about 10.6 points.
  EXPECT_GT(s.TextWidth("MMM"), small * 1.5);
}

// ---- lines, boxes, circles, points -----------------------------------------

struct BoxCase {
  const char* name;
  LineStyle style;
  FillStyle fill;
  // The colours expected on the outline and at the centre of the box.
  QColor border, inside;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class BoxPixels : public SurfaceTest, public ::testing::WithParamInterface<BoxCase> {};

// The box from pixel (10, 10) to pixel (40, 30), both corners inside it.
TEST_P(BoxPixels, CornersBelongToTheBox) {
  const BoxCase& c = GetParam();
  ImageSurface s;
  s.fillStyle = c.fill;
  s.FillColor = kBlue;
  // Converts to pixels 10, 10 and 40, 30. The points checked next lie on the corners and edges,
  // and the second group lies one pixel outside, so an outline that is too thick or shifted by one
  // shows up.
  s.Line(150, 150, 600, 450, kRed, c.style);
  for (QPoint p : {QPoint(10, 10), QPoint(40, 30), QPoint(40, 10), QPoint(10, 30), QPoint(25, 10),
                   QPoint(40, 20)})
    EXPECT_EQ(s.at(p.x(), p.y()), c.border) << p.x() << "," << p.y();
  EXPECT_EQ(s.at(25, 20), c.inside);
  for (QPoint p : {QPoint(9, 10), QPoint(41, 30), QPoint(25, 9), QPoint(25, 31)})
    EXPECT_EQ(s.at(p.x(), p.y()), kWhite) << p.x() << "," << p.y();
  // The current point moves to the second corner as it was given.
  EXPECT_EQ(s.CurrentX, 600);
  EXPECT_EQ(s.CurrentY, 450);
}

// In the last case FillColor is blue and the fill is solid, yet the inside is red: a filled box
// takes the line colour and ignores FillColor.
INSTANTIATE_TEST_SUITE_P(
    Styles, BoxPixels,
    ::testing::Values(BoxCase{"Outline", LineStyle::Box, FillStyle::Transparent, kRed, kWhite},
                      BoxCase{"OutlineFilledWithFillColor", LineStyle::Box, FillStyle::Solid, kRed,
                              kBlue},
                      BoxCase{"FilledWithTheLineColour", LineStyle::FilledBox, FillStyle::Solid,
                              kRed, kRed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfaceTest, BoxCornersMayComeInAnyOrder) {
  ImageSurface s;
  s.Line(600, 450, 150, 150, kRed, LineStyle::FilledBox);
  EXPECT_EQ(s.inked(), QRect(QPoint(10, 10), QPoint(40, 30)));
  // The corners are sorted for the drawing only. The current point still goes to the second pair
  // given, here the top left corner.
  EXPECT_EQ(s.CurrentX, 150);
}

TEST_F(SurfaceTest, LineUsesForeColorAndDrawWidth) {
  ImageSurface s;
  s.ForeColor = kBlue;
  // The width counts pixels, not twips. Five of them around row 300 / 15 = 20 cover rows 18 to 22.
  s.DrawWidth = 5;
  s.Line(150, 300, 1500, 300);
  EXPECT_EQ(s.at(50, 20), kBlue);
  EXPECT_EQ(s.at(50, 22), kBlue);      // five pixels thick, centred on the line
  EXPECT_EQ(s.at(50, 18), kBlue);
  EXPECT_EQ(s.at(50, 24), kWhite);
  EXPECT_EQ(s.CurrentX, 1500);
  EXPECT_EQ(s.CurrentY, 300);
}

TEST_F(SurfaceTest, XorDrawnTwiceLeavesThePictureAsItWasAndInvertIgnoresTheColour) {
  ImageSurface s;
  s.Line(0, 0, 1500, 1500, QBColor(14), LineStyle::FilledBox);
  // The copy shares its pixels with the surface until the next drawing, which gives the surface
  // its own, so this one keeps the earlier state.
  const QImage before = s.image;
  s.drawMode = DrawMode::Xor;
  // Covers pixels 20 to 160 and so runs past the bottom of the 150 pixel high image. It overlaps
  // the yellow box, which ends at pixel 100, and the white around it: (255, 255, 0) xor (255, 0,
  // 0) is (0, 255, 0).
  s.Line(300, 300, 2400, 2400, kRed, LineStyle::FilledBox);
  EXPECT_EQ(s.at(50, 50), QColor(0, 255, 0));       // yellow xor red
  EXPECT_EQ(s.at(120, 120), QColor(0, 255, 255));   // white xor red
  // The same box a second time cancels the first bit by bit, so the whole picture must match, not
  // just a few points.
  s.Line(300, 300, 2400, 2400, kRed, LineStyle::FilledBox);
  EXPECT_EQ(s.image, before);

  s.drawMode = DrawMode::Invert;
  // Reaches across the full width, so the two points below lie on former yellow and former white.
  // Red is passed only to show that it has no effect.
  s.Line(0, 0, 3000, 1500, kRed, LineStyle::FilledBox);
  EXPECT_EQ(s.at(50, 50), kBlue);                   // not yellow
  EXPECT_EQ(s.at(150, 50), kBlack);                 // not white
}

TEST_F(SurfaceTest, CircleOutlineAndFill) {
  ImageSurface s;
  s.Circle(1500, 1200, 450, kRed);                   // centre (100, 80), radius 30 pixels
  // The outline passes 30 pixels to the right of the centre and 30 above it. The centre stays
  // white because a surface starts with a transparent fill.
  EXPECT_EQ(s.at(130, 80), kRed);
  EXPECT_EQ(s.at(100, 50), kRed);
  EXPECT_EQ(s.at(100, 80), kWhite);
  EXPECT_EQ(s.at(135, 80), kWhite);
  EXPECT_EQ(s.CurrentX, 1500);
  EXPECT_EQ(s.CurrentY, 1200);
  // The inside now takes FillColor while the outline keeps the colour passed to Circle.
  s.fillStyle = FillStyle::Solid;
  s.FillColor = QBColor(10);
  s.Circle(1500, 1200, 450, kRed);
  EXPECT_EQ(s.at(100, 80), QBColor(10));
  EXPECT_EQ(s.at(130, 80), kRed);
}

TEST_F(SurfaceTest, PSetAndPointReadTheSamePixel) {
  ImageSurface s;
  s.PSet(150, 300, kRed);
  EXPECT_EQ(s.at(10, 20), kRed);
  EXPECT_EQ(s.at(11, 20), kWhite);
  EXPECT_EQ(s.Point(150, 300), kRed);
  // 165 twips is the very next pixel, so a point one pixel wide has not spread to it.
  EXPECT_EQ(s.Point(165, 300), kWhite);
  EXPECT_EQ(s.CurrentX, 150);
  EXPECT_EQ(s.CurrentY, 300);
  EXPECT_FALSE(s.Point(-15, 0).isValid());
  // ScaleWidth is 3000 twips, which would be column 200, one past the last column of the image.
  // Outside the surface the answer is an invalid colour, not the back colour.
  EXPECT_FALSE(s.Point(s.ScaleWidth(), 0).isValid());
  // A wider pen makes a spot around the point: 1500 twips is pixel 100, and the pixel two to its
  // right is covered too.
  s.DrawWidth = 6;
  s.PSet(1500, 1500, kBlue);
  EXPECT_EQ(s.at(102, 100), kBlue);
}

TEST_F(SurfaceTest, ClsFillsWithTheBackColourAndGoesHome) {
  ImageSurface s;
  s.Line(0, 0, 600, 600, kRed, LineStyle::FilledBox);
  s.Print("abc");
  // Set directly, so that the old pixels remain and only Cls can repaint them. inked compares with
  // the new colour and is null only if every pixel was filled.
  s.back = QBColor(11);
  s.Cls();
  EXPECT_EQ(s.inked(), QRect());
  EXPECT_EQ(s.at(0, 0), QBColor(11));
  EXPECT_EQ(s.CurrentX, 0);
  EXPECT_EQ(s.CurrentY, 0);
}

// ---- PaintPicture ----------------------------------------------------------

namespace {

// A sheet whose every pixel tells where it is.
QImage coordinateSheet() {
  // At most 59 × 4 = 236 and 39 × 6 = 234, so no component overflows and every pixel has a colour
  // of its own. The fixed blue of 200 also keeps them all different from the white background, on
  // which inked depends.
  QImage sheet(60, 40, QImage::Format_RGB32);
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x)
      sheet.setPixelColor(x, y, QColor(x * 4, y * 6, 200));
  return sheet;
}

} // namespace

struct PictureCase {
  const char* name;
  int twipsPerPixel;
  double w, h;         // destination size in twips; -1 keeps the source size
  int scale;           // destination pixels per sheet pixel
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PaintPictureCell : public SurfaceTest,
                         public ::testing::WithParamInterface<PictureCase> {};

// The cell at sheet pixel (20, 10), 12 × 12 pixels (300, 150, 180 × 180 twips
// at the sheets' 15 twips a pixel), painted at 240, 480 twips.
TEST_P(PaintPictureCell, SourceRectangleLandsAtTheRightPixelsAndSize) {
  const PictureCase& c = GetParam();
  // Changes the screen only. The source rectangle is still read at 15 twips a pixel, so 300, 150
  // means sheet pixel 20, 10 in every case.
  Screen::set(9600 * 2, 7200 * 2, c.twipsPerPixel);
  ImageSurface s({300, 300});
  const QImage sheet = coordinateSheet();
  s.PaintPicture(sheet, 240, 480, c.w, c.h, 300, 150, 180, 180);
  // The destination does follow the screen: 240, 480 is pixel 16, 32 at 15 twips and 40, 80 at 6.
  // Both numbers divide evenly by each value used, so nothing is lost in the division.
  const int left = 240 / c.twipsPerPixel, top = 480 / c.twipsPerPixel;
  const int size = 12 * c.scale;
  EXPECT_EQ(s.inked(), QRect(left, top, size, size));
  // Looks at the top left pixel of each enlarged block. ASSERT stops at the first wrong one
  // instead of reporting up to 144 of them.
  for (int j = 0; j < 12; ++j)
    for (int i = 0; i < 12; ++i)
      ASSERT_EQ(s.at(left + i * c.scale, top + j * c.scale), sheet.pixelColor(20 + i, 10 + j))
          << i << "," << j;
}

// The scale follows from the twips: 288 / 6 = 48 pixels for 12 sheet pixels is 4. With no size
// given the cell keeps its 180 twips, which at 5 twips a pixel are 36 pixels, hence 3.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PaintPictureCell,
    ::testing::Values(PictureCase{"NaturalAt15", 15, -1, -1, 1},   // the design screen
                      PictureCase{"DoubleAt15", 15, 360, 360, 2},
                      PictureCase{"DoubleAt12", 12, 288, 288, 2},  // the sheet stays at 15
                      PictureCase{"FourfoldAt6", 6, 288, 288, 4},
                      PictureCase{"NaturalAt5", 5, -1, -1, 3}),    // same twips, more pixels
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfaceTest, PaintPictureWithoutSourceTakesTheWholePicture) {
  ImageSurface s;
  s.PaintPicture(coordinateSheet(), 0, 0);
  EXPECT_EQ(s.inked(), QRect(0, 0, 60, 40));
  s.PaintPicture(QImage(), 0, 0);     // nothing loaded: nothing drawn, no failure
}

// ---- LoadPicture -----------------------------------------------------------

namespace {

// The format has to be named because a buffer has no file name from which Qt could take it.
QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// The file is closed when the function returns, so its bytes are complete before anything loads
// it.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

} // namespace

TEST(LoadPicture, FormatIsToldByTheContentNotTheName) {
  QTemporaryDir dir;
  const QImage sheet = coordinateSheet();
  writeFile(dir.filePath("imagesB.pdn"), encoded(sheet, "BMP"));
  writeFile(dir.filePath("image01.mlk"), encoded(sheet, "PNG"));
  for (const char* name : {"imagesB.pdn", "image01.mlk"}) {
    const QImage loaded = LoadPicture(dir.filePath(name));
    ASSERT_EQ(loaded.size(), sheet.size()) << name;
    EXPECT_EQ(loaded.pixelColor(20, 10), sheet.pixelColor(20, 10)) << name;
  }
}

TEST(LoadPicture, MissingOrDamagedFileThrows) {
  QTemporaryDir dir;
  const QByteArray bitmap = encoded(coordinateSheet(), "BMP");
  // The header still announces the full picture, so only the missing pixel bytes give the damage
  // away.
  writeFile(dir.filePath("coupe.bmp"), bitmap.left(bitmap.size() - 10));   // a copy cut short
  writeFile(dir.filePath("texte.pdn"), "pas une image");
  writeFile(dir.filePath("vide.bmp"), {});
  // The whole picture, and a cell of its bottom rows: a bitmap stores them
  // first, so a copy cut short still holds them.
  const std::pair<const char*, std::function<QImage(const QString&)>> loaders[] = {
      {"LoadPicture", [](const QString& p) { return LoadPicture(p); }},
      {"LoadPicturePart", [](const QString& p) { return LoadPicturePart(p, 0, 525, 150, 75); }},
  };
  // The part asked for is pixel columns 0 to 9 of rows 35 to 39, all present in the shortened
  // file. It must still throw, so reading just the rows needed is not enough: the file has to be
  // checked as a whole.
  for (const auto& [loader, load] : loaders) {
    try {
      // Reaching the next line means nothing was thrown. An exception of another type is not
      // caught here and fails the test as well.
      load(dir.filePath("iconesfl.bmp"));
      ADD_FAILURE() << loader << ": no error for a missing file";
    } catch (const FileError& e) {
      EXPECT_EQ(e.kind(), FileErrorKind::NotFound) << loader;
    }
    for (const char* name : {"coupe.bmp", "texte.pdn", "vide.bmp"}) {
      try {
        load(dir.filePath(name));
        ADD_FAILURE() << loader << ": no error for " << name;
      } catch (const FileError& e) {
        // Damaged content counts as Access, distinct from the NotFound of a missing file.
        EXPECT_EQ(e.kind(), FileErrorKind::Access) << loader << ", " << name;
      }
    }
  }
}

// ---- LoadPicturePart -------------------------------------------------------

namespace {

// A sheet 61 pixels wide, so that its bitmap rows carry padding.
QImage oddSheet() {
  // Three bytes a pixel make 183 bytes a row, which a bitmap pads to 184. A reader that forgets
  // the padding drifts by one byte with each row.
  QImage sheet(61, 40, QImage::Format_RGB32);
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x)
      sheet.setPixelColor(x, y, QColor(x * 4, y * 6, (x * 7 + y * 13) % 256));
  return sheet;
}

// The same bitmap with its rows stored from the top, as a negative height says.
QByteArray storedFromTheTop(const QByteArray& bitmap, const QImage& sheet) {
  const auto* data = reinterpret_cast<const uchar*>(bitmap.constData());
  // In a bitmap header the offset of the pixels is at byte 10 and the height at byte 22, both
  // little-endian whatever the machine.
  const qsizetype pixelsAt = qFromLittleEndian<quint32>(data + 10);
  // Rounds up to a multiple of four: (183 + 3) / 4 * 4 = 184.
  const qsizetype rowBytes = (sheet.width() * 3 + 3) / 4 * 4;
  QByteArray topDown = bitmap.left(pixelsAt);
  qToLittleEndian<qint32>(-sheet.height(), topDown.data() + 22);
  // The last row in the file is the top row of the picture, so copying from last to first puts the
  // top first, padding included.
  for (int row = sheet.height() - 1; row >= 0; --row)
    topDown += bitmap.mid(pixelsAt + row * rowBytes, rowBytes);
  return topDown;
}

struct PartCase {
  const char* name;
  double sx, sy, sw, sh;   // twips of the sheet
  QRect pixels;            // what the part holds; empty: nothing
};

class LoadPicturePartTest : public testing::TestWithParam<PartCase> {};

TEST_P(LoadPicturePartTest, HoldsTheCellCutFromTheWholePicture) {
  const PartCase& c = GetParam();
  QTemporaryDir dir;
  const QImage sheet = oddSheet();
  const QByteArray bitmap = encoded(sheet, "BMP");
  writeFile(dir.filePath("dubas.bmp"), bitmap);
  // The same picture is stored bottom row first, top row first and as a PNG, so each cell is cut
  // from all three layouts.
  writeFile(dir.filePath("duhaut.bmp"), storedFromTheTop(bitmap, sheet));
  writeFile(dir.filePath("planche.png"), encoded(sheet, "PNG"));
  for (const char* name : {"dubas.bmp", "duhaut.bmp", "planche.png"}) {
    const QString file = dir.filePath(name);
    const QImage whole = LoadPicture(file);
    ASSERT_EQ(whole.size(), sheet.size()) << name;
    const QImage part = LoadPicturePart(file, c.sx, c.sy, c.sw, c.sh);
    if (c.pixels.isEmpty()) {
      EXPECT_TRUE(part.isNull()) << name;
      continue;
    }
    // Cutting the expected cell from the picture LoadPicture returns ties the two functions
    // together: a part must equal that cell pixel for pixel.
    EXPECT_EQ(part, whole.copy(c.pixels)) << name;
  }
}

// A cell that starts or ends between pixels takes in every pixel it touches: 307 / 15 rounds down
// to 20 and (307 + 180) / 15 = 32.5 rounds up to 33, so it is 13 wide. A cell past the edges is
// cut to the sheet, 61 - 54 = 7 by 40 - 36 = 4 pixels, and one that begins at column 80 misses the
// sheet and gives a null image.
INSTANTIATE_TEST_SUITE_P(
    Cells, LoadPicturePartTest,
    testing::Values(PartCase{"Inside", 300, 150, 180, 195, QRect(20, 10, 12, 13)},
                    PartCase{"TopLeftCorner", 0, 0, 150, 75, QRect(0, 0, 10, 5)},
                    PartCase{"LastColumnAndRow", 900, 585, 15, 15, QRect(60, 39, 1, 1)},
                    PartCase{"WholeSheet", 0, 0, 915, 600, QRect(0, 0, 61, 40)},
                    PartCase{"PastTheEdges", 810, 540, 300, 300, QRect(54, 36, 7, 4)},
                    PartCase{"BetweenPixels", 307, 152, 180, 180, QRect(20, 10, 13, 13)},
                    PartCase{"OutsideTheSheet", 1200, 0, 150, 150, QRect()}),
    [](const testing::TestParamInfo<PartCase>& info) { return std::string(info.param.name); });

} // namespace
