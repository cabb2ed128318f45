/*
 * Prints documents to a system printer or a PDF file, or keeps their text in memory for a
 * PrintRecorder. Settings shared by the whole program decide which; a document takes its device
 * and recorder from them when it begins and keeps both until it is closed. Printing or drawing
 * begins a document on demand, beforePrint turns full pages, and EndDoc or KillDoc finishes the
 * document. Both finish through closeDocument, which drops the device so that the next document
 * chooses again.
 */
#include "platform/printer.h"

#include "platform/clock.h"
#include "platform/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTime>

namespace platform {
namespace {

constexpr double kTwipsPerInch = 1440;

struct Settings {
  QString pdfFile;
  QString pdfFolder;
  bool useSystemPrinter = true;
  PrintRecorder* recorder = nullptr;
  int generation = 0;        // changes with each setting, so idle printers choose again
};

Settings& settings() {
  static Settings s;
  return s;
}

void settingsChanged() {
  ++settings().generation;
}

std::unique_ptr<QPrinter> pdfPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
  return printer;
}

// The default printer wins, then the first one listed. A null result, also given when system
// printers are switched off, makes chosenPrinter fall back to PDF.
QPrinterInfo systemPrinter() {
  if (!settings().useSystemPrinter)
    return {};
  const QPrinterInfo preferred = QPrinterInfo::defaultPrinter();
  if (!preferred.isNull())
    return preferred;
  const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
  return all.isEmpty() ? QPrinterInfo() : all.first();
}

std::unique_ptr<QPrinter> chosenPrinter() {
  const Settings& s = settings();
  // A recorder needs a device too, for measuring text and pages; PDF gives one even on a machine
  // without printers.
  if (s.recorder || !s.pdfFile.isEmpty())
    return pdfPrinter();
  const QPrinterInfo system = systemPrinter();
  if (system.isNull())
    return pdfPrinter();
  return std::make_unique<QPrinter>(system, QPrinter::HighResolution);
}

// A new file of the PDF folder, named with the date and time of the print.
QString newPdfFile() {
  const QString folder = Printer::pdfFolder();
  if (!QDir().mkpath(folder))
    throw PrinterError(QStringLiteral("Impossible de créer le dossier des impressions %1.")
                           .arg(QDir::toNativeSeparators(folder)));
  const QTime time = QTime(0, 0).addSecs(int(Clock::Timer()));
  const QString stem = QStringLiteral("Impression-%1-%2")
                           .arg(Clock::Date().toString(QStringLiteral("yyyy-MM-dd")),
                                time.toString(QStringLiteral("HH'h'mm'm'ss")));
  QString file = QDir(folder).filePath(stem + QStringLiteral(".pdf"));
  // A second print within the same second gets -2, the next -3, so that a file already there keeps
  // its name and content.
  for (int n = 2; QFile::exists(file); ++n)
    file = QDir(folder).filePath(QStringLiteral("%1-%2.pdf").arg(stem).arg(n));
  return file;
}

} // namespace

PrinterError::PrinterError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

QStringList PrintRecorder::texts(std::size_t page) const {
  QStringList out;
  if (page < pages.size())
    for (const Line& line : pages[page])
      out.append(line.text);
  return out;
}

// ---- settings --------------------------------------------------------------

void Printer::printToPdf(const QString& file) {
  settings().pdfFile = file;
  settingsChanged();
}

void Printer::setPdfFolder(const QString& folder) {
  settings().pdfFolder = folder;
  settingsChanged();
}

QString Printer::pdfFolder() {
  const QString& folder = settings().pdfFolder;
  return folder.isEmpty() ? QDir(suiteFolder()).filePath(QStringLiteral("Impressions")) : folder;
}

void Printer::useSystemPrinter(bool use) {
  settings().useSystemPrinter = use;
  settingsChanged();
}

void Printer::recordPages(PrintRecorder* recorder) {
  settings().recorder = recorder;
  settingsChanged();
}

// ---- the printer -----------------------------------------------------------

Printer::Printer() {
  Font = QFont(QStringLiteral("Arial"), 10);
}

Printer::~Printer() {
  try {
    EndDoc();
  } catch (const PrinterError&) {
    // Nobody is left to tell.
  }
}

// The device of the open document, or the one the next document will use;
// an idle printer follows the settings as they change.
QPrinter& Printer::device() const {
  if (!open_ && (!device_ || deviceGeneration_ != settings().generation)) {
    device_ = chosenPrinter();
    deviceGeneration_ = settings().generation;
  }
  return *device_;
}

QPaintDevice* Printer::paintDevice() {
  return &device();
}

double Printer::twipsPerPixel() const {
  return kTwipsPerInch / device().resolution();
}

double Printer::ScaleWidth() const {
  return device().width() * twipsPerPixel();
}

double Printer::ScaleHeight() const {
  return device().height() * twipsPerPixel();
}

// A recorder with failures at 2 makes the next two calls throw and lets the third through. Callers
// ask before they touch the document, so after a throw it stands as it was and the call can be
// repeated.
void Printer::failIfAsked() const {
  PrintRecorder* recorder = settings().recorder;
  if (recorder && recorder->failures > 0) {
    --recorder->failures;
    throw PrinterError(QStringLiteral("L'imprimante ne répond pas."));
  }
}

void Printer::beginDocument() {
  if (open_)
    return;
  // Taken before open_ is set, since device() chooses anew only for an idle printer.
  QPrinter& printer = device();
  recorder_ = settings().recorder;
  if (recorder_) {
    firstPage_ = recorder_->pages.size();
    recorder_->pages.emplace_back();
    destination_.clear();
    toPdf_ = false;
  } else {
    toPdf_ = printer.outputFormat() == QPrinter::PdfFormat;
    if (toPdf_) {
      const QString& forced = settings().pdfFile;
      printer.setOutputFileName(forced.isEmpty() ? newPdfFile() : forced);
      destination_ = printer.outputFileName();
    } else {
      destination_ = printer.printerName();
    }
    printer.setCreator(QCoreApplication::applicationName());
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer))
      throw PrinterError(QStringLiteral("L'impression n'a pas pu commencer (%1).")
                             .arg(QDir::toNativeSeparators(destination_)));
    painter_ = std::move(painter);
  }
  // Set last: when the file name or the painter fails above, the printer stays idle and the next
  // call tries again.
  open_ = true;
}

void Printer::withPainter(const std::function<void(QPainter&)>& draw) {
  beginDocument();
  if (!painter_)
    return;
  // One painter serves the whole document; without save and restore a pen or draw mode would carry
  // over into the next drawing.
  painter_->save();
  draw(*painter_);
  painter_->restore();
}

void Printer::beforePrint(const QString& piece, bool endsLine, double lineHeight) {
  failIfAsked();
  beginDocument();
  // On a page 15000 twips high, a line of 240 at 14800 would reach 15040 and goes to the next
  // page. At the top nothing turns, so a line taller than the page does not leave a blank one
  // behind.
  if (CurrentY > 0 && CurrentY + lineHeight > ScaleHeight())
    turnPage();
  if (!recorder_)
    return;
  // Pieces printed on one line are joined into one entry, with the font and colour of the first.
  if (!hasPending_)
    pending_ = {QString(), Font, ForeColor};
  hasPending_ = true;
  pending_.text += piece;
  if (endsLine)
    endLine();
}

void Printer::endLine() {
  if (hasPending_ && recorder_)
    recorder_->pages.back().push_back(pending_);
  hasPending_ = false;
}

void Printer::turnPage() {
  // A line still unfinished belongs to the page being left, so it is stored before the new page is
  // added.
  endLine();
  if (recorder_)
    recorder_->pages.emplace_back();
  else if (!device().newPage())
    throw PrinterError(QStringLiteral("L'imprimante n'a pas pu passer à la page suivante."));
  CurrentX = 0;
  CurrentY = 0;
}

void Printer::NewPage() {
  failIfAsked();
  beginDocument();
  turnPage();
}

void Printer::EndDoc() {
  if (!open_)
    return;
  failIfAsked();
  endLine();
  const bool sent = !painter_ || painter_->end();
  if (recorder_)
    ++recorder_->ended;
  // Closes before reporting a failure, so that the printer can be used again; destination_ is left
  // in place for the message.
  closeDocument();
  if (!sent)
    throw PrinterError(QStringLiteral("L'impression n'a pas pu être terminée (%1).")
                           .arg(QDir::toNativeSeparators(destination_)));
}

void Printer::KillDoc() {
  if (!open_)
    return;
  if (recorder_) {
    // Drops this document's pages only: with 3 pages recorded earlier, firstPage_ is 3 and the
    // list shrinks back to 3.
    recorder_->pages.resize(firstPage_);
    ++recorder_->killed;
  } else {
    // Aborting comes before end(), which would otherwise finish the job normally.
    device().abort();
    painter_->end();
    if (toPdf_)
      QFile::remove(destination_);
  }
  closeDocument();
}

void Printer::closeDocument() {
  // The painter goes before the device it draws on.
  painter_.reset();
  device_.reset();
  recorder_ = nullptr;
  hasPending_ = false;
  open_ = false;
  CurrentX = 0;
  CurrentY = 0;
}

Printer& printer() {
  // Made on the heap and ended with the application, while fonts and the
  // print system are still there to finish a document left open.
  static Printer* instance = [] {
    qAddPostRoutine([] { delete instance; instance = nullptr; });
    return new Printer;
  }();
  return *instance;
}

} // namespace platform
