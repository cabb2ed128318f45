#pragma once
// VB's Printer: the drawing interface on pages. The first drawing call of a
// document (often Print of an empty line) starts the print job; NewPage turns
// the page, EndDoc sends the document, KillDoc abandons it. Print also turns
// the page by itself when a line does not fit below CurrentY.
//
// A document goes to the system's default printer (or the first one known)
// when there is one, else to a PDF file of its own, named with the date and
// time, in pdfFolder(); destination() tells where it went. Failures throw
// PrinterError before the failed step has any effect, so a caller that asks
// "retry?" simply repeats the call.
#include "platform/surface.h"

#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

class QPrinter;

namespace platform {

class PrinterError : public std::runtime_error {
public:
  explicit PrinterError(const QString& message);
  QString message() const { return QString::fromUtf8(what()); }
};

// Tests of the programs read what was printed instead of printing it.
struct PrintRecorder {
  struct Line {
    QString text;
    QFont font;     // the font of the line's first piece
    QColor color;
  };
  using Page = std::vector<Line>;
  std::vector<Page> pages;    // every page begun, in order, across documents
  int ended = 0;              // documents finished by EndDoc
  int killed = 0;             // documents abandoned by KillDoc
  int failures = 0;           // the next so many printed lines, NewPage and EndDoc
                              // calls throw PrinterError (one each), doing nothing

  QStringList texts(std::size_t page) const;   // the lines of one page
};

class Printer : public Surface {
public:
  Printer();
  ~Printer() override;        // sends an unfinished document, as VB does at the end
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  void NewPage();             // CurrentX/Y = 0 on a new page; throws PrinterError
  void EndDoc();              // sends the document; nothing when none is open; throws
  void KillDoc();             // abandons the document: nothing of it is printed
  bool documentOpen() const { return open_; }

  // Where the current or last document goes: the printer's name, or the
  // path of the PDF file.
  const QString& destination() const { return destination_; }
  bool toPdf() const { return toPdf_; }

  // Surface. The paper is white; ScaleWidth/ScaleHeight are the printable
  // part of the page.
  QColor backColor() const override { return Qt::white; }
  void setBackColor(const QColor&) override {}
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  QPaintDevice* paintDevice() override;

  // ---- where documents go (all printers of the process) --------------------
  // Every document to this PDF file, replacing it; "" goes back to choosing.
  static void printToPdf(const QString& file);
  // The folder of the PDF files made when there is no printer;
  // "" gives the default, "Impressions" in the suite folder.
  static void setPdfFolder(const QString& folder);
  static QString pdfFolder();
  // False: never a system printer, always a PDF file (tests).
  static void useSystemPrinter(bool use);
  // While a recorder is set nothing is printed: the lines go to it only.
  static void recordPages(PrintRecorder* recorder);   // nullptr: print again

protected:
  double twipsPerPixel() const override;
  void withPainter(const std::function<void(QPainter&)>& draw) override;
  void beforePrint(const QString& piece, bool endsLine, double lineHeight) override;

private:
  QPrinter& device() const;
  void failIfAsked() const;
  void beginDocument();
  void turnPage();
  void endLine();
  void closeDocument();

  mutable std::unique_ptr<QPrinter> device_;   // chosen afresh for each document
  mutable int deviceGeneration_ = -1;          // the settings it was chosen under
  std::unique_ptr<QPainter> painter_;
  PrintRecorder* recorder_ = nullptr;          // the recorder of the open document
  std::size_t firstPage_ = 0;                  // its first page there
  bool open_ = false;
  QString destination_;
  bool toPdf_ = false;
  PrintRecorder::Line pending_;                // the line being printed (recorder)
  bool hasPending_ = false;
};

// The printer that the programs print on (VB's Printer). An unfinished
// document is sent when the application ends.
Printer& printer();

} // namespace platform
