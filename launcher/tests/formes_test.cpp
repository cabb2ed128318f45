// Every form of the launcher, in the states a user sees, passes the form
// audit (no caption cut, no clickable control hidden under another), on
// the design screen and on the classes' 1280 × 1024 screens.
#include "depart1.h"
#include "depart2.h"
#include "depart3.h"
#include "suite_fixture.h"

#include "admin/accesdir.h"
#include "admin/concours.h"
#include "admin/divers.h"
#include "admin/infos.h"
#include "admin/optavan.h"
#include "admin/selexer.h"
#include "admin/toutfaireinfos.h"
#include "results/resultats.h"
#include "results/resultvt2.h"

#include "formaudit.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace vantelo::test {
namespace {

using testing_support::AuditException;
using testing_support::AuditFindings;
using testing_support::auditForm;

// The screens of the classes' machines.
struct Écran {
  // Ends up in the generated test name through the lambda at the end, and GoogleTest accepts just
  // ASCII letters, digits and underscores there, without duplicates.
  const char* nom;
  // At 15 twips to the pixel, 15360 × 11520 is 1024 × 768 pixels and 19200 × 15360 is 1280 × 1024.
  double largeur, hauteur;   // twips
};
// GoogleTest finds this by argument-dependent lookup and prints the screen's name in its messages
// instead of a dump of the bytes.
void PrintTo(const Écran& é, std::ostream* os) { *os << é.nom; }

// WithParamInterface adds the screen parameter to a fixture that already has its own base.
// TestWithParam would bring in a second testing::Test.
class Formes : public SuiteTest, public ::testing::WithParamInterface<Écran> {
protected:
  // Leaves one class, CM1, with one signed-in pupil, LEA, whose results file is empty. The files
  // and the module's folders are in place before ChercheClasses runs, and the screen size is set
  // before a test creates its first form.
  void SetUp() override {
    SuiteTest::SetUp();
    installeSuite();
    for (const char* fichier : {"iconesvt.bmp", "iconesfl.bmp", "depart.fic"})
      QFile::copy(QStringLiteral(SUITE_DIR "/") + fichier, path(fichier));
    write("résultats/CM1/LEA.rec", "LEA\r\n1234\r\nCM1\r\n");
    write("résultats/CM1/LEA.res", "");
    // The forms take no arguments for the pupil or the class, so their context is set here in the
    // shared module.
    Module& m = module();
    m.RacineRésultats = suitePathOf("résultats");
    m.DossierClasse = m.RacineRésultats + "\\CM1";
    m.ClasseCourante = "CM1";
    m.NomElv = "LEA";
    ChercheClasses();
    platform::Screen::set(GetParam().largeur, GetParam().hauteur, 15);
  }

  // Shows the form, brings it to the state, and audits it.
  template <class F>
  void audite(const QString& état, F& f, const std::function<void(F&)>& action = {},
              const std::vector<AuditException>& exceptions = {}) {
    // The form is shown before the action, so an action works on a loaded form, as a user's click
    // would.
    f.Show();
    if (action)
      action(f);
    // Lets Qt deliver the events still queued by Show and by the action, so that the audit
    // measures the form as it finally stands.
    QApplication::processEvents();
    // Findings are gathered under the name of the state rather than asserted here, so one run
    // reports the faults of each state and not just those of the first.
    for (const QString& ligne : auditForm(f, exceptions).lines)
      constats_ << état + " — " + ligne;
  }
  // Builds a new form for each state and destroys it on return, so a frame opened by one action
  // cannot affect the next audit. F must be default-constructible.
  template <class F>
  void auditeNeuve(const QString& état, const std::function<void(F&)>& action = {},
                   const std::vector<AuditException>& exceptions = {}) {
    F f;
    audite<F>(état, f, action, exceptions);
  }

  // GoogleTest creates a new fixture for each test, so this list starts empty. Each test must
  // compare it with an empty AuditFindings at its end, or its findings go unreported.
  QStringList constats_;
};

TEST_P(Formes, TheHomePageAndItsBoxes) {
  auditeNeuve<depart1>("accueil");
  auditeNeuve<depart1>("code secret", [](depart1& f) { f.mnuEcriCodHD_Click(); });
  // The exception names the control allowed to break the rule, with the reason; it applies to this
  // state alone, and the two audits above run without it.
  auditeNeuve<depart1>("suppression d'élèves", [](depart1& f) { f.mnuSupp1Elv_Click(); },
                       {{"picBonjour", "the deletion frame is drawn over the greeting until its RETOUR"}});
  EXPECT_EQ(AuditFindings{constats_}, AuditFindings{});
}

TEST_P(Formes, TheSignInAndWorkChoicePages) {
  auditeNeuve<depart2>("inscription");
  auditeNeuve<depart3>("choix du travail");
  // SetUp leaves a single class. A second folder followed by a new ChercheClasses brings the
  // sign-in page to its state with a choice of classes.
  QDir(dir_.path()).mkpath("résultats/CM2");
  ChercheClasses();
  auditeNeuve<depart2>("inscription, deux classes");
  EXPECT_EQ(AuditFindings{constats_}, AuditFindings{});
}

TEST_P(Formes, TheTeachersWindows) {
  using namespace admin;
  auditeNeuve<ToutFaireInfos>("tout ce que vous pouvez faire");
  for (int sujet : {0, 4, 12})
    auditeNeuve<Infos>(QStringLiteral("informations %1").arg(sujet), [sujet](Infos& f) {
      // audite has already shown the form when this runs, so after the subject changes in the
      // module the form is unloaded and shown again to load with it.
      module().NoInfo = sujet;
      f.Unload();
      f.Show();
    });
  auditeNeuve<SélExer>("logiciels à faire");
  auditeNeuve<Divers>("divers");
  auditeNeuve<AccèsDir>("travail imposé");
  EXPECT_EQ(AuditFindings{constats_}, AuditFindings{});
}

TEST_P(Formes, TheAdvancedOptions) {
  using admin::OptAvan;
  auditeNeuve<OptAvan>("options avancées");
  auditeNeuve<OptAvan>("créer des classes", [](OptAvan& f) { f.cmdClasses_Click(); });
  auditeNeuve<OptAvan>("voir tous les élèves", [](OptAvan& f) { f.cmdVoirTsElv_Click(); });
  auditeNeuve<OptAvan>("vider des classes", [](OptAvan& f) { f.cmdViderTtesClasses_Click(); });
  for (int entrée = 0; entrée < 5; ++entrée) {
    std::vector<AuditException> exceptions;
    // Entry 3 alone opens a frame that overlaps RETOUR, so the other four entries are audited
    // without any exception.
    if (entrée == 3)
      exceptions.push_back({"lblCmdRetour", "the results-folder frame lies under the list, over RETOUR, "
                                            "until its own Fermer"});
    // Two steps reach the state: the first call opens the list of functions, the second releases
    // the left button on the entry. The index is captured by value.
    auditeNeuve<OptAvan>(QStringLiteral("autres fonctions %1").arg(entrée), [entrée](OptAvan& f) {
      f.CmdAutresFonctions_Click();
      f.lblCmdAutresFonctions_MouseUp(entrée, platform::vbLeftButton);
    }, exceptions);
  }
  EXPECT_EQ(AuditFindings{constats_}, AuditFindings{});
}

TEST_P(Formes, TheContests) {
  using admin::Concours;
  auditeNeuve<Concours>("concours");
  // The click is sent to the Qt widget instead of calling a handler, so the box itself changes
  // state as it does for a user.
  auditeNeuve<Concours>("paramètres du concours",
                        [](Concours& f) { QTest::mouseClick(f.chkCcs.widget(), Qt::LeftButton); });
  auditeNeuve<Concours>("infos du concours", [](Concours& f) { f.lblCmdInfosCcs_Click(); });
  auditeNeuve<Concours>("résultats d'un concours", [](Concours& f) { f.lblCmdRésCcs_Click(); });
  auditeNeuve<Concours>("supprimer un concours", [](Concours& f) { f.lblCmdKillCcs_Click(); });
  EXPECT_EQ(AuditFindings{constats_}, AuditFindings{});
}

TEST_P(Formes, TheResultsViewers) {
  // The mode is set in the module before auditeNeuve constructs the viewer, so the form already
  // finds it when it loads.
  for (auto [mode, nom] : {std::pair{ParElève, "résultats par élève"}, std::pair{ParExercice, "résultats par exercice"},
                           std::pair{DuJour, "résultats du jour"}}) {
    module().ModeRésultats = mode;
    auditeNeuve<Resultats>(nom);
  }
  // This viewer is built here with a list of names, which auditeNeuve cannot pass on, so it goes
  // through audite directly.
  RésultVT2 vt2({"Vezuvevo", "Gresk"});
  audite<RésultVT2>("résultats de Vantelo2", vt2);
  EXPECT_EQ(AuditFindings{constats_}, AuditFindings{});
}

// Runs the six tests above once per screen, twelve in all. A new screen needs just one more Écran
// here, with its size in twips.
INSTANTIATE_TEST_SUITE_P(Écrans, Formes,
                         ::testing::Values(Écran{"Ecran1024x768", 15360, 11520},
                                           Écran{"Ecran1280x1024", 19200, 15360}),
                         [](const ::testing::TestParamInfo<Écran>& info) { return info.param.nom; });

} // namespace
} // namespace vantelo::test
