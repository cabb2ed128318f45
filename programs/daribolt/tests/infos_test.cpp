// The information screens: the texts of the menu's topics, line for line
// where they are short, and the form that shows them.
#include "daribolt_fixture.h"
#include "choixexer.h"
#include "infos.h"
#include "param.h"
#include "spelling.h"
#include "teba2.h"
#include "tousresult.h"

namespace daribolt::test {
namespace {

// Checks the information texts at two levels. The plain tests call texteInfos with a topic number
// and compare the string it returns, with no form or program state. The fixture test then goes
// through the Infos form, which takes its topic from the module's SujetInfo and puts the matching
// text in txtInfos. That shared field must therefore be set before the form is shown or activated.
// The spelling test also gathers the lists and titles of other screens and passes them all to the
// dictionary together.
TEST(InfosTexte, TheLevelsAndTheResults) {
  EXPECT_EQ(texteInfos(3), "  LES  NIVEAUX :\r\n\r\n"
                           "  L'élève peut choisir de travailler sur des entiers ou sur des décimaux.\r\n\r\n"
                           "  Le nombre de chiffres des entiers est aussi au choix.\r\n\r\n"
                           "  La gamme des niveaux est telle qu'on peut travailler avec ce logiciel du CE2 à la Sixième.");
  EXPECT_EQ(texteInfos(4), "  LES  RESULTATS :\r\n\r\n"
                           " - L'élève a la possibilité de travailler autant qu'il le veut.\r\n"
                           "       Mais s'il fait trop d'erreurs, il lui sera conseillé de faire un exercice plus facile.\r\n"
                           "       Il peut s'arrêter à tout moment.\r\n\r\n"
                           " - Bien sûr, son score est affiché.\r\n\r\n"
                           " - Les résultats détaillés sont enregistrés.\r\n\r\n\r\n\r\n");
}

// These texts are long, so only their edges or one telling passage are compared. A change in the
// unquoted middle of a topic goes through here unnoticed, apart from its spelling.
TEST(InfosTexte, TheLongerTopicsBeginAndEndAsWritten) {
  const QString numération = texteInfos(1);
  EXPECT_TRUE(numération.startsWith("  LA  NUMERATION :\r\n\r\n Les différents exercices proposés sont :\r\n\r\n"
                                    "     1- Classement par ordre croissant ou décroissant. Cet ordre est tiré au sort "
                                    "par le logiciel.\r\n\r\n"));
  EXPECT_TRUE(numération.endsWith("    10- Ecriture de nombres en lettres avec des exercices préparatoires.\r\n\r\n\r\n\r\n"
                                  "     La plupart des erreurs sont expliquées de façon détaillée.\r\n"));
  EXPECT_TRUE(texteInfos(2).contains("       - 2ème erreur : la bonne réponse est fournie, mais après une explication "
                                     "détaillée qui reprend \r\n         une à une toutes les étapes de la conversion.\r\n"));
  EXPECT_TRUE(texteInfos(6).endsWith("       - le niveau 4 est difficile car tout est fait de tête."));
  EXPECT_TRUE(texteInfos(6).startsWith("  LES  CONVERSIONS SUIVIES D'UNE OPERATION :\r\n"));
}

TEST(InfosTexte, AnyOtherTopicIsEmpty) {
  // 5 is a gap inside the range, between topics 4 and 6, and must give an empty text just as 0 and
  // 7 do on either side.
  for (int16_t sujet : {0, 5, 7})
    EXPECT_EQ(texteInfos(sujet), "");
}

TEST(InfosTexte, TheProgramsTextsAreSpeltRight) {
  QStringList textes;
  for (int16_t sujet : {1, 2, 3, 4, 6})
    textes << texteInfos(sujet);
  textes << entréesExercices() << nomsExercicesParam() << entréesTousRésult() << texteAideOrdre();
  for (int16_t i = 0; i < 4; ++i)
    textes << niveauxDe(i);
  for (int16_t n = 1; n <= kNbExercices; ++n)
    textes << nomExerciceImposé(n);
  // GTEST_SKIP leaves the test at once. Standing after the lists are filled, it lets the text
  // functions run even without the dictionary, and only the comparison is skipped.
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell fr_FR is not installed";
  // Units, ordinals, and capitals written without their accent, as the texts write them.
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes, {"Daribolt", "mn", "cg", "m3", "1er", "1ère", "2ème", "Ecrire", "Ecriture"}),
            QStringList{});
}

class InfosTest : public DariboltTest {};

TEST_F(InfosTest, TheMenuOpensATopicThatReplacesTheWholeText) {
  module().SujetInfo = 1;
  Infos infos;
  infos.Show();
  EXPECT_EQ(infos.txtInfos.Text(), texteInfos(1));
  module().SujetInfo = 3;
  // The form is already up, so its activation handler is called directly to pick up the new
  // SujetInfo. Equality with topic 3 alone shows that nothing of topic 1 remains.
  infos.Form_Activate();
  EXPECT_EQ(infos.txtInfos.Text(), texteInfos(3));
  EXPECT_TRUE(infos.txtInfos.Locked());
  infos.picRetour.Click();
  EXPECT_FALSE(infos.isLoaded());
}

} // namespace
} // namespace daribolt::test
