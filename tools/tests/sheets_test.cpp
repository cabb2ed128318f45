// The picture sheets: their descriptions, the painter that draws them, and
// the two sheets of the suite folder that the launcher and the start forms
// cut their pictures from.
#include "sheet_description.h"
#include "sheet_painter.h"
#include "paramname.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

using namespace sheets;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Turns Qt strings into std::string so that the gmock matchers can compare them with plain
// literals and a failure prints them as readable text. Order and duplicates are kept, which the
// exact comparisons of error lists below rely on.
std::vector<std::string> lines(const QStringList& list) {
  std::vector<std::string> out;
  for (const QString& item : list)
    out.push_back(item.toStdString());
  return out;
}

// For texts that are meant to be correct: an error in the text fails the running test here, and
// the description is still returned. The check is an EXPECT because gtest's ASSERT macros return
// without a value, which a function with a result cannot do.
Description parsed(const QString& text) {
  const Parsed p = parseDescription(text);
  EXPECT_THAT(lines(p.errors), IsEmpty());
  return p.description;
}

// Parses, then paints. Parse errors already fail inside parsed(), so what arrives in errors comes
// from painting alone. A test of a painting error therefore needs a text that parses without
// complaint.
QImage painted(const QString& text, QStringList* errors) {
  return paintSheet(parsed(text), errors);
}

// Counts the distinct pixel values in a rectangle of pixels, not twips. A blank area gives 1 and
// an empty rectangle gives 0. The tests use the count as a cheap sign that something was drawn,
// without comparing against a stored picture.
int colours(const QImage& image, const QRect& rect) {
  QSet<QRgb> seen;
  // QRect's bottom() and right() are the last row and column inside the rectangle, so the loops
  // run up to and including them.
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      seen.insert(image.pixel(x, y));
  return int(seen.size());
}

} // namespace

// ---- descriptions ----------------------------------------------------------

TEST(SheetDescription, ReadsPicturesWithTheirCutsAndParameters) {
  // The text mixes the uses of #: it opens a comment at the start of a line and after the numbers
  // of a cut, but stays part of the value in colour=#bde0fe and inside the quotes. The quoted
  // value also holds the escapes for a quote and a line break.
  const Description d = parsed(QString::fromUtf8(
      "# the launcher's sheet\n"
      "sheet 300 150\n"
      "\n"
      "cut 0 0 150 150   # depart1 background\n"
      "draw tile colour=#bde0fe dots=white\n"
      "cut 150 0 75 75\n"
      "cut 165 15 60 60\n"
      "draw word text=\"À # \\\"toi\\\"\\nici\" panel=gold\n"));
  EXPECT_EQ(d.twips, QSize(300, 150));
  // A pixel is 15 twips here, so 300 by 150 twips make 20 by 10 pixels.
  EXPECT_EQ(d.pixels(), QSize(20, 10));
  ASSERT_EQ(d.pictures.size(), 2);
  const Picture& tile = d.pictures[0];
  ASSERT_EQ(tile.cuts.size(), 1);
  EXPECT_EQ(tile.cuts[0].twips, QRect(0, 0, 150, 150));
  EXPECT_EQ(tile.cuts[0].line, 4);
  EXPECT_EQ(tile.kind, "tile");
  EXPECT_EQ(tile.params.value("colour"), "#bde0fe");
  EXPECT_EQ(tile.params.value("dots"), "white");
  const Picture& word = d.pictures[1];
  ASSERT_EQ(word.cuts.size(), 2);
  EXPECT_EQ(word.cuts[1].twips, QRect(165, 15, 60, 60));
  // A picture carries the line of its draw, while a cut carries its own. Painting errors name the
  // former and layout problems the latter.
  EXPECT_EQ(word.line, 8);
  EXPECT_EQ(word.params.value("text"), QString::fromUtf8("À # \"toi\"\nici"));
  EXPECT_EQ(word.params.size(), 2);
}

struct BadText {
  const char* text;
  const char* error;
  // gtest finds this through the argument's type and uses it to print the parameter. Without it, a
  // failure would show the raw bytes of the struct.
  friend void PrintTo(const BadText& t, std::ostream* os) { *os << t.error; }
};

class SheetDescriptionError : public testing::TestWithParam<BadText> {};

TEST_P(SheetDescriptionError, IsReportedWithItsLine) {
  // Contains asks for the expected message among the errors and lets others stand beside it, since
  // one bad line may lead to further complaints.
  const Parsed p = parseDescription(QString::fromUtf8(GetParam().text));
  EXPECT_THAT(lines(p.errors), Contains(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SheetDescriptionError,
    testing::Values(
        BadText{"", "no sheet line"},
        BadText{"cut 0 0 15 15\ndraw stop\n", "line 1: cut before the sheet line"},
        BadText{"sheet 30 30\nsheet 30 30\n", "line 2: the sheet size is given twice"},
        BadText{"sheet 30 30\ndraw stop\n", "line 2: draw without a cut above it"},
        BadText{"sheet 30 30\ncut 0 0 15 15\ncut 15 0 15 15\n",
                "line 2: cut without a draw line after it"},
        BadText{"sheet 30 30\ncut 0 0 15\ndraw stop\n",
                "line 2: cut needs left, top, width and height"},
        BadText{"sheet 30 30\ncut 0 -15 15 15\ndraw stop\n",
                "line 2: \"-15\" is not a number of twips"},
        BadText{"sheet 30 30\ncut 0 0 0 15\ndraw stop\n", "line 2: a width or height of 0"},
        BadText{"sheet 30 x\n", "line 1: \"x\" is not a number of twips"},
        BadText{"sheet 30 30\ncut 0 0 15 15\ndraw word text=\"OUI\n",
                "line 3: a quote is not closed"},
        BadText{"sheet 30 30\ncut 0 0 15 15\ndraw word OUI\n",
                "line 3: expected key=value, got \"OUI\""},
        BadText{"sheet 30 30\ncut 0 0 15 15\ndraw word text=A text=B\n",
                "line 3: \"text\" is given twice"},
        BadText{"sheet 30 30\ncut 0 0 15 15\ndraw # nothing\n", "line 3: draw needs a kind"},
        BadText{"sheet 30 30\nCut 0 0 15 15\n", "line 2: unknown keyword \"Cut\""}),
    testing_support::ParamName());

// ---- layout ------------------------------------------------------------------

struct Layout {
  const char* text;
  // The full list of expected messages in order; an empty list means that the layout is accepted.
  std::vector<std::string> problems;
  friend void PrintTo(const Layout& l, std::ostream* os) { *os << l.text; }
};

class SheetLayout : public testing::TestWithParam<Layout> {};

// The text must parse without errors, so that what is compared is the layout check alone. The
// lists must be equal, so an extra problem fails the test as much as a missing one.
TEST_P(SheetLayout, FindsCutsThatWouldShowEachOthersPieces) {
  EXPECT_EQ(lines(layoutProblems(parsed(QString::fromUtf8(GetParam().text)))),
            GetParam().problems);
}

// The limits in pixels, at 15 twips each: cards starting at 0 and 255, both 300 wide, share 45
// twips or 3 pixels and pass, while a start at 240 shares 4 and fails. With edge=shared on both, a
// start at 210 shares 6 pixels and passes, and 195 shares 7 and fails. A card beside a stop, or a
// single edge=shared, gets no allowance even for 1 pixel.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetLayout,
    testing::Values(
        // Neighbours that meet on a pixel edge are apart.
        Layout{"sheet 60 30\ncut 0 0 30 30\ndraw stop\ncut 30 0 30 30\ndraw stop\n", {}},
        // Cuts of one picture may overlap: they show the same drawing.
        Layout{"sheet 60 30\ncut 0 0 30 30\ncut 15 0 30 30\ndraw stop\n", {}},
        Layout{"sheet 60 30\ncut 0 0 30 30\ndraw stop\ncut 15 0 30 30\ndraw stop\n",
               {"line 2: cut 0 0 30 30 overlaps line 4: cut 15 0 30 30"}},
        // Two cuts that end and start inside the same pixel both read it.
        Layout{"sheet 60 30\ncut 0 0 20 30\ndraw stop\ncut 20 0 40 30\ndraw stop\n",
               {"line 2: cut 0 0 20 30 overlaps line 4: cut 20 0 40 30"}},
        Layout{"sheet 60 30\ncut 0 0 30 30\ndraw stop\ncut 45 15 30 30\ndraw stop\n",
               {"line 4: cut 45 15 30 30 leaves the sheet"}},
        Layout{"sheet 50 30\ncut 0 0 30 30\ndraw stop\n",
               {"the sheet size is not a whole number of pixels"}},
        // Two cards may share a strip of border up to three pixels thick:
        // each draws its border there.
        Layout{"sheet 600 300\ncut 0 0 300 300\ndraw card number=12\n"
               "cut 255 0 300 300\ndraw card number=15\n", {}},
        Layout{"sheet 600 300\ncut 0 0 300 300\ndraw card number=12\n"
               "cut 240 0 300 300\ndraw card number=15\n",
               {"line 2: cut 0 0 300 300 overlaps line 4: cut 240 0 300 300"}},
        Layout{"sheet 600 300\ncut 0 0 300 300\ndraw card number=12\n"
               "cut 285 0 300 300\ndraw stop\n",
               {"line 2: cut 0 0 300 300 overlaps line 4: cut 285 0 300 300"}},
        // Pictures kept to their own pixels may run into each other by a
        // few pixels, across or down; both must keep to them.
        Layout{"sheet 600 300\ncut 0 0 300 300\ndraw stop edge=shared\n"
               "cut 270 0 300 300\ndraw stop edge=shared\n", {}},
        Layout{"sheet 300 600\ncut 0 0 300 300\ndraw stop edge=shared\n"
               "cut 0 285 300 300\ndraw stop edge=shared\n", {}},
        Layout{"sheet 600 300\ncut 0 0 300 300\ndraw stop edge=shared\n"
               "cut 210 0 300 300\ndraw stop edge=shared\n", {}},
        Layout{"sheet 600 300\ncut 0 0 300 300\ndraw stop edge=shared\n"
               "cut 195 0 300 300\ndraw stop edge=shared\n",
               {"line 2: cut 0 0 300 300 overlaps line 4: cut 195 0 300 300"}},
        Layout{"sheet 600 300\ncut 0 0 300 300\ndraw stop edge=shared\n"
               "cut 285 0 300 300\ndraw stop\n",
               {"line 2: cut 0 0 300 300 overlaps line 4: cut 285 0 300 300"}}),
    testing_support::ParamName());

TEST(SheetPixels, CoverEveryPixelACutTouches) {
  // The bounds round outwards: 1 twip lies in pixel 0, and the right edge at 1366 twips lies just
  // past pixel 91's start, so pixels 0 to 91 are touched, 92 in all.
  EXPECT_EQ(pixelBounds(QRect(1, 5295, 1365, 1365)), QRect(0, 353, 92, 91));
  // The core rounds inwards and keeps whole pixels: pixel 0 is cut at its left and pixel 91 is
  // covered by a single twip, so 1 to 90 remain. The vertical edges, 5295 and 6660, fall on pixel
  // edges, so both functions agree there.
  EXPECT_EQ(pixelCore(QRect(1, 5295, 1365, 1365)), QRect(1, 353, 90, 91));
  // With all edges on multiples of 15, bounds and core are the same rectangle.
  EXPECT_EQ(pixelBounds(QRect(1575, 660, 1155, 555)), QRect(105, 44, 77, 37));
  EXPECT_EQ(pixelCore(QRect(1575, 660, 1155, 555)), QRect(105, 44, 77, 37));
}

// ---- painting ----------------------------------------------------------------

struct Drawing {
  const char* draw;
  QSize cut;  // twips, placed at 450, 300 on a 3000 × 1800 sheet
  friend void PrintTo(const Drawing& d, std::ostream* os) { *os << d.draw; }
};

class SheetPainting : public testing::TestWithParam<Drawing> {};

// Paints a lone picture away from the sheet's corner, so that paint spilling over its left or top
// edge lands on pixels that are checked as well.
TEST_P(SheetPainting, DrawsSomethingInItsCutAndNothingElsewhere) {
  const QRect cut(QPoint(450, 300), GetParam().cut);
  // The drawing text is filled in last because chained arg() calls search the result of the
  // earlier ones; a percent sign with a digit in it would otherwise be taken for a placeholder.
  const QString text = QStringLiteral("sheet 3000 1800\ncut %1 %2 %3 %4\ndraw %5\n")
                           .arg(cut.x()).arg(cut.y()).arg(cut.width()).arg(cut.height())
                           .arg(QString::fromUtf8(GetParam().draw));
  QStringList errors;
  const QImage sheet = painted(text, &errors);
  ASSERT_THAT(lines(errors), IsEmpty());
  const QRect inside = pixelBounds(cut);
  // White background with one flat fill would give 2 colours, so the picture must show more than a
  // plain block.
  EXPECT_GT(colours(sheet, inside), 2);
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      if (!inside.contains(x, y)) {
        // Untouched pixels of a sheet are white. The assertion stops at the first stray pixel, as
        // one spill could otherwise report thousands.
        ASSERT_EQ(sheet.pixel(x, y), qRgb(255, 255, 255)) << "at " << x << ", " << y;
      }
    }
  }
}

// Sizes are twips, so the tile's 1410 is 94 pixels. The picture with a caption comes in a wide
// cell of 77 by 37 pixels and in a tall one of 70 by 85, to try both proportions.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SheetPainting,
    testing::Values(Drawing{"tile colour=#bde0fe dots=yellow", {1410, 1410}},
                    Drawing{"picture emoji=\"🐌\" text=\"escargot\"", {1155, 555}},
                    Drawing{"picture emoji=\"🐌\" text=\"escargot\"", {1050, 1275}},
                    Drawing{"picture emoji=\"📚\" back=yellow panel=transparent", {1485, 1320}},
                    Drawing{"word text=\"SUITE\" emoji=\"✅\" panel=gold", {1590, 960}},
                    Drawing{"word text=\"FIN\"", {645, 960}},
                    Drawing{"arrow direction=left text=\"RETOUR\"", {1860, 990}},
                    Drawing{"arrow direction=right text=\"SUITE\"", {750, 810}},
                    Drawing{"arrow direction=down", {420, 420}},
                    Drawing{"door text=\"SORTIE\"", {1050, 1275}},
                    Drawing{"stop", {1095, 1185}},
                    Drawing{"bead shape=heart colour=purple", {360, 360}},
                    Drawing{"bead shape=mark", {360, 360}},
                    Drawing{"letters text=\"ABC\" borders=yes", {2010, 810}},
                    Drawing{"card number=24 colours=\"red orange green pink\" crown=yes", {2925, 4245}},
                    Drawing{"card number=36", {600, 885}}),
    testing_support::ParamName());

// A word of a scene turned by its angle: its letters run up the diagonal
// (up to the right, as a title across a picture), flat when not turned.
TEST(SheetScenes, WriteAWordTurnedByItsAngle) {
  const auto paint = [](const char* angle) {
    QStringList errors;
    const QImage sheet = painted(
        QStringLiteral("sheet 3000 3000\ncut 0 0 3000 3000\n"
                       "draw scene items=\"write #000000 MULTIPLICATION 0.5 0.5 0.08 %1\"\n")
            .arg(QLatin1String(angle)),
        &errors);
    EXPECT_THAT(lines(errors), IsEmpty());
    return sheet;
  };
  // The threshold leaves out the pale edge pixels of smoothed letters, so the measured box follows
  // the body of the strokes.
  const auto dark = [](const QImage& sheet, int x, int y) { return qGray(sheet.pixel(x, y)) < 100; };
  // Finds the smallest rectangle around the dark pixels. It starts as a null rectangle, which adds
  // nothing to a union, so the first dark pixel sets it; with no ink it stays null.
  const auto inked = [&](const QImage& sheet) {
    QRect ink;
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = 0; x < sheet.width(); ++x)
        if (dark(sheet, x, y))
          ink |= QRect(x, y, 1, 1);
    return ink;
  };
  const QRect flat = inked(paint("0"));
  EXPECT_GT(flat.width(), 5 * flat.height());
  const QImage sheet = paint("45");
  const QRect turned = inked(sheet);
  // A long thin box turned by 45 degrees has equal sides, about (width + height) / 1.41. A flat
  // word of 100 by 12 would give about 79 both ways. A sixth of the width is allowed for the
  // shapes of the letters.
  EXPECT_NEAR(turned.width(), turned.height(), turned.width() / 6);
  // Guards against a small blot, which would also be about as wide as it is high.
  EXPECT_GT(turned.width(), 2 * flat.height());
  const QPoint c = turned.center();
  // Only the upper half of the box is counted. A word that climbs to the right has its ink there
  // on the right side, and one that falls to the right has it on the left, though both have the
  // same box.
  int upRight = 0, upLeft = 0;
  for (int y = turned.top(); y < c.y(); ++y)
    for (int x = turned.left(); x <= turned.right(); ++x)
      if (dark(sheet, x, y))
        ++(x > c.x() ? upRight : upLeft);
  // The left count is raised to at least 1, so that with no ink on the left the right side must
  // still hold more than 10 pixels.
  EXPECT_GT(upRight, 10 * std::max(1, upLeft)) << "the word climbs to the right";
}

struct PaintError {
  const char* draw;
  const char* error;
  friend void PrintTo(const PaintError& e, std::ostream* os) { *os << e.draw; }
};

class SheetPaintingError : public testing::TestWithParam<PaintError> {};

TEST_P(SheetPaintingError, IsReportedWithTheLineOfTheDrawing) {
  QStringList errors;
  painted(QString::fromUtf8("sheet 3000 1800\ncut 0 0 1050 600\n") +
              QString::fromUtf8(GetParam().draw),
          &errors);
  EXPECT_THAT(lines(errors), ElementsAre(GetParam().error));
}

// These texts all parse: kinds, parameter names and values are judged when painting. The last
// scene item lacks its angle. In the case with two cuts, one ends at 1050 twips and the other
// begins at 1500, so no pixel is left that both would show.
INSTANTIATE_TEST_SUITE_P(
    Drawings, SheetPaintingError,
    testing::Values(
        PaintError{"draw sparkle", "line 3: no kind of picture is called \"sparkle\""},
        PaintError{"draw word", "line 3: word needs text"},
        PaintError{"draw word text=OUI size=3", "line 3: word takes no size"},
        PaintError{"draw word text=OUI panel=blurple", "line 3: \"blurple\" is not a colour"},
        PaintError{"draw arrow direction=north",
                   "line 3: direction is one of left, right, up, down"},
        PaintError{"draw stop edge=mine", "line 3: edge is one of shared"},
        PaintError{"draw picture emoji=\"中\"", "line 3: Noto Color Emoji lacks U+4e2d"},
        PaintError{"draw word text=\"UN MOT BEAUCOUP TROP LONG POUR CE BOUTON\"",
                   "line 3: \"UN MOT BEAUCOUP TROP LONG POUR CE BOUTON\" is too long to read "
                   "in its cell"},
        PaintError{"draw scene items=\"write blurple MOT 0.5 0.5 0.2 30\"",
                   "line 3: \"write blurple MOT 0.5 0.5 0.2 30\" is no scene item"},
        PaintError{"draw scene items=\"write red MOT 0.5 0.5 0.2\"",
                   "line 3: \"write red MOT 0.5 0.5 0.2\" is no scene item"},
        PaintError{"cut 1500 0 1050 600\ndraw stop", "line 4: its cuts share no whole pixel"}),
    testing_support::ParamName());

// Cards that share the line of their borders each show a whole card: the
// shared pixels are border for both, whichever is drawn last, and a longer
// cut of a card uncovers its colours below its face.
TEST(SheetCards, ShareTheirBorderAndShowTheirColoursWhenTurned) {
  QStringList errors;
  // In pixels, the first card's cuts are 40 wide and 60 and 87 high, and the second card starts at
  // column 38. The two therefore share columns 38 and 39.
  const QImage sheet = painted(QString::fromUtf8("sheet 1200 1800\n"
                                                 "cut 0 0 600 900\ncut 0 0 600 1305\n"
                                                 "draw card number=45 colours=\"yellow cyan\"\n"
                                                 "cut 570 0 600 900\ndraw card number=54 colours=\"green cyan\"\n"),
                               &errors);
  ASSERT_THAT(lines(errors), IsEmpty());
  const QRgb border = qRgb(27, 42, 107);
  // Columns 38 to 40 are the second card's left border, three pixels thick; 38 and 39 are also the
  // end of the first card's right border. The rows are those of both faces.
  for (int y = 0; y < 60; ++y)
    for (int x = 38; x <= 40; ++x)
      ASSERT_EQ(sheet.pixel(x, y), border) << x << ", " << y;
  // One pixel inside each face, to show that the border colour is a line and does not fill the
  // cards.
  EXPECT_NE(sheet.pixel(20, 30), border);
  EXPECT_NE(sheet.pixel(60, 30), border);
  // Row 75 lies below the face, which ends at row 59, and within the longer cut, which ends at row
  // 86. The colours stand side by side in the order given, yellow on the left half and cyan on the
  // right.
  EXPECT_EQ(sheet.pixel(10, 75), QColor("yellow").rgb());
  EXPECT_EQ(sheet.pixel(30, 75), QColor("cyan").rgb());
}

// A second set of cases for the same test; its own prefix, Cards, keeps the test names apart from
// those of Drawings.
INSTANTIATE_TEST_SUITE_P(
    Cards, SheetPaintingError,
    testing::Values(PaintError{"draw card number=24 colours=\"red blurple\"",
                               "line 3: \"blurple\" is not a colour"},
                    PaintError{"draw card number=24 crown=maybe", "line 3: crown is one of yes, no"}),
    testing_support::ParamName());

// Two pictures kept to their own pixels, sharing a column: the column stays
// white and each draws the rest of its cell, so neither cut shows a piece of
// the other; a cut of the same picture inside its cell shows it too.
TEST(SheetOwnPixels, LeaveTheSharedColumnWhite) {
  QStringList errors;
  // The first picture's cell covers columns 0 to 39 and the second starts at 585 twips, column 39,
  // so that column is the shared one. The different colours tell whose paint a pixel holds.
  const QImage sheet = painted(QString::fromUtf8("sheet 1800 600\n"
                                                 "cut 0 0 600 600\ncut 15 0 570 570\n"
                                                 "draw stop colour=#0000ff edge=shared\n"
                                                 "cut 585 0 600 600\ndraw stop edge=shared\n"),
                               &errors);
  ASSERT_THAT(lines(errors), IsEmpty());
  for (int y = 0; y < 40; ++y)
    ASSERT_EQ(sheet.pixel(39, y), qRgb(255, 255, 255)) << y;
  // The pixels of a rectangle whose first channel is strong and second weak.
  const auto strong = [&](const QRect& r, int (*high)(QRgb), int (*low)(QRgb)) {
    int n = 0;
    // White is strong in all channels and so fails the test for the weak one, which keeps the
    // background out of the count.
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        n += high(sheet.pixel(x, y)) > 180 && low(sheet.pixel(x, y)) < 80;
    return n;
  };
  const auto blue = [&](const QRect& r) { return strong(r, qBlue, qRed); };
  const auto red = [&](const QRect& r) { return strong(r, qRed, qBlue); };
  // The rectangles leave out column 39: the first spans columns 0 to 38, the second 40 to 78, 1560
  // pixels each. More than 400 must have the picture's own colour and none the other's.
  EXPECT_GT(blue(QRect(0, 0, 39, 40)), 400);
  EXPECT_EQ(red(QRect(0, 0, 39, 40)), 0);
  EXPECT_GT(red(QRect(40, 0, 39, 40)), 400);
  EXPECT_EQ(blue(QRect(40, 0, 39, 40)), 0);
}

// Arrows up and down point where they say: the head is the wide end.
TEST(SheetArrows, PointUpAndDown) {
  for (const char* direction : {"up", "down"}) {
    QStringList errors;
    const QImage sheet = painted(
        QStringLiteral("sheet 420 420\ncut 0 0 420 420\ndraw arrow direction=%1\n")
            .arg(QLatin1String(direction)),
        &errors);
    ASSERT_THAT(lines(errors), IsEmpty());
    // Counts the pixels in a row that are clearly darker than the white background, which gives
    // the arrow's width at that height.
    const auto width = [&](int y) {
      int n = 0;
      for (int x = 0; x < sheet.width(); ++x)
        n += qGray(sheet.pixel(x, y)) < 200;
      return n;
    };
    const bool up = std::strcmp(direction, "up") == 0;
    // The sheet is 28 pixels high. Row 11 crosses the head of an arrow up, and its mirror row 16
    // that of an arrow down; the tail rows lie near the opposite end. The margin of 4 asks for a
    // real difference in width, not a pixel of smoothing.
    const int head = up ? 11 : 16, tail = up ? 24 : 4;
    EXPECT_GT(width(head), width(tail) + 4) << direction;
  }
}

// ---- the suite's sheets --------------------------------------------------------

class SuiteSheet : public testing::TestWithParam<const char*> {
protected:
  Description description() const {
    const Parsed p = readDescription(QStringLiteral(PICTURES_DIR "/%1.sheet").arg(GetParam()));
    EXPECT_THAT(lines(p.errors), IsEmpty());
    return p.description;
  }
  QString bmpPath() const { return QStringLiteral(SUITE_DIR "/%1.bmp").arg(GetParam()); }
};

TEST_P(SuiteSheet, IsA24BitBitmapOfTheDescribedSize) {
  QFile file(bmpPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << bmpPath().toStdString();
  // The bit depth is read from the file itself, as a loaded QImage may use another format in
  // memory. Thirty bytes reach just past that two-byte field at offset 28, whose low byte comes
  // first; the size is asserted before indexing.
  const QByteArray header = file.read(30);
  ASSERT_EQ(header.size(), 30);
  EXPECT_EQ(header.left(2), "BM");
  EXPECT_EQ(header[28], 24);  // bits per pixel
  EXPECT_EQ(QImage(bmpPath()).size(), description().pixels());
}

TEST_P(SuiteSheet, HoldsEveryCellApartAndNotBlank) {
  const Description d = description();
  // Comes before the pixels are looked at: in cells that overlap, a neighbour's piece could make a
  // blank one seem drawn.
  EXPECT_THAT(lines(layoutProblems(d)), IsEmpty());
  const QImage sheet(bmpPath());
  ASSERT_FALSE(sheet.isNull());
  for (const Picture& picture : d.pictures) {
    for (const Cut& cut : picture.cuts) {
      const QRect cell = pixelBounds(cut.twips);
      // Must hold before the count, which reads the cell pixel by pixel. A failure here usually
      // names a cut that the bitmap is too small for.
      ASSERT_TRUE(sheet.rect().contains(cell)) << "cut of line " << cut.line;
      // One colour means a blank cell. The bar is lower than for freshly painted kinds, as the aim
      // is just to find cells with nothing in them.
      EXPECT_GT(colours(sheet, cell), 1) << "cut of line " << cut.line << " is blank";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Suite, SuiteSheet, testing::Values("iconesvt", "iconesfl"),
                         testing_support::ParamName());
