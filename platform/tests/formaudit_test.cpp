// The form audit finds cut captions and covered controls, and keeps its
// exceptions honest.
#include "formaudit.h"
#include "platform/controls.h"

#include <gtest/gtest.h>

using platform::CommandButton;
using platform::Form;
using platform::Frame;
using platform::Label;
using testing_support::AuditFindings;
using testing_support::auditForm;

namespace {

class FormAuditTest : public ::testing::Test {
protected:
  void SetUp() override {
    form.Move(0, 0, 6000, 4500);
    ok.Move(240, 240, 1200, 495);
    ok.setCaption("OK");
    title.Move(240, 960, 3000, 255);
    title.setCaption("Un titre court");
  }
  Form form{"frmEssai"};
  CommandButton ok{&form, "cmdOK"};
  Label title{&form, "lblTitre"};
};

TEST_F(FormAuditTest, AFormThatFitsGivesNoFinding) {
  form.Show();
  EXPECT_EQ(auditForm(form), AuditFindings{});
}

TEST_F(FormAuditTest, AFormNotShownIsAFinding) {
  EXPECT_EQ(auditForm(form), AuditFindings{{"frmEssai: the form is not shown"}});
}

TEST_F(FormAuditTest, ALabelWhoseWrappedLinesOverflowItsHeightIsCut) {
  title.setCaption("Taux de réussite dans le premier texte fait : 100 %");
  title.setWidth(1500);
  form.Show();
  const QStringList findings = auditForm(form).lines;
  ASSERT_EQ(findings.size(), 1) << findings.join("\n").toStdString();
  EXPECT_TRUE(findings[0].startsWith("frmEssai.lblTitre: \"Taux de réussite / dans le premier / "))
      << findings[0].toStdString();
  EXPECT_TRUE(findings[0].contains(" takes 3 lines, ")) << findings[0].toStdString();
}

TEST_F(FormAuditTest, AWordWiderThanItsLabelIsCut) {
  title.setCaption("Anticonstitutionnellement");
  title.setWidth(600);
  title.setHeight(2000);
  form.Show();
  const QStringList findings = auditForm(form).lines;
  ASSERT_EQ(findings.size(), 1);
  EXPECT_TRUE(findings[0].contains("\"Anticonstitutionnellement\" needs ")) << findings[0].toStdString();
}

TEST_F(FormAuditTest, ACaptionRunningPastItsContainersEdgeIsCut) {
  Frame cadre(&form, "fraCadre");
  cadre.Move(3000, 240, 2400, 1500);
  Label bulle(&form, "lblBulle", &cadre);
  bulle.Move(1200, 600, 1800, 255);
  bulle.setCaption("Labyrinthe - 35 labyrinthes");
  bulle.setAutoSize(true);
  form.Show();
  EXPECT_EQ(auditForm(form),
            AuditFindings{{"frmEssai.lblBulle: \"Labyrinthe - 35 labyrinthes\" is cut by the edge of its "
                           "container or of the form"}});
  bulle.setLeft(120);
  EXPECT_EQ(auditForm(form), AuditFindings{});
}

TEST_F(FormAuditTest, AButtonCaptionTallerThanTheButtonIsCut) {
  ok.setCaption("Continuer les 167 questions de PRADUNE, puis revenir au menu des séries");
  form.Show();
  ASSERT_EQ(auditForm(form).lines.size(), 1);
  EXPECT_TRUE(auditForm(form).lines[0].startsWith("frmEssai.cmdOK: ")) << auditForm(form).lines[0].toStdString();
}

TEST_F(FormAuditTest, AButtonUnderAFrameIsCoveredAndAnExceptionNamesIt) {
  Frame cover(&form, "fraCadre");
  cover.Move(0, 0, 3000, 1500);
  form.Show();
  EXPECT_EQ(auditForm(form), AuditFindings{{"frmEssai.cmdOK: its centre is covered by fraCadre"}});
  EXPECT_EQ(auditForm(form, {{"cmdOK", "hidden until the frame goes"}}), AuditFindings{});
}

TEST_F(FormAuditTest, AButtonOutsideTheFormIsAFinding) {
  ok.setLeft(7000);
  form.Show();
  EXPECT_EQ(auditForm(form), (AuditFindings{{"frmEssai.cmdOK: \"OK\" is cut by the edge of its container or of the form",
                                              "frmEssai.cmdOK: its centre is outside the form"}}));
}

TEST_F(FormAuditTest, AClickableLabelCoveredByAnotherLabelIsAFinding) {
  title.Click = [] {};
  Label over(&form, "lblDessus");
  over.Move(240, 900, 3000, 400);
  form.Show();
  EXPECT_EQ(auditForm(form), AuditFindings{{"frmEssai.lblTitre: its centre is covered by lblDessus"}});
}

TEST_F(FormAuditTest, AFrameWhoseCentreHoldsItsOwnControlsIsNotCovered) {
  Frame cadre(&form, "fraCadre");
  cadre.Move(3000, 240, 2400, 1500);
  cadre.MouseMove = [](int, int, double, double) {};
  cadre.Click = [] {};
  CommandButton inside(&form, "cmdDedans", &cadre);
  inside.Move(240, 240, 1920, 1020);
  inside.setCaption("Dedans");
  form.Show();
  EXPECT_EQ(auditForm(form), AuditFindings{});
}

TEST_F(FormAuditTest, HiddenAndDisabledControlsAreNotAudited) {
  Frame cover(&form, "fraCadre");
  cover.Move(0, 0, 3000, 1500);
  ok.setEnabled(false);
  title.setCaption("Un titre bien trop long pour tenir dans sa place sur une seule ligne ou deux");
  title.setVisible(false);
  form.Show();
  EXPECT_EQ(auditForm(form), AuditFindings{});
}

TEST_F(FormAuditTest, AnExceptionThatMatchesNothingOrGivesNoReasonIsAFinding) {
  form.Show();
  EXPECT_EQ(auditForm(form, {{"cmdOK", "covered on purpose"}, {"lblTitre", " "}}),
            (AuditFindings{{"frmEssai: the exception cmdOK is not needed (covered on purpose)",
                         "frmEssai: the exception lblTitre gives no reason"}}));
}

} // namespace
