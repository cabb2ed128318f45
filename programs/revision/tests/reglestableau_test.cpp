// The table exercise's rules: the size read from its lists, the numbering
// of the cells, the checks of "Tableau OK" and "Terminé".
#include "reglestableau.h"

#include <gtest/gtest.h>

namespace revision {
namespace {

TEST(TableauRules, ASizeReadsTheNumberItsTextBeginsWithRoundedHalfToEven) {
  const struct {
    const char* texte;
    int attendu;
  } cas[] = {{" 3", 3}, {"6.5", 6}, {"6.6", 7}, {"2,5", 2}, {"2.5", 2}, {"3.5", 4}, {"", 0},
             {"six", 0}, {"4 colonnes", 4}, {"-2", -2}, {"99999999999", 0}};
  for (const auto& c : cas)
    EXPECT_EQ(LitDimensionTA(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

TEST(TableauRules, CellsAreNumberedColumnByColumn) {
  // A 2 x 2 table: column 0 holds 0 and 1, column 1 holds 2 and 3.
  EXPECT_EQ(NuméroCaseTA(0, 0, 2), 0);
  EXPECT_EQ(NuméroCaseTA(0, 1, 2), 1);
  EXPECT_EQ(NuméroCaseTA(1, 0, 2), 2);
  EXPECT_EQ(NuméroCaseTA(1, 1, 2), 3);
  // The second column's third row of a 3 x 3 table, the last cell of 6 x 6.
  EXPECT_EQ(NuméroCaseTA(1, 2, 3), 5);
  EXPECT_EQ(NuméroCaseTA(5, 5, 6), 35);
}

TEST(TableauRules, TableauOkNamesTheFirstEmptyBoxColumnsThenRowsThenCells) {
  const QStringList pleins{"a", "b"};
  EXPECT_EQ(RefusTableauTA({"a", ""}, {""}, {""}), QString::fromUtf8("Il faut remplir TOUS les noms de colonnes."));
  EXPECT_EQ(RefusTableauTA(pleins, {"x", ""}, {""}), QString::fromUtf8("Il faut remplir TOUS les noms de lignes."));
  EXPECT_EQ(RefusTableauTA(pleins, pleins, {"1", "2", "", "4"}),
            QString::fromUtf8("Il faut remplir TOUTES les cases du tableau."));
  // A blank is content.
  EXPECT_EQ(RefusTableauTA(pleins, {" ", "y"}, {" ", "2", "3", "4"}), QString());
}

TEST(TableauRules, TerminéRefusesATypeThatGivesThePupilNothingToDo) {
  struct Cas {
    const char* nom;
    ChoixTA choix;
    const char* refus;
    const char* tête;
  };
  const Cas cas[] = {
      {"type 0 last question waiting", {.type = 0, .questions = 2, .réponses = 1},
       "Le nombre de questions doit être égal au nombre de réponses.", ""},
      {"type 0 no question", {.type = 0},
       "Ecrivez au moins une question dans la fenêtre verte, puis cliquez sur la case qui y répond.", ""},
      {"type 0", {.type = 0, .questions = 1, .réponses = 1}, "", ""},
      {"type 1", {.type = 1}, "", ""},
      {"type 2 all cells", {.type = 2}, "", "L'élève devra écrire le contenu de TOUTES les cases."},
      {"type 2 no cell", {.type = 2, .toutesCases = false},
       "Aucune case n'est choisie.\n\nCliquez sur les cases dont l'élève devra réécrire le contenu, ou cochez "
       "<Toutes les cases>.",
       ""},
      {"type 2 two cells", {.type = 2, .toutesCases = false, .choisies = 2}, "",
       "L'élève devra écrire le contenu de  2 cases."},
      {"type 3 exact", {.type = 3}, "", "L'élève devra écrire les réponses à la lettre près."},
      {"type 3 missing", {.type = 3, .exactes = false, .abréviations = {"pa", ""}},
       "La liste des abréviations n'est pas entièrement remplie.", ""},
      {"type 3 stems", {.type = 3, .exactes = false, .abréviations = {"pa", "vi"}}, "",
       "L'élève pourra écrire des réponses incomplètes."},
      {"type 4 no cell", {.type = 4, .toutesCases = false},
       "Aucune case n'est choisie.\n\nCliquez sur les cases que l'élève devra trouver.", ""},
      {"type 4", {.type = 4, .toutesCases = false, .choisies = 1}, "", ""},
  };
  for (const Cas& c : cas) {
    const TerminéTA t = VérifieTerminéTA(c.choix);
    EXPECT_EQ(t.refus, QString::fromUtf8(c.refus)) << c.nom;
    EXPECT_EQ(t.tête, QString::fromUtf8(c.tête)) << c.nom;
  }
}

} // namespace
} // namespace revision
