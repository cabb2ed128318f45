/*
 * Drives print jobs from the first Print, which opens the document, through NewPage to EndDoc or
 * KillDoc, and checks what came out. The output goes either to a PDF, whose pages are counted in
 * the file, or to a PrintRecorder, which keeps lines, fonts and page breaks in memory. Where a job
 * goes is static state of Printer, shared by all its objects, so the fixture sets it before each
 * test and puts it back afterwards. A test picks its destination before the Print that opens the
 * job.
 */
#include "platform/clock.h"
#include "platform/printer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Counts the page objects in the raw bytes of the file. The lookahead keeps out the /Type /Pages
// node of the page tree, and Latin-1 maps each byte to one character, so binary streams do no
// harm. The count relies on the page dictionaries being stored uncompressed. A file that cannot be
// opened gives -1, which no expected count equals.
int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
  return int(QString::fromLatin1(file.readAll()).count(page));
}

// Every test prints into its own folder, never on a real printer.
class PrinterTest : public ::testing::Test {
protected:
  // The Impressions folder is only named here, not made, so that a test can tell by its absence
  // that no PDF was written there.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Printer::useSystemPrinter(false);
    Printer::setPdfFolder(dir.filePath("Impressions"));
  }
  // These settings are static and would leak into the next test. The recorder is a local of the
  // test body and is already destroyed at this point, so its pointer has to go.
  void TearDown() override {
    Printer::printToPdf({});
    Printer::setPdfFolder({});
    Printer::useSystemPrinter(true);
    Printer::recordPages(nullptr);
    Clock::reset();
  }
  QString pdf() const { return dir.filePath("doc.pdf"); }

  QTemporaryDir dir;
};

} // namespace

TEST_F(PrinterTest, PdfHoldsOnePagePerNewPageAndEndDocSendsIt) {
  Printer::printToPdf(pdf());
  Printer p;
  EXPECT_FALSE(p.documentOpen());
  p.CurrentY = 720;                            // a place set beforehand holds
  p.Print();                                   // opens the job
  EXPECT_TRUE(p.documentOpen());
  // Print without text ends one empty line, starting from the 720 set above. This has to be read
  // before the font changes, since TextHeight follows the current font.
  EXPECT_DOUBLE_EQ(p.CurrentY, 720 + p.TextHeight());
  p.Font = QFont("Courier New", 10);
  p.Print("Première page");
  // Each of the two NewPage calls closes a page and EndDoc closes the last, hence three pages. The
  // middle one holds only a line and a picture, so drawing counts as content like text does.
  p.NewPage();
  EXPECT_EQ(p.CurrentY, 0);
  p.Line(0, 0, 1440, 1440);
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  p.PaintPicture(picture, 0, 1500);
  p.NewPage();
  p.Print("Troisième page");
  p.EndDoc();
  EXPECT_FALSE(p.documentOpen());
  EXPECT_EQ(pdfPageCount(pdf()), 3);
  // The kind and path of the job can still be asked after it has closed.
  EXPECT_TRUE(p.toPdf());
  EXPECT_EQ(p.destination(), pdf());
  p.EndDoc();                                  // nothing open: nothing happens
  EXPECT_EQ(pdfPageCount(pdf()), 3);
}

// Courier New 10 is 6 points a character; the PDF page is A4 (595 × 842
// points) less margins of 15 mm (42.5 points, which Qt rounds to whole points).
TEST_F(PrinterTest, PageAndTextAreMeasuredInTwipsOfThePaper) {
  Printer p;
  p.Font = QFont("Courier New", 10);
  // Ten characters of 6 points make 60 points, and at 20 twips a point that is 1200 twips.
  EXPECT_NEAR(p.TextWidth("0123456789"), 1200, 12);
  EXPECT_NEAR(p.TextHeight(), 227, 227 * 0.05);   // 1.13 em
  // 510 points are 10200 twips. The tolerance of 25 twips is a little over one point, enough for
  // the rounding of the margins.
  EXPECT_NEAR(p.ScaleWidth(), (595 - 85) * 20, 25);
  EXPECT_NEAR(p.ScaleHeight(), (842 - 85) * 20, 25);
}

TEST_F(PrinterTest, PrintTurnsThePageWhenALineDoesNotFit) {
  // Declared before the Printer so that it is destroyed after it: the destructor of a Printer
  // still sends an open document.
  PrintRecorder recorder;
  Printer::recordPages(&recorder);
  Printer p;
  p.Font = QFont("Courier New", 10);
  // Truncated, because a line that would cross the bottom moves to the next page. With about 15140
  // twips of height and 227 a line, 66 lines fit; they are numbered 0 to 65, so the second page
  // starts with 66, which is perPage itself.
  const int perPage = int(p.ScaleHeight() / p.TextHeight());
  EXPECT_GE(perPage, 61);    // the results' pages: an empty line and 60 lines
  for (int i = 0; i < perPage + 5; ++i)
    p.Print(QString::number(i));
  p.EndDoc();
  ASSERT_EQ(recorder.pages.size(), 2u);
  EXPECT_EQ(recorder.pages[0].size(), std::size_t(perPage));
  EXPECT_EQ(recorder.texts(1).first(), QString::number(perPage));
  EXPECT_EQ(recorder.pages[1].size(), 5u);
}

// Prints the same 150 lines twice, once into the recorder and once into a PDF, to show that both
// break pages at the same places. A layout difference between the two paths would change one count
// only.
TEST_F(PrinterTest, LongTextMakesAsManyPdfPagesAsTheRecorderSees) {
  PrintRecorder recorder;
  Printer::recordPages(&recorder);
  auto printLines = [] {
    Printer p;
    p.Font = QFont("Courier New", 10);
    for (int i = 0; i < 150; ++i)
      p.Print(QStringLiteral("Ligne %1").arg(i));
    p.EndDoc();
  };
  printLines();
  // While a recorder is set it receives the pages even if a PDF path is given, so it is taken out
  // before the second run.
  Printer::recordPages(nullptr);
  Printer::printToPdf(pdf());
  printLines();
  EXPECT_GE(recorder.pages.size(), 2u);
  EXPECT_EQ(pdfPageCount(pdf()), int(recorder.pages.size()));
}

// The results viewer's layout: each page begins with an empty line, then
// up to 60 lines; a line may be printed in pieces.
TEST_F(PrinterTest, RecorderSeesTheLinesOfEachPageWithTheirFont) {
  PrintRecorder recorder;
  Printer::recordPages(&recorder);
  Printer p;
  p.Print();
  p.Font = QFont("Courier New", 10);
  // The true keeps the line open, so the next Print continues it and the recorder sees one line
  // made of both pieces.
  p.Print("DUZAZE", true);
  // Changes the font in the middle of a line. The recorded line keeps the font of its first piece,
  // so 10 points are expected below and not 8.
  p.Font.setPointSize(8);
  p.Print("   > 3/5");
  p.NewPage();
  p.Print();
  p.Print("fin", true);                        // still open when the document ends
  EXPECT_EQ(recorder.ended, 0);
  p.EndDoc();

  ASSERT_EQ(recorder.pages.size(), 2u);
  EXPECT_EQ(recorder.texts(0), QStringList({"", "DUZAZE   > 3/5"}));
  EXPECT_EQ(recorder.texts(1), QStringList({"", "fin"}));
  EXPECT_EQ(recorder.pages[0][1].font.family(), "Courier New");
  EXPECT_EQ(recorder.pages[0][1].font.pointSize(), 10);
  EXPECT_EQ(recorder.ended, 1);
  EXPECT_FALSE(QDir(dir.filePath("Impressions")).exists());   // nothing went to paper
}

TEST_F(PrinterTest, FailedStepDoesNothingSoThatARetryGoesOn) {
  PrintRecorder recorder;
  Printer::recordPages(&recorder);
  Printer p;
  p.Print("un");
  // The next two steps throw, then printing works again. The text recorded at the end holds "deux"
  // once, which shows that neither failed attempt left anything behind.
  recorder.failures = 2;
  EXPECT_THROW(p.Print("deux"), PrinterError);
  EXPECT_THROW(p.Print("deux"), PrinterError);
  const double y = p.CurrentY;
  p.Print("deux");
  EXPECT_GT(p.CurrentY, y);
  recorder.failures = 1;
  // A refused NewPage must not turn the page: after the retry there are two pages, not three.
  EXPECT_THROW(p.NewPage(), PrinterError);
  p.NewPage();
  recorder.failures = 1;
  // A refused EndDoc leaves the document open, so the same call can be made again, and the
  // recorder counts a single end.
  EXPECT_THROW(p.EndDoc(), PrinterError);
  EXPECT_TRUE(p.documentOpen());
  p.EndDoc();
  ASSERT_EQ(recorder.pages.size(), 2u);
  EXPECT_EQ(recorder.texts(0), QStringList({"un", "deux"}));
  EXPECT_EQ(recorder.ended, 1);
}

TEST_F(PrinterTest, JobThatCannotStartIsReported) {
  // A plain file stands where the paths below need a folder, so neither the PDF nor its folder can
  // be created.
  QFile blocker(dir.filePath("fichier"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Printer::printToPdf(dir.filePath("fichier/doc.pdf"));
  Printer p;
  EXPECT_THROW(p.Print("x"), PrinterError);
  EXPECT_FALSE(p.documentOpen());
  Printer::setPdfFolder(dir.filePath("fichier/Impressions"));   // a folder that cannot be made
  // With the fixed PDF path cleared, the next job falls back to the PDF folder set just above, and
  // this second way of starting fails too.
  Printer::printToPdf({});
  EXPECT_THROW(p.Print("x"), PrinterError);
  Printer::printToPdf(pdf());                                   // the retry works once fixed
  p.Print("x");
  p.EndDoc();
  EXPECT_EQ(pdfPageCount(pdf()), 1);
}

TEST_F(PrinterTest, WithoutPrinterEachDocumentGetsItsOwnDatedPdf) {
  // The time is in seconds since midnight: 36303 is 10:05:03. The clock stands still, so both
  // documents get the same stamp and the second needs the suffix -2.
  Clock::setFake(QDate(2024, 3, 14), 10 * 3600 + 5 * 60 + 3);
  Printer p;
  p.Print("premier");
  p.EndDoc();
  p.Print("second");
  p.EndDoc();
  const QString folder = dir.filePath("Impressions");
  // entryList sorts by name, and '-' comes before '.', so the second document is listed first.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files),
            QStringList({"Impression-2024-03-14-10h05m03-2.pdf", "Impression-2024-03-14-10h05m03.pdf"}));
  EXPECT_EQ(p.destination(), QDir(folder).filePath("Impression-2024-03-14-10h05m03-2.pdf"));
  EXPECT_TRUE(p.toPdf());
}

TEST_F(PrinterTest, KillDocLeavesNothingAndTheNextDocumentStartsAfresh) {
  Printer::printToPdf(pdf());
  Printer p;
  p.Print("abandonné");
  // Killing the job must also remove the file, and the same Printer must then open a new document
  // at the next Print.
  p.KillDoc();
  EXPECT_FALSE(p.documentOpen());
  EXPECT_FALSE(QFile::exists(pdf()));
  p.Print("gardé");
  p.EndDoc();
  EXPECT_EQ(pdfPageCount(pdf()), 1);

  PrintRecorder recorder;
  Printer::recordPages(&recorder);
  p.Print("gardé");
  p.EndDoc();
  p.Print("abandonné");
  p.NewPage();
  // Two pages were begun in this document and neither stays in the recorder, whose one page
  // belongs to the document ended before. The job also has to be closed by now because this
  // recorder, declared after p, is destroyed before it.
  p.KillDoc();
  EXPECT_EQ(recorder.pages.size(), 1u);
  EXPECT_EQ(recorder.killed, 1);
}

TEST_F(PrinterTest, UnfinishedDocumentIsSentWhenThePrinterGoes) {
  Printer::printToPdf(pdf());
  {
    // The inner scope destroys the Printer with its document open, so the file is complete before
    // its pages are counted.
    Printer p;
    p.Print("oublié");
  }
  EXPECT_EQ(pdfPageCount(pdf()), 1);
}
