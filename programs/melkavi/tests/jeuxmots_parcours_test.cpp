// The word games on the real event loop, as a class plays them all day:
// a module of the riddles, the caterpillar, the word search and from
// general to particular, played by the dispatcher to its results twice in
// one run, each screen through the form audit on a 4:3 and a 5:4 screen.
#include "jeux_fixture.h"
#include "jeux_pilote.h"

#include "shell/resultats.h"

#include "common/resultsfile.h"
#include "items/melkavi.h"
#include "paramname.h"
#include "platform/process.h"
#include "platform/screen.h"

namespace melkavi::test {
namespace {

using testing_support::clique;
using testing_support::Pilote;

class ParcoursJeuxDeMots : public JeuxTest, public testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    JeuxTest::SetUp();
    platform::Screen::set(GetParam().largeur * 15, GetParam().hauteur * 15, 15);
    for (const char* nom : {"image01.mlk", "iconesfl.bmp"})
      copieLivré(QString::fromLatin1(nom));
    écris("data01.mlk", {"$Modul1",
                         "$jeu1", "2", "chat", "Je miaule et je ronronne. Qui suis-je ?", "Le chat miaule.", "lune",
                         "La nuit, je brille dans le ciel. Qui suis-je ?", "La lune brille la nuit.",
                         "$jeu2", "2", "chat", "table",
                         "CHERCHE MOTS", "$jeu3", "8,6", "3", "table,1,0", "livre,2,3", "chat,1,40",
                         "$jeu4", "2", "belle,jolie", "Elle est agréable à regarder.", "lune,astre",
                         "Elle brille la nuit.",
                         "$Modul2"});
    common::ResultsFile(état().départ.resultsPath, "MELKAVI", items::melkavi::parDéfaut()).findOrAppend();
    Etat& e = état();
    e.ListeJeux = {0, 13, 15, 16, 18};
    e.NbEtapes = 4;
  }
  void TearDown() override {
    platform::Screen::reset();
    JeuxTest::TearDown();
  }
};

TEST_P(ParcoursJeuxDeMots, LeModuleJouéDeuxFoisJusquÀSesRésultats) {
  for (int fois = 1; fois <= 2; ++fois) {
    SCOPED_TRACE(fois);
    Etat& e = état();
    e.NoEtape = 1;
    e.ArrêtElève = 0;
    platform::resetEndRequest();
    Pilote p;
    p.quand([] { return true; }, [&e] { Aiguille(e); });
    joueZiriditt(p);
    joueChenille(p);
    joueCherchMo(p);
    joueGénParti(p);
    p.quandMontrée(QString::fromUtf8("Résultats"), [](platform::Form& f) {
      auto& r = dynamic_cast<Résultats&>(f);
      auditeJeu(r);
      clique(r.lblCmdAutrEx);
    });
    ASSERT_TRUE(p.roule()) << "the road stopped on the way";
    EXPECT_EQ(e.NoEtape, 5);
    EXPECT_EQ(e.ArrêtElève, 0);
    EXPECT_EQ(e.NbFautesElève, 0);   // these games record nothing
    EXPECT_EQ(texts(), QStringList());
    EXPECT_TRUE(platform::endRequested());   // back to the suite's list of exercises
  }
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ParcoursJeuxDeMots,
                         testing::Values(Écran{"Ecran1024x768", 1024, 768}, Écran{"Ecran1280x1024", 1280, 1024}),
                         testing_support::ParamName());

} // namespace
} // namespace melkavi::test
