// Printing: the cut into lines, the pages of 60 lines, the question before
// printing, the printer-error retry, and a real PDF read back.
#include "results/impression.h"
#include "results_fixture.h"
#include "paramname.h"

#include <QProcess>
#include <QStandardPaths>

namespace vantelo::resultats::test {
namespace {

// Ends each line of the generated texts. The cut skips the character after a carriage return, so
// the pair goes as one line end.
const QString FL = QStringLiteral("\r\n");

// n lines "ligne 1" ... "ligne n", each ended by a line end.
QString texteDe(int n) {
  // The last line is ended too, so texteDe(2) is "ligne 1\r\nligne 2\r\n" and leaves no rest for
  // the cut to handle. With n at 0 the text is empty.
  QString t;
  for (int i = 1; i <= n; ++i)
    t += QStringLiteral("ligne %1").arg(i) + FL;
  return t;
}

// Both bounds are included: lignesDe(61, 120) gives 60 lines. They carry no line end, since the
// cut takes it off before printing.
QStringList lignesDe(int premier, int dernier) {
  QStringList l;
  for (int i = premier; i <= dernier; ++i)
    l << QStringLiteral("ligne %1").arg(i);
  return l;
}

// One text, in UTF-8, and the lines expected from it. PrintTo makes a failed case show its text.
struct Découpe {
  const char* texte;
  QStringList lignes;
  friend void PrintTo(const Découpe& d, std::ostream* os) { ::PrintTo(QString::fromUtf8(d.texte), os); }
};
class Découpes : public testing::TestWithParam<Découpe> {};
// The cases fix the rule: a line ends at a carriage return and the next character is skipped,
// whatever it is, so "a\rXb\r" gives "a" and "b". A rest with no carriage return counts from two
// characters on: "bc" is kept, while the "b" after "a\r\n" and the lone "x" are dropped.
TEST_P(Découpes, CutAtEachCarriageReturn) {
  EXPECT_EQ(LignesImprimées(QString::fromUtf8(GetParam().texte)), GetParam().lignes);
}
INSTANTIATE_TEST_SUITE_P(Textes, Découpes,
                         testing::Values(Découpe{"", {}}, Découpe{"a\r\nb\r\n", {"a", "b"}},
                                         Découpe{"a\r\nbc", {"a", "bc"}}, Découpe{"a\r\nb", {"a"}},
                                         Découpe{"x", {}}, Découpe{"\r\n\r\nfin", {"", "", "fin"}},
                                         Découpe{"a\rXb\r", {"a", "b"}}),
                         testing_support::ParamName());

// Has the same name as the result type, which is why the tests write resultats::Impression in
// full.
class Impression : public RésultatsTest {
protected:
  // The pages printed, each as its lines.
  std::vector<QStringList> pages() const {
    // Built from the recorder on each call, so it shows the state at that moment. Pages of an
    // abandoned document are not among them.
    std::vector<QStringList> p;
    for (std::size_t i = 0; i < impressions_.pages.size(); ++i)
      p.push_back(impressions_.texts(i));
    return p;
  }
};

TEST_F(Impression, PagesOfSixtyLinesEachOpenedByAnEmptyLine) {
  // 130 lines make pages of 60, 60 and 10. The opening empty line is not counted in the 60, so a
  // full page holds 61 entries.
  EXPECT_EQ(ImprimeTexte(texteDe(130)), resultats::Impression::Faite);
  const std::vector<QStringList> attendu{QStringList{""} + lignesDe(1, 60), QStringList{""} + lignesDe(61, 120),
                                         QStringList{""} + lignesDe(121, 130)};
  EXPECT_EQ(pages(), attendu);
  // The three pages belong to one document, ended once.
  EXPECT_EQ(impressions_.ended, 1);
  // Entry 0 is the empty line, so entry 5 of the second page is "ligne 65". Taking it there shows
  // that the font still holds after a page change.
  const platform::PrintRecorder::Line& ligne = impressions_.pages[1][5];
  EXPECT_EQ(ligne.font.family().toLower(), "courier new");
  EXPECT_EQ(ligne.font.pointSize(), 10);
  EXPECT_EQ(titres(), QStringList{"IMPRESSION"});
  EXPECT_EQ(boxes().last().text, "Avez-vous pensé à brancher votre imprimante?");
  EXPECT_EQ(boxes().last().style, platform::vbOKCancel);
}

// The boundary of the page break: a new page opens when a 61st line comes, not when the 60th is
// printed.
TEST_F(Impression, ExactlySixtyLinesFillOnePageAndNoEmptyPageFollows) {
  ImprimeTexte(texteDe(60));
  EXPECT_EQ(pages(), (std::vector<QStringList>{QStringList{""} + lignesDe(1, 60)}));
}

// The cut gives no line at all here, yet a page still comes out, because its opening line does not
// depend on the text.
TEST_F(Impression, AnEmptyTextPrintsOnePageWithItsEmptyLine) {
  ImprimeTexte(QString());
  EXPECT_EQ(pages(), std::vector<QStringList>{QStringList{""}});
}

TEST_F(Impression, CancelPrintsNothing) {
  // Answers are queued before the call that shows the box. The tests that queue none print all the
  // same.
  boxes().answer(platform::vbCancel);
  EXPECT_EQ(ImprimeTexte(texteDe(3)), resultats::Impression::Annulée);
  EXPECT_TRUE(impressions_.pages.empty());
}

TEST_F(Impression, YesAfterAPrinterErrorTakesTheFailedStepAgain) {
  impressions_.failures = 2;   // the opening empty line, then "ligne 1"
  // Answers are used in order: OK for the question before printing, then one Yes for each of the
  // two failures. The page below must hold no line twice and miss none.
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbYes);
  boxes().answer(platform::vbYes);
  EXPECT_EQ(ImprimeTexte(texteDe(3)), resultats::Impression::Faite);
  EXPECT_EQ(pages(), std::vector<QStringList>{QStringList{""} + lignesDe(1, 3)});
  EXPECT_EQ(titres(), QStringList({"IMPRESSION", "ERREUR D'IMPRIMANTE", "ERREUR D'IMPRIMANTE"}));
  EXPECT_EQ(boxes().last().text, "Voulez-vous reprendre l'impression?");
  EXPECT_EQ(boxes().last().style, platform::vbYesNo);
}

TEST_F(Impression, NoAfterAPrinterErrorAbandonsTheDocument) {
  ImprimeTexte(texteDe(2));   // a document already sent stays sent
  impressions_.failures = 1;
  boxes().answer(platform::vbOK);
  boxes().answer(platform::vbNo);
  EXPECT_EQ(ImprimeTexte(texteDe(70)), resultats::Impression::Abandonnée);
  // The page left is that of the two-line document; the 70 lines added nothing.
  EXPECT_EQ(pages().size(), 1u);

  // Given up half way, the pages begun are dropped.
  boxes().answer(platform::vbNo);
  // Calling imprime directly skips the question about the printer, so a single No is queued. The
  // failure is armed inside the callback, after a page change, so that it strikes a document
  // already begun.
  EXPECT_EQ(DocumentImprimé::imprime([&](DocumentImprimé& d) {
              d.Print("a");
              d.NewPage();
              impressions_.failures = 1;
              d.Print("b");
            }),
            resultats::Impression::Abandonnée);
  // One for both abandoned documents: the earlier one failed at its very first step, with nothing
  // begun to kill.
  EXPECT_EQ(impressions_.killed, 1);
  EXPECT_EQ(pages().size(), 1u);
  // The printer is shared, so a document left open would run into the next one.
  EXPECT_FALSE(platform::printer().documentOpen());
}

// With no printer the document is a PDF file; read back, its pages hold
// the lines in order.
TEST_F(Impression, APdfFileReadBackHoldsTheLinesAndThePageBreaks) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty())
    GTEST_SKIP() << "pdftotext (Debian package poppler-utils) is not installed: PDF not read back";
  // Takes the recorder off, so that the pages go to the real output.
  platform::Printer::recordPages(nullptr);
  const QString pdf = chemin("impression.pdf");
  platform::Printer::printToPdf(pdf);
  QString texte = texteDe(130);
  // The line end in the search keeps "ligne 70" to "ligne 79" as they are. The accents check that
  // the text survives the PDF's encoding.
  texte.replace("ligne 7\r\n", "ligne 7 : élève à côté\r\n");
  ASSERT_EQ(ImprimeTexte(texte), resultats::Impression::Faite);

  QProcess lecture;
  // The final "-" sends the text to standard output, and -layout keeps each printed line on its
  // own line.
  lecture.start(pdftotext, {"-layout", pdf, "-"});
  ASSERT_TRUE(lecture.waitForFinished(30000));
  const QStringList pagesLues = QString::fromUtf8(lecture.readAllStandardOutput()).split(u'\f');
  // An assertion that stops the test, because pages 0 to 2 are indexed below.
  ASSERT_GE(pagesLues.size(), 3);
  // pdftotext ends a page with a form feed, so three pages can split into four parts, the last one
  // blank.
  EXPECT_TRUE(pagesLues.size() == 3 || pagesLues[3].trimmed().isEmpty());
  // Blank lines are dropped, the opening empty line of each page among them, and the margin's
  // indent is trimmed, so only the order and the words are compared.
  const auto lignesLues = [&](int page) {
    QStringList l;
    for (const QString& ligne : pagesLues[page].split(u'\n'))
      if (!ligne.trimmed().isEmpty())
        l << ligne.trimmed();
    return l;
  };
  QStringList premières = lignesDe(1, 60);
  // Index 6 is "ligne 7", the line changed in the source text.
  premières[6] = "ligne 7 : élève à côté";
  EXPECT_EQ(lignesLues(0), premières);
  EXPECT_EQ(lignesLues(1), lignesDe(61, 120));
  EXPECT_EQ(lignesLues(2), lignesDe(121, 130));
}

} // namespace
} // namespace vantelo::resultats::test
