// The personalised work of the class's pupils.
#include "personnalisation.h"
#include "revision_fixture.h"

namespace revision::test {
namespace {

using PersonnalisationTest = RevisionTest;

// Builds three pupils' records by hand, reads them as one list, gives or withdraws a pupil's work,
// saves the whole list and looks at the files. The refusal comes first, to prove that a failed
// choice leaves changé false before a real one is made.
TEST_F(PersonnalisationTest, OnlyThePupilsChangedInThisVisitAreRewritten) {
  élève();
  write("résultats/CM1/TOM.res", "");
  write("résultats/CM1/ZOE.res", "");
  write("résultats/CM1/LEA.rex", "encours/Calcul/ 5 \r\n");
  // Byte A0 separates the revision names. The literal is cut after it because C and a are
  // hexadecimal digits and would otherwise join the escape.
  write("résultats/CM1/TOM.rex", "personnVerbes\xa0" "Calcul/ 3 \r\n");
  write("résultats/CM1/ZOE.rex", "");
  QList<TravailPerso> travaux = LitTravauxPerso();
  ASSERT_EQ(travaux.size(), 3);
  QMap<QString, TravailPerso*> par;
  // The map points into travaux itself, so a change made through par is what gets saved; the list
  // must not grow or shrink meanwhile.
  for (TravailPerso& t : travaux)
    par[t.élève] = &t;
  EXPECT_EQ(par["LEA"]->travail, "Pas de personnalisation");
  EXPECT_EQ(par["TOM"]->travail, QString::fromUtf8("Verbes\u00a0Calcul"));
  EXPECT_FALSE(exists("résultats/CM1/ZOE.rex"));   // an empty record goes

  // No revision chosen: refused, the line stays.
  EXPECT_FALSE(Personnalise(*par["ZOE"], {}));
  EXPECT_EQ(texts().back(), QString::fromUtf8("Sélectionnez d'abord la révision"));
  EXPECT_FALSE(par["ZOE"]->changé);
  ASSERT_TRUE(Personnalise(*par["ZOE"], {"Calcul", "Verbes", "Dictée"}));
  ASSERT_TRUE(EnregistreTravauxPerso(travaux));
  EXPECT_EQ(read("résultats/CM1/ZOE.rex"), "personnCalcul\xa0Verbes\xa0" "Dict\xe9" "e/1\r\n");
  // The others keep their progress and their interrupted run.
  EXPECT_EQ(read("résultats/CM1/LEA.rex"), "encours/Calcul/ 5 \r\n");
  EXPECT_EQ(read("résultats/CM1/TOM.rex"), "personnVerbes\xa0" "Calcul/ 3 \r\n");
  EXPECT_EQ(texts().back(), QString::fromUtf8("Vos choix sont enregistrés."));

  // The same list is saved a second time: withdrawing the work deletes the record instead of
  // emptying it.
  RetireTravail(*par["TOM"]);
  ASSERT_TRUE(EnregistreTravauxPerso(travaux));
  EXPECT_FALSE(exists("résultats/CM1/TOM.rex"));
}

} // namespace
} // namespace revision::test
