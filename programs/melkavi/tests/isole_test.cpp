// The isolated exercise, pupil side: the modules that carry an exercise's
// label line, and the flag of a module done in MELKAVIISOL.
#include "melkavi_fixture.h"

#include "shell/isole.h"

#include "common/resultsfile.h"
#include "items/melkavi.h"
#include "platform/messagebox.h"

namespace melkavi::test {
namespace {

// Writes modules in two data files, where an exercise is recognised by its label line. One test
// searches them by exercise, the other marks a finished module in the pupil's results and reads
// the file back.
class ExerciceIsolé : public MelkaviTest {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    écris("data01.mlk", {"$Modul0", "0", "Démonstration", "pas de dessin", "0", "0", "0", "0", "2", "chat,0",
                         "chien,0", "2", "5", "8", "CASCADE", "$jeu1", "3,2", "chat,chien", "CHUTE MOTS", "$jeu2",
                         "$Modul7", "0", "Les couleurs", "pas de dessin", "0", "0", "0", "0", "1", "rouge,0", "1",
                         "8", "CHUTE MOTS", "$jeu1"});
    écris("data03.mlk", {"$Modul90", "1", "Révision", "pas de dessin", "0", "0", "0", "0", "1", "vert,0", "1",
                         "5", "CASCADE", "$jeu1", "2,1", "vert"});
  }
};

TEST_F(ExerciceIsolé, LesModulesDeLExercice) {
  Etat& e = état();
  // The name is passed by reference and comes back as the label of the data files.
  QString nom = "Chute des mots";
  ChercheExIsolé(e, nom);
  EXPECT_EQ(nom, "CHUTE MOTS");
  EXPECT_EQ(e.ModulesExIsolé, QStringList({"$Modul0", "$Modul7"}));
  // CHUTE MOTS has no words of its own, so the summary is built from the module's list, a comma
  // after each; CASCADE gives its own line unchanged.
  EXPECT_EQ(e.RésumésExIsolé, QStringList({"chat,chien,", "rouge,"}));

  nom = "CASCADE";
  ChercheExIsolé(e, nom);
  EXPECT_EQ(e.ModulesExIsolé, QStringList({"$Modul0", "$Modul90"}));
  EXPECT_EQ(e.RésumésExIsolé, QStringList({"chat,chien", "vert"}));

  nom = "Confetti";
  ChercheExIsolé(e, nom);
  // The last index of an empty list: the earlier finds are gone too.
  EXPECT_EQ(e.DernierExIsolé(), -1);
}

TEST_F(ExerciceIsolé, LaFinMarqueLeModuleDansMELKAVIISOL) {
  Etat& e = état();
  trouveSectionIsolé(e);
  EXPECT_EQ(e.ChaîneIsolé, items::melkavi::isoléParDéfaut());
  ASSERT_EQ(e.ChaîneIsolé.size(), 548);
  EXPECT_EQ(e.ChaîneIsolé.left(4), "A100");
  // A block is a letter, three digits of length and as many flags: A takes 4 + 100 characters, so
  // B begins at 104.
  EXPECT_EQ(e.ChaîneIsolé.mid(104, 4), "B109");
  EXPECT_EQ(e.ChaîneIsolé.right(31), "I027" + QString(27, u'0'));

  e.LigneExIsolé = "CHUTE MOTS";
  e.PlaceExIsolé = 2;
  FinExIsolé(e);
  const int lettreH = int(e.ChaîneIsolé.indexOf(u'H')) + 1;
  const QString relu = common::ResultsFile(e.départ.resultsPath, "MELKAVIISOL", {}).find();
  // Place 2 sets the second flag after H082.
  EXPECT_EQ(relu.mid(lettreH - 1, 8), "H0820100");
  EXPECT_TRUE(read("CM1/LEA.res").startsWith(kAutreSection));

  // A stop records nothing and says so.
  e.ArrêtElève = 1;
  // Place 1 is still 0 in the file, so a wrongly recorded stop would show.
  e.PlaceExIsolé = 1;
  boxes().answer(platform::vbOK);
  FinExIsolé(e);
  EXPECT_EQ(texts(), QStringList({"Tu as arrêté cet exercice. Peut-être le referas-tu une prochaine fois."}));
  EXPECT_EQ(common::ResultsFile(e.départ.resultsPath, "MELKAVIISOL", {}).find(), relu);
  EXPECT_EQ(e.ArrêtElève, 0);
}

} // namespace
} // namespace melkavi::test
