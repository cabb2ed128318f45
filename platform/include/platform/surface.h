#pragma once
// The drawing interface shared by forms, picture boxes and the printer, in
// twips with VB's meanings: CurrentX/CurrentY, Print, Cls, Line (plain, box,
// filled box), Circle, PSet, Point, PaintPicture with a source rectangle,
// TextWidth/TextHeight, draw width and mode, fill style and colour.
// A surface keeps its drawing (AutoRedraw) on a persistent layer.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>

class QFontMetricsF;
class QPainter;
class QPaintDevice;

namespace platform {

// The 16 numbered standard colours (QBColor); any other number gives black.
QColor QBColor(int number);
// Components outside 0..255 are taken as the nearest bound.
QColor RGB(int r, int g, int b);

enum class LineStyle { Plain, Box, FilledBox };   // Line x1,y1,x2,y2 [,B | ,BF]
enum class FillStyle { Solid = 0, Transparent = 1 };
// Graphics methods (Line, Circle, PSet) obey the draw mode; text and
// pictures are always copied. Xor and Invert need a layer without alpha
// (QImage::Format_RGB32), where they undo themselves when drawn twice.
enum class DrawMode { CopyPen = 13, Xor = 7, Invert = 6 };

class Surface {
public:
  virtual ~Surface() = default;

  // Where the next Print goes, in twips; Line, Circle and PSet move it too.
  double CurrentX = 0, CurrentY = 0;
  QColor ForeColor = Qt::black;
  QColor FillColor = Qt::black;
  FillStyle fillStyle = FillStyle::Transparent;
  int DrawWidth = 1;                       // device pixels; below 1 counts as 1
  DrawMode drawMode = DrawMode::CopyPen;
  QFont Font{"Arial", 8};                  // its point size is a true size at any twips per pixel

  virtual QColor backColor() const = 0;
  virtual void setBackColor(const QColor& c) = 0;   // also clears, as in VB

  // Draws text in ForeColor with its top at CurrentY, from CurrentX.
  // Print "x" (stay false) ends the line: CurrentX goes back to the left
  // edge, 0, and CurrentY moves down by one line (TextHeight of the font).
  // Print "x"; (stay true) keeps the line open: CurrentX moves right by
  // TextWidth("x") and CurrentY stays. A line break inside the text
  // (CR LF, CR or LF) ends a line in the same way, so the text after it
  // starts at the left edge of the next line. Print() alone prints an empty
  // line.
  void Print(const QString& text = {}, bool stay = false);
  void Cls();                              // clears to the back colour, CurrentX/Y = 0
  // A line from one end to the other, or the box with these two corners:
  // its outline in the colour (and its inside in FillColor when fillStyle is
  // Solid), or filled with the colour (FilledBox). Both corners belong to the
  // box. CurrentX/CurrentY become the second point.
  void Line(double x1, double y1, double x2, double y2, const QColor& color,
            LineStyle style = LineStyle::Plain);
  void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }
  // Outline in the colour, inside in FillColor when fillStyle is Solid;
  // CurrentX/CurrentY become the centre.
  void Circle(double x, double y, double radius, const QColor& color);
  void Circle(double x, double y, double radius) { Circle(x, y, radius, ForeColor); }
  // A point DrawWidth pixels wide; CurrentX/CurrentY become the point.
  void PSet(double x, double y, const QColor& color);
  void PSet(double x, double y) { PSet(x, y, ForeColor); }
  // The colour of the layer at a point; an invalid colour outside the
  // drawing area or on a surface that cannot be read back (the printer).
  QColor Point(double x, double y);
  // Draws (source rectangle of) a picture at x, y, sized w × h; all in twips,
  // the destination at the surface's twips per pixel, the picture always at
  // 15 twips per pixel. A negative size keeps the source size; a negative
  // source size runs to the picture's edge.
  void PaintPicture(const QImage& picture, double x, double y, double w = -1, double h = -1,
                    double sx = 0, double sy = 0, double sw = -1, double sh = -1);
  // In the current Font: the widest line of the text, and the height of all
  // its lines (one line for a text without a line break, "" included).
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text = "Ag") const;

  // Size of the drawing area in twips.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;

  // The persistent layer (what a form or picture box shows under its
  // controls); the printer answers its page device instead.
  virtual QPaintDevice* paintDevice() = 0;
  virtual void changed() {}                // asks the owner to repaint

protected:
  // Screen surfaces use Screen::TwipsPerPixelX(); the printer its resolution.
  virtual double twipsPerPixel() const;
  // Runs one drawing call. The default opens a painter on paintDevice() for
  // the call and then calls changed(); the printer draws on its open page.
  virtual void withPainter(const std::function<void(QPainter&)>& draw);
  // Told before each printed line or piece of line (see Print), with the
  // height of a line in the current font. The printer starts its document
  // and turns the page here.
  virtual void beforePrint(const QString& piece, bool endsLine, double lineHeight) {}
  // What Cls leaves: the back colour; a picture box puts its Picture back too.
  virtual void clearDrawing();

private:
  QPaintDevice* measuringDevice() const;
  QFont deviceFont() const;
  QFontMetricsF metrics() const;
  QPoint pixel(double x, double y) const;
  void printPiece(const QString& piece, bool endsLine);
  void drawFigure(const std::function<void(QPainter&)>& draw);
};

// Loads a picture file (BMP whatever its extension, also PNG: the format is
// told by the content). Throws FileError: NotFound when the file is
// missing, Access when it cannot be read or holds no picture.
QImage LoadPicture(const QString& path);
// The part of a picture file that a page shows: the pixels that the
// rectangle at sx, sy of sw × sh twips of the picture covers (as
// PaintPicture's source, 15 twips a pixel), cut to the picture; a null
// picture when none is covered. The suite's sheets, uncompressed bitmaps,
// are read only for the rows of the part; any other file is loaded whole and
// cut. Throws as LoadPicture does.
QImage LoadPicturePart(const QString& path, double sx, double sy, double sw, double sh);

} // namespace platform
