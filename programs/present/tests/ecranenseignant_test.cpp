// The editor with a letter's helps open and a worksheet on screen, on the
// usual screens: no text cut, no control covering another.
#include "present_fixture.h"

#include "creationex.h"
#include "imprexer.h"

#include "formaudit.h"
#include "paramname.h"
#include "platform/screen.h"

#include <QFile>

namespace present::test {
namespace {

struct Écran {
  const char* nom;
  int largeur, hauteur;   // twips
  friend void PrintTo(const Écran& e, std::ostream* os) { *os << e.nom; }
};

class ÉcranEnseignant : public PresentTest, public testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    PresentTest::SetUp();
    platform::Screen::set(GetParam().largeur, GetParam().hauteur, 15);
    ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_DIR "/") + QString::fromUtf8("aidecré.pre"),
                            path(QString::fromUtf8("aidecré.pre"))));
    démarre(recordDuLanceur());
  }
  void TearDown() override {
    platform::Screen::reset();
    PresentTest::TearDown();
  }
};

TEST_P(ÉcranEnseignant, TheEditorWithALettersHelpsOpen) {
  CréationEx e;
  e.Show();
  e.lblCmdFonctions_MouseUp(0, platform::vbLeftButton);
  e.txtPh.setText(QStringLiteral("Nous chantons une chanson."));
  e.txtPh.setSelStart(5);
  e.txtPh.setSelLength(8);
  e.txtPh_MouseUp();
  e.txtInf.setText(QStringLiteral("chanter"));
  e.txtTemps.setText(QStringLiteral("PRESENT"));
  e.imaPhOk_Click();
  e.lstBonLet.setListIndex(7);
  e.txtLetFau.setText(QStringLiteral("*"));
  e.txtLetFau_Entrée();
  e.lstLetFau.setListIndex(0);
  e.lstLetFau_MouseUp(platform::vbLeftButton);
  ASSERT_TRUE(e.cmbAide.Visible());
  // Its long caption takes a smaller font, which a frame keeps on every
  // screen: at the smallest one it would not hold in a larger.
  EXPECT_EQ(testing_support::auditFormStrictly(
                e, {{QStringLiteral("fraLetFau"), QStringLiteral("a long caption in 7.5 points")}}),
            testing_support::AuditFindings{});
}

TEST_P(ÉcranEnseignant, AWorksheetOfASuppliedSeries) {
  ImprExer f;
  f.Show();
  f.lblCmdFournis_Click();
  f.lstTemps.setListIndex(0);
  f.lstTitres.setListIndex(0);
  ASSERT_TRUE(f.txtExer.Visible());
  EXPECT_EQ(testing_support::auditFormStrictly(f), testing_support::AuditFindings{});
  // The font buttons stand below the list of series, not over it.
  for (const platform::Label* b : {&f.imaPolPlus, &f.imaPolMoins, &f.imaInfoImp})
    EXPECT_GE(b->Top(), f.fraTitres.Top() + f.fraTitres.Height()) << b->Name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Écrans, ÉcranEnseignant,
                         testing::Values(Écran{"Ecran1024x768", 15360, 11520},
                                         Écran{"Ecran1280x1024", 19200, 15360}),
                         testing_support::ParamName());

} // namespace
} // namespace present::test
