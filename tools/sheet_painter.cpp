/*
 * Paints the pictures of a Description onto one image and saves it as a BMP file. For each picture
 * paintSheet looks up its kind in a table, checks its parameters, works out which pixels it may
 * touch, clips the painter to them and calls the Artist method that the table names. The Artist
 * methods share the painter, the frame, the core and the parameters, and put what goes wrong into
 * problems_, which paintSheet reports under the number of the draw line. A faulty picture does not
 * keep the others from being painted, but a missing font ends the work before the first one.
 * Lengths are mostly fractions of the picture's box, so one method serves cells of many sizes.
 */
#include "sheet_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace sheets {
namespace {

const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");
const QString kTextFamily = QStringLiteral("Liberation Sans");
// Below this a word is no longer easy to read for a young pupil.
constexpr int kSmallestText = 8;

// Where one picture goes, in pixels of the sheet.
struct Area {
  QRegion region;  // every pixel one of its cuts can show
  QRect core;      // the pixels that every cut shows whole
};

// Takes a strip that runs along a whole side of the core off that side, so
// that a picture kept to its own pixels is drawn whole beside the strip.
void trimCore(QRect& core, const QRect& strip) {
  // A strip outside the core leaves it as it is; only the region loses those pixels.
  if (!strip.intersects(core))
    return;
  // A strip that spans the core's full height can be taken off the left or right, one that spans
  // its full width off the top or bottom. With a core of columns 10 to 49, a full-height strip of
  // columns 46 to 51 moves the right side to 45. A strip that covers just a corner, or runs
  // through the middle, changes nothing here, and the clip region alone keeps it free.
  const bool across = strip.top() <= core.top() && strip.bottom() >= core.bottom();
  const bool down = strip.left() <= core.left() && strip.right() >= core.right();
  if (across && strip.left() <= core.left())
    core.setLeft(strip.right() + 1);
  else if (across && strip.right() >= core.right())
    core.setRight(strip.left() - 1);
  else if (down && strip.top() <= core.top())
    core.setTop(strip.bottom() + 1);
  else if (down && strip.bottom() >= core.bottom())
    core.setBottom(strip.top() - 1);
}

Area areaOf(const Description& description, qsizetype index) {
  const Picture& picture = description.pictures[index];
  Area area;
  // The first cut has to seed the core, because an intersection with the empty default rectangle
  // would stay empty. This relies on a picture having at least one cut, which the parser ensures
  // by refusing a draw line without one.
  area.core = pixelCore(picture.cuts.first().twips);
  for (const Cut& cut : picture.cuts) {
    area.region += pixelBounds(cut.twips);
    area.core &= pixelCore(cut.twips);
  }
  for (const QRect& strip : sharedPixels(description, index)) {
    // Both steps are needed: the region stops paint from reaching the strip, and the trimmed core
    // makes the drawing lay itself out beside it instead of being cut off.
    area.region -= strip;
    trimCore(area.core, strip);
  }
  return area;
}

// The margin is the same on all four sides and is measured on the smaller one: 100 by 40 with a
// fraction of 0.1 loses 4 on each side and leaves 92 by 32.
QRectF inset(const QRectF& r, double fraction) {
  const double d = std::min(r.width(), r.height()) * fraction;
  return r.adjusted(d, d, -d, -d);
}

// The part of `r` at the left (or top) that takes `share` of its width (or
// height), and the rest.
std::pair<QRectF, QRectF> splitAcross(const QRectF& r, double share) {
  const double w = r.width() * share;
  return {QRectF(r.left(), r.top(), w, r.height()),
          QRectF(r.left() + w, r.top(), r.width() - w, r.height())};
}
std::pair<QRectF, QRectF> splitDown(const QRectF& r, double share) {
  const double h = r.height() * share;
  return {QRectF(r.left(), r.top(), r.width(), h),
          QRectF(r.left(), r.top() + h, r.width(), r.height() - h)};
}

// Decides between a layout side by side and one above the other: 160 by 100 counts as wide, 150 by
// 100 does not.
bool isWide(const QRectF& r) { return r.width() >= 1.6 * r.height(); }

// Since y grows downwards, angles run clockwise on the image and a turn of -M_PI / 2 puts the
// first corner at the top. Eight corners with a turn of M_PI / 8 give an octagon with a flat top.
QPolygonF regularPolygon(const QPointF& centre, double radius, int corners, double turn) {
  QPolygonF polygon;
  for (int i = 0; i < corners; ++i) {
    const double a = turn + 2 * M_PI * i / corners;
    polygon << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
  }
  return polygon;
}

// Ten corners, 36 degrees apart and beginning at the top, lie by turns on the full radius and on
// 0.45 of it, which makes five points.
QPolygonF star(const QPointF& centre, double radius) {
  QPolygonF polygon;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + M_PI * i / 5;
    const double r = i % 2 ? radius * 0.45 : radius;
    polygon << centre + QPointF(r * std::cos(a), r * std::sin(a));
  }
  return polygon;
}

// Starts at the notch, 30% down the middle, runs down the left side to the tip at the bottom and
// comes back up the right side through mirrored control points, so the path ends where it began.
QPainterPath heart(const QRectF& r) {
  const double w = r.width(), h = r.height();
  QPainterPath path(QPointF(r.left() + w / 2, r.top() + h * 0.3));
  path.cubicTo(r.left() + w * 0.5, r.top() - h * 0.05, r.left() - w * 0.05, r.top() + h * 0.05,
               r.left() + w * 0.05, r.top() + h * 0.42);
  path.cubicTo(r.left() + w * 0.12, r.top() + h * 0.68, r.left() + w * 0.4, r.top() + h * 0.8,
               r.left() + w / 2, r.bottom());
  path.cubicTo(r.left() + w * 0.6, r.top() + h * 0.8, r.left() + w * 0.88, r.top() + h * 0.68,
               r.left() + w * 0.95, r.top() + h * 0.42);
  path.cubicTo(r.left() + w * 1.05, r.top() + h * 0.05, r.left() + w * 0.5, r.top() - h * 0.05,
               r.left() + w / 2, r.top() + h * 0.3);
  return path;
}

// The picture of an emoji at the font's own size, cropped to what it covers.
QImage emojiImage(const QString& emoji) {
  QFont font(kEmojiFamily);
  font.setPixelSize(109);
  QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // The painter has its own block so that it is finished with the image before the pixels are
    // read and copied below.
    QPainter p(&image);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, emoji);
  }
  // Grows to the box around the pixels with an alpha above 8. Fainter traces do not widen it, so
  // that the visible glyph, and not the margin around it, is scaled into its place later.
  QRect used;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 8)
        used |= QRect(x, y, 1, 1);
  return image.copy(used);
}

// One Artist paints one picture through the method its kind names. It holds references to the
// painter and the parameters, so both must outlive it, and it expects parameters that checkParams
// has passed. The painter's pen, brush and font stay as the last helper left them, so a method
// sets them again before a shape that needs others.
class Artist {
public:
  Artist(QPainter& painter, const Area& area, const QMap<QString, QString>& params)
      : p_(painter), frame_(area.region.boundingRect()), core_(area.core), params_(params) {}

  const QStringList& problems() const { return problems_; }

  // Uses the frame and not the core, so the pattern runs out to the last pixel a cut can show and
  // joins the tile beside it.
  void tile() {
    const QRectF r = frame_;
    p_.fillRect(r, colour("colour", Qt::white));
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour("dots", Qt::white));
    // Quarter dots in the corners meet their neighbours' into whole dots.
    const double small = std::min(r.width(), r.height()) * 0.11;
    // Whole dots are drawn around the corners; the clip region that paintSheet has set leaves the
    // quarter inside the picture.
    for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
      p_.drawEllipse(corner, small, small);
    const double big = std::min(r.width(), r.height()) * 0.17;
    p_.drawEllipse(r.center(), big, big);
  }

  void picture() {
    const QRectF r = panel(colour("panel", QColor("#fff3b0")));
    const QString caption = text("text");
    if (caption.isEmpty()) {
      drawEmoji(inset(r, 0.1), text("emoji"));
      return;
    }
    const bool wide = isWide(r);
    // A room of 200 by 100 is wide: the emoji gets the left 84 pixels and the caption is at most
    // 42 high. In a room of 100 by 100 the emoji gets the upper 64 and the caption the 36 below.
    const auto [thing, words] = wide ? splitAcross(r, 0.42) : splitDown(r, 0.64);
    drawEmoji(inset(thing, 0.08), text("emoji"));
    // Beside the picture a caption stays a caption, not a banner.
    drawText(inset(words, 0.06), caption, colour("ink", QColor("#1b2a6b")),
             wide ? r.height() * 0.42 : words.height());
  }

  void word() {
    const QRectF r = panel(colour("panel", QColor("gold")));
    const QColor ink = colour("ink", QColor("#1b2a6b"));
    // Without an emoji the text has the whole panel. With one, the emoji's share is smaller than
    // in picture(), 34% of the width or 50% of the height, which leaves more room for the word.
    if (text("emoji").isEmpty()) {
      drawText(inset(r, 0.12), text("text"), ink);
      return;
    }
    const auto [thing, words] = isWide(r) ? splitAcross(r, 0.34) : splitDown(r, 0.5);
    drawEmoji(inset(thing, 0.1), text("emoji"));
    drawText(inset(words, 0.08), text("text"), ink);
  }

  void arrow() {
    const QRectF box = inset(core_, 0.04);
    const QString direction = text("direction");
    const QColor fill = colour("colour", QColor("royalblue"));
    outlined(fill);
    if (direction == QLatin1String("up") || direction == QLatin1String("down")) {
      // Drawn pointing right in the box turned a quarter, then turned back.
      const QPointF c = box.center();
      // The box with its sides exchanged about the same centre: 40 by 100 becomes 100 by 40, so
      // that the arrow fills the real box again once it is turned.
      const QRectF turned(c.x() - box.height() / 2, c.y() - box.width() / 2, box.height(),
                          box.width());
      // The calls act on a point in reverse order: the centre goes to the origin, the turn is made
      // there, and the centre goes back. With y pointing down a positive angle turns clockwise, so
      // -90 makes the arrow point up.
      const QTransform turn = QTransform().translate(c.x(), c.y())
                                  .rotate(direction == QLatin1String("up") ? -90 : 90)
                                  .translate(-c.x(), -c.y());
      p_.drawPolygon(turn.map(rightArrow(turned).first));
      return;
    }
    const bool wide = isWide(box);
    const bool words = !text("text").isEmpty();
    // A wide arrow carries its words inside the shaft. In a narrower box the arrow keeps the upper
    // 60% and the words go below; without words it has the whole box.
    const auto [shapeBox, below] = wide || !words ? std::pair{box, QRectF()} : splitDown(box, 0.6);
    auto [shape, inside] = rightArrow(shapeBox);
    if (direction == QLatin1String("left")) {
      // Mirrors x about the middle of the box. In a box from 10 to 110 the axis value is 120, so a
      // point at 30 goes to 90.
      const double axis = shapeBox.left() + shapeBox.right();
      for (QPointF& point : shape)
        point.setX(axis - point.x());
      // Mirroring swaps the edges, so the new left edge comes from the old right one: a room from
      // 10 to 80 in that box becomes 40 to 110.
      inside.moveLeft(axis - inside.right());
    }
    p_.drawPolygon(shape);
    if (!words)
      return;
    if (wide)
      drawText(inset(inside, 0.1), text("text"), colour("ink", Qt::white));
    else
      drawText(below, text("text"), fill.darker(130));
  }

  // An arrow pointing right that fills the box, and the room in its shaft.
  static std::pair<QPolygonF, QRectF> rightArrow(const QRectF& box) {
    // The head is as long as the box is high, but at most 45% of the width, so a shaft remains in
    // a square box. A box of 200 by 50 gets a head of 50 and a shaft 150 long and 30 high; the
    // room for words reaches 0.35 of the head further, to 167.5.
    const double head = std::min(box.height(), box.width() * 0.45);
    const double shaft = box.height() * 0.6;
    const double cy = box.center().y();
    const double x0 = box.left(), x1 = box.right(), neck = x1 - head;
    const QPolygonF shape{{x0, cy - shaft / 2}, {neck, cy - shaft / 2}, {neck, box.top()},
                          {x1, cy},           {neck, box.bottom()}, {neck, cy + shaft / 2},
                          {x0, cy + shaft / 2}};
    return {shape, QRectF(x0, cy - shaft / 2, neck + head * 0.35 - x0, shaft)};
  }

  // A sign of the phonetic alphabet, black on white: every sign of one size
  // stands on the same line below its cell's top, so that a row of cells
  // reads as one word; the taller cells hold the letters that go below it.
  void sign() {
    QFont font(kTextFamily);
    font.setPixelSize(text("size", QStringLiteral("26")).toInt());
    const QFontMetricsF metrics(font);
    const QString glyph = text("text");
    // The baseline is counted from the top of the core. Without a parameter it lies 0.8 of the
    // font size down, 20.8 pixels for the default size of 26. Signs share a line across cells only
    // if size and baseline agree.
    const double baseline =
        core_.top() + text("baseline", QString::number(font.pixelSize() * 0.8)).toDouble();
    const QRectF ink = metrics.tightBoundingRect(glyph);
    // The ink rectangle is relative to the baseline, so its top is negative and its bottom is
    // positive for letters that go below the line. A pixel or two of excess is tolerated; beyond
    // that the cell is left unpainted and reported.
    if (ink.width() > core_.width() + 1 || baseline + ink.bottom() > core_.bottom() + 2 ||
        baseline + ink.top() < core_.top() - 1) {
      problems_ << QStringLiteral("\"%1\" does not fit in its cell").arg(glyph);
      return;
    }
    p_.fillRect(core_, Qt::white);
    p_.setFont(font);
    p_.setPen(colour("ink", Qt::black));
    // Centres the ink itself and not the advance width: subtracting ink.left() takes out the blank
    // the font puts before the glyph.
    const double left = core_.left() + (core_.width() + 1 - ink.width()) / 2 - ink.left();
    p_.drawText(QPointF(left, baseline), glyph);
  }

  // The help of a phonetic sign: the sign on top, then a thing whose name
  // holds the sound, then that name with the letters that make the sound in
  // the mark colour. The word is written with those letters in brackets:
  // "l[ou]p".
  void sound() {
    const QRectF r = panel(colour("panel", QColor("#fff3b0")));
    // Of 100 pixels in height the sign gets 26, the emoji 66% of the other 74, about 49, and the
    // word the remaining 25.
    const auto [top, rest] = splitDown(inset(r, 0.05), 0.26);
    const auto [thing, words] = splitDown(rest, 0.66);
    QFont signFont(kTextFamily);
    signFont.setPixelSize(std::max(kSmallestText, int(top.height() * 0.8)));
    p_.setFont(signFont);
    p_.setPen(colour("ink", QColor("#1b2a6b")));
    p_.drawText(top, Qt::AlignCenter, QStringLiteral("[") + text("sign") + QStringLiteral("]"));
    drawEmoji(inset(thing, 0.06), text("emoji"));
    markedWord(inset(words, 0.04), text("word"));
  }

  // Separates the brackets from the letters: "l[ou]p" becomes "loup" with the marks false, true,
  // true, false. plain and marked grow together, so index i means the same letter in both.
  void markedWord(const QRectF& box, const QString& written) {
    QString plain;
    QList<bool> marked;
    bool inside = false;
    for (const QChar c : written) {
      if (c == '[' || c == ']') {
        inside = c == '[';
        continue;
      }
      plain += c;
      marked << inside;
    }
    // inside is still true here when the last bracket was an opening one, so an unclosed mark is
    // refused along with a word that has none, such as "lo[]up".
    if (!marked.contains(true) || inside) {
      problems_ << QStringLiteral("\"%1\" marks no letters").arg(written);
      return;
    }
    QFont font(kTextFamily);
    font.setBold(true);
    int size = int(box.height());
    // The loop tries sizes from the box's height down to 9 and ends at kSmallestText without
    // having tried it, which is why the width is measured once more after it.
    for (; size > kSmallestText; --size) {
      font.setPixelSize(size);
      if (QFontMetricsF(font).horizontalAdvance(plain) <= box.width())
        break;
    }
    font.setPixelSize(size);
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(plain) > box.width()) {
      problems_ << QStringLiteral("\"%1\" is too long to read in its cell").arg(plain);
      return;
    }
    p_.setFont(font);
    double x = box.center().x() - metrics.horizontalAdvance(plain) / 2;
    // Puts the middle of ascent and descent on the middle of the box: with a centre of 50, an
    // ascent of 18 and a descent of 4 the baseline is 57 and the line runs from 39 to 61.
    const double baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    for (qsizetype i = 0; i < plain.size(); ++i) {
      p_.setPen(marked[i] ? colour("mark", QColor("#d7261e")) : colour("ink", QColor("#1b2a6b")));
      p_.drawText(QPointF(x, baseline), plain.mid(i, 1));
      // The step is the difference between the widths of two beginnings of the word, not the width
      // of the letter alone, so kerning is kept and the letters stand as if the word were drawn in
      // one go.
      x += metrics.horizontalAdvance(plain.left(i + 1)) - metrics.horizontalAdvance(plain.left(i));
    }
  }

  void door() {
    const QRectF r = panel(colour("panel", QColor("#d9f2ff")));
    // The doorway takes the upper 66% and the sign the rest. The frame stands on the lower edge of
    // its share, and its width is held to 0.62 of its height, so a wide cell does not stretch it:
    // a share of 100 by 100 gives a frame 86 high and about 53 wide.
    const auto [doorway, sign] = splitDown(r, 0.66);
    const double h = doorway.height() * 0.86;
    const double w = std::min(doorway.width() * 0.6, h * 0.62);
    const QRectF frame(doorway.center().x() - w / 2, doorway.bottom() - h, w, h);
    outlined(QColor("#fff6c2"));  // daylight beyond the open door
    p_.drawRect(frame);
    const QColor wood = colour("colour", QColor("#a0522d"));
    outlined(wood);
    // The door swings towards the pupil, hinged on the left of the frame.
    const QPolygonF leaf{frame.topLeft(), frame.topLeft() + QPointF(w * 0.55, h * 0.1),
                         frame.bottomLeft() + QPointF(w * 0.55, h * 0.04), frame.bottomLeft()};
    p_.drawPolygon(leaf);
    // Only the brush changes, so the knob keeps the outline of the wood.
    p_.setBrush(QColor("gold"));
    const double knob = std::max(1.5, w * 0.06);
    p_.drawEllipse(QPointF(frame.left() + w * 0.45, frame.top() + h * 0.55), knob, knob);
    outlined(QColor("#1e9e3a"));
    const QRectF plate = inset(sign, 0.08);
    p_.drawRoundedRect(plate, plate.height() * 0.2, plate.height() * 0.2);
    drawText(inset(plate, 0.12), text("text"), colour("ink", Qt::white));
  }

  void stop() {
    const QRectF box = inset(core_, 0.03);
    const double radius = std::min(box.width(), box.height()) / 2;
    const QPointF centre = box.center();
    outlined(Qt::white);  // the white rim of a road sign
    p_.drawPolygon(regularPolygon(centre, radius, 8, M_PI / 8));
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour("colour", QColor("#d7261e")));
    p_.drawPolygon(regularPolygon(centre, radius * 0.86, 8, M_PI / 8));
    // The words' box just fits the inner octagon: 0.72 of the radius away from the centre, the
    // octagon's slanted side is 0.40 of the radius above the middle, where the box has its corner.
    const QRectF words(centre.x() - radius * 0.72, centre.y() - radius * 0.4, radius * 1.44,
                       radius * 0.8);
    drawText(words, text("text", QStringLiteral("STOP")), colour("ink", Qt::white));
  }

  void bead() {
    const QRectF box = inset(core_, 0.12);
    const double side = std::min(box.width(), box.height());
    const QRectF r(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QString shape = text("shape");
    // The question mark has its own fixed colours; the colour parameter is not read for it.
    if (shape == QLatin1String("mark")) {
      outlined(QColor("gold"));
      p_.drawEllipse(r);
      drawText(inset(r, 0.18), QStringLiteral("?"), QColor("#1b2a6b"));
      return;
    }
    outlined(colour("colour", QColor("crimson")));
    // The last branch stands for the heart, since checkParams admits only the shapes listed in
    // choices(). The triangle's centre is moved down because its corner reaches a full radius up
    // but its base only half a radius down: it then runs from 0.48 of the side above the middle to
    // 0.39 below.
    if (shape == QLatin1String("round"))
      p_.drawEllipse(r);
    else if (shape == QLatin1String("square"))
      p_.drawRoundedRect(inset(r, 0.05), side * 0.12, side * 0.12);
    else if (shape == QLatin1String("triangle"))
      p_.drawPolygon(regularPolygon(r.center() + QPointF(0, side * 0.1), side * 0.58, 3, -M_PI / 2));
    else if (shape == QLatin1String("star"))
      p_.drawPolygon(star(r.center(), side * 0.52));
    else
      p_.drawPath(heart(r));
  }

  void letters() {
    const QRectF r = panel(colour("panel", Qt::white));
    const QString word = text("text");
    // The cells are square and bounded both ways: a room of 200 by 60 with five letters gives the
    // smaller of 43.2 and 36, a row of 180 pixels centred in the room.
    const double cell = std::min(r.height() * 0.72, r.width() * 0.9 / word.size());
    const QColor ink = colour("ink", QColor("#1b2a6b"));
    const bool borders = text("borders") == QLatin1String("yes");
    double x = r.center().x() - cell * word.size() / 2;
    for (const QChar letter : word) {
      const QRectF box(x, r.center().y() - cell / 2, cell, cell);
      if (borders) {
        p_.setPen(QPen(ink, std::max(1.0, cell / 14)));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(inset(box, 0.06));
      }
      drawText(inset(box, 0.2), QString(letter), ink);
      x += cell;
    }
  }

  // ---- keys, domino, scene -------------------------------------------------

  void keys() {
    const QRectF r = panel(colour("panel", Qt::white));
    const QStringList rows = text("text").split('\n');
    // Starts at 1 so that a text without tokens does not lead to a division by zero.
    qsizetype widest = 1;
    for (const QString& row : rows)
      widest = std::max(widest, row.split(' ', Qt::SkipEmptyParts).size());
    const double rowHeight = r.height() / rows.size();
    // One slot width serves all rows, so keys are equally large in short and long ones. A room of
    // 300 by 100 with two rows, the longest of four tokens, gives the smaller of 75 and 57.5. Rows
    // are centred one by one, and a "." token can pad a row to keep its keys under those of
    // another.
    const double slot = std::min(r.width() / widest, rowHeight * 1.15);
    for (qsizetype i = 0; i < rows.size(); ++i) {
      const QStringList tokens = rows[i].split(' ', Qt::SkipEmptyParts);
      double x = r.center().x() - slot * tokens.size() / 2;
      for (const QString& token : tokens) {
        keyToken(QRectF(x, r.top() + i * rowHeight, slot, rowHeight), token);
        x += slot;
      }
    }
  }

  void domino() {
    const QStringList halves = text("halves").split(' ', Qt::SkipEmptyParts);
    p_.fillRect(core_, colour("back", Qt::white));
    // A single code is one half on a face of its own, as large as the core less a pixel all round.
    if (halves.size() == 1) {
      const QRectF face = core_.adjusted(1, 1, -1, -1);
      dominoFace(face);
      dominoFigure(face, halves.first());
      return;
    }
    if (halves.isEmpty() || halves.size() % 2) {
      problems_ << QStringLiteral("a domino row needs two halves a domino");
      return;
    }
    const qsizetype count = halves.size() / 2;
    const double height = core_.height() - 2;
    // Solves for the width of a half so that all dominoes and the count + 1 gaps, each 0.3 of a
    // half, fill the core. Two dominoes in 300 by 62 give the smaller of 64.8 and 300 / 4.9, about
    // 61.2, and gaps of about 18.4. When the height decides, the gaps take up what is left.
    const double width = std::min(height * 1.08, core_.width() / (2 * count + 0.3 * (count + 1)));
    const double gap = (core_.width() - 2 * count * width) / (count + 1);
    for (qsizetype d = 0; d < count; ++d) {
      const QRectF left(core_.left() + gap + d * (2 * width + gap),
                        core_.center().y() - height / 2, width, height);
      const QRectF right = left.translated(width, 0);
      dominoFace(left.united(right));
      p_.setPen(QPen(QColor("#5b3a12"), std::max(1.0, height / 26)));
      p_.drawLine(QLineF(left.topRight() + QPointF(0, height * 0.12),
                         left.bottomRight() - QPointF(0, height * 0.12)));
      dominoFigure(left, halves[2 * d]);
      dominoFigure(right, halves[2 * d + 1]);
    }
  }

  void scene() {
    const QRectF r = core_;
    QLinearGradient sky(r.topLeft(), r.bottomRight());
    sky.setColorAt(0, colour("back", Qt::white));
    // Without back2 both ends have the same colour and the background is plain.
    sky.setColorAt(1, colour("back2", colour("back", Qt::white)));
    p_.fillRect(r, sky);
    // Items are painted in the order they are written, so a later one covers an earlier one.
    for (const QString& item : text("items").split(';', Qt::SkipEmptyParts))
      sceneItem(r, item.split(' ', Qt::SkipEmptyParts));
  }

  // ---- card ------------------------------------------------------------------

  // A card of the times-tables court. Every pixel of its cuts is border but
  // the face, kSharedBorder pixels inside the pixels all cuts share, so that
  // a neighbour may draw its own border on the same line. The face shows the
  // number; with colours (the tables the number belongs to) a tall card
  // shows a figure in a striped tunic under it, crowned for the king and the
  // queen, a small one a striped band. What a longer cut uncovers under the
  // face is the card's back: its colours, the face then keeping the number
  // alone.
  void card() {
    p_.fillRect(frame_, colour("border", QColor("#1b2a6b")));
    // A core of 80 by 126 leaves a face of 74 by 120, the smallest height that gets the full
    // figure below.
    const QRectF face = core_.adjusted(kSharedBorder, kSharedBorder, -kSharedBorder, -kSharedBorder);
    const QList<QColor> tunic = colourList("colours");
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour("panel", QColor("#fffdf2")));
    const double round = std::min(face.width(), face.height()) * 0.08;
    p_.drawRoundedRect(face, round, round);
    const QColor ink = colour("ink", QColor("#1b2a6b"));
    const QString number = text("number");
    // The part of the frame below the core, which exists when some cuts reach further down than
    // others. A frame 10 pixels longer than the core leaves a back 4 high, which is drawn; one 9
    // pixels longer leaves 3, which is not, so the odd pixel between bounds and core never counts
    // as a back.
    const QRectF back(frame_.left() + kSharedBorder, core_.bottom() + 1 + kSharedBorder,
                      frame_.width() - 2 * kSharedBorder,
                      frame_.bottom() - core_.bottom() - 2 * kSharedBorder);
    if (back.height() > kSharedBorder) {
      drawText(inset(face, 0.1), number, ink);
      stripes(back, tunic);
      return;
    }
    if (tunic.isEmpty()) {
      drawText(inset(face, 0.1), number, ink);
      return;
    }
    if (face.height() < 120) {
      const auto [top, band] = splitDown(face, 0.62);
      drawText(inset(top, 0.08), number, ink);
      stripes(inset(band, 0.1), tunic);
      return;
    }
    const auto [top, body] = splitDown(face, 0.3);
    drawText(inset(top, 0.06), number, ink);
    figure(inset(body, 0.06), tunic, text("crown") == QLatin1String("yes"));
  }

  // A person seen from the front: a head and a tunic in stripes, wider on
  // a square card.
  void figure(const QRectF& r, const QList<QColor>& tunic, bool crown) {
    const double headRadius = std::min(r.width(), r.height()) * 0.16;
    // The crown needs room, so the head's centre moves from 1.2 to 2.2 radii below the top. The
    // crown's points reach 1.9 radii above that centre and stay inside the box.
    const QPointF head(r.center().x(), r.top() + (crown ? 2.2 : 1.2) * headRadius);
    const double neck = head.y() + headRadius;
    // Half the width of the hem, limited by the box's width and by the height left under the head,
    // so a short body does not become too broad. The shoulders are 0.45 of it.
    const double half = std::min(r.width() * 0.46, (r.bottom() - neck) * 0.8);
    QPainterPath body;
    body.moveTo(head.x() - half * 0.45, neck);
    body.lineTo(head.x() + half * 0.45, neck);
    body.lineTo(head.x() + half, r.bottom());
    body.lineTo(head.x() - half, r.bottom());
    body.closeSubpath();
    p_.save();
    // Intersecting keeps the clip region that paintSheet has set; replacing it would let the
    // stripes reach the neighbours' cells. The save and restore around it take the tunic's clip
    // away before the outline is drawn.
    p_.setClipPath(body, Qt::IntersectClip);
    stripes(body.boundingRect(), tunic);
    p_.restore();
    p_.setPen(QPen(QColor("#1b2a6b"), std::max(1.0, headRadius / 8)));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(body);
    outlined(QColor("#f6c99b"));
    p_.drawEllipse(head, headRadius, headRadius);
    if (!crown)
      return;
    const double w = headRadius * 1.6, h = headRadius * 1.1, base = head.y() - headRadius * 0.8;
    const double x = head.x() - w / 2;
    outlined(QColor("gold"));
    p_.drawPolygon(QPolygonF{{x, base}, {x, base - h}, {x + w * 0.25, base - h * 0.5},
                             {x + w * 0.5, base - h}, {x + w * 0.75, base - h * 0.5},
                             {x + w, base - h}, {x + w, base}});
  }

  // Upright stripes of equal width, one a colour.
  void stripes(const QRectF& r, const QList<QColor>& colours) {
    // Without colours there is nothing to paint, and the division below would be by zero.
    if (colours.isEmpty())
      return;
    const double w = r.width() / colours.size();
    p_.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < colours.size(); ++i) {
      p_.setBrush(colours[i]);
      p_.drawRect(QRectF(r.left() + i * w, r.top(), w, r.height()));
    }
  }

  // ---- facade, wordgrid ----------------------------------------------------

  // Houses with closed windows, places in pixels from the picture's corner:
  // houses "x y w h wall roof roofHeight", windows "x y w h shutters mark"
  // (mark "-" none, "t:24" a plaque with a word under the window, "e:🌷" an
  // emoji on its sill), doors "x y w h colour"; ";" between the entries.
  void facade() {
    const QRectF r = core_;
    // The horizon is a distance in pixels from the top of the core and falls back to 90% of its
    // height.
    const double horizon = text("horizon", QString::number(r.height() * 0.9)).toDouble();
    p_.fillRect(r, facadeColour("sky"));
    p_.fillRect(QRectF(r.left(), r.top() + horizon, r.width(), r.height() - horizon),
                facadeColour("ground"));
    // Houses come first, then doors, then windows, so that doors and windows lie on the walls.
    // Within a house the wall is drawn after the roof and covers its lower edge; the roof juts out
    // 5 pixels on both sides.
    for (const QList<QString>& h : facadeEntries("houses", 7)) {
      const QRectF wall = facadeRect(h);
      const double roof = h[6].toDouble();
      outlined(facadeColour(h[5]));
      p_.drawPolygon(QPolygonF{{wall.left() - 5, wall.top()},
                               {wall.center().x(), wall.top() - roof},
                               {wall.right() + 5, wall.top()}});
      outlined(facadeColour(h[4]));
      p_.drawRect(wall);
    }
    for (const QList<QString>& d : facadeEntries("doors", 5)) {
      const QRectF door = facadeRect(d);
      outlined(facadeColour(d[4]));
      p_.drawRoundedRect(door, door.width() * 0.2, door.width() * 0.2);
      p_.setBrush(QColor("gold"));
      p_.drawEllipse(QPointF(door.right() - door.width() * 0.22, door.center().y()), 1.5, 1.5);
    }
    for (const QList<QString>& w : facadeEntries("windows", 6))
      facadeWindow(facadeRect(w), facadeColour(w[4]), w[5]);
  }

  // A grid of cells, one word in each, read row by row; every word in the
  // same size, the largest that all cells can hold.
  void wordgrid() {
    const int rows = text("rows").toInt(), cols = text("cols").toInt();
    const QStringList words = text("words").split('|');
    // toInt gives 0 for something that is not a number, so the test for less than 1 catches that
    // too. Empty words count as cells: "a||b" is three words.
    if (rows < 1 || cols < 1 || words.size() != rows * cols) {
      problems_ << QStringLiteral("wordgrid needs rows × cols words");
      return;
    }
    const QRectF r = core_;
    const QSizeF cell(r.width() / cols, r.height() / rows);
    QFont font(kTextFamily);
    font.setBold(true);
    int size = int(cell.height() * 0.6);
    // fits also sets the font to the size it tries, so when the loop below ends with a fit the
    // font is ready for drawing. It reads size by reference and sees each step down.
    const auto fits = [&] {
      font.setPixelSize(size);
      const QFontMetricsF metrics(font);
      for (const QString& word : words)
        if (metrics.horizontalAdvance(word) > cell.width() * 0.88)
          return false;
      return true;
    };
    while (size > 1 && !fits())
      --size;
    // The grid is still painted when the words come out too small; the problem is merely added to
    // the report.
    if (size < kSmallestText)
      problems_ << QStringLiteral("the words are too long to read in their cells");
    p_.setFont(font);
    const QColor panel = colour("panel", QColor("#fffbe6"));
    const QColor ink = colour("ink", QColor("#1b2a6b"));
    for (int i = 0; i < rows * cols; ++i) {
      // The remainder gives the column and the quotient the row: with three columns, word 5 stands
      // in column 2 of row 1, both counted from 0.
      const QRectF box(r.left() + (i % cols) * cell.width(), r.top() + (i / cols) * cell.height(),
                       cell.width(), cell.height());
      p_.fillRect(box, panel);
      p_.setPen(QPen(panel.darker(125), 1));
      p_.setBrush(Qt::NoBrush);
      p_.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
      p_.setPen(ink);
      p_.drawText(box, Qt::AlignCenter, words[i]);
    }
  }

private:
  // Takes either the key of a parameter or a colour itself, with the key looked up first: "sky"
  // gives the value of sky=, and "#ffcc00" is used as it stands. These colours are not covered by
  // isColourKey, so they are checked here, while painting.
  QColor facadeColour(const QString& keyOrColour) {
    const QString name = params_.value(keyOrColour, keyOrColour);
    const QColor c = QColor::fromString(name);
    if (!c.isValid())
      problems_ << QStringLiteral("\"%1\" is not a colour").arg(name);
    return c;
  }

  // Entries with the wrong number of fields are reported and left out, so callers may index up to
  // fields - 1 without a test of their own. A missing key gives an empty list.
  QList<QList<QString>> facadeEntries(const QString& key, int fields) {
    QList<QList<QString>> entries;
    for (const QString& entry : text(key).split(';', Qt::SkipEmptyParts)) {
      const QStringList f = entry.split(' ', Qt::SkipEmptyParts);
      if (f.size() != fields)
        problems_ << QStringLiteral("\"%1\" of %2 needs %3 fields").arg(entry, key).arg(fields);
      else
        entries << f;
    }
    return entries;
  }

  QRectF facadeRect(const QList<QString>& f) const {
    return QRectF(core_.left() + f[0].toDouble(), core_.top() + f[1].toDouble(), f[2].toDouble(),
                  f[3].toDouble());
  }

  // A window with its two shutters closed, its mark under it.
  void facadeWindow(const QRectF& w, const QColor& shutters, const QString& mark) {
    outlined(Qt::white);
    p_.drawRect(w);
    const QRectF inside = w.adjusted(2, 2, -2, -2);
    for (const QRectF& leaf : {QRectF(inside.left(), inside.top(), inside.width() / 2, inside.height()),
                               QRectF(inside.center().x(), inside.top(), inside.width() / 2,
                                      inside.height())}) {
      outlined(shutters);
      p_.drawRect(leaf);
      p_.setPen(QPen(shutters.darker(140), 1));
      // Slats lie 4 pixels apart and stop 2 pixels short of the lower edge: a leaf 30 high has
      // them at 4, 8, 12, 16, 20 and 24.
      for (double y = leaf.top() + 4; y < leaf.bottom() - 2; y += 4)
        p_.drawLine(QLineF(leaf.left() + 2, y, leaf.right() - 2, y));
    }
    // The place for a plaque, 7 pixels wider than the window on both sides and half as high as it.
    const QRectF under(w.left() - 7, w.bottom() + 1, w.width() + 14, w.height() * 0.5);
    if (mark.startsWith(QLatin1String("t:"))) {
      const QRectF plate = under.adjusted(1, 1, -1, -1);
      outlined(Qt::white);
      p_.drawRoundedRect(plate, 3, 3);
      drawText(inset(plate, 0.08), mark.mid(2), QColor("#1b2a6b"));
    } else if (mark.startsWith(QLatin1String("e:"))) {
      // A pot or an animal sits on the sill, a little over the window.
      drawEmoji(QRectF(w.left() - 4, w.bottom() - 5, w.width() + 8, w.height() * 0.65), mark.mid(2));
    } else if (mark != QLatin1String("-")) {
      problems_ << QStringLiteral("\"%1\" is no window mark").arg(mark);
    }
  }

  // One token of a keys picture: an arrow, a key cap ("A", "_" for a blank
  // key, "A@red" for a coloured one) or a word ("+2", "=").
  void keyToken(const QRectF& slot, const QString& token) {
    // The angle by which an arrow pointing right is turned, clockwise in degrees, and whether it
    // has a head at both ends.
    static const QMap<QString, std::pair<double, bool>> arrows{
        {QStringLiteral("→"), {0, false}},   {QStringLiteral("←"), {180, false}},
        {QStringLiteral("↔"), {0, true}},    {QStringLiteral("↗"), {-45, false}},
        {QStringLiteral("↘"), {45, false}},  {QStringLiteral("↑"), {-90, false}},
        {QStringLiteral("↓"), {90, false}},  {QStringLiteral("↖"), {-135, false}},
        {QStringLiteral("↙"), {135, false}},
    };
    if (const auto arrow = arrows.find(token); arrow != arrows.end()) {
      keyArrow(slot, arrow->first, arrow->second);
      return;
    }
    if (token == QLatin1String("."))
      return;  // an empty slot
    const qsizetype at = token.indexOf('@');
    const QString caption = at < 0 ? token : token.left(at);
    // The length decides: a caption of one character becomes a key cap and a longer one plain text
    // in the ink colour. "A@red" has the caption "A", and "_@red" is a red key without a letter.
    if (caption.size() != 1) {
      drawText(inset(slot, 0.1), caption, colour("ink", QColor("#1b2a6b")));
      return;
    }
    QColor cap = colour("key", QColor("#f4f4f4"));
    if (at >= 0) {
      cap = QColor::fromString(token.mid(at + 1));
      if (!cap.isValid())
        problems_ << QStringLiteral("\"%1\" is not a colour").arg(token.mid(at + 1));
    }
    const double side = std::min(slot.width(), slot.height()) * 0.9;
    const QRectF key(slot.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    p_.setPen(QPen(cap.darker(170), std::max(1.0, side / 14)));
    p_.setBrush(cap);
    p_.drawRoundedRect(key, side * 0.18, side * 0.18);
    // Dark caps, with a lightness below 110 out of 255, get a white letter and lighter ones a
    // black letter.
    if (caption != QLatin1String("_"))
      drawText(inset(key, 0.14), caption, cap.lightness() < 110 ? Qt::white : Qt::black);
  }

  void keyArrow(const QRectF& slot, double degrees, bool both) {
    const double length = std::min(slot.width(), slot.height()) * 0.9;
    const double head = length * 0.34;
    const double width = std::max(1.5, length / 9);
    p_.save();
    // With the origin in the middle of the slot and the axes turned, the arrow is drawn as a
    // horizontal line whatever its direction. The restore at the end undoes both for the next
    // token.
    p_.translate(slot.center());
    p_.rotate(degrees);
    p_.setPen(QPen(colour("ink", QColor("#1b2a6b")), width, Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin));
    p_.drawLine(QLineF(-length / 2, 0, length / 2, 0));
    // x is the end of the line that gets a head, and towards is 1 or -1 for the side it points to;
    // the two strokes run back from the tip.
    const auto tip = [&](double x, double towards) {
      p_.drawLine(QLineF(x, 0, x - towards * head, -head * 0.7));
      p_.drawLine(QLineF(x, 0, x - towards * head, head * 0.7));
    };
    tip(length / 2, 1);
    if (both)
      tip(-length / 2, -1);
    p_.restore();
  }

  void dominoFace(const QRectF& face) {
    const double radius = std::min(face.width(), face.height()) * 0.14;
    p_.setPen(QPen(QColor("#5b3a12"), std::max(1.0, face.height() / 26)));
    p_.setBrush(colour("face", QColor("#f2b950")));
    p_.drawRoundedRect(face, radius, radius);
  }

  // A half's figure: p1-p7 points, l1-l7 a figure of lines, b1-b7 bars through
  // the middle; q and t a quarter square or a triangle, by position and shade
  // (q0-q3 north-west, north-east, south-east, south-west; t0-t7 clockwise from
  // eleven o'clock; shades 0 black, 1 almost black, 2 grey, 3 white).
  void dominoFigure(const QRectF& half, const QString& code) {
    static const QRegularExpression form(QStringLiteral("^([plb])([1-7])$|^([qt])([0-7])([0-3])$"));
    const QRegularExpressionMatch m = form.match(code);
    // The pattern allows positions 0 to 7 for both q and t, so the quarters' limit of 3 needs its
    // own test. "q12" passes as the north-east quarter in grey, while "q50" is refused.
    if (!m.hasMatch() || (m.captured(3) == QLatin1String("q") && m.captured(4).toInt() > 3)) {
      problems_ << QStringLiteral("\"%1\" is no domino half").arg(code);
      return;
    }
    const double side = std::min(half.width(), half.height()) * 0.8;
    const QRectF sq(half.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QColor ink("#151515");
    // Groups 1 and 2 belong to the codes with a number, groups 3 to 5 to those with a position and
    // a shade; whether group 1 was captured tells them apart.
    if (m.hasCaptured(1)) {
      const int n = m.captured(2).toInt();
      const QChar kind = m.captured(1).front();
      if (kind == 'p')
        dominoPoints(sq, n, ink);
      else if (kind == 'l')
        dominoLines(sq, n, ink);
      else
        dominoBars(sq, n, ink);
      return;
    }
    static const QColor shades[] = {QColor("#000000"), QColor("#454545"), QColor("#9a9a9a"),
                                    QColor("#ffffff")};
    const QColor shade = shades[m.captured(5).toInt()];
    // A white piece gets a grey outline, so that its shape has a visible edge.
    p_.setPen(QPen(shade == Qt::white ? QColor("#7a7a7a") : shade, 1));
    p_.setBrush(shade);
    const int position = m.captured(4).toInt();
    const QPointF c = sq.center();
    if (m.captured(3) == QLatin1String("q")) {
      static const QPointF corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      p_.drawRect(QRectF(sq.topLeft() + corners[position] * (side / 2), QSizeF(side, side) / 2));
      return;
    }
    // The square's edge from eleven o'clock round: corners and middles of sides.
    const QPointF rim[] = {sq.topLeft(),     {c.x(), sq.top()},     sq.topRight(),
                           {sq.right(), c.y()}, sq.bottomRight(), {c.x(), sq.bottom()},
                           sq.bottomLeft(),  {sq.left(), c.y()}};
    // Joins the centre with two neighbouring places on the rim. The remainder closes the circle:
    // t7 runs from the middle of the left side to the top left corner.
    p_.drawPolygon(QPolygonF{c, rim[position], rim[(position + 1) % 8]});
  }

  void dominoPoints(const QRectF& sq, int n, const QColor& ink) {
    static const QList<QList<QPointF>> layouts{
        {{.5, .5}},
        {{.2, .2}, {.8, .8}},
        {{.2, .2}, {.5, .5}, {.8, .8}},
        {{.2, .2}, {.8, .2}, {.2, .8}, {.8, .8}},
        {{.2, .2}, {.8, .2}, {.5, .5}, {.2, .8}, {.8, .8}},
        {{.2, .2}, {.8, .2}, {.2, .5}, {.8, .5}, {.2, .8}, {.8, .8}},
        {{.2, .2}, {.8, .2}, {.2, .5}, {.5, .5}, {.8, .5}, {.2, .8}, {.8, .8}},
    };
    const double radius = std::max(1.0, sq.width() * 0.1);
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink);
    // n is between 1 and 7, as the pattern in dominoFigure demands, so n - 1 is a valid index. The
    // places are fractions of the square.
    for (const QPointF& at : layouts[n - 1])
      p_.drawEllipse(sq.topLeft() + QPointF(at.x() * sq.width(), at.y() * sq.height()), radius,
                     radius);
  }

  void dominoLines(const QRectF& sq, int n, const QColor& ink) {
    p_.setPen(QPen(ink, std::max(1.2, sq.width() / 12), Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin));
    p_.setBrush(Qt::NoBrush);
    const QPointF c = sq.center();
    const double radius = sq.width() * 0.48;
    // One is a level line, two an angle with its point at the top, and from three on a regular
    // polygon with n corners. The square gets an extra eighth of a turn to stand on a side, and
    // the triangle moves down a little to look centred.
    if (n == 1) {
      p_.drawLine(QLineF(sq.left(), c.y(), sq.right(), c.y()));
    } else if (n == 2) {
      p_.drawPolyline(QPolygonF{{sq.left(), sq.bottom() - sq.height() * 0.15},
                                {c.x(), sq.top() + sq.height() * 0.15},
                                {sq.right(), sq.bottom() - sq.height() * 0.15}});
    } else {
      p_.drawPolygon(regularPolygon(c + QPointF(0, n == 3 ? radius * 0.15 : 0), radius, n,
                                    -M_PI / 2 + (n == 4 ? M_PI / 4 : 0)));
    }
  }

  void dominoBars(const QRectF& sq, int n, const QColor& ink) {
    p_.setPen(QPen(ink, std::max(1.5, sq.width() / 9), Qt::SolidLine, Qt::RoundCap));
    const double reach = sq.width() * 0.48;
    for (int i = 0; i < n; ++i) {
      // Bars go through the centre to both sides, so half a turn divided by n spreads them evenly.
      // The first is upright, and two of them make a cross.
      const double a = M_PI / 2 + M_PI * i / n;
      const QPointF d(reach * std::cos(a), reach * std::sin(a));
      p_.drawLine(QLineF(sq.center() - d, sq.center() + d));
    }
  }

  // One item of a scene, places and sizes in fractions of the picture:
  //   emoji <glyph> <x> <y> <size>        centred, size of the smaller side
  //   tag <word> <x> <y> <size>           a word on a white plate, centred
  //   rect|round <colour> <x> <y> <w> <h> filled, outlined a shade darker
  //   poly <colour> <x> <y> <x> <y> ...   a filled polygon
  //   line <colour> <width> <x> <y> ...   a line through the points
  //   write <colour> <word> <x> <y> <size> <angle>
  //                                       a word in bold letters, centred,
  //                                       size the letters' height, turned
  //                                       by angle degrees anticlockwise
  void sceneItem(const QRectF& r, const QStringList& words) {
    const auto fail = [&] {
      problems_ << QStringLiteral("\"%1\" is no scene item").arg(words.join(' '));
    };
    if (words.size() < 2)
      return fail();
    // Handled first because its third word is text, while the items below have only numbers from
    // the third word on.
    if (words[0] == QLatin1String("write"))
      return words.size() == 7 && sceneWord(r, words) ? void() : fail();
    QList<double> v;
    for (const QString& word : words.mid(2)) {
      bool ok = false;
      v << word.toDouble(&ok);
      if (!ok)
        return fail();
    }
    const auto at = [&](double x, double y) {
      return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
    };
    const QString& what = words[0];
    if (what == QLatin1String("tag")) {
      if (v.size() != 3)
        return fail();
      const double h = v[2] * std::min(r.width(), r.height());
      // The width is estimated from the number of letters: "chat" on a plate 40 high gives 40 *
      // (0.5 + 2.2) = 108. drawText then fits the word inside.
      const double w = h * (0.5 + 0.55 * words[1].size());
      const QRectF plate(at(v[0], v[1]) - QPointF(w / 2, h / 2), QSizeF(w, h));
      p_.setPen(QPen(QColor("#1b2a6b"), std::max(1.0, h / 16)));
      p_.setBrush(Qt::white);
      p_.drawRoundedRect(plate, h * 0.25, h * 0.25);
      drawText(inset(plate, 0.1), words[1], QColor("#1b2a6b"));
      return;
    }
    if (what == QLatin1String("emoji")) {
      if (v.size() != 3)
        return fail();
      const double size = v[2] * std::min(r.width(), r.height());
      drawEmoji(QRectF(at(v[0], v[1]) - QPointF(size / 2, size / 2), QSizeF(size, size)), words[1]);
      return;
    }
    // From here on the second word must be a colour, for an unknown item as well.
    const QColor fill = QColor::fromString(words[1]);
    if (!fill.isValid())
      return fail();
    // Here x and y are the upper left corner, unlike emoji and tag, which are centred on their
    // point. A poly needs an even count of at least 6 numbers, three points, and a line an odd
    // count of at least 5, a width and two points. A wrong count ends in the last branch and is
    // reported.
    if ((what == QLatin1String("rect") || what == QLatin1String("round")) && v.size() == 4) {
      outlined(fill);
      const QRectF box(at(v[0], v[1]), at(v[0] + v[2], v[1] + v[3]));
      what == QLatin1String("rect") ? p_.drawRect(box) : p_.drawEllipse(box);
    } else if (what == QLatin1String("poly") && v.size() >= 6 && v.size() % 2 == 0) {
      QPolygonF shape;
      for (qsizetype i = 0; i < v.size(); i += 2)
        shape << at(v[i], v[i + 1]);
      outlined(fill);
      p_.drawPolygon(shape);
    } else if (what == QLatin1String("line") && v.size() >= 5 && v.size() % 2 == 1) {
      QPolygonF path;
      for (qsizetype i = 1; i < v.size(); i += 2)
        path << at(v[i], v[i + 1]);
      // The width is a fraction of the picture's smaller side, like the sizes above, and is at
      // least one pixel.
      p_.setPen(QPen(fill, std::max(1.0, v[0] * std::min(r.width(), r.height())), Qt::SolidLine,
                     Qt::RoundCap, Qt::RoundJoin));
      p_.setBrush(Qt::NoBrush);
      p_.drawPolyline(path);
    } else {
      fail();
    }
  }

  // Expects the seven words that sceneItem has counted, so v holds x, y, size and angle once the
  // loop is through. False makes the caller report the item; nothing has been painted by then.
  bool sceneWord(const QRectF& r, const QStringList& words) {
    const QColor ink = QColor::fromString(words[1]);
    QList<double> v;
    for (const QString& word : words.mid(3)) {
      bool ok = false;
      v << word.toDouble(&ok);
      if (!ok)
        return false;
    }
    if (!ink.isValid())
      return false;
    QFont font(kTextFamily);
    font.setBold(true);
    font.setPixelSize(std::max(1, int(v[2] * std::min(r.width(), r.height()))));
    p_.save();
    p_.translate(r.left() + v[0] * r.width(), r.top() + v[1] * r.height());
    // QPainter turns clockwise for positive angles, so the sign is reversed for an angle given
    // anticlockwise.
    p_.rotate(-v[3]);
    p_.setFont(font);
    p_.setPen(ink);
    const QFontMetricsF metrics(font);
    const QRectF box = metrics.boundingRect(words[2]);
    p_.drawText(QPointF(-box.width() / 2, metrics.ascent() / 2 - metrics.descent() / 2), words[2]);
    p_.restore();
    return true;
  }

  QString text(const QString& key, const QString& fallback = {}) const {
    return params_.value(key, fallback);
  }
  // Needs no check of the value: the keys read through here are listed in isColourKey, so
  // checkParams has refused bad colours before painting. A new colour key has to be added to that
  // list as well.
  QColor colour(const QString& key, const QColor& fallback) const {
    return params_.contains(key) ? QColor::fromString(params_[key]) : fallback;
  }

  // Colours written one after the other, blanks between.
  QList<QColor> colourList(const QString& key) {
    QList<QColor> colours;
    for (const QString& name : text(key).split(' ', Qt::SkipEmptyParts)) {
      const QColor c = QColor::fromString(name);
      if (!c.isValid())
        problems_ << QStringLiteral("\"%1\" is not a colour").arg(name);
      colours << c;
    }
    return colours;
  }

  // Sets both pen and brush for the shapes that follow. The line grows with the picture, 3 pixels
  // for a core whose smaller side is 84, and is at least 1.
  void outlined(const QColor& fill) {
    const double width = std::max(1.0, std::min(core_.width(), core_.height()) / 28.0);
    p_.setPen(QPen(fill.darker(150), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(fill);
  }

  // A rounded panel over the whole core, on the colour behind it; returns
  // the room inside its border.
  QRectF panel(const QColor& fill) {
    // The colour behind shows in the corners that the rounded panel leaves open.
    p_.fillRect(core_, colour("back", Qt::white));
    const QRectF r = core_.adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::min(r.width(), r.height()) * 0.18;
    outlined(fill);
    p_.drawRoundedRect(r, radius, radius);
    return inset(r, 0.04);
  }

  // The largest bold text up to `largest` pixels high that fits the box,
  // centred.
  void drawText(const QRectF& box, const QString& words, const QColor& ink,
                double largest = std::numeric_limits<double>::max()) {
    QFont font(kTextFamily);
    font.setBold(true);
    int size = int(std::min(box.height(), largest));
    // Tries each size downwards from the height allowed. The line height of a font is usually more
    // than its pixel size, so the extra 15% lets a short word be about as high as its box. A word
    // that fits only below kSmallestText is reported but still drawn.
    for (; size > 1; --size) {
      font.setPixelSize(size);
      const QRectF needed = QFontMetricsF(font).boundingRect(box, Qt::AlignCenter, words);
      if (needed.width() <= box.width() && needed.height() <= box.height() * 1.15)
        break;
    }
    if (size < kSmallestText)
      problems_ << QStringLiteral("\"%1\" is too long to read in its cell").arg(words);
    p_.setFont(font);
    p_.setPen(ink);
    p_.drawText(box, Qt::AlignCenter, words);
  }

  void drawEmoji(const QRectF& box, const QString& emoji) {
    const QImage image = emojiImage(emoji);
    if (image.isNull()) {
      problems_ << QStringLiteral("the emoji \"%1\" draws nothing").arg(emoji);
      return;
    }
    QSizeF size = image.size();
    // Scales to the largest size that fits without distortion: an image of 120 by 100 in a box of
    // 60 by 60 becomes 60 by 50 and is centred.
    size.scale(box.size(), Qt::KeepAspectRatio);
    p_.drawImage(QRectF(box.center() - QPointF(size.width(), size.height()) / 2, size), image);
  }

  QPainter& p_;
  const QRectF frame_;  // every pixel of the picture
  const QRectF core_;   // what every cut shows whole
  const QMap<QString, QString>& params_;
  QStringList problems_;
};

// One row of the table below: the parameters a kind must have, those it may have, and the Artist
// method that paints it.
struct Kind {
  QString name;
  QStringList required;
  QStringList optional;
  void (Artist::*paint)();
};

// A new kind needs a row here and its method in Artist. The list is built once and stays for the
// whole run, so the pointers that findKind returns remain valid.
const QList<Kind>& kinds() {
  static const QList<Kind> all{
      {"tile", {"colour", "dots"}, {}, &Artist::tile},
      {"picture", {"emoji"}, {"text", "panel", "back", "ink"}, &Artist::picture},
      {"word", {"text"}, {"emoji", "panel", "back", "ink"}, &Artist::word},
      {"arrow", {"direction"}, {"text", "colour", "ink"}, &Artist::arrow},
      {"door", {"text"}, {"colour", "panel", "back", "ink"}, &Artist::door},
      {"sign", {"text"}, {"size", "baseline", "ink"}, &Artist::sign},
      {"sound", {"sign", "emoji", "word"}, {"panel", "back", "ink", "mark"}, &Artist::sound},
      {"stop", {}, {"text", "colour", "ink"}, &Artist::stop},
      {"bead", {"shape"}, {"colour"}, &Artist::bead},
      {"letters", {"text", "borders"}, {"panel", "back", "ink"}, &Artist::letters},
      {"keys", {"text"}, {"key", "panel", "back", "ink"}, &Artist::keys},
      {"domino", {"halves"}, {"face", "back"}, &Artist::domino},
      {"scene", {"items"}, {"back", "back2", "subject"}, &Artist::scene},
      {"facade", {"sky", "ground", "windows"}, {"houses", "doors", "horizon"}, &Artist::facade},
      {"wordgrid", {"rows", "cols", "words"}, {"panel", "ink"}, &Artist::wordgrid},
      {"card", {"number"}, {"colours", "crown", "panel", "ink", "border"}, &Artist::card},
  };
  return all;
}

const Kind* findKind(const QString& name) {
  for (const Kind& kind : kinds())
    if (kind.name == name)
      return &kind;
  return nullptr;
}

// The allowed values hold for a key in whichever kind uses it, so a new kind that reuses one of
// these names takes on its values too.
const QMap<QString, QStringList>& choices() {
  static const QMap<QString, QStringList> all{
      {"direction", {"left", "right", "up", "down"}},
      {"shape", {"round", "square", "triangle", "star", "heart", "mark"}},
      {"borders", {"yes", "no"}},
      {"crown", {"yes", "no"}},
      {"edge", {"shared"}},
  };
  return all;
}

bool isColourKey(const QString& key) {
  static const QStringList keys{"colour", "dots", "panel", "back", "ink", "key", "face", "back2", "border", "mark"};
  return keys.contains(key);
}

// Code points an emoji sequence may hold that are no glyph of their own.
bool isJoiner(char32_t c) { return c == 0x200D || c == 0xFE0F || c == 0xFE0E; }

QStringList checkParams(const Picture& picture, const Kind& kind) {
  QStringList problems;
  for (const QString& key : kind.required)
    if (!picture.params.contains(key))
      problems << QStringLiteral("%1 needs %2").arg(kind.name, key);
  const QFontMetricsF emojiMetrics{QFont(kEmojiFamily)};
  for (auto it = picture.params.begin(); it != picture.params.end(); ++it) {
    const QString& key = it.key();
    const QString& value = it.value();
    // Every kind may keep to its own pixels.
    if (!kind.required.contains(key) && !kind.optional.contains(key) && key != QLatin1String("edge"))
      problems << QStringLiteral("%1 takes no %2").arg(kind.name, key);
    else if (isColourKey(key) && !QColor::isValidColorName(value))
      problems << QStringLiteral("\"%1\" is not a colour").arg(value);
    else if (choices().contains(key) && !choices()[key].contains(value))
      problems << QStringLiteral("%1 is one of %2").arg(key, choices()[key].join(", "));
    else if (key == QLatin1String("emoji"))
      for (const char32_t c : value.toUcs4())
        if (!isJoiner(c) && !emojiMetrics.inFontUcs4(c))
          problems << QStringLiteral("%1 lacks U+%2").arg(kEmojiFamily).arg(uint(c), 4, 16,
                                                                               QChar('0'));
  }
  return problems;
}

// Qt quietly puts another font in the place of one it lacks, which would change the look and the
// widths of the text, so both families are looked up by name beforehand.
QStringList missingFonts() {
  QStringList missing;
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : {kEmojiFamily, kTextFamily})
    if (!installed.contains(family))
      missing << QStringLiteral("the font %1 is not installed").arg(family);
  return missing;
}

} // namespace

QImage paintSheet(const Description& description, QStringList* errors) {
  QImage sheet(description.pixels(), QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::white);
  *errors << missingFonts();
  // The list has to be empty when the function is called, since an older message in it would stop
  // the painting here just as a missing font does. The caller then receives a white sheet.
  if (!errors->isEmpty())
    return sheet;
  QPainter painter(&sheet);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  for (qsizetype index = 0; index < description.pictures.size(); ++index) {
    const Picture& picture = description.pictures[index];
    const auto report = [&](const QStringList& problems) {
      for (const QString& problem : problems)
        *errors << QStringLiteral("line %1: %2").arg(picture.line).arg(problem);
    };
    const Kind* kind = findKind(picture.kind);
    if (!kind) {
      report({QStringLiteral("no kind of picture is called \"%1\"").arg(picture.kind)});
      continue;
    }
    const QStringList problems = checkParams(picture, *kind);
    const Area area = areaOf(description, index);
    // The core is empty when the cuts have no whole pixel in common or when shared strips have
    // used it up. There is no room to lay out a drawing then, so the picture is skipped.
    if (!problems.isEmpty() || area.core.isEmpty()) {
      report(area.core.isEmpty() ? problems + QStringList{"its cuts share no whole pixel"}
                                 : problems);
      continue;
    }
    painter.save();
    // Keeps the drawing inside its own cells, whatever lines or dots reach beyond the core. The
    // save and restore around it also bring back pen, brush and font, so a picture does not
    // inherit them from the one before.
    painter.setClipRegion(area.region);
    Artist artist(painter, area, picture.params);
    (artist.*kind->paint)();
    painter.restore();
    report(artist.problems());
  }
  return sheet;
}

// QSaveFile replaces the target only at commit, which is reached only if the file opened and the
// image was written, so a failure on the way leaves an existing file untouched. The conversion to
// RGB888 drops the alpha channel.
bool writeSheet(const QImage& sheet, const QString& path) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         sheet.convertToFormat(QImage::Format_RGB888).save(&file, "BMP") && file.commit();
}

} // namespace sheets
