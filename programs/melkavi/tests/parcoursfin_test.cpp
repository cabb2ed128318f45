// The course's last modules on the real event loop, in the three work modes
// a teacher sets, twice in one run as a class does: the teacher opens the
// area with the code box and sets the automatic mode from module 71; LEA
// clicks the greeting, plays module 71 to its results, goes on with Melkavi
// and is taken to module 72, which she plays to its results. The teacher
// then imposes module 125; LEA plays it and the results viewer lists it
// among her finished modules. Last, the teacher sets the fully automatic
// mode, LEA (who has come that far) plays module 130, and the greeting
// then tells her she has finished every module. Every step of these
// modules is answered; each screen passes the form audit, on a 4:3 and on
// a 5:4 screen.
#include "exercices_pilote.h"
#include "route.h"
#include "syllabes_pilote.h"

#include "shell/chargement.h"
#include "shell/melkavi1.h"
#include "shell/presentemots.h"
#include "shell/resultats.h"
#include "shell/vezuvevo.h"
#include "teacher/melkavi3.h"

#include "common/resultsfile.h"
#include "common/scaling.h"
#include "items/melkavi.h"
#include "paramname.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "results/decoders/registre.h"
#include "roadpilot.h"

namespace melkavi::test {
namespace {

using testing_support::clique;
using testing_support::Pilote;

class ParcoursFin : public RouteTest {
protected:
  void SetUp() override {
    RouteTest::SetUp();
    for (const char* nom : {"data02.mlk", "data03.mlk", "data04.mlk", "image03.mlk", "imaaidph.mlk"})
      copieLivré(QString::fromLatin1(nom));
  }

  QString item() const { return common::ResultsFile(état().départ.resultsPath, "MELKAVI", {}).find(); }

  // The teacher's area opened from the greeting with the code, a work mode
  // set in it, and back.
  void metMode(Pilote& p, Melkavi1& accueil, const std::function<void(Melkavi3&)>& choix, const QString& légende) {
    p.quand([&accueil] { return accueil.picVersTravail.Visible(); }, [&accueil] {
      accueil.mnuEnseignant_Click();
      tapeTouches(accueil.txtEcrisCode, "PROF");
      entrée(accueil.txtEcrisCode);
    });
    p.quandMontrée("Melkavi3", [choix](platform::Form& forme) {
      auto& f = dynamic_cast<Melkavi3&>(forme);
      audit(f);
      clique(f.lblCmdChoix(0));
      audit(f);
      choix(f);
      ASSERT_TRUE(f.fraChoix.Visible());
      clique(f.imaRetour);
    });
    p.quand([&accueil] { return accueil.picVersTravail.Visible() && !testing_support::formeMontrée("Melkavi3"); },
            [&accueil, légende] { EXPECT_EQ(accueil.lblModTrav.Caption(), légende); });
  }
  static void moduleChoisi(Melkavi3& f, platform::OptionButton& option, int module) {
    clique(option);
    ASSERT_TRUE(f.fraChoixModule.Visible());
    audit(f);
    tapeTouches(f.txtChoixModule, QString::number(module));
    entrée(f.txtChoixModule);
  }

  // The greeting clicked, the revision of her waiting words refused if it
  // is offered, the module's presentation read, its steps played and its
  // results read; then `suite` clicked there.
  void module(Pilote& p, Melkavi1& accueil, int n, const QString& titre, const std::function<void(Pilote&)>& étapes,
              platform::Label Résultats::*suite) {
    p.quand([&accueil] { return accueil.picVersTravail.Visible(); },
            [&accueil] { clique(accueil.picVersTravail); });
    p.quand([] { return testing_support::formeMontrée("Vezuvevo") || testing_support::formeMontrée("PrésenteMots"); },
            [] {
              if (platform::Form* v = testing_support::formeMontrée("Vezuvevo")) {
                audit(*v);
                clique(dynamic_cast<Vezuvevo&>(*v).lblCmdBoxNon);
              }
            });
    p.quandMontrée(QString::fromUtf8("PrésenteMots"), [titre](platform::Form& f) {
      auto& présentation = dynamic_cast<PrésenteMots&>(f);
      EXPECT_EQ(présentation.lblConsigne.Caption(), titre);
      audit(présentation);
      clique(présentation.picSuite);
      clique(présentation.lblCmdBoxOui);
    });
    étapes(p);
    p.quandMontrée(QString::fromUtf8("Résultats"), [n, titre, suite](platform::Form& f) {
      auto& r = dynamic_cast<Résultats&>(f);
      EXPECT_EQ(r.lblAffRésult.Caption(), QStringLiteral("Tu as terminé le module No %1 (%2).").arg(n).arg(titre));
      audit(r);
      clique(r.*suite);
    });
  }

  // LEA has done every module before the last in the fully automatic mode.
  static void jusquÀLaFin() {
    QString& chaîne = état().ChaîneMelkavi();
    chaîne = items::melkavi::complété(chaîne);
    items::melkavi::écritValeur(chaîne, items::melkavi::kPosModeAuto, 64, 130);
    items::melkavi::écrit(chaîne, items::melkavi::kPosModeAuto + 1, u'A');
    items::melkavi::écrit(chaîne, items::melkavi::kPosToutFaitAuto, u'A');
  }

  QString bilan() const {
    vantelo::resultats::TravailRésultats travail;
    return vantelo::resultats::RegistreDécodeurs::suite().décodeur("MELKAVI")->Bilan({"LEA", "MELKAVI", item()},
                                                                                     travail);
  }

  QString fautes_;
};

TEST_P(ParcoursFin, LesTroisModesJusquÀLaFinDuCours) {
  const QString classe = platform::suitePath(path("CM1"));
  for (int tour = 0; tour < 2; ++tour) {
    SCOPED_TRACE(tour);
    boxes_.reset();
    boxes_.emplace();
    platform::resetEndRequest();
    platform::Clipboard::SetText("Vantelo/LEA/K7/0/" + classe + "/bidon/bidon/");
    Melkavi1 accueil;
    accueil.Show();
    ASSERT_TRUE(accueil.isVisible());
    audit(accueil);

    // The automatic mode from module 71: module 72 follows module 71.
    Pilote p;
    metMode(p, accueil, [](Melkavi3& f) { moduleChoisi(f, f.optModAutoChoisi, 71); },
            "MODE AUTOMATIQUE avec début au module No  71.");
    // Module 71: 1 2 4 7 17 8 29 16 14 5 21 10.
    module(p, accueil, 71, "L'eau dans la nature", [this](Pilote& p) {
      joueDiffOrth(p);
      joueEcrirMot(p);
      joueLetManqu(p);
      joueDernLett(p);
      joueQuelLett(p);
      joueChuteMot(p);
      joueSyllaMél(p);
      joueCherchMo(p);
      joueOrdrAlph(p);
      joueCascade(p);
      joueMoCommun(p);
      joueRécapitu(p, &fautes_);
    }, &Résultats::lblCmdAutrTxt);
    // Module 72: 2 4 7 28 26 15 16 5 3 18 31 10.
    module(p, accueil, 72, "Les Romains", [this](Pilote& p) {
      joueEcrirMot(p);
      joueLetManqu(p);
      joueDernLett(p);
      joueKimMots(p);
      joueRayures(p);
      joueChenille(p);
      joueCherchMo(p);
      joueCascade(p);
      joueEcrirMot(p);
      joueGénParti(p);
      joueCorrecto(p);
      joueRécapitu(p, &fautes_);
    }, &Résultats::lblCmdAutrTxt);

    // Module 125 imposed: 2 19 8 15 16 14 5 13 3 30 9 10.
    metMode(p, accueil, [](Melkavi3& f) { moduleChoisi(f, f.optModUnModule, 125); },
            "UNIQUEMENT ETUDE DU MODULE No  125.");
    module(p, accueil, 125, QString::fromUtf8("La compétition"), [this](Pilote& p) {
      joueEcrirMot(p);
      joueChercDif(p);
      joueChuteMot(p);
      joueChenille(p);
      joueCherchMo(p);
      joueOrdrAlph(p);
      joueCascade(p);
      joueZiriditt(p);
      joueEcrirMot(p);
      joueDePhEnPh(p);
      joueMotCroix(p, &fautes_);
      joueRécapitu(p, &fautes_);
    }, &Résultats::lblCmdAutrTxt);
    p.quand([&accueil] { return accueil.picVersTravail.Visible(); }, [this] {
      EXPECT_TRUE(bilan().contains(QString::fromUtf8("              -No  125 : La compétition")))
          << bilan().toStdString();
      jusquÀLaFin();
    });

    // The fully automatic mode, at its last module: 2 19 8 24 27 16 14 13
    // 25 31 22 10.
    metMode(p, accueil, [](Melkavi3& f) { clique(f.optModAuto); }, "MODE ENTIEREMENT AUTOMATIQUE");
    module(p, accueil, 130, "Le monde de demain", [this](Pilote& p) {
      joueEcrirMot(p);
      joueChercDif(p);
      joueChuteMot(p);
      joueConfetti(p);
      jouePhonétique(p);
      joueCherchMo(p);
      joueOrdrAlph(p);
      joueZiriditt(p);
      joueTriMots(p);
      joueCorrecto(p);
      joueQuellePh(p);
      joueRécapitu(p, &fautes_);
    }, &Résultats::lblCmdAutrTxt);
    p.quand([&accueil] { return accueil.picVersTravail.Visible(); }, [&accueil] { clique(accueil.picVersTravail); });
    p.quand([&accueil] { return accueil.picVersTravail.Visible(); }, [] {});
    ASSERT_TRUE(p.roule()) << "the road stopped on the way";

    ASSERT_FALSE(texts().isEmpty());
    EXPECT_EQ(texts().last(), "Tu as terminé tous les modules de Melkavi.");
    EXPECT_FALSE(texts().contains("Cet exercice n'existe pas dans cette version de Melkavi."));
    EXPECT_TRUE(texts().contains("Le mode AUTOMATIQUE avec départ au module 1 est présenté par défaut.\nLes élèves qui "
                                 "ont déjà travaillé dans ce mode reprendront leur travail là où ils l'avaient "
                                 "laissé.\nCliquez sur < OK > pour confirmer,"));
    EXPECT_TRUE(read("CM1/LEA.res").startsWith(kAutreSection));
    accueil.Unload();
  }
}

// Every shipped text, laid out for its recapitulation, stays clear of the
// help frame and of the box at the bottom: the longest texts of the last
// levels ran under both.
TEST_P(ParcoursFin, LeTexteDeChaqueRécapitulationLaisseVoirLAideEtLaBoîte) {
  common::AdapteEcran(*std::make_unique<Récapitu>(), 1);   // the ratios of that screen
  Etat& e = état();
  for (int16_t n = 1; n <= 130; ++n) {
    SCOPED_TRACE(n);
    choisitModule(e, n);
    ASSERT_TRUE(Chargement(e));
    if (e.TexteModule.isEmpty())   // a revision module
      continue;
    Récapitu f;
    f.Show();
    clique(f.picSuite);
    tapeTouches(f.txtMot(f.TrouActuel), autreLettre(f.MotAttendu.left(1)));
    ASSERT_EQ(f.fraBox.Caption(), "Erreur");
    f.fraAide.setVisible(true);
    audit(f);
  }
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ParcoursFin,
                         testing::Values(Écran{"Ecran1024x768", 1024, 768}, Écran{"Ecran1280x1024", 1280, 1024}),
                         testing_support::ParamName());

} // namespace
} // namespace melkavi::test
