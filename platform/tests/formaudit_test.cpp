// The form audit finds cut captions and covered controls, and keeps its
// exceptions honest.
#include "formaudit.h"
#include "platform/controls.h"

#include <gtest/gtest.h>

using platform::CommandButton;
using platform::Form;
using platform::Frame;
using platform::Label;
using platform::ListBox;
using platform::PictureBox;
using testing_support::AuditFindings;
using testing_support::auditForm;
using testing_support::auditFormStrictly;

namespace {

// Each test starts from a form with nothing to report: the button's centre, about (840, 487), and
// the label, 960 to 1215 down, lie apart and inside 6000 by 4500. The form is left unshown so that
// a test can change the layout first and then call Show; an audit before that call gives only the
// finding that the form is not shown.
class FormAuditTest : public ::testing::Test {
protected:
  void SetUp() override {
    form.Move(0, 0, 6000, 4500);
    ok.Move(240, 240, 1200, 495);
    ok.setCaption("OK");
    title.Move(240, 960, 3000, 255);
    title.setCaption("Un titre court");
  }
  // Declared before the controls because they take its address. Members are destroyed in reverse
  // order, so the form also outlives them.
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

// Narrowing to 1500 makes the caption wrap while the height stays at 255, room for too few lines.
// The finding quotes the lines as they were wrapped, joined by " / ".
TEST_F(FormAuditTest, ALabelWhoseWrappedLinesOverflowItsHeightIsCut) {
  title.setCaption("Taux de réussite dans le premier texte fait : 100 %");
  title.setWidth(1500);
  form.Show();
  const QStringList findings = auditForm(form).lines;
  ASSERT_EQ(findings.size(), 1) << findings.join("\n").toStdString();
  // Only the first two line breaks are compared, because the rest of the message holds measured
  // sizes that depend on the font.
  EXPECT_TRUE(findings[0].startsWith("frmEssai.lblTitre: \"Taux de réussite / dans le premier / "))
      << findings[0].toStdString();
  EXPECT_TRUE(findings[0].contains(" takes 3 lines, ")) << findings[0].toStdString();
}

TEST_F(FormAuditTest, AWordWiderThanItsLabelIsCut) {
  title.setCaption("Anticonstitutionnellement");
  title.setWidth(600);
  // With this much height only the width can be at fault: a single word has no space to wrap at.
  title.setHeight(2000);
  form.Show();
  const QStringList findings = auditForm(form).lines;
  ASSERT_EQ(findings.size(), 1);
  EXPECT_TRUE(findings[0].contains("\"Anticonstitutionnellement\" needs ")) << findings[0].toStdString();
}

TEST_F(FormAuditTest, ACaptionRunningPastItsContainersEdgeIsCut) {
  // Local controls are destroyed before the fixture's form, and the label before the frame that
  // contains it.
  Frame cadre(&form, "fraCadre");
  cadre.Move(3000, 240, 2400, 1500);
  Label bulle(&form, "lblBulle", &cadre);
  // Positions count from the container. From 1200 only 1200 of the frame's 2400 are left, though
  // the form itself has ample room.
  bulle.Move(1200, 600, 1800, 255);
  bulle.setCaption("Labyrinthe - 35 labyrinthes");
  bulle.setAutoSize(true);
  form.Show();
  EXPECT_EQ(auditForm(form),
            AuditFindings{{"frmEssai.lblBulle: \"Labyrinthe - 35 labyrinthes\" is cut by the edge of its "
                           "container or of the form"}});
  // From 120 there are 2280 left, enough for the same caption.
  bulle.setLeft(120);
  EXPECT_EQ(auditForm(form), AuditFindings{});
}

TEST_F(FormAuditTest, AButtonCaptionTallerThanTheButtonIsCut) {
  ok.setCaption("Continuer les 167 questions de PRADUNE, puis revenir au menu des séries");
  form.Show();
  // Stops the test here when there is no finding, as the next line reads the first element.
  ASSERT_EQ(auditForm(form).lines.size(), 1);
  EXPECT_TRUE(auditForm(form).lines[0].startsWith("frmEssai.cmdOK: ")) << auditForm(form).lines[0].toStdString();
}

// The frame is made after the button and lies over its centre. It covers the title too, but a
// label without a Click handler is not reported by the standard audit. An exception pairs a
// control's name with a reason, and one that matches a finding removes it without leaving a trace.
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
  // One control can give two findings, the cut caption first. The extra parentheses keep the comma
  // inside the braces from splitting the macro's arguments.
  EXPECT_EQ(auditForm(form), (AuditFindings{{"frmEssai.cmdOK: \"OK\" is cut by the edge of its container or of the form",
                                              "frmEssai.cmdOK: its centre is outside the form"}}));
}

TEST_F(FormAuditTest, AClickableLabelCoveredByAnotherLabelIsAFinding) {
  // The handler is what makes the label count as a control to be clicked, so that its centre,
  // about (1740, 1087), is checked. The other label spans 900 to 1300 down and hides it.
  title.Click = [] {};
  Label over(&form, "lblDessus");
  over.Move(240, 900, 3000, 400);
  form.Show();
  EXPECT_EQ(auditForm(form), AuditFindings{{"frmEssai.lblTitre: its centre is covered by lblDessus"}});
}

// The frame's centre is at (1200, 750) in its own coordinates, and the button spans 240 to 2160
// across and 240 to 1260 down. A control inside the frame does not count as covering it, even when
// the frame has mouse handlers of its own.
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

// Both faults are really there, a covered button and a caption too long for its label. Disabling
// the one and hiding the other is what silences them.
TEST_F(FormAuditTest, HiddenAndDisabledControlsAreNotAudited) {
  Frame cover(&form, "fraCadre");
  cover.Move(0, 0, 3000, 1500);
  ok.setEnabled(false);
  title.setCaption("Un titre bien trop long pour tenir dans sa place sur une seule ligne ou deux");
  title.setVisible(false);
  form.Show();
  EXPECT_EQ(auditForm(form), AuditFindings{});
}

TEST_F(FormAuditTest, ALabelOrAFrameCaptionUnderAPictureIsHidden) {
  Frame cadre(&form, "fraCadre");
  cadre.Move(240, 1440, 5000, 2500);
  cadre.setCaption("Garde, cousins et carrés");
  Label consigne(&form, "lbl1", &cadre);
  consigne.Move(360, 360, 4000, 500);
  consigne.setCaption("Clique sur TOUS les gardes du Cinq");
  PictureBox carte(&form, "picCarte", &cadre);
  // The picture's top at 800 overlaps the label's box, which ends at 860, and still gives no
  // finding: what counts is where the caption is painted, not the whole box.
  carte.Move(360, 800, 600, 885);
  form.Show();
  EXPECT_EQ(auditFormStrictly(form), AuditFindings{});
  carte.setTop(0);   // over the caption and the first line
  EXPECT_EQ(auditFormStrictly(form), (AuditFindings{{"frmEssai.fraCadre: its caption is hidden in part by picCarte",
                                              "frmEssai.lbl1: its caption is hidden in part by picCarte"}}));
  // A label painted under the picture's container is hidden just the same.
  carte.setTop(800);
  // The title now lies at 2300 to 2555 in the form, within the frame's 1440 to 3940. The finding
  // names the frame, not the picture inside it.
  title.Move(360, 2300, 3000, 255);
  EXPECT_EQ(auditFormStrictly(form), (AuditFindings{{"frmEssai.lblTitre: its caption is hidden in part by fraCadre"}}));
}

// Both controls first end inside the frame's 2500: the picture at 1500 + 885 = 2385, the list at
// 360 + 1800 = 2160. Then they end at 2685 and 2760.
TEST_F(FormAuditTest, APictureOrAListRunningPastItsFrameIsCut) {
  Frame cadre(&form, "fraCadre");
  cadre.Move(240, 1440, 5000, 2500);
  PictureBox carte(&form, "picCarte", &cadre);
  carte.Move(360, 1500, 600, 885);
  ListBox liste(&form, "lstQ", &cadre);
  liste.Move(2400, 360, 1500, 1800);
  form.Show();
  EXPECT_EQ(auditFormStrictly(form), AuditFindings{});
  carte.setTop(1800);
  liste.setHeight(2400);
  EXPECT_EQ(auditFormStrictly(form),
            (AuditFindings{{"frmEssai.picCarte: it runs past the edge of its container or of the form",
                            "frmEssai.lstQ: it runs past the edge of its container or of the form"}}));
}

TEST_F(FormAuditTest, AListWhoseLinesNeedAScrollBarIsAFinding) {
  ListBox liste(&form, "lstFam");
  // A height of 2460 leaves at most 410 for each of the six lines, too little at 26.25 points but
  // enough at 12.
  liste.Move(2400, 1440, 2895, 2460);
  liste.setFontSize(26.25);
  for (const char* ligne : {"Le roi", "La reine", "Les gardes du 5", "Les cousins du 9", "Les carrés", "Les courtisans"})
    liste.AddItem(QString::fromUtf8(ligne));
  form.Show();
  EXPECT_EQ(auditFormStrictly(form),
            AuditFindings{{"frmEssai.lstFam: its 6 lines do not show whole without a scroll bar"}});
  EXPECT_EQ(auditForm(form), AuditFindings{});   // the standard audit lets it pass
  EXPECT_FALSE(liste.LinesFit());
  liste.setFontSize(12);
  EXPECT_TRUE(liste.LinesFit());
  EXPECT_EQ(auditFormStrictly(form), AuditFindings{});
}

// The label has room for the text, so the size alone gives the finding. The leading space of the
// caption is kept in the quotation.
TEST_F(FormAuditTest, ACaptionUnderEightPointsIsAFinding) {
  title.setCaption(" 12");
  title.setFontSize(6);
  form.Show();
  EXPECT_EQ(auditFormStrictly(form), AuditFindings{{"frmEssai.lblTitre: \" 12\" is shown in 6 points, under 8"}});
}

// Nothing is wrong with the form, so neither exception has anything to excuse. A reason made of
// blanks counts as none, and that exception is reported for this alone, not a second time as
// unneeded.
TEST_F(FormAuditTest, AnExceptionThatMatchesNothingOrGivesNoReasonIsAFinding) {
  form.Show();
  EXPECT_EQ(auditForm(form, {{"cmdOK", "covered on purpose"}, {"lblTitre", " "}}),
            (AuditFindings{{"frmEssai: the exception cmdOK is not needed (covered on purpose)",
                         "frmEssai: the exception lblTitre gives no reason"}}));
}

} // namespace
