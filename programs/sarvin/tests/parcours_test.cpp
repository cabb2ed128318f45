// The pupil's road through Sarvin on the real event loop, with real modal
// loops and real mouse clicks, twice in one run as a class does: the start
// record greets the pupil; the greeting proposes the problem of the work
// mode, whose statement comes with its numbers drawn; back on the start
// form the pupil takes the next problem, then leaves with the list-of-
// exercises button and the return record. The forms shown pass the form
// audit, the options form frame by frame and the information screen too.
#include "infos.h"
#include "sarvin3.h"
#include "sarvin_fixture.h"

#include "formaudit.h"
#include "roadpilot.h"

#include "platform/process.h"

namespace sarvin::test {
namespace {

using testing_support::auditForm;
using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::Pilote;

class Parcours : public SarvinTest {};

TEST_F(Parcours, LeaTakesTwoProblemsAndGoesBackToHerList) {
  write("CM1/LEA.res", kAutreSection + section("SARVIN", "CAAAAAAAAAA0"));
  platform::Clipboard::SetText(recordDuLanceur());
  Sarvin1 accueil;
  accueil.Show();
  ASSERT_TRUE(accueil.isVisible());
  EXPECT_EQ(auditForm(accueil), AuditFindings{});

  Pilote pilote;
  for (int tour = 0; tour < 2; ++tour) {
    pilote.quand([&accueil] { return accueil.picVersTravail.Visible() && !accueil.fraBox.Visible(); },
                 [&accueil] { clique(accueil.picVersTravail); });
    pilote.quand([&accueil] { return accueil.fraBox.Visible(); },
                 [&accueil] {
                   EXPECT_EQ(auditForm(accueil), AuditFindings{});
                   clique(accueil.lblCmdBoxOui);
                 });
  }
  pilote.quand([this] { return titles().size() == 2; }, [&accueil] { clique(accueil.leave.picRetourEx); });
  pilote.quand([&accueil] { return accueil.leave.FraConfirme.Visible(); },
               [&accueil] {
                 EXPECT_EQ(auditForm(accueil), AuditFindings{});
                 clique(accueil.leave.cmdQuitOui);
               });
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

  // The automatic mode proposes the problem of the item each time: the
  // progress moves on with the results page of the solving form.
  EXPECT_EQ(titles(), (QStringList{QString::fromUtf8("Problème ADDI3"), QString::fromUtf8("Problème ADDI3")}));
  EXPECT_TRUE(texts().first().startsWith(QString::fromUtf8("Pendant trois jours, Zoé fait du vélo. Lundi, elle")));
  EXPECT_FALSE(texts().first().contains(u'@'));
  EXPECT_EQ(read("CM1/LEA.res"), kAutreSection + section("SARVIN", "CAAAAAAAAAA0"));
  EXPECT_TRUE(platform::endRequested());
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Vantelo/LEA/K7/1/") + classe() + "/bidon/bidon/");
}

TEST_F(Parcours, ThePupilsChoiceFramesPassTheAudit) {
  choixProf({{5, " 1"}});
  platform::Clipboard::SetText(recordDuLanceur());
  Sarvin1 accueil;
  accueil.Show();
  accueil.picVersTravail_Click();
  EXPECT_EQ(auditForm(accueil), AuditFindings{});
  accueil.lstChoixElvModule.setListIndex(5);
  EXPECT_EQ(auditForm(accueil), AuditFindings{});
  accueil.lblDébEnoncé_Click(7);
  EXPECT_EQ(auditForm(accueil), AuditFindings{});
  accueil.lblCmdBoxOui_Click();
  EXPECT_TRUE(accueil.leave.picQuitter.Visible());
  EXPECT_TRUE(accueil.picVersTravail.Visible());
  EXPECT_EQ(auditForm(accueil), AuditFindings{});
}

TEST_F(Parcours, TheOptionsFramesAndTheInformationScreenPassTheAudit) {
  démarre(recordDuLanceur());
  Sarvin3 options;
  options.Show();
  EXPECT_EQ(auditForm(options), AuditFindings{});
  for (int choix : {0, 1, 2, 3, 4}) {
    options.lblCmdChoix_Click(choix);
    if (choix == 0) {
      options.optModUnPb_Click();
      options.lstModTrav.setListIndex(0);
    }
    EXPECT_EQ(auditForm(options), AuditFindings{}) << "choice " << choix;
    for (platform::Frame* f : {&options.fraModTrav, &options.fraFixerValRésult, &options.fraImprime,
                               &options.fraLaby, &options.fraSérieB})
      f->setVisible(false);
    options.fraChoix.setVisible(true);
  }
  for (int16_t n = 1; n <= 5; ++n) {
    module().NoInfo = n;
    Infos infos;
    infos.Show();
    EXPECT_EQ(auditForm(infos), AuditFindings{}) << "text " << n;
  }
}

} // namespace
} // namespace sarvin::test
