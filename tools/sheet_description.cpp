/*
 * Turns the text description of a picture sheet into a Description and answers questions about its
 * geometry. Parser goes through the text line by line: splitWords breaks a line into words, the
 * first word picks the method, and cuts collect in pending_ until a draw line takes them over as
 * one Picture. A fault in the text does not stop the parsing; it is added to result_.errors with
 * its line number. pixelBounds and pixelCore turn twips into pixels, and sharedPixels and
 * layoutProblems compare the cuts of different pictures in those pixels.
 */
#include "sheet_description.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <utility>

namespace sheets {
namespace {

// The words of one line, quotes taken off and escapes resolved; the comment
// is dropped. Nothing when a quote is left open.
std::optional<QStringList> splitWords(const QString& line) {
  QStringList words;
  QString word;
  bool inWord = false;
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      if (c == '"') {
        // The word stays open after its closing quote, so key="a b"c is read as one word, and a
        // lone "" gives an empty word.
        quoted = false;
      } else if (c == '\\' && i + 1 < line.size()) {
        // Only n has a meaning of its own; another character after the backslash stands for
        // itself, which covers \" and \\. Outside quotes a backslash is an ordinary character.
        const QChar next = line[++i];
        word += next == 'n' ? QChar('\n') : next;
      } else {
        word += c;
      }
      continue;
    }
    // A # inside a word is text, so colour=#ff0000 needs no quotes.
    if (c == '#' && !inWord)
      break;
    if (c.isSpace()) {
      if (inWord)
        words << word;
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '"')
      quoted = true;
    else
      word += c;
  }
  if (quoted)
    return std::nullopt;
  if (inWord)
    words << word;
  return words;
}

class Parser {
public:
  Parsed run(const QString& text) {
    const QStringList lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      line_ = int(i + 1);
      parseLine(lines[i]);
    }
    if (!pending_.cuts.isEmpty())
      errorAt(pending_.cuts.first().line, QStringLiteral("cut without a draw line after it"));
    // The size starts out invalid and becomes valid only through a correct sheet line, so a sheet
    // line with a bad number is reported twice: at its own line and here.
    if (!result_.description.twips.isValid())
      result_.errors << QStringLiteral("no sheet line");
    return result_;
  }

private:
  void parseLine(const QString& text) {
    const std::optional<QStringList> words = splitWords(text);
    if (!words) {
      error(QStringLiteral("a quote is not closed"));
      return;
    }
    if (words->isEmpty())
      return;
    const QString keyword = words->first();
    const QStringList rest = words->mid(1);
    if (keyword == QLatin1String("sheet"))
      parseSheet(rest);
    else if (keyword == QLatin1String("cut"))
      parseCut(rest);
    else if (keyword == QLatin1String("draw"))
      parseDraw(rest);
    else
      error(QStringLiteral("unknown keyword \"%1\"").arg(keyword));
  }

  void parseSheet(const QStringList& words) {
    if (result_.description.twips.isValid()) {
      error(QStringLiteral("the sheet size is given twice"));
      return;
    }
    const std::optional<QList<int>> size = numbers(words, 2, "sheet needs a width and a height");
    if (size)
      result_.description.twips = QSize(size->at(0), size->at(1));
  }

  void parseCut(const QStringList& words) {
    if (!result_.description.twips.isValid()) {
      error(QStringLiteral("cut before the sheet line"));
      return;
    }
    const std::optional<QList<int>> v = numbers(words, 4, "cut needs left, top, width and height");
    if (v)
      pending_.cuts << Cut{QRect(v->at(0), v->at(1), v->at(2), v->at(3)), line_};
  }

  void parseDraw(const QStringList& words) {
    if (pending_.cuts.isEmpty()) {
      error(QStringLiteral("draw without a cut above it"));
      return;
    }
    // pending_ is emptied before the checks below, so a faulty draw line takes its cuts with it
    // and they do not fall to the next picture.
    Picture picture = std::exchange(pending_, Picture{});
    if (words.isEmpty()) {
      error(QStringLiteral("draw needs a kind"));
      return;
    }
    picture.kind = words.first();
    picture.line = line_;
    for (const QString& word : words.mid(1)) {
      // The first = divides key from value, so text=a=b has the value "a=b". The test below
      // catches both a missing = (-1) and an empty key (0); an empty value is accepted.
      const qsizetype equals = word.indexOf('=');
      if (equals <= 0) {
        error(QStringLiteral("expected key=value, got \"%1\"").arg(word));
        return;
      }
      const QString key = word.left(equals);
      if (picture.params.contains(key)) {
        error(QStringLiteral("\"%1\" is given twice").arg(key));
        return;
      }
      picture.params.insert(key, word.mid(equals + 1));
    }
    result_.description.pictures << picture;
  }

  // Exactly `count` numbers, none negative and the last two (a size) above 0.
  std::optional<QList<int>> numbers(const QStringList& words, int count, const char* usage) {
    if (words.size() != count) {
      error(QString::fromLatin1(usage));
      return std::nullopt;
    }
    QList<int> values;
    for (const QString& word : words) {
      bool ok = false;
      const int value = word.toInt(&ok);
      // toInt also fails for a number beyond the range of int, so an overflowing value is reported
      // here.
      if (!ok || value < 0) {
        error(QStringLiteral("\"%1\" is not a number of twips").arg(word));
        return std::nullopt;
      }
      values << value;
    }
    // count has to be at least 2. For a sheet the last two values are all there is; for a cut they
    // follow left and top, which may be 0.
    if (values[count - 1] == 0 || values[count - 2] == 0) {
      error(QStringLiteral("a width or height of 0"));
      return std::nullopt;
    }
    return values;
  }

  void error(const QString& message) { errorAt(line_, message); }
  void errorAt(int line, const QString& message) {
    result_.errors << QStringLiteral("line %1: %2").arg(line).arg(message);
  }

  Parsed result_;
  Picture pending_;
  int line_ = 0;
};

// Integer division rounds toward zero, so this is a floor only from 0 upwards, which numbers()
// ensures for parsed cuts: 29 twips give 1.
int floorDiv(int twips) { return twips / kTwipsPerPixel; }
// Adding 14 before dividing rounds up: 31 twips give 45 / 15 = 3, while 30 give 44 / 15 = 2.
int ceilDiv(int twips) { return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel; }

QString describe(const Cut& cut) {
  const QRect& r = cut.twips;
  return QStringLiteral("line %1: cut %2 %3 %4 %5")
      .arg(cut.line).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

Parsed parseDescription(const QString& text) { return Parser().run(text); }

Parsed readDescription(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {{}, {QStringLiteral("cannot read %1").arg(path)}};
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(file.readAll());
  if (utf8.hasError())
    return {{}, {QStringLiteral("%1 is not UTF-8").arg(path)}};
  return parseDescription(text);
}

// The corners of a QRect are inclusive, hence the -1, and the far edge is left + width because
// QRect::right() is one less. With left 20 and width 40 the columns run from 20 / 15 = 1 to 60 /
// 15 - 1 = 3.
QRect pixelBounds(const QRect& twips) {
  return QRect(QPoint(floorDiv(twips.left()), floorDiv(twips.top())),
               QPoint(ceilDiv(twips.left() + twips.width()) - 1,
                      ceilDiv(twips.top() + twips.height()) - 1));
}

// The rounding is the reverse of pixelBounds: left 20 and width 40 give columns 2 to 3. A cut that
// holds no whole pixel gives an empty rectangle: left 20 and width 5 run from 2 to 0.
QRect pixelCore(const QRect& twips) {
  return QRect(QPoint(ceilDiv(twips.left()), ceilDiv(twips.top())),
               QPoint(floorDiv(twips.left() + twips.width()) - 1,
                      floorDiv(twips.top() + twips.height()) - 1));
}

bool drawsSharedBorder(const Picture& picture) { return picture.kind == QLatin1String("card"); }

bool keepsToItsOwnPixels(const Picture& picture) {
  return picture.params.value(QStringLiteral("edge")) == QLatin1String("shared");
}

// The other picture need not keep to its own pixels itself. Strips may overlap or repeat when
// several cuts meet in the same place.
QList<QRect> sharedPixels(const Description& description, qsizetype picture) {
  QList<QRect> shared;
  const QList<Picture>& pictures = description.pictures;
  if (!keepsToItsOwnPixels(pictures[picture]))
    return shared;
  for (const Cut& cut : pictures[picture].cuts)
    for (qsizetype j = 0; j < pictures.size(); ++j)
      if (j != picture)
        for (const Cut& other : pictures[j].cuts) {
          const QRect both = pixelBounds(cut.twips) & pixelBounds(other.twips);
          if (!both.isEmpty())
            shared << both;
        }
  return shared;
}

namespace {

// Two cuts of different pictures that show pieces of each other.
bool overlap(const Picture& a, const Cut& cutA, const Picture& b, const Cut& cutB) {
  const QRect shared = pixelBounds(cutA.twips) & pixelBounds(cutB.twips);
  if (shared.isEmpty())
    return false;
  // The smaller side is the thickness, however long the strip is. Two cards may share 3 by 80
  // pixels but not 4 by 80, which two edge=shared pictures may; a pair with only one of either
  // sort may share nothing.
  const int thickness = std::min(shared.width(), shared.height());
  const bool border = drawsSharedBorder(a) && drawsSharedBorder(b) && thickness <= kSharedBorder;
  const bool edge = keepsToItsOwnPixels(a) && keepsToItsOwnPixels(b) && thickness <= kSharedEdge;
  return !border && !edge;
}

} // namespace

QStringList layoutProblems(const Description& description) {
  QStringList problems;
  const QSize size = description.twips;
  if (size.width() % kTwipsPerPixel || size.height() % kTwipsPerPixel)
    problems << QStringLiteral("the sheet size is not a whole number of pixels");
  const QRect sheet(QPoint(0, 0), size);
  const QList<Picture>& pictures = description.pictures;
  for (qsizetype i = 0; i < pictures.size(); ++i) {
    for (const Cut& cut : pictures[i].cuts) {
      if (!sheet.contains(cut.twips))
        problems << describe(cut) + QStringLiteral(" leaves the sheet");
      // Starting at i + 1 compares each pair of pictures once and leaves out cuts of the same
      // picture, which may overlap freely.
      for (qsizetype j = i + 1; j < pictures.size(); ++j)
        for (const Cut& other : pictures[j].cuts)
          if (overlap(pictures[i], cut, pictures[j], other))
            problems << describe(cut) + QStringLiteral(" overlaps ") + describe(other);
    }
  }
  return problems;
}

} // namespace sheets
