// The phonetic spelling and Kim's game of words on the real event loop,
// with real modal loops, clicks and keys, each twice in one run as a class
// does: the teacher has set the class to the phonetic spelling alone on
// module 3, and two sessions open it from the greeting, ask a sign's help,
// write each word (one wrong first) and come back to the greeting; Kim's
// game is opened by the dispatcher's table on module 3's step, played
// once with every answer right and once with too many mistakes, which
// offers it again. Each screen passes the form audit on a 4:3 and a 5:4
// screen.
#include "exercices_pilote.h"
#include "route.h"

#include "exercises/kimmots.h"
#include "exercises/phonetiq.h"
#include "shell/isole.h"
#include "shell/melkavi1.h"

#include "common/modulesmlk.h"
#include "paramname.h"
#include "platform/clipboard.h"
#include "roadpilot.h"

namespace melkavi::test {
namespace {

using testing_support::clique;
using testing_support::Pilote;

class ParcoursPhonétique : public RouteTest {
protected:
  void SetUp() override {
    RouteTest::SetUp();
    copieLivré("imaaidph.mlk");
  }
};

TEST_P(ParcoursPhonétique, LaPhonétiqueIsoléeDeuxFoisDansLaJournée) {
  QString code = QStringLiteral("PHONETIC");
  ChercheExIsolé(état(), code);
  const int place = int(état().ModulesExIsolé.indexOf("$Modul3"));
  ASSERT_GT(place, 0);
  écris("CM1/ChoixProf.mlk", {QStringLiteral(" 3/N/J/W/T///Septembre 2000/ 130/ 5/PHONETIC/ 3/ %1/ 0/").arg(place)});
  for (int séance = 0; séance < 2; ++séance) {
    SCOPED_TRACE(séance);
    réinitialiseÉtat();
    platform::Clipboard::SetText("Vantelo/LEA/K7/0/" + platform::suitePath(path("CM1")) + "/bidon/bidon/");
    Melkavi1 accueil;
    accueil.Show();
    EXPECT_EQ(accueil.lblModTrav.Caption(), "Travail uniquement sur l'exercice <PHONETIC> module   3");
    Pilote pilote;
    pilote.quand([] { return true; }, [&accueil] { clique(accueil.picVersTravail); });
    jouePhonétique(pilote);
    pilote.quand([&accueil] { return accueil.picVersTravail.Visible(); }, [] {});
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
    EXPECT_EQ(état().ExIsolé, 0);
    EXPECT_EQ(état().NbFautesElève, 0);
  }
  EXPECT_EQ(texts(), QStringList());
}

// Module 3's Kim's game, through the dispatcher's table: all right the
// first time, then every question missed twice, which offers the game
// again, played right to its end.
TEST_P(ParcoursPhonétique, LeKimDesMotsDeuxFois) {
  Etat& e = état();
  e.FichierModule = "data01.mlk";
  e.EnTêteModule = "$Modul3";
  const auto section = common::modules::litSection(e.FichierModule, e.EnTêteModule);
  ASSERT_TRUE(section);
  e.MotsModule = section->MotsModule;
  e.NoEtape = int16_t(section->ListeJeux.indexOf(28) + 1);
  ASSERT_GT(e.NoEtape, 0);
  QStringList notés;
  for (const int ratés : {0, 2}) {
    SCOPED_TRACE(ratés);
    const int16_t étape = e.NoEtape = int16_t(section->ListeJeux.indexOf(28) + 1);
    Pilote pilote;
    pilote.quand([] { return true; }, [] { formesExercices().at(28)(); });
    pilote.quandMontrée("KimMots", [ratés, &notés](platform::Form& forme) {
      auto& f = dynamic_cast<KimMots&>(forme);
      for (int tour = 0; tour < (ratés ? 2 : 1); ++tour) {
        for (int q = 0; q < f.NbQuestions(); ++q) {
          audit(f);
          clique(f.picSuite);   // the words
          audit(f);
          clique(f.picSuite);   // the question
          for (int r = 0; r < (tour == 0 ? ratés : 0); ++r) {
            tapeTouches(f.txtRép, "zzz");
            entrée(f.txtRép);
            clique(f.lblCmdBoxOui);
            f.txtRép.setText(QString());
          }
          if (tour == 0 && ratés)
            notés << f.Questions[q].MotCherché + u'/';
          tapeTouches(f.txtRép, f.Questions[q].MotCherché);
          entrée(f.txtRép);
          ASSERT_EQ(f.fraBox.Caption(), "Exact") << f.txtRép.Text().toStdString() << " for "
                                                  << f.Questions[q].MotCherché.toStdString();
          clique(f.lblCmdBoxOui);
        }
        audit(f);
        EXPECT_EQ(f.fraBox.Caption(), QString::fromUtf8(tour == 0 && ratés ? "Terminé" : "Bravo"));
        clique(f.lblCmdBoxOui);
      }
    });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
    EXPECT_EQ(e.NoEtape, étape + 1);
  }
  EXPECT_EQ(e.FautesElève, notés.join(QString()));
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ParcoursPhonétique,
                         testing::Values(Écran{"Ecran1024x768", 1024, 768}, Écran{"Ecran1280x1024", 1280, 1024}),
                         testing_support::ParamName());

} // namespace
} // namespace melkavi::test
