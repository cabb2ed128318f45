// The work sheet's pieces and its printing, and the printing of plain lines.
#include "fiche.h"
#include "revision_fixture.h"

#include "platform/printer.h"

namespace revision::test {
namespace {

// Checks what reaches the printer by attaching a recorder to the platform printer and reading back
// the captured lines with their fonts. A sheet is a run of pieces, each ended by "£", whose first
// character is a style code that picks the font and is not printed. ImprimeFiche prints such a
// sheet, while ImprimeLignes and ImprimeTableau take plain text. Each printing opens with an empty
// line, so the content read by the tests starts at index 1. Message boxes are answered from a
// queue filled before the call and then read back in order.
class FicheTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    platform::Printer::recordPages(&imprimé_);
  }
  void TearDown() override {
    // The printer was given the address of a member of this fixture, so it must be detached before
    // the fixture is destroyed.
    platform::Printer::recordPages(nullptr);
    RevisionTest::TearDown();
  }
  // Joins the lines of all recorded pages in order, so a page break does not change the expected
  // list.
  QStringList lignes() const {
    QStringList toutes;
    for (std::size_t p = 0; p < imprimé_.pages.size(); ++p)
      toutes += imprimé_.texts(p);
    return toutes;
  }
  // Looks at the first page alone, and at() throws if the line was never printed.
  const platform::PrintRecorder::Line& ligne(int i) const { return imprimé_.pages.at(0).at(i); }

  platform::PrintRecorder imprimé_;
};

TEST_F(FicheTest, TheHeadingAndTheRevisionLine) {
  EXPECT_EQ(PièceEnTête(QStringLiteral("LEA")), QString::fromUtf8("1    LEA  -  18/03/2024£"));
  EXPECT_EQ(LigneRévision(QStringLiteral("Verbes")),
            QString::fromUtf8("2  ZARURORA : Verbes£XXXXXXXXXXXXXXX£") + QString(100, u'-') +
                QString::fromUtf8("£"));
  // The dash count is 100 times RapportX, so 1.6 gives 160.
  common::RapportX = 1.6;
  EXPECT_EQ(LigneTirets().size(), 160);
  common::RapportX = 1.125;   // 112.5: the half goes to the even number
  EXPECT_EQ(LigneTirets().size(), 112);
}

TEST_F(FicheTest, TheHeadingPrintsInItsStyleAfterAnEmptyLine) {
  QString fiche = QString::fromUtf8("1Léa  -  14/03/2013£");
  ImprimeFiche(fiche);
  EXPECT_EQ(lignes(), QStringList({"", QString::fromUtf8("Léa  -  14/03/2013")}));
  const QFont& f = ligne(1).font;
  EXPECT_EQ(f.family(), "Arial");
  EXPECT_EQ(f.pointSizeF(), 16);
  EXPECT_TRUE(f.bold());
  EXPECT_TRUE(f.underline());
  EXPECT_FALSE(f.italic());
  EXPECT_EQ(imprimé_.ended, 1);
  ASSERT_EQ(boxes().shown().size(), 1u);
  EXPECT_EQ(boxes().last().text, "Impression en cours ...");
  EXPECT_EQ(boxes().last().title, "");
}

TEST_F(FicheTest, TheScorePlaceLeftPrintsAsBlanks) {
  QString fiche = QString::fromUtf8("2  ZARURORA : Essai£XXXXXXXXXXXXXXX£");
  ImprimeFiche(fiche);
  EXPECT_EQ(lignes(), QStringList({"", "  ZARURORA : Essai", QString(14, u' ')}));
  // The sheet passed in is changed too: its fifteen X become fifteen blanks. The first of them
  // then serves as the piece's style code, which is why only fourteen are printed.
  EXPECT_EQ(fiche, QString::fromUtf8("2  ZARURORA : Essai£") + QString(15, u' ') + QString::fromUtf8("£"));
  EXPECT_EQ(ligne(2).font.pointSizeF(), 13);

  // The recorder accumulates, so the first printing has to be cleared before the second is
  // compared.
  imprimé_.pages.clear();
  fiche = QString::fromUtf8("2  ZARURORA : Essai£ 3/ 5XXXXXXXXXX£");
  ImprimeFiche(fiche);
  EXPECT_EQ(lignes(), QStringList({"", "  ZARURORA : Essai", "3/ 5" + QString(10, u' ')}));
}

TEST_F(FicheTest, ACodeAloneAndAnUnknownCode) {
  // "3£" has a code and no text, and still takes a line. The code 7 is dropped like any other, and
  // its text prints in the same 10 point italic.
  QString fiche = QString::fromUtf8("3£7abc£");
  ImprimeFiche(fiche);
  EXPECT_EQ(lignes(), QStringList({"", "", "abc"}));
  EXPECT_EQ(ligne(1).font.pointSizeF(), 10);
  EXPECT_TRUE(ligne(1).font.italic());
  EXPECT_EQ(ligne(2).font.pointSizeF(), 10);
  EXPECT_TRUE(ligne(2).font.italic());
}

TEST_F(FicheTest, AWideParagraphIsCutAndEveryCharacterPrinted) {
  // Each sentence is 50 characters plus a blank. The cut falls after the full stop, so the blank
  // opens the next line and joining the lines gives the text back exactly.
  const QString mots = QString("Trente-deux élèves travaillent, chacun à sa place. ").repeated(6);
  const QString bloc = QString(120, u'a');
  QString fiche = u'1' + mots + QString::fromUtf8("£1") + bloc + QString::fromUtf8("£");
  ImprimeFiche(fiche);
  const QStringList l = lignes();
  ASSERT_GE(l.size(), 4) << l.join(u'|').toStdString();
  EXPECT_EQ(l[1], "Trente-deux élèves travaillent, chacun à sa place.");
  QString motsImprimés, blocImprimé;
  for (const QString& x : l.mid(1)) {
    (x.startsWith(u'a') ? blocImprimé : motsImprimés) += x;
    EXPECT_LE(x.size(), 50);
  }
  EXPECT_EQ(motsImprimés, mots);
  EXPECT_EQ(blocImprimé, bloc);
}

TEST_F(FicheTest, ASeparatorWiderThanThePagePrintsOnOneLine) {
  // A row of 200 dashes is shortened to 80 instead of wrapping, and the short row after it shows
  // that no remainder spills over.
  QString fiche = QString::fromUtf8("2") + QString(200, u'-') + QString::fromUtf8("£2--£");
  ImprimeFiche(fiche);
  EXPECT_EQ(lignes(), QStringList({"", QString(80, u'-'), "--"}));
}

TEST_F(FicheTest, AnEmptyLineFollowsEach15000TwipsOfPrint) {
  QString fiche;
  for (int k = 0; k < 120; ++k)
    fiche += QString::fromUtf8("2question£");
  ImprimeFiche(fiche);
  const QStringList l = lignes();
  // The height is asked of the printer, so the expected count follows the font in use. With a
  // height of 240, for example, 62 lines make 14880 and the 63rd passes 15000, giving a block of
  // 63.
  const double hauteur = platform::printer().TextHeight(QStringLiteral("question"));
  const qsizetype blancs = l.count(QString());
  EXPECT_EQ(l.size() - blancs, 120);
  // The opening line, then one each time the lines printed pass 15000 twips.
  const int parBloc = int(15000 / hauteur) + 1;
  EXPECT_EQ(blancs, 1 + 120 / parBloc) << hauteur;
}

TEST_F(FicheTest, AFailedPrintIsAbandoned) {
  imprimé_.failures = 1;
  // Answers the offer to resume with No, so the document is dropped and never counted as ended.
  boxes().answer(platform::vbNo);
  QString fiche = QString::fromUtf8("1LEA£");
  ImprimeFiche(fiche);
  EXPECT_EQ(imprimé_.ended, 0);
  EXPECT_FALSE(platform::printer().documentOpen());
  EXPECT_EQ(titles(), QStringList{"ERREUR D'IMPRIMANTE"});
  EXPECT_EQ(texts(), QStringList{"Voulez-vous reprendre l'impression?"});
}

TEST_F(FicheTest, ImprimeLignesAsksFirstAndCutsLongLines) {
  const QString l89 = QString(89, u'b');
  const QString l90 = QString(59, u'c') + u' ' + QString(29, u'd') + u'.';
  const QString l95 = QString(59, u'f') + u' ' + QString(35, u'g');
  const QString run = QString(200, u'e');
  // A line counts only once a return ends it, with or without a line feed, so "reste" is not
  // printed. The eight lines are the opening one, 1 for l89, 1 for l90, 2 for l95 and 3 for the
  // run (90, 90 and 20).
  ImprimeLignes(l89 + "\r\n" + l90 + "\r\n" + l95 + "\r\n" + run + "\rreste");
  const QStringList l = lignes();
  ASSERT_EQ(l.size(), 8) << l.join(u'|').toStdString();
  EXPECT_EQ(l[1], l89);
  // Cut after its last break character within 90: the full stop at 90.
  EXPECT_EQ(l[2], l90);
  EXPECT_EQ(l[3], QString(59, u'f') + u' ');
  EXPECT_EQ(l[4], QString(35, u'g'));
  // A run without any break character is cut at 90, and nothing is lost.
  EXPECT_EQ(l[5] + l[6] + l[7], run);
  EXPECT_EQ(l[7].size(), 20);
  EXPECT_EQ(ligne(1).font.family().toLower(), "courier new");
  EXPECT_EQ(ligne(1).font.pointSizeF(), 10);
  EXPECT_EQ(titles(), QStringList({"ATTENTION", ""}));
  EXPECT_EQ(texts(), QStringList({"N'oubliez pas de brancher votre imprimante.",
                                  "Impression en cours..."}));
  EXPECT_EQ(boxes().shown()[0].style, platform::vbOKCancel | platform::vbExclamation);
}

// A revision's printing also breaks after "!", "?", ";" and ":"; the
// statistics' only after a blank, ".", "-" or ",".
TEST_F(FicheTest, ImprimeLignesBreaksAtItsOwnCharacters) {
  // These 89 characters put the sign at position 90, the last that fits. If the sign is a break
  // character the cut comes after it; otherwise it goes back to the blank at 60 and leaves 29 + 1
  // + 10 characters.
  const QString avant = QString(59, u'c') + u' ' + QString(29, u'd');
  for (const QChar signe : {u'!', u'?', u';', u':'}) {
    imprimé_.pages.clear();
    const QString ligne = avant + signe + QString(10, u'e');
    ImprimeLignes(ligne + "\r\n", kCoupuresRévision);
    EXPECT_EQ(lignes(), QStringList({"", avant + signe, QString(10, u'e')})) << QString(signe).toStdString();
    imprimé_.pages.clear();
    ImprimeLignes(ligne + "\r\n");
    EXPECT_EQ(lignes(), QStringList({"", QString(59, u'c') + u' ', QString(29, u'd') + signe + QString(10, u'e')}));
  }
}

TEST_F(FicheTest, ImprimeLignesWithoutLinesOrCancelled) {
  // Without a return there is no complete line, so just the opening one is printed.
  ImprimeLignes(QStringLiteral("pas de retour"));
  EXPECT_EQ(lignes(), QStringList{""});
  imprimé_.pages.clear();
  boxes().clearShown();
  boxes().answer(platform::vbCancel);
  ImprimeLignes(QStringLiteral("ligne\r"));
  EXPECT_TRUE(imprimé_.pages.empty());
  EXPECT_EQ(boxes().shown().size(), 1u);
}

} // namespace
} // namespace revision::test

namespace revision::test {
namespace {

TEST_F(FicheTest, TheScoreTableInCourierNew14) {
  // Unlike ImprimeLignes, this prints a last line that has no return, sets two blanks before each
  // line and asks nothing first.
  ImprimeTableau(QString::fromUtf8("Verbes  Edité le 27/12/2026\r\nLEA                 20/12/2026 >  16 / 20"));
  const QStringList l = lignes();
  ASSERT_EQ(l.size(), 3) << l.join(u'|').toStdString();
  EXPECT_EQ(l[1], QString::fromUtf8("  Verbes  Edité le 27/12/2026"));
  EXPECT_EQ(l[2], "  LEA                 20/12/2026 >  16 / 20");
  EXPECT_EQ(ligne(1).font.family().toLower(), "courier new");
  EXPECT_EQ(ligne(1).font.pointSizeF(), 14);
  EXPECT_EQ(texts(), QStringList{"Impression en cours ..."});
}

} // namespace
} // namespace revision::test
