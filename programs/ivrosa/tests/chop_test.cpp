// The choice screen: the speed digits of the grid, the cells chosen by the
// mouse and the keys, the imposed range, the first start of an operation,
// the return, and the times-tables course it opens.
#include "ivrosa_fixture.h"

#include "chop.h"

#include "items/ivrosa.h"
#include "items/zozodu.h"

#include "results/decoders/duzaze.h"
#include "results/resultvt2.h"

#include "common/resultsfile.h"
#include "platform/screen.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ivrosa::test {
namespace {

// Gives each test the pupil LEA and a choice screen that is opened on demand, so that a test can
// first set the choices and files the screen is to meet.
class Choix : public IvrosaTest {
protected:
  void SetUp() override {
    IvrosaTest::SetUp();
    élèveLEA();
    état().RepèreZozodu = 1;
  }
  ChOp& ouvre() {
    choix_ = std::make_unique<ChOp>();
    choix_->Show();
    return *choix_;
  }
  // The form goes before the base fixture is taken down, while what that fixture set up is still
  // there.
  void TearDown() override {
    choix_.reset();
    IvrosaTest::TearDown();
  }
  // The grid's colour at a point of a cell, in twips of the grid.
  static QColor couleur(ChOp& c, double x, double y) { return c.picGrille.Point(x, y); }
  std::unique_ptr<ChOp> choix_;
};

// The colours are QBColor numbers; a speed of 0 gives 0. With no range imposed, the caption
// explains the digits and the course stays on offer.
TEST_F(Choix, TheColouredDigitsOfTheSpeeds) {
  EXPECT_EQ(ChOp::CouleurVitesse(0), 0);
  EXPECT_EQ(ChOp::CouleurVitesse(2), 9);
  EXPECT_EQ(ChOp::CouleurVitesse(5), 10);
  EXPECT_EQ(ChOp::CouleurVitesse(8), 11);
  EXPECT_EQ(ChOp::CouleurVitesse(10), 14);
  ChOp& c = ouvre();
  EXPECT_EQ(c.lblPrécision.Caption(), QString::fromUtf8("Clique sur l'opération de ton choix.\n"
                                                        "(Les chiffres colorés représentent la vitesse de calcul que tu as atteinte.)"));
  EXPECT_TRUE(c.lblZozodu.Visible());
  EXPECT_TRUE(c.lblAutresOp.Enabled());
}

// Keys 37 to 40 are left, up, right and down. From cell 0, 0 left wraps to column 12 and up to row
// 7, which makes 13 columns by 8 rows, or 104 operations; right and down wrap back to 0, 0,
// operation 1.
TEST_F(Choix, ArrowsWrapAndEnterStartsTheMarkedOperation) {
  ChOp& c = ouvre();
  int gauche = 37, haut = 38;
  c.picGrille_KeyDown(gauche);
  EXPECT_EQ(c.Colonne(), 12);
  c.picGrille_KeyDown(haut);
  EXPECT_EQ(c.Rangée(), 7);
  EXPECT_EQ(c.lblPrécision.Caption(), QString::fromUtf8(" DIVISION par 1000 d'un nombre à virgule à 1 chiffre décimal (Niv.5) "));
  int droite = 39, bas = 40, lettre = 65;
  c.picGrille_KeyDown(droite);
  c.picGrille_KeyDown(bas);
  EXPECT_EQ(c.Colonne(), 0);
  EXPECT_EQ(c.Rangée(), 0);
  c.picGrille_KeyDown(lettre);
  EXPECT_TRUE(c.picSuite.Visible());
  // Shown after the form was painted, it paints its own arrow.
  c.picSuite.widget()->repaint();
  QCoreApplication::processEvents();
  // Any colour but navy at this point shows that the arrow has been drawn.
  EXPECT_NE(c.picSuite.Point(600, 450), platform::RGB(0, 0, 128));
  int entrée = 13;
  c.picGrille_KeyDown(entrée);
  EXPECT_EQ(état().NoOpération, 1);
  EXPECT_EQ(état().Vitesse, 1);
  EXPECT_FALSE(c.isLoaded());
  // The first start of an operation saves its "B" at once.
  EXPECT_EQ(read("résultats/CM1/LEA.res"),
            kAutreSection + "RESULT\xa3\r\nIVROSA\r\nB" + QByteArray(103, 'A') + "0\r\n");
}

// No arrow or click comes first, so the first cell must count as marked from the start.
TEST_F(Choix, EnterRightAfterOpeningStartsOperationOne) {
  ChOp& c = ouvre();
  int entrée = 13;
  c.picGrille_KeyDown(entrée);
  EXPECT_EQ(état().NoOpération, 1);
}

// Cells are 720 by 810 twips, so x = 4320 + 700 = 5020 is still in column 6, which ends before
// 5040. A pitch of 47 pixels, 705 twips at 15 to the pixel, would put it in column 7.
TEST_F(Choix, TheMouseTakesTheDrawnCell) {
  ChOp& c = ouvre();
  // The last pixels of the seventh column, 47-pixel pitch or not.
  c.picGrille_MouseDown(6 * 720 + 700, 810 + 10);
  c.picGrille_Click();
  EXPECT_EQ(c.Colonne(), 6);
  EXPECT_EQ(c.Rangée(), 1);
  // The 13 columns end at 9360, and this press falls at 9365.
  c.picGrille_MouseDown(13 * 720 + 5, 10);
  c.picGrille_Click();
  EXPECT_EQ(c.Colonne(), 6) << "a press beyond the grid keeps the cell";
}

TEST_F(Choix, TheImposedRangeHoldsForTheMouseTheKeysAndEnter) {
  état().choix.Imposition = 2;
  état().choix.PremièreImposée = 5;
  état().choix.DernièreImposée = 9;
  ChOp& c = ouvre();
  EXPECT_EQ(c.lblPrécision.Caption(), QString::fromUtf8("Choisis une des opérations entourées de vert."));
  // Operation 5 begins at x = 4 * 720 and has the green edge; the edge at 9 * 720 belongs to
  // operation 10, just past the range.
  EXPECT_EQ(couleur(c, 4 * 720, 100), platform::QBColor(10));
  EXPECT_NE(couleur(c, 9 * 720, 100), platform::QBColor(10));
  // Row 1, column 6 is operation 13 + 6 + 1 = 20, outside 5 to 9.
  c.picGrille_MouseDown(6 * 720 + 100, 810 + 100);   // operation 20
  c.picGrille_Click();
  EXPECT_EQ(titles(), QStringList{"CHOIX IMPOSSIBLE"});
  EXPECT_FALSE(c.picSuite.Visible());
  int entrée = 13;
  c.picGrille_KeyDown(entrée);
  EXPECT_TRUE(c.isLoaded());
  // Enter is refused with a second message, and the form stays open.
  EXPECT_EQ(titles().size(), 2);
  c.picGrille_MouseDown(6 * 720 + 100, 100);   // operation 7
  c.picGrille_Click();
  EXPECT_TRUE(c.picSuite.Visible());
  c.picSuite_Click();
  EXPECT_EQ(état().NoOpération, 7);
}

// The fifth field of the line is OpSurMesure, 2 in the file against 1 in memory; the return must
// bring back the file's value and leave systeme.ivr as it was.
TEST_F(Choix, TheReturnRestoresTheClassCustomOperation) {
  write("résultats/CM1/ChoixProf.ivr", " 0/15 mai 2008/0/ 0/ 2/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/\r\n");
  write("systeme.ivr", " 1 \r\nx\r\n 613 \r\n 0 \r\n 5 \r\n");
  état().choix.OpSurMesure = 1;
  ChOp& c = ouvre();
  c.picRetour_Click();
  EXPECT_EQ(état().choix.OpSurMesure, 2);
  EXPECT_EQ(read("systeme.ivr"), " 1 \r\nx\r\n 613 \r\n 0 \r\n 5 \r\n");
}

TEST_F(Choix, TheCourseLeavesANewPupilAnItemOfTwentyLettersWithNothingDone) {
  platform::ModalScript script;
  // Closes the course as soon as it is shown, so the item read below is that of a pupil who has
  // done nothing.
  script.on(QStringLiteral("zozodu"), [](platform::Form& f) { f.Unload(); });
  ChOp& c = ouvre();
  c.lblZozodu_Click();
  common::enchaîne();
  EXPECT_EQ(script.shownModal, QStringList{"zozodu"});
  const QString item = common::ResultsFile(classe() + "\\LEA.res", QStringLiteral("IvrosaZozodu"), QString()).find();
  EXPECT_EQ(item.size(), 20) << item.toStdString();
  vantelo::RésultVT2 f(QStringList{"Duzaze"});
  f.DonnéesVT2 = item;
  vantelo::resultats::BilanVT2IvrosaZozodu().Bilan(f);
  // The course opens stage A; nothing reads as done.
  EXPECT_EQ(item, "B" + QString(19, u'A'));
  EXPECT_TRUE(f.txtRésVT2.Text().contains(QString::fromUtf8("Présentation           à continuer")));
  // Matches " fait" only after a letter other than "s", so that "pas fait" is allowed.
  EXPECT_FALSE(f.txtRésVT2.Text().contains(QRegularExpression(QStringLiteral("[^s] fait"))));
}

} // namespace
} // namespace ivrosa::test
