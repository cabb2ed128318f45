#include "sheet_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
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

Area areaOf(const Picture& picture) {
  Area area;
  area.core = pixelCore(picture.cuts.first().twips);
  for (const Cut& cut : picture.cuts) {
    area.region += pixelBounds(cut.twips);
    area.core &= pixelCore(cut.twips);
  }
  return area;
}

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

bool isWide(const QRectF& r) { return r.width() >= 1.6 * r.height(); }

QPolygonF regularPolygon(const QPointF& centre, double radius, int corners, double turn) {
  QPolygonF polygon;
  for (int i = 0; i < corners; ++i) {
    const double a = turn + 2 * M_PI * i / corners;
    polygon << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
  }
  return polygon;
}

QPolygonF star(const QPointF& centre, double radius) {
  QPolygonF polygon;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + M_PI * i / 5;
    const double r = i % 2 ? radius * 0.45 : radius;
    polygon << centre + QPointF(r * std::cos(a), r * std::sin(a));
  }
  return polygon;
}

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
    QPainter p(&image);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, emoji);
  }
  QRect used;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 8)
        used |= QRect(x, y, 1, 1);
  return image.copy(used);
}

class Artist {
public:
  Artist(QPainter& painter, const Area& area, const QMap<QString, QString>& params)
      : p_(painter), frame_(area.region.boundingRect()), core_(area.core), params_(params) {}

  const QStringList& problems() const { return problems_; }

  void tile() {
    const QRectF r = frame_;
    p_.fillRect(r, colour("colour", Qt::white));
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour("dots", Qt::white));
    // Quarter dots in the corners meet their neighbours' into whole dots.
    const double small = std::min(r.width(), r.height()) * 0.11;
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
    const auto [thing, words] = wide ? splitAcross(r, 0.42) : splitDown(r, 0.64);
    drawEmoji(inset(thing, 0.08), text("emoji"));
    // Beside the picture a caption stays a caption, not a banner.
    drawText(inset(words, 0.06), caption, colour("ink", QColor("#1b2a6b")),
             wide ? r.height() * 0.42 : words.height());
  }

  void word() {
    const QRectF r = panel(colour("panel", QColor("gold")));
    const QColor ink = colour("ink", QColor("#1b2a6b"));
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
    const bool wide = isWide(box);
    const auto [shapeBox, below] = wide ? std::pair{box, QRectF()} : splitDown(box, 0.6);
    const QColor fill = colour("colour", QColor("royalblue"));
    const bool left = text("direction") == QLatin1String("left");
    const double head = std::min(shapeBox.height(), shapeBox.width() * 0.45);
    const double shaft = shapeBox.height() * 0.6;
    const double cy = shapeBox.center().y();
    // Drawn pointing right, then mirrored for a left arrow.
    const double x0 = shapeBox.left(), x1 = shapeBox.right(), neck = x1 - head;
    QPolygonF shape{{x0, cy - shaft / 2}, {neck, cy - shaft / 2}, {neck, shapeBox.top()},
                    {x1, cy},           {neck, shapeBox.bottom()}, {neck, cy + shaft / 2},
                    {x0, cy + shaft / 2}};
    QRectF inside(x0, cy - shaft / 2, neck + head * 0.35 - x0, shaft);
    if (left) {
      const double axis = x0 + x1;
      for (QPointF& point : shape)
        point.setX(axis - point.x());
      inside.moveLeft(axis - inside.right());
    }
    outlined(fill);
    p_.drawPolygon(shape);
    if (wide)
      drawText(inset(inside, 0.1), text("text"), colour("ink", Qt::white));
    else
      drawText(below, text("text"), fill.darker(130));
  }

  void door() {
    const QRectF r = panel(colour("panel", QColor("#d9f2ff")));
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
    const QRectF words(centre.x() - radius * 0.72, centre.y() - radius * 0.4, radius * 1.44,
                       radius * 0.8);
    drawText(words, text("text", QStringLiteral("STOP")), colour("ink", Qt::white));
  }

  void bead() {
    const QRectF box = inset(core_, 0.12);
    const double side = std::min(box.width(), box.height());
    const QRectF r(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QString shape = text("shape");
    if (shape == QLatin1String("mark")) {
      outlined(QColor("gold"));
      p_.drawEllipse(r);
      drawText(inset(r, 0.18), QStringLiteral("?"), QColor("#1b2a6b"));
      return;
    }
    outlined(colour("colour", QColor("crimson")));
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

private:
  QString text(const QString& key, const QString& fallback = {}) const {
    return params_.value(key, fallback);
  }
  QColor colour(const QString& key, const QColor& fallback) const {
    return params_.contains(key) ? QColor::fromString(params_[key]) : fallback;
  }

  void outlined(const QColor& fill) {
    const double width = std::max(1.0, std::min(core_.width(), core_.height()) / 28.0);
    p_.setPen(QPen(fill.darker(150), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(fill);
  }

  // A rounded panel over the whole core, on the colour behind it; returns
  // the room inside its border.
  QRectF panel(const QColor& fill) {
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
    size.scale(box.size(), Qt::KeepAspectRatio);
    p_.drawImage(QRectF(box.center() - QPointF(size.width(), size.height()) / 2, size), image);
  }

  QPainter& p_;
  const QRectF frame_;  // every pixel of the picture
  const QRectF core_;   // what every cut shows whole
  const QMap<QString, QString>& params_;
  QStringList problems_;
};

struct Kind {
  QString name;
  QStringList required;
  QStringList optional;
  void (Artist::*paint)();
};

const QList<Kind>& kinds() {
  static const QList<Kind> all{
      {"tile", {"colour", "dots"}, {}, &Artist::tile},
      {"picture", {"emoji"}, {"text", "panel", "back", "ink"}, &Artist::picture},
      {"word", {"text"}, {"emoji", "panel", "back", "ink"}, &Artist::word},
      {"arrow", {"direction", "text"}, {"colour", "ink"}, &Artist::arrow},
      {"door", {"text"}, {"colour", "panel", "back", "ink"}, &Artist::door},
      {"stop", {}, {"text", "colour", "ink"}, &Artist::stop},
      {"bead", {"shape"}, {"colour"}, &Artist::bead},
      {"letters", {"text", "borders"}, {"panel", "back", "ink"}, &Artist::letters},
  };
  return all;
}

const Kind* findKind(const QString& name) {
  for (const Kind& kind : kinds())
    if (kind.name == name)
      return &kind;
  return nullptr;
}

const QMap<QString, QStringList>& choices() {
  static const QMap<QString, QStringList> all{
      {"direction", {"left", "right"}},
      {"shape", {"round", "square", "triangle", "star", "heart", "mark"}},
      {"borders", {"yes", "no"}},
  };
  return all;
}

bool isColourKey(const QString& key) {
  static const QStringList keys{"colour", "dots", "panel", "back", "ink"};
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
    if (!kind.required.contains(key) && !kind.optional.contains(key))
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
  if (!errors->isEmpty())
    return sheet;
  QPainter painter(&sheet);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  for (const Picture& picture : description.pictures) {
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
    const Area area = areaOf(picture);
    if (!problems.isEmpty() || area.core.isEmpty()) {
      report(area.core.isEmpty() ? problems + QStringList{"its cuts share no whole pixel"}
                                 : problems);
      continue;
    }
    painter.save();
    painter.setClipRegion(area.region);
    Artist artist(painter, area, picture.params);
    (artist.*kind->paint)();
    painter.restore();
    report(artist.problems());
  }
  return sheet;
}

} // namespace sheets
