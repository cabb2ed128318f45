// The course form's picture cards: the card of a number cut from the card
// sheet into the box its game paints, and the right clicks on the cards.
#include "tables_fixture.h"

#include "platform/surface.h"

#include <QTest>

namespace tables::test {
namespace {

class CartesTest : public TablesTest {
protected:
  void SetUp() override {
    TablesTest::SetUp();
    installePlanche(QStringLiteral("imaIvrosaZozodu.ivr"));
    planche_ = platform::LoadPicture(path("imaIvrosaZozodu.ivr"));
  }
  // The sheet's pixel under the point x, y (pixels) of a box.
  QColor feuille(int x, int y) const { return planche_.pixelColor(x, y); }
  QImage planche_;
};

TEST_F(CartesTest, TheCardOfANumberIsCutFromItsCellIntoTheCardBox) {
  Zozodu& z = cours("DDDBAAAAAAAAAAAAAAAA");
  const double gauche = z.pic1.Left(), haut = std::round(z.pic1.Top() / 15) * 15;
  z.AffCarteNombre(24, 1, 0, 1);   // the number card of the king, at 973, 284
  platform::PictureBox& c0 = z.picCartes1(0);
  EXPECT_TRUE(c0.Visible());
  EXPECT_EQ(QRectF(c0.Left(), c0.Top(), c0.Width(), c0.Height()), QRectF(gauche, haut, 196 * 15, 284 * 15));
  EXPECT_EQ(c0.Point(98 * 15, 142 * 15), feuille(973 + 98, 284 + 142));
  z.AffCarteNombre(24, 0, 1, 0);   // his figure, one card further, hidden
  platform::PictureBox& c1 = z.picCartes1(1);
  EXPECT_FALSE(c1.Visible());
  EXPECT_EQ(c1.Left(), gauche + 196 * 15);
  EXPECT_EQ(c1.Point(98 * 15, 142 * 15), feuille(779 + 98, 284 + 142));
  EXPECT_NE(feuille(973 + 98, 284 + 142), feuille(779 + 98, 284 + 142));
}

TEST_F(CartesTest, ANumberOutsideTheCourtPaintsNothingButShowsOrHidesTheBoxes) {
  Zozodu& z = cours("DDDBAAAAAAAAAAAAAAAA");
  z.AffCarteNombre(12, 1, 1, 1);
  const QColor peint = z.picCartes1(1).Point(900, 900);
  z.AffCarteNombre(13, 0, 1, 0);
  EXPECT_FALSE(z.picCartes1(1).Visible());
  EXPECT_FALSE(z.picFam(1).Visible());
  EXPECT_EQ(z.picCartes1(1).Point(900, 900), peint);
  z.AffCarteNombre(13, 0, 1, 1);
  EXPECT_TRUE(z.picCartes1(1).Visible());
  EXPECT_TRUE(z.picFam(1).Visible());
}

// The grid game sizes both its boxes by the number's card; once it is
// over, the family stages paint their own card boxes again.
TEST_F(CartesTest, TheGridBoxesTakeTheSizeOfTheCardAndTheStagesGetTheirBoxesBack) {
  Zozodu& z = cours("DDDDDDDDBAAAAAAAAAAA", false, true);
  z.lblEtapes_Click(8);
  z.CibleImage = 2;
  z.AffCarteNombre(36, 0, 0, 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(z.picGrille(i).Width(), 3330);
    EXPECT_EQ(z.picGrille(i).Height(), 3330);
  }
  EXPECT_EQ(z.picGrille(0).Point(111 * 15, 111 * 15), feuille(441 + 111, 1987 + 111));
  z.AffCarteNombre(24, 1, 1, 1);
  EXPECT_EQ(z.picGrille(1).Width(), 2925);
  EXPECT_EQ(z.picGrille(1).Height(), 4245);
  EXPECT_EQ(z.picGrille(1).Point(98 * 15, 142 * 15), feuille(973 + 98, 284 + 142));

  z.lblEtapes_Click(3);   // a family stage, while the grid game left its target
  const QColor grille = z.picGrille(0).Point(97 * 15, 141 * 15);
  z.AffCarteNombre(30, 1, 0, 1);
  EXPECT_EQ(z.picCartes1(0).Point(97 * 15, 141 * 15), feuille(974 + 97, 567 + 141));
  EXPECT_EQ(z.picGrille(0).Point(97 * 15, 141 * 15), grille);
}

// A banner of a stage's introduction comes from the left edge of the court
// sheet, centred in the frame; another phase shows what the box held.
TEST_F(CartesTest, TheBannerOfAPhaseIsCutFromTheCourtSheetAndCentred) {
  installePlanche(QStringLiteral("imaIvrosaZozoduLaCour.ivr"));
  const QImage cour = platform::LoadPicture(path("imaIvrosaZozoduLaCour.ivr"));
  Zozodu& z = cours("DDDBAAAAAAAAAAAAAAAA");
  z.AffBandeau(QStringLiteral("2-3"));
  EXPECT_TRUE(z.pic1.Visible());
  EXPECT_EQ(z.pic1.Width(), 4365);
  EXPECT_EQ(z.pic1.Height(), 945);
  EXPECT_EQ(z.pic1.Left(), (z.fra1.Width() - 4365) / 2);
  EXPECT_EQ(z.pic1.Point(100 * 15, 30 * 15), cour.pixelColor(100, 484 + 30));
  z.pic1.setVisible(false);
  z.AffBandeau(QStringLiteral("2-6"));
  EXPECT_TRUE(z.pic1.Visible());
  EXPECT_EQ(z.pic1.Width(), 4365);
  EXPECT_EQ(z.pic1.Point(100 * 15, 30 * 15), cour.pixelColor(100, 484 + 30));
}

// ---- right clicks, with real mouse clicks on the shown form -------------------

class ClicDroitTest : public CartesTest {
protected:
  Zozodu& montré() {
    Zozodu& z = cours("DDDDDDDDBAAAAAAAAAAA");
    z.Show();
    return z;
  }
  // Near the top left corner, which the next card of a fan leaves uncovered.
  static void clic(const platform::Control& c, Qt::MouseButton bouton) {
    QTest::mouseClick(c.widget(), bouton, {}, QPoint(10, 10));
  }
  // True when `a` lies over `b` in their frame.
  static bool dessus(const platform::Control& a, const platform::Control& b) {
    const QObjectList enfants = a.widget()->parentWidget()->children();
    return enfants.indexOf(a.widget()) > enfants.indexOf(b.widget());
  }
};

TEST_F(ClicDroitTest, TheRightButtonBringsACardOrAFamilyPictureToTheFront) {
  Zozodu& z = montré();
  for (platform::Frame* cadre : {&z.fra1, &z.fraFam})
    cadre->Move(240, 240, 9000, 7000);
  z.fra1.setVisible(true);
  for (int i = 0; i < 2; ++i) {
    z.AffCarteNombre(int16_t(i == 0 ? 45 : 54), 0, int16_t(i), 1);
    z.picCartes1(i).Move(360 + 500 * i, 2520 + 500 * i);
    z.picFam(i).Move(360 + 500 * i, 360 + 500 * i);
    z.picFam(i).setVisible(true);
  }
  ASSERT_TRUE(dessus(z.picCartes1(1), z.picCartes1(0)));
  clic(z.picCartes1(0), Qt::LeftButton);
  EXPECT_TRUE(dessus(z.picCartes1(1), z.picCartes1(0)));
  clic(z.picCartes1(0), Qt::RightButton);
  EXPECT_TRUE(dessus(z.picCartes1(0), z.picCartes1(1)));
  EXPECT_TRUE(z.picCartes1(1).Visible());
  z.fra1.setVisible(false);
  z.fraFam.setVisible(true);
  ASSERT_TRUE(dessus(z.picFam(1), z.picFam(0)));
  clic(z.picFam(0), Qt::RightButton);
  EXPECT_TRUE(dessus(z.picFam(0), z.picFam(1)));
}

TEST_F(ClicDroitTest, TheRightButtonOnEitherGridPictureTakesTheSecondAway) {
  Zozodu& z = montré();
  z.fraBonCase.Move(240, 240, 9000, 7000);
  z.fraBonCase.setVisible(true);
  for (int gauche : {0, 1}) {
    for (int i = 0; i < 2; ++i) {
      z.picGrille(i).Move(240 + 3000 * i, 360, 2925, 4245);
      z.picGrille(i).setVisible(true);
    }
    clic(z.picGrille(gauche), Qt::LeftButton);
    EXPECT_TRUE(z.picGrille(1).Visible());
    clic(z.picGrille(gauche), Qt::RightButton);
    EXPECT_FALSE(z.picGrille(1).Visible()) << gauche;
    EXPECT_TRUE(z.picGrille(0).Visible()) << gauche;
  }
}

} // namespace
} // namespace tables::test
