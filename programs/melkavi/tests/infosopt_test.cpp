// "Infos et Options" over an exercise: where the pupil stands, the words
// where the exercise does not give them away, the difficulties outside the
// demonstration.
#include "melkavi_fixture.h"

#include "shell/infosopt.h"

#include "formaudit.h"
#include "items/melkavi.h"

namespace melkavi::test {
namespace {

// Sets the exercise state by hand, without loading a course, then opens the form and reads what it
// offers. The pupil stands at step 2 of 3 of module 35. The games are listed from index 1, so step
// 2 is game 4.
class InfosEtOptions : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    Etat& e = état();
    e.NoModule = 35;
    e.TitreModule = "La rivière";
    e.NbEtapes = 3;
    e.ListeJeux[1] = 1;
    e.ListeJeux[2] = 4;
    e.ListeJeux[3] = 25;
    e.NoEtape = 2;
    e.MotsModule = {"rive", "pont"};
    e.DéfinitionsMots = {"rive : bord d'un cours d'eau.", "pont : ouvrage qui passe au-dessus."};
    e.PhrasesMots = {"Sur la rive.", "Le pont est vieux."};
    // The words added after the default string are the pupil's difficulties, each closed by a
    // slash.
    e.ChaîneMelkavi() = items::melkavi::parDéfaut() + "chat/lune/";
  }
};

TEST_F(InfosEtOptions, OùEnEstLÉlève) {
  InfosOpt f;
  f.Show();
  EXPECT_EQ(f.lblModule.Caption(), "Module No 35  :  La rivière\nNiveau 2 (CM1)");
  // Three steps and the presentation before them, so row 2 is step 2 and carries the ">".
  EXPECT_EQ(f.lstEtapes.ListCount(), 4);
  EXPECT_EQ(f.lstEtapes.List(0), "   PRÉSENTATION");
  EXPECT_EQ(f.lstEtapes.List(2), "> Lettre manquante");
  EXPECT_EQ(f.lstEtapes.List(3), "   Tri des mots");
  EXPECT_FALSE(f.cmdVoirMots.Enabled());   // the missing letter would be given away
  EXPECT_TRUE(f.cmdVoirDifficultés.Enabled());
  EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{});
  f.cmdVoirDifficultés_Click();
  EXPECT_EQ(f.lstMots.ListCount(), 2);
  EXPECT_EQ(f.lstMots.List(1), "lune");
}

TEST_F(InfosEtOptions, LesMotsEtLaDémonstration) {
  état().NoEtape = 3;
  // In the demonstration the caption gives module 0, although NoModule is still 35, and the
  // difficulties are locked.
  état().EtatDémo = 1;
  InfosOpt f;
  f.Show();
  EXPECT_TRUE(f.lblModule.Caption().startsWith("Module No 0  :  "));
  EXPECT_TRUE(f.cmdVoirMots.Enabled());
  EXPECT_FALSE(f.cmdVoirDifficultés.Enabled());
  f.cmdVoirMots_Click();
  f.lstMots.setListIndex(1);
  // The definition loses its word and colon, and the sentence follows on a new line.
  EXPECT_EQ(f.lblDéf.Caption(), "ouvrage qui passe au-dessus.\nLe pont est vieux.");
}

} // namespace
} // namespace melkavi::test
