// What a pupil or teacher would miss on the program's forms: cut captions
// and covered controls.
#include "formaudit.h"
#include "infos.h"
#include "revision_fixture.h"
#include "revisio2.h"

namespace revision::test {
namespace {

using AuditTest = RevisionTest;

// Brings each form to the states a user can reach and expects auditForm to find nothing beyond the
// exceptions a test names. The audit is repeated after each click, since a click changes which
// controls are shown.
TEST_F(AuditTest, TheTitleScreenWithItsFrames) {
  write("résultats/CM1/ChoixProf.rev", " 1/Verbes/ 0/ 0/ 0/ 2/ 5/\r\n");
  Revisio1& f = démarre(record());
  f.Show();
  const std::vector<testing_support::AuditException> icônes{
      {"lblTitre", "capitals only: the font's descent below them is empty"}};
  EXPECT_EQ(testing_support::auditForm(f, icônes), testing_support::AuditFindings{});
  f.leave.picRetourEx.Click();
  EXPECT_EQ(testing_support::auditForm(f, icônes), testing_support::AuditFindings{});
  // Answering no closes the quit question before the teacher's menu is opened.
  f.leave.cmdQuitNon.Click();
  f.mnuEnseignant_Click();
  EXPECT_EQ(testing_support::auditForm(f, icônes), testing_support::AuditFindings{});
}

TEST_F(AuditTest, TheChoiceOfARevision) {
  // The pupil and the revision are set up before the form is built, so that it has a choice to
  // show.
  élève();
  revision("Verbes", 1);
  Revisio2 f;
  f.Show();
  EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{});
}

TEST_F(AuditTest, EveryInformationPage) {
  Infos f;
  f.Show();
  // Pages run from 0 to 8, and the same two exceptions are accepted on each.
  for (int page = 0; page < 9; ++page) {
    f.lblGrandsTitres_Click(page);
    EXPECT_EQ(testing_support::auditForm(
                  f, {{"fraInfos", "the hint on its two kinds of click is longer than the page "
                                   "area; its first sentence shows whole"},
                      {"lblGrandsTitres(8)", "the ninth title runs past the bottom of its frame "
                                             "at the titles' spacing; to be laid out anew"}}),
              testing_support::AuditFindings{})
        << "page " << page;
  }
}

} // namespace
} // namespace revision::test
