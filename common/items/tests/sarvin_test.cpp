// Sarvin's progress item: the places of the automatic order, the reset by
// stamp, the problem of each mode and the pupil's chosen problems.
#include "items/sarvin.h"

#include <gtest/gtest.h>

namespace items::sarvin {
namespace {

TEST(SarvinItem, APlaceNamesItsModuleAndProblemEightToAModule) {
  // Rank = (module − 1) × 8 + problem, both from one: rank 9 is module 2, problem 1.
  EXPECT_EQ(placeDuRang(1), (Place{1, 1}));
  EXPECT_EQ(placeDuRang(8), (Place{1, 8}));
  EXPECT_EQ(placeDuRang(9), (Place{2, 1}));
  EXPECT_EQ(placeDuRang(80), (Place{10, 8}));
  EXPECT_EQ(rangDeLaPlace(2, 1), 9);
}

TEST(SarvinItem, ANewItemIsTwelveAAndEachSeriesHasItsKey) {
  EXPECT_EQ(nouveau(), "AAAAAAAAAAAA");
  EXPECT_EQ(clé(0), "SARVIN");
  EXPECT_EQ(clé(1), "SARVIN2");
}

TEST(SarvinItem, AChangedStampResetsTheModulesAndKeepsTheRest) {
  EXPECT_TRUE(àRemettreÀZéro("AAAAAAAAAAAA", "0"));
  EXPECT_EQ(remiseÀZéro("AAAAAAAAAAAA", "0"), "AAAAAAAAAAA0");
  // The twelfth character is the stamp. The ten module letters before it go back to "A"; the first
  // letter, which is the automatic order's place, and the choices after the stamp stay.
  EXPECT_EQ(remiseÀZéro("HCDEFGHABCD0ABC", "1"), "HAAAAAAAAAA1ABC");
  EXPECT_FALSE(àRemettreÀZéro("HCDEFGHABCD1ABC", "1"));
  EXPECT_EQ(remiseÀZéro("HCDEFGHABCD1ABC", "1"), "HCDEFGHABCD1ABC");
}

TEST(SarvinItem, TheNextProblemOfEachModeAndThePositionsThatNameNone) {
  EXPECT_EQ(prochainAutomatique("HAAAAAAAAAA0"), (Place{1, 8}));
  EXPECT_EQ(prochainAutomatique("IAAAAAAAAAA0"), (Place{2, 1}));
  // Module 3 has the fourth letter, after the automatic one; "E" is 4 done, so problem 5 comes
  // next.
  EXPECT_EQ(prochainDuModule("AABEAAAAAAA0", 3), (Place{3, 5}));
  // "I" would mean a ninth problem in a module of eight, so it is refused and not carried over to
  // module 4.
  EXPECT_THROW(prochainDuModule("AAAIAAAAAAA0", 3), ItemIllisible);
  EXPECT_THROW(prochainAutomatique("@AAAAAAAAAA0"), ItemIllisible);
  // The literal is split because a hex escape would otherwise take in the "A"s that follow.
  EXPECT_THROW(prochainAutomatique("\x91" "AAAAAAAAAA0"), ItemIllisible);
  EXPECT_THROW(prochainDuModule("AAA", 5), ItemIllisible);
}

TEST(SarvinItem, ChosenProblemsAreWholeGroupsOfThree) {
  QString item = nouveau();
  ASSERT_TRUE(ajouteChoix(item, {9, 12, 8}));
  // Each number is stored less one: 9, 12, 8 becomes I, L, H.
  EXPECT_EQ(item, "AAAAAAAAAAAAILH");
  // The trailing "AB" is not a whole group and is dropped.
  EXPECT_EQ(choix(item + "AB"), (std::vector<Choix>{{9, 12, 8}}));
  QString long_(kLongueurMax + 1, u'A');
  EXPECT_FALSE(ajouteChoix(long_, {1, 1, 1}));
  EXPECT_EQ(long_.size(), kLongueurMax + 1);
}

} // namespace
} // namespace items::sarvin
