#pragma once
// The text description from which make_sheets draws a picture sheet.
//
//   # a comment, from a "#" that begins a word to the end of the line
//   sheet <width> <height>                 the sheet's size in twips
//   cut <left> <top> <width> <height>      a cell that some form copies
//   draw <kind> key=value key="a value"    what the cells above show
//
// A picture is one or more cut lines followed by one draw line: every cut of
// a picture shows the same drawing (texts that copy the same picture with a
// slightly different rectangle). All places are in twips of the sheet, 15 to
// the pixel. Quoted values may hold blanks; \n, \" and \\ are their escapes;
// a colour is written #rrggbb.
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QList>

namespace sheets {

inline constexpr int kTwipsPerPixel = 15;

struct Cut {
  QRect twips;
  int line = 0;
};

struct Picture {
  QList<Cut> cuts;
  QString kind;
  QMap<QString, QString> params;
  int line = 0;  // of the draw line
};

struct Description {
  QSize twips;
  QList<Picture> pictures;
  QSize pixels() const { return twips / kTwipsPerPixel; }
};

struct Parsed {
  Description description;
  QStringList errors;  // "line N: ..."; empty when the text is sound
};

Parsed parseDescription(const QString& text);
// Reads a UTF-8 file; a file that cannot be read is one error.
Parsed readDescription(const QString& path);

// Every pixel of the sheet that a copy of the cut can touch: a cell whose
// edge falls inside a pixel reads that whole pixel.
QRect pixelBounds(const QRect& twips);
// The pixels that lie wholly inside the cut.
QRect pixelCore(const QRect& twips);

// Cards (the kind "card") draw a border that fills every pixel within
// kSharedBorder of their edges. Two cards whose cells, as the forms cut
// them, run into each other by a strip that thin may share it: both draw
// their border there, so each cut shows its own card whole.
inline constexpr int kSharedBorder = 3;
bool drawsSharedBorder(const Picture& picture);

// A picture whose draw line says edge=shared is drawn only in the pixels that
// its own cuts alone cover: cells laid out to the pixel, whose neighbours run
// into them by a few pixels, leave those shared pixels to the sheet's
// background, so no cut shows a piece of its neighbour. Two such pictures
// may share a strip up to kSharedEdge pixels thick.
inline constexpr int kSharedEdge = 6;
bool keepsToItsOwnPixels(const Picture& picture);
// The pixels of the picture's cuts that a cut of another picture also
// covers; empty unless the picture keeps to its own pixels.
QList<QRect> sharedPixels(const Description& description, qsizetype picture);

// What would make the sheet wrong whatever is drawn: a size that is not whole
// pixels, a cut that leaves the sheet, and cuts of two different pictures
// that share a pixel (each would show a piece of the other), except the
// strip of border two cards may share and the thin strip two pictures that
// keep to their own pixels may leave to the background.
QStringList layoutProblems(const Description& description);

} // namespace sheets
