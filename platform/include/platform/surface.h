#pragma once
// The drawing interface shared by forms, picture boxes and the printer, in
// twips with VB's meanings: CurrentX/CurrentY, Print, Cls, Line (plain, box,
// filled box), Circle, PSet, PaintPicture with a source rectangle,
// TextWidth/TextHeight, draw width and mode, fill style and colour.
// A surface keeps its drawing (AutoRedraw) on a persistent layer.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace platform {

// The 16 numbered standard colours (QBColor).
QColor QBColor(int number);
QColor RGB(int r, int g, int b);

enum class LineStyle { Plain, Box, FilledBox };   // Line x1,y1,x2,y2 [,B | ,BF]
enum class FillStyle { Solid = 0, Transparent = 1 };
enum class DrawMode { CopyPen = 13, Xor = 7, Invert = 6 };

class Surface {
public:
  virtual ~Surface() = default;

  // Where the next Print goes, in twips.
  double CurrentX = 0, CurrentY = 0;
  QColor ForeColor = Qt::black;
  QColor FillColor = Qt::black;
  FillStyle fillStyle = FillStyle::Transparent;
  int DrawWidth = 1;                       // pixels
  DrawMode drawMode = DrawMode::CopyPen;
  QFont Font{"Arial", 8};

  virtual QColor backColor() const = 0;
  virtual void setBackColor(const QColor& c) = 0;   // also clears, as in VB

  // Text at CurrentX/CurrentY; afterwards CurrentX returns to where the
  // line began and CurrentY moves one line down (Print "x"), or CurrentX
  // moves past the text when `stay` (Print "x";).
  void Print(const QString& text = {}, bool stay = false);
  void Cls();                              // clears to the back colour, CurrentX/Y = 0
  void Line(double x1, double y1, double x2, double y2, const QColor& color,
            LineStyle style = LineStyle::Plain);
  void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }
  void Circle(double x, double y, double radius, const QColor& color);
  void PSet(double x, double y, const QColor& color);
  // Draws (source rectangle of) a picture at x, y, sized w × h; all in twips,
  // the picture at 15 twips per pixel. A negative size keeps the source size.
  void PaintPicture(const QImage& picture, double x, double y, double w = -1, double h = -1,
                    double sx = 0, double sy = 0, double sw = -1, double sh = -1);
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text = "Ag") const;

  // Size of the drawing area in twips.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;

  // The persistent layer (what a form or picture box shows under its
  // controls); the printer draws on its page instead.
  virtual QPaintDevice* paintDevice() = 0;
  virtual void changed() {}                // asks the owner to repaint
protected:
  double twipsPerPixel() const;
};

// Loads a picture file (BMP whatever its extension, detected by content).
QImage LoadPicture(const QString& path);   // throws FileError

} // namespace platform
