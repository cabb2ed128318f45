// The hover borders and hints of the settings and results forms: a button
// under the mouse gets a single border, its background takes it off.
#include "parametresform.h"
#include "resultatsform.h"
#include "revision_fixture.h"
#include "voirrev.h"

#include "platform/screen.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>

namespace revision::test {
namespace {

// Calls the mouse handlers of three forms directly and checks the borders, hints and frames that
// follow. SetUp prepares a pupil and a two-part revision before a form is loaded. vérifie then
// takes pairs of a button and its background: moving over the button must draw the border, and
// moving over the background must remove it. The last tests open the revision viewer at two screen
// sizes and measure its separators.
class SurvolsTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    revision("Verbes", 2);
  }
  struct Cas {
    platform::Control* bouton;
    platform::Control* fond;   // nullptr: the form's background
  };
  // Each button is left again before the next one is entered, so a border that stays on is
  // reported under the name of its own button.
  void vérifie(platform::Form& forme, std::initializer_list<Cas> cas) {
    for (const Cas& c : cas) {
      c.bouton->MouseMove(0, 0, 1, 1);
      EXPECT_EQ(c.bouton->BorderStyle(), 1) << c.bouton->Name().toStdString();
      if (c.fond)
        c.fond->MouseMove(0, 0, 1, 1);
      else
        forme.Form_MouseMove(0, 0, 1, 1);
      EXPECT_EQ(c.bouton->BorderStyle(), 0) << c.bouton->Name().toStdString();
    }
  }
};

TEST_F(SurvolsTest, TheSettingsForm) {
  Paramètres p;
  p.Load();
  p.ouvreImposition();
  vérifie(p, {{&p.lblCmdLaMême, &p.fraTypeImposer}, {&p.imaConseil, &p.fraTypeImposer},
              {&p.lblImposerStop, &p.fraImposer}, {&p.imaQuitterImposer, &p.fraImposer},
              {&p.lblCmdLimiterNonRév, &p.fraLimiterRév}, {&p.lblInfoParam(2), &p.fraParam},
              {&p.imaPolPlus, &p.fraPersonn}, {&p.lblCmdSavePersonn, &p.fraPersonn},
              {&p.lblCmdSauve, nullptr}, {&p.imaRetour, nullptr}});
  // The personalisation's font pictures change the pupils' and the yellow
  // lists together.
  const double taille = p.lstElvPersonn.FontSize();
  p.imaPolPlus.Click();
  EXPECT_EQ(p.lstElvPersonn.FontSize(), taille + 1);
  EXPECT_EQ(p.lstPersonn.FontSize(), taille + 1);
  // One step up and two down end one point under the starting size, so each click is worth one
  // point and has no hidden limit here.
  p.imaPolMoins.Click();
  p.imaPolMoins.Click();
  EXPECT_EQ(p.lstPersonn.FontSize(), taille - 1);
}

TEST_F(SurvolsTest, TheResultsFormWithItsHints) {
  Résultats r;
  r.Load();
  vérifie(r, {{&r.lblCmdChoix(4), &r.fraChoix}, {&r.imaRetour, nullptr}, {&r.ImaDébDoc, &r.fraRésUnElv},
              {&r.imaImpRés, &r.picVoir}, {&r.imaRetourQuelElv, &r.fraRésUnElv}, {&r.imaDoubleFl, &r.fraUneRév},
              {&r.imaRetourRév, &r.fraUneRév}, {&r.imaFermerStats, &r.fraStats},
              {&r.lblCmdLancerEff, &r.lblInfoEff}, {&r.imaRetourEffRés, &r.fraEffRés}});
  // This hint opens to the right of its picture: its left edge is where the picture ends.
  r.imaFinDoc.MouseMove(0, 0, 1, 1);
  EXPECT_TRUE(r.lblInfoBoutons.Visible());
  EXPECT_EQ(r.lblInfoBoutons.Caption(), "Suite du document");
  EXPECT_EQ(r.lblInfoBoutons.Left(), r.imaFinDoc.Left() + r.imaFinDoc.Width());
  // Here the hint opens to the left, its right edge touching the picture. This picture shows a
  // hint but no border, which is why it is not in the list above.
  r.imaSuppRés.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(r.lblInfoBoutons.Caption(), "Supprimer quelques résultats");
  EXPECT_EQ(r.lblInfoBoutons.Left() + r.lblInfoBoutons.Width(), r.imaSuppRés.Left());
  EXPECT_EQ(r.imaSuppRés.BorderStyle(), 0);
  r.fraRésUnElv.MouseMove(0, 0, 1, 1);
  EXPECT_FALSE(r.lblInfoBoutons.Visible());
  // The other frame has its own hint label, placed under the picture with their right edges in
  // line.
  r.imaImpScore.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(r.lblInfoBoutons2.Caption(), "Imprimer la liste bleu clair");
  EXPECT_EQ(r.lblInfoBoutons2.Top(), r.imaImpScore.Top() + r.imaImpScore.Height());
  EXPECT_EQ(r.lblInfoBoutons2.Left() + r.lblInfoBoutons2.Width(), r.imaImpScore.Left() + r.imaImpScore.Width());
  r.fraUneRév.MouseMove(0, 0, 1, 1);
  EXPECT_FALSE(r.lblInfoBoutons2.Visible());
  // The close pictures hide their frames.
  r.lblCmdChoix_Click(2);
  // The frame must be open first, or the check after the click would prove nothing.
  ASSERT_TRUE(r.fraStats.Visible());
  r.imaFermerStats.Click();
  EXPECT_FALSE(r.fraStats.Visible());
}

TEST_F(SurvolsTest, TheRevisionViewer) {
  VoirRév v;
  v.Load();
  vérifie(v, {{&v.imaImprime, nullptr}, {&v.imaRetour, nullptr}});
}

// On a larger screen the separator has more dashes while the letters of the
// box grow a little less: each separator still holds on one line.
class TiretsTest : public SurvolsTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
  void TearDown() override {
    // The screen size is shared by the whole program, so it is put back before the next test.
    platform::Screen::reset();
    SurvolsTest::TearDown();
  }
};

TEST_P(TiretsTest, TheViewersSeparatorsHoldOnOneLine) {
  // Set before the viewer is built, as the number of dashes depends on the screen.
  platform::Screen::set(GetParam().first * 15, GetParam().second * 15, 15);
  VoirRév v;
  v.Show();
  // The title is looked up by its text because its place in the list is not fixed here; choosing
  // it makes the viewer show the revision.
  for (int i = 0; i < v.lstTitresRév.ListCount(); ++i)
    if (v.lstTitresRév.List(i) == "Verbes")
      v.lstTitresRév.setListIndex(i);
  ASSERT_TRUE(v.txtAffRév.Visible());
  // The control's widget may be the text box itself or may only contain it, so both are tried.
  auto* boîte = qobject_cast<QPlainTextEdit*>(v.txtAffRév.widget());
  if (!boîte)
    boîte = v.txtAffRév.widget()->findChild<QPlainTextEdit*>();
  ASSERT_NE(boîte, nullptr);
  const QFontMetricsF mesure(boîte->font());
  int séparateurs = 0;
  // A separator is a line of at least 20 characters, all dashes. It is measured in the font really
  // used, against the viewport, which leaves out the frame and any scroll bar.
  for (const QString& l : v.txtAffRév.Text().split("\r\n"))
    if (l.size() >= 20 && l.count(u'-') == l.size()) {
      ++séparateurs;
      EXPECT_LE(mesure.horizontalAdvance(l), boîte->viewport()->width()) << l.size();
    }
  // Without this the test would pass when the loop found no separator to measure.
  EXPECT_GE(séparateurs, 2);
  // The printed separators keep their 89 dashes.
  EXPECT_TRUE(TexteÀImprimer(v.txtAffRév.Text()).contains("\r\n" + QString(89, u'-') + "\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Ecrans, TiretsTest, ::testing::Values(std::pair{1024, 768}, std::pair{1280, 1024}),
                         [](const auto& i) {
                           // Gives test names such as 1024x768, made only of letters and digits as
                           // the test library requires.
                           return std::to_string(i.param.first) + "x" + std::to_string(i.param.second);
                         });

} // namespace
} // namespace revision::test
