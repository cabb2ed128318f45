// The word-of-a-picture riddles: the drawing and the hint cut from
// images2.pdn, the coloured keys, the answer typed by clicking the keys.
#include "keysandpictures_fixture.h"

#include "keysandpictures/clavmots.h"

#include "common/scaling.h"

using namespace pradune;
using namespace pradune::test;
using platform::QBColor;

namespace {

class ClavMotsTest : public ClavierTest {
protected:
  void SetUp() override {
    ClavierTest::SetUp();
    posePlanche(QStringLiteral("images2"));
  }
  ClavMots& f() { return static_cast<ClavMots&>(*forme_); }
  const ÉpreuveClavMots& épreuve(int n) const { return épreuvesClavMots()[n - 1]; }

  // Clicks the keys that bear the characters of the text, a blank key for
  // a space.
  void clique(const QString& texte) {
    for (QChar c : texte) {
      // The space bar is given by number, since key 0 is blank too and indexOf would stop there.
      // Likewise a digit leads to the top-row key, which comes before the keypad one in the
      // captions.
      const int touche = c == u' ' ? 57 : int(kLégendeTouches.indexOf(c));
      // ASSERT_GE returns from clique only: the rest of the text stays unclicked while the calling
      // test runs on.
      ASSERT_GE(touche, 0) << "no key for " << QString(c).toStdString();
      // The QString overload hides the fixture's clique for controls, which has to be named in
      // full here and in the tests.
      ClavierTest::clique(f().lblTouche(touche));
    }
  }
  // Adds to the text already in the box, hence the setText({}) before a second answer.
  void écritEtValide(const QString& texte) {
    clique(texte);
    entrée(f().txtRép);
  }
};

TEST_F(ClavMotsTest, ShowsTheDrawingUnderTheKeyboardAndTheHintCentredLevelWithIt) {
  ClavMots& forme = ouvre<ClavMots>(2);
  const CaseImage dessin = épreuve(2).CaseDessin;
  const CaseImage indice = épreuve(2).CaseIndice;
  EXPECT_EQ(forme.PicImage.Top(), forme.fraClavier.Height());
  EXPECT_EQ(forme.PicImage.Width(), 15 * dessin.largeur());
  EXPECT_EQ(forme.PicImage.Height(), 15 * dessin.hauteur());
  EXPECT_EQ(forme.fraIndice.Top(), forme.PicImage.Top());
  EXPECT_EQ(forme.fraIndice.Left(), (forme.Width() - forme.fraIndice.Width()) / 2);
  EXPECT_EQ(forme.picIndice.Width(), 15 * indice.largeur());
  EXPECT_EQ(forme.picIndice.Left(), (forme.fraIndice.Width() - forme.picIndice.Width()) / 2);
  // The cell is copied pixel for pixel from the sheet.
  const QImage& planche = feuilleDessinée(QStringLiteral("images2"));
  // Point takes twips: 15 to a pixel, plus 7 to land inside it. For x = 38 that is 577, which
  // falls in pixel 38 again.
  for (const QPoint p : {QPoint(38, 58), QPoint(20, 100)})
    EXPECT_EQ(forme.PicImage.Point(15 * p.x() + 7, 15 * p.y() + 7),
              planche.pixelColor(dessin.x1 + p.x(), dessin.y1 + p.y()));
  for (std::size_t i = 0; i < épreuve(2).TouchesÉpreuve.size(); ++i)
    EXPECT_EQ(forme.lblTouche(épreuve(2).TouchesÉpreuve[i]).BackColor(), QBColor(10));
  EXPECT_EQ(forme.lblTouche(16).BackColor(), QBColor(0));
  EXPECT_FALSE(forme.txtRép.Visible());
  EXPECT_EQ(forme.txtRép.Top(), forme.fraIndice.Top() + forme.fraIndice.Height());
}

TEST_F(ClavMotsTest, TheNameOfTheDrawingIsWrongWhereTheRuleChangesItAndShowsOnceFound) {
  ClavMots& forme = ouvre<ClavMots>(2);
  // The answer moves each letter one on: L to M, A to B, V to W, A to B, B to C, O to P. LAVABO
  // itself is thus a miss, while MBWBCP is right and gives way to LAVABO in the box.
  écritEtValide(QStringLiteral("LAVABO"));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kPasLaRéponse));
  EXPECT_EQ(module().EssaisRestants, 9);
  forme.txtRép.setText({});
  écritEtValide(QStringLiteral("MBWBCP"));
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("LAVABO"));
  EXPECT_EQ(forme.txtRép.BackColor(), QBColor(10));
  EXPECT_FALSE(forme.PicImage.Visible());
  EXPECT_EQ(forme.lblAppréci.Caption(), épreuve(2).fiche.TexteTrouvé);
  EXPECT_TRUE(forme.picSuite.Visible());
  EXPECT_EQ(module().EssaisRestants, 9);
  // Checked again, the name of the drawing is not this riddle's answer.
  entrée(forme.txtRép);
  EXPECT_EQ(forme.lblAppréci.Caption(), message(épreuve(2).fiche.Piste1));
}

TEST_F(ClavMotsTest, TheMessageFrameStandsOverTheScoreSoSuiteAndHelpCanBeClicked) {
  ClavMots& forme = ouvre<ClavMots>(1, 0);
  écritEtValide(QStringLiteral("X"));
  ASSERT_TRUE(forme.picHelp.Visible());
  // Being visible is not enough: the control found at the centre must be the picture itself, or
  // another one lying over it would take the click.
  EXPECT_EQ(sousLeCentre(forme.picHelp), &forme.picHelp);
  forme.txtRép.setText({});
  écritEtValide(QStringLiteral("PIANO"));
  ASSERT_TRUE(forme.picSuite.Visible());
  EXPECT_EQ(sousLeCentre(forme.picSuite), &forme.picSuite);
  ClavierTest::clique(forme.picSuite);
  vérifieFin(1);
}

TEST_F(ClavMotsTest, AnAnswerInsideMoreTextCostsNothingAndBlanksCountOnlyInside) {
  ClavMots& forme = ouvre<ClavMots>(2);
  écritEtValide(QStringLiteral("XMBWBCP"));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kContenance));
  EXPECT_EQ(module().EssaisRestants, 10);
  EXPECT_EQ(forme.lblNEssais.Caption(), QStringLiteral("Nombre d'essais restants : 10"));
  forme.txtRép.setText({});
  // A blank inside breaks the answer and costs a try, 10 to 9; the blanks around MBWBCP further
  // down do not count.
  écritEtValide(QStringLiteral("MBW BCP"));
  EXPECT_EQ(module().EssaisRestants, 9);
  forme.txtRép.setText({});
  écritEtValide(QStringLiteral("  MBWBCP "));
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("LAVABO"));
}

TEST_F(ClavMotsTest, TheRealKeyboardTypesNothingButBackspaceDeletesWithoutShrinking) {
  ClavMots& forme = ouvre<ClavMots>(15);
  clique(QStringLiteral("FE:"));
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("FE:"));
  EXPECT_TRUE(forme.txtRép.Visible());
  // Read before the erasure: the text gets shorter, from FE: to FE, but the box must keep this
  // width.
  const double largeur = forme.txtRép.Width();
  presse(forme.txtRép, Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("FE:"));
  effacement(forme.txtRép);
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("FE"));
  EXPECT_EQ(forme.txtRép.Width(), largeur);
  // A key click hides the message frame.
  entrée(forme.txtRép);
  EXPECT_TRUE(forme.fraAppréci.Visible());
  clique(QStringLiteral("N"));
  EXPECT_FALSE(forme.fraAppréci.Visible());
}

TEST_F(ClavMotsTest, ATextWiderThanTheFormTakesItsWidthAndASmallerFont) {
  ClavMots& forme = ouvre<ClavMots>(1);
  // Sixty M do not fit across the form: the box stops at the form's width, starts at its left edge
  // and takes size 12, scaled by RapportX.
  clique(QString(60, u'M'));
  EXPECT_EQ(forme.txtRép.Width(), forme.Width());
  EXPECT_EQ(forme.txtRép.Left(), 0);
  EXPECT_EQ(forme.txtRép.FontSize(), 12 * common::RapportX);
}

TEST_F(ClavMotsTest, AfterTheFoundNameMoreKeysMakeAnAnswerThatHoldsIt) {
  ClavMots& forme = ouvre<ClavMots>(1);
  écritEtValide(QStringLiteral("PIANO"));
  EXPECT_EQ(forme.lblAppréci.Caption(), épreuve(1).fiche.TexteTrouvé);
  // The found name stays in the box and the click adds to it: PIANOX contains PIANO, so the notice
  // comes and no try is lost.
  écritEtValide(QStringLiteral("X"));
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("PIANOX"));
  EXPECT_EQ(forme.lblAppréci.Caption(), message(attendu::kContenance));
  EXPECT_EQ(module().EssaisRestants, 10);
}

TEST_F(ClavMotsTest, TheFoundTextKeepsTheRedOfTriesRunOut) {
  ClavMots& forme = ouvre<ClavMots>(16, 0);
  // The doubled S keeps MAISSON from containing MAISON, so this is a real miss, which brings the
  // help as no try is left.
  écritEtValide(QStringLiteral("MAISSON"));
  EXPECT_TRUE(forme.picHelp.Visible());
  forme.txtRép.setText({});
  écritEtValide(QStringLiteral("MAISON"));
  EXPECT_EQ(forme.fraAppréci.BackColor(), QBColor(12));
  EXPECT_FALSE(forme.picHelp.Visible());
  EXPECT_TRUE(forme.picSuite.Visible());
}

TEST_F(ClavMotsTest, TheStopBoxTakesTheKeysAwayButLeavesTheAnswerBox) {
  ClavMots& forme = ouvre<ClavMots>(10);
  clique(QStringLiteral("F"));
  ClavierTest::clique(forme.picStop);
  EXPECT_FALSE(forme.fraClavier.Enabled());
  EXPECT_TRUE(forme.txtRép.Enabled());
  // The frame is disabled, so this U is not added. After Non, U26 goes behind the F: FU26 is the
  // text riddle 10 accepts and replaces with CHAT.
  clique(QStringLiteral("U"));
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("F"));
  ClavierTest::clique(forme.lblCmdBoxNon);
  clique(QStringLiteral("U26"));
  entrée(forme.txtRép);
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("CHAT"));
}

TEST_F(ClavMotsTest, AMissingSheetLeavesTheRiddlePlayable) {
  // The sheet goes before the form opens. The picture's size comes from the cell in the table, so
  // it holds without the file, and the answer is judged as usual.
  QFile::remove(path(QStringLiteral("images2.pdn")));
  ClavMots& forme = ouvre<ClavMots>(9);
  EXPECT_EQ(forme.PicImage.Width(), 15 * épreuve(9).CaseDessin.largeur());
  écritEtValide(QStringLiteral("MLJ:D"));
  EXPECT_EQ(forme.txtRép.Text(), QStringLiteral("POULE"));
}

} // namespace
