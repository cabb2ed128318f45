// LEA's road through the find-the-tense program on the real event loop,
// with real modal loops, twice in one run as a class does: the greeting
// opens the game; she plays the module she is at to its end and passes it,
// goes back to the title screen with "Continuer Ostrevi?", then the next
// module from the ladder, and leaves for her list. The launcher's viewer
// then reads the two modules passed. Every screen passes the form audit,
// on the design screen and on 1280 x 1024.
#define QTEST_QPA_MOUSE_HANDLING
#include "ostrevi_fixture.h"

#include "trouvetemps/ostrevi.h"

#include "formaudit.h"
#include "paramname.h"
#include "roadpilot.h"

#include "common/resultsfile.h"
#include "items/vazurizostrevi.h"
#include "platform/screen.h"
#include "results/decoders/ostrevi_astrulo_hulmeri.h"
#include "results/travail.h"

#include <QTest>

namespace ostrevi::test {
namespace {

using testing_support::auditForm;
using testing_support::AuditFindings;
using testing_support::formeMontrée;
using testing_support::Pilote;
using testing_support::posteClic;
using testing_support::posteClicEntrée;

struct Écran {
  int largeur, hauteur;   // pixels
};
void PrintTo(const Écran& é, std::ostream* os) { *os << é.largeur << "x" << é.hauteur; }

class OstreviParcours : public OstreviTest, public ::testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    OstreviTest::SetUp();
    platform::Screen::set(GetParam().largeur * 15, GetParam().hauteur * 15, 15);
    // Ten sentences a module, so that the road stays short.
    write("résultats/CM1/choixprof.otv", " 0 \r\n 0 \r\n 0 \r\n 10 \r\n 80 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
  }

  static trouvetemps::Ostrevi* jeu() {
    return static_cast<trouvetemps::Ostrevi*>(formeMontrée(QStringLiteral("Ostrevi")));
  }
  static void audit(platform::Form& f, const char* où) { EXPECT_EQ(auditForm(f), AuditFindings{}) << où; }

  // One module: eleven sentences drawn, ten answered right, then the stop.
  void joue(Pilote& pilote, int module) {
    pilote.quand([] { return jeu() && jeu()->fraQuelTravail.Visible(); },
                 [module] {
                   trouvetemps::Ostrevi& j = *jeu();
                   audit(j, "choix");
                   if (module == 0)
                     posteClic(j.imaSuiteQuelTrav);
                   else
                     posteClic(j.lblNiv(module));
                 });
    for (int n = 1; n <= 10; ++n)
      pilote.quand([n] { return jeu() && jeu()->fraJeu.Visible() && jeu()->score().NbPhrases == n; },
                   [n] {
                     trouvetemps::Ostrevi& j = *jeu();
                     if (n == 1) {
                       audit(j, "jeu");
                       EXPECT_EQ(j.fraDuBas.Caption(), "LEA              Pour arrêter, clique sur STOP.");
                     }
                     EXPECT_TRUE(posteClicEntrée(j.lstChoixTemps, j.rangéeJuste()));
                   });
    pilote.quand([] { return jeu() && jeu()->score().NbPhrases == 11; }, [] { posteClic(jeu()->imaStop); });
    pilote.quand([] { return jeu() && jeu()->fraBox.Visible(); },
                 [] {
                   audit(*jeu(), "arrêt");
                   posteClic(jeu()->lblCmdBoxOui);
                 });
    pilote.quand([] { return jeu() && jeu()->fraRésultats.Visible(); },
                 [] {
                   trouvetemps::Ostrevi& j = *jeu();
                   audit(j, "résultats");
                   EXPECT_TRUE(j.lblRésultats.Caption().contains(QStringLiteral("C'est parfait!")));
                   EXPECT_EQ(j.lblcmdAutrTxt.Caption(), "Continuer Ostrevi?");
                   EXPECT_EQ(j.lblCmdAutrEx.Caption(), "Un exercice autre que Ostrevi?");
                   posteClic(j.lblcmdAutrTxt);
                 });
  }
};

TEST_P(OstreviParcours, LeaPassesTwoModulesAndGoesBackToHerList) {
  platform::Clipboard::SetText(record());
  Form1 accueil;
  accueil.Show();
  ASSERT_TRUE(accueil.isVisible());
  audit(accueil, "accueil");

  Pilote pilote;
  for (int module = 0; module < 2; ++module) {
    pilote.quand([&accueil] { return !jeu() && accueil.picVersTravail.Visible(); },
                 [&accueil] { posteClic(accueil.picVersTravail); });
    joue(pilote, module);
  }
  pilote.quand([&accueil] { return !jeu() && accueil.picVersTravail.Visible(); },
               [&accueil] { posteClic(accueil.leave.picRetourEx); });
  pilote.quand([&accueil] { return accueil.leave.FraConfirme.Visible(); },
               [&accueil] {
                 audit(accueil, "confirmation");
                 posteClic(accueil.leave.cmdQuitOui);
               });
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

  EXPECT_TRUE(read("résultats/CM1/LEA.res").startsWith(kAutreSection));
  const QString item = common::ResultsFile(path("résultats/CM1/LEA.res"), QStringLiteral("VAZURIZOSTREVI"), {}).find();
  EXPECT_EQ(item, QString::fromUtf8("2§oo") + QString(18, u'N'));
  vantelo::resultats::TravailRésultats travail;
  const QString bilan = vantelo::resultats::BilanVazurizOstrevi().Bilan(
      {QStringLiteral("LEA"), QStringLiteral("VAZURIZOSTREVI"), item}, travail);
  EXPECT_TRUE(bilan.contains(QStringLiteral(" 1/ 2/"))) << bilan.toStdString();
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
  EXPECT_EQ(platform::Clipboard::GetText(), QStringLiteral("Vantelo/LEA/1234/1/") + classe() + "/bidon/bidon/");
}

INSTANTIATE_TEST_SUITE_P(, OstreviParcours, ::testing::Values(Écran{640, 480}, Écran{1280, 1024}),
                         testing_support::ParamName());

// The game as this program hosts it, off the event loop: an item the game
// cannot read starts the pupil afresh in memory, and the file keeps it
// until a module is saved.
TEST_F(OstreviTest, ADamagedItemIsPlayedAsNewAndLeftInTheFile) {
  write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nVAZURIZOSTREVI\r\n99\xa7oooo\r\n");
  Form1& f = démarre(record());
  trouvetemps::Ostrevi* vu = nullptr;
  modals().on("Ostrevi", [&](platform::Form& jeu) {
    vu = static_cast<trouvetemps::Ostrevi*>(&jeu);
    EXPECT_EQ(vu->RésultOstrevi(), items::vazurizostrevi::nouveau());
    EXPECT_TRUE(vu->imaSuiteQuelTrav.Visible());
    EXPECT_TRUE(vu->lblQuelTrav.Caption().startsWith(QStringLiteral("Tu en es au tout début de <Ostrevi>.")));
    jeu.Unload();
  });
  f.picVersTravail_Click();
  EXPECT_NE(vu, nullptr);
  EXPECT_TRUE(read("résultats/CM1/LEA.res").endsWith("99\xa7oooo\r\n"));
}

} // namespace
} // namespace ostrevi::test
