// The printing of a worksheet, read back from the printer: the screen's
// measuring box is a fixed one (the page's width over 50.5 a character, so that 39 characters
// are tried at a cut, a
// line height that gives three lines a page), the printer's own metrics
// decide only whether a line fits.
#include "melkavi_fixture.h"

#include "worksheets/impression.h"

#include "platform/messagebox.h"
#include "platform/printer.h"

namespace melkavi::test {
namespace {

class ImpressionFiche : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    platform::Printer::useSystemPrinter(false);
    platform::Printer::recordPages(&imprimé_);
  }
  void TearDown() override {
    platform::Printer::recordPages(nullptr);
    MelkaviTest::TearDown();
  }

  bool imprime(const QString& texte) {
    platform::Printer& p = platform::printer();
    const double colonne = p.ScaleWidth() / 50.5;
    const fiches::MesureÉcran écran{[colonne](const QString& t) { return colonne * t.size(); },
                                    [](const QString&) { return 4900.0; }};
    return fiches::ImprimeDoc(p, texte, QStringLiteral("Arial"), 16, écran);
  }

  static QString w(int n) { return QString(n, u'W'); }

  platform::PrintRecorder imprimé_;
};

TEST_F(ImpressionFiche, UnAperçuVideDonneUnePageAvecSaLigneVide) {
  ASSERT_TRUE(imprime(""));
  ASSERT_EQ(imprimé_.pages.size(), 1u);
  EXPECT_EQ(imprimé_.texts(0), QStringList({""}));
  EXPECT_EQ(imprimé_.ended, 1);
}

TEST_F(ImpressionFiche, UneLigneTropLongeSeCoupeAUneVirguleOuAUnBlanc) {
  ASSERT_TRUE(imprime(w(38) + ", " + w(10) + " " + w(10) + "\r\n" + w(30) + " " + w(20) + "\r\n"));
  ASSERT_EQ(imprimé_.pages.size(), 1u);
  // The comma ends its piece and the blank after it begins the next; a cut
  // at a blank drops it.
  EXPECT_EQ(imprimé_.texts(0), QStringList({"", w(38) + ",", " " + w(10) + " " + w(10), w(30), w(20)}));
  EXPECT_EQ(imprimé_.pages[0][1].font.family(), "Arial");
  EXPECT_EQ(imprimé_.pages[0][1].font.pointSize(), 16);
}

TEST_F(ImpressionFiche, UnePageToutesLesTroisLignesDuDocument) {
  // The long line takes the count from 2 to 4, past a page's end: no page
  // there; the sixth line ends the page; the last line has no CR LF.
  const QString longue = w(30) + " " + w(30) + " " + w(10);
  ASSERT_TRUE(imprime("a\r\n" + longue + "\r\nb\r\nc\r\nd"));
  ASSERT_EQ(imprimé_.pages.size(), 2u);
  EXPECT_EQ(imprimé_.texts(0), QStringList({"", "a", w(30), w(30), w(10), "b", "c"}));
  EXPECT_EQ(imprimé_.texts(1), QStringList({"", "d"}));
}

TEST_F(ImpressionFiche, UnMotPlusLargeQueLaPageNImprimeRien) {
  EXPECT_FALSE(imprime("Bonjour\r\n" + w(60) + "\r\nfin\r\n"));
  EXPECT_EQ(imprimé_.ended, 0);
  EXPECT_EQ(imprimé_.killed, 1);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().title, "ATTENTION");
  EXPECT_EQ(boxes().last().text, "Une erreur a été détectée. Peut-être un problème d'imprimante.\n"
                                 "Essayez de diminuer la taille des caractères.");
  EXPECT_EQ(boxes().last().style, platform::vbCritical);
}

TEST_F(ImpressionFiche, LaQuestionDeLImprimante) {
  boxes().answer(platform::vbCancel);
  EXPECT_FALSE(fiches::ImprimantePrête());
  EXPECT_EQ(boxes().last().title, "ATTENTION");
  EXPECT_EQ(boxes().last().text, "Avez-vous pensé à brancher votre imprimante ?");
  EXPECT_EQ(boxes().last().style, platform::vbOKCancel | platform::vbExclamation);
  EXPECT_TRUE(fiches::ImprimantePrête());
}

// On a PDF printer: a document of pages, and nothing at all for a document
// that cannot be printed whole.
TEST_F(ImpressionFiche, SurUneImprimantePdf) {
  platform::Printer::recordPages(nullptr);
  const QString pdf = path("fiche.pdf");
  platform::Printer::printToPdf(pdf);
  QString texte;
  for (int ligne = 0; ligne < 10; ++ligne)
    texte += "Ligne " + QString::number(ligne) + ", " + w(30) + " " + w(30) + "\r\n";
  ASSERT_TRUE(imprime(texte));
  EXPECT_TRUE(read("fiche.pdf").startsWith("%PDF"));
  QFile::remove(pdf);
  EXPECT_FALSE(imprime("Bonjour\r\n" + w(60)));
  EXPECT_FALSE(QFile::exists(pdf));
  platform::Printer::printToPdf(QString());
}

}  // namespace
}  // namespace melkavi::test
