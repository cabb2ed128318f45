// The detailed results on the screens of the classes: the frame of one
// pupil's sheets and its box stay within the form, and the separator of a
// sheet played on that screen (its dash count follows the screen's width)
// shows as one line; the erase frame stays within the form too, and the
// statistics' list shows every kind's name whole.
#include "fiche.h"
#include "formaudit.h"
#include "resultatsform.h"
#include "revision_fixture.h"
#include "roadpilot.h"
#include "route_enseignant.h"

#include "platform/screen.h"

namespace revision::test {
namespace {

using testing_support::clique;

struct Écran {
  const char* nom;
  int largeur, hauteur;   // pixels
  friend void PrintTo(const Écran& e, std::ostream* os) { *os << e.nom; }
};

class RésultatsÉcranTest : public RevisionTest, public testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    platform::Screen::set(GetParam().largeur * 15, GetParam().hauteur * 15, 15);
  }
  void TearDown() override {
    platform::Screen::reset();
    RevisionTest::TearDown();
  }
};

// The bands of rows where something is drawn, from the box as shown
// within its border.
int bandesDessinées(const platform::PictureBox& boîte) {
  const QImage image = boîte.widget()->grab().toImage();
  int bandes = 0;
  bool dansUneBande = false;
  constexpr int kBord = 4;
  for (int y = kBord; y < image.height() - kBord; ++y) {
    bool encre = false;
    for (int x = kBord; x < image.width() - kBord && !encre; ++x)
      encre = image.pixelColor(x, y) != QColor(Qt::white);
    if (encre && !dansUneBande)
      ++bandes;
    dansUneBande = encre;
  }
  return bandes;
}

TEST_P(RésultatsÉcranTest, TheSheetsPaneStaysOnTheScreenAndItsSeparatorIsOneLine) {
  élève();
  Résultats r;
  r.Show();
  // The dash line as the pupil's run writes it on this screen.
  write("résultats/CM1/LEA.rrp", "2" + QByteArray(LigneTirets().size(), '-') + "\xa3\r\n");
  ASSERT_GT(LigneTirets().size(), 100);
  clique(r.lblCmdChoix(0));
  ASSERT_TRUE(r.fraRésUnElv.Visible());
  EXPECT_LE(r.fraRésUnElv.Left() + r.fraRésUnElv.Width(), r.ScaleWidth());
  EXPECT_LE(r.picVoir.Left() + r.picVoir.Width(), r.fraRésUnElv.Width());
  EXPECT_EQ(testing_support::auditFormStrictly(r), testing_support::AuditFindings{});

  cliqueLigne(r.lstElv, "LEA");
  cliqueLigne(r.lstRévUnElv, 0);
  EXPECT_EQ(bandesDessinées(r.picVoir), 1);

  // The erase frame's list is as wide in the design.
  clique(r.lblCmdChoix(3));
  ASSERT_TRUE(r.fraEffRés.Visible());
  clique(r.optEff(1));
  ASSERT_TRUE(r.lstEffRés.Visible());
  EXPECT_LE(r.fraEffRés.Left() + r.fraEffRés.Width(), r.ScaleWidth());
  EXPECT_EQ(testing_support::auditFormStrictly(r), testing_support::AuditFindings{});

  // The statistics' list shows every kind's name whole.
  clique(r.lblCmdChoix(2));
  ASSERT_TRUE(r.fraStats.Visible());
  EXPECT_EQ(r.lstStats.List(16), "Questions sur un texte");
  EXPECT_EQ(testing_support::auditFormStrictly(r), testing_support::AuditFindings{});
  r.Unload();
}

INSTANTIATE_TEST_SUITE_P(Écrans, RésultatsÉcranTest,
                         testing::Values(Écran{"XGA", 1024, 768}, Écran{"SXGA", 1280, 1024}),
                         [](const testing::TestParamInfo<Écran>& i) { return std::string(i.param.nom); });

} // namespace
} // namespace revision::test
