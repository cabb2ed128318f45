// The sorting game on the real event loop, from the dispatcher's table, on
// two shipped modules in one run (a sort by gender, then a sort by class):
// real clicks on a wrong arrow, then on the right one, for every word; each
// screen passes the form audit on a 4:3 and on a 5:4 screen.
#include "route.h"

#include "games/trimots.h"
#include "shell/chargement.h"

#include "paramname.h"
#include "roadpilot.h"

namespace melkavi::test {
namespace {

using testing_support::clique;
using testing_support::Pilote;

class ParcoursTri : public RouteTest {};

TEST_P(ParcoursTri, DeuxModulesTriésDeBoutEnBout) {
  struct Visite {
    int16_t module, étape;
    int classes;
  };
  for (const Visite& v : {Visite{13, 9, 2}, Visite{41, 0, 3}}) {
    Etat& e = état();
    choisitModule(e, v.module);
    ASSERT_TRUE(Chargement(e));
    Défin_Ph(e);
    e.NoEtape = int16_t(v.étape ? v.étape : e.ListeJeux.indexOf(25));
    const int16_t étape = e.NoEtape;
    ASSERT_EQ(e.ListeJeux.value(étape), 25);
    Pilote pilote;
    bool fini = false;
    pilote.quand([] { return true; }, [&fini] {
      formesExercices().at(25)();
      fini = true;
    });
    pilote.quandMontrée("TriMots", [&v](platform::Form& forme) {
      auto& f = dynamic_cast<TriMots&>(forme);
      auditeJeu(f);
      clique(f.picSuite);
      ASSERT_EQ(f.Catégories.size(), v.classes);
      for (int k = 0; k < v.classes; ++k)   // at their cell's size on any screen
        EXPECT_EQ(f.picFlèches(k).Width(), 420);
      EXPECT_EQ(f.picFlèches(1).Left() + 420, f.lstMots(1).Left());
      while (f.NoMot < f.MotsATrier.size()) {
        const int juste = f.ClasseMot[f.NoMot];
        clique(f.picFlèches((juste + 1) % v.classes));
        EXPECT_TRUE(f.fraAide.Visible());
        auditeJeu(f);
        clique(f.picFlèches(juste));
      }
      EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trié les mots.");
      auditeJeu(f);
      clique(f.lblCmdBoxOui);
    });
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";
    EXPECT_TRUE(fini);
    EXPECT_EQ(e.NoEtape, étape + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ParcoursTri,
                         testing::Values(Écran{"Ecran1024x768", 1024, 768}, Écran{"Ecran1280x1024", 1280, 1024}),
                         testing_support::ParamName());

} // namespace
} // namespace melkavi::test
