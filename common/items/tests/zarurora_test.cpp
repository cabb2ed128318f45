// The revision builder's item: the list of the revisions done.
#include "items/zarurora.h"

#include <gtest/gtest.h>

namespace item = items::zarurora;

namespace {

TEST(Zarurora, ListsTheNamesOfTheItem) {
  EXPECT_EQ(item::révisionsFaites("A"), QStringList{});
  EXPECT_EQ(item::révisionsFaites("Calcul/Verbes/"), QStringList({"Calcul", "Verbes"}));
  // A name counts only when a slash closes it, so the cut "Ver" is left out, as is a new item's
  // "A".
  EXPECT_EQ(item::révisionsFaites("Calcul/Ver"), QStringList{"Calcul"});
  EXPECT_EQ(item::révisionsFaites(""), QStringList{});
}

TEST(Zarurora, ADoneRevisionGoesAfterTheOthers) {
  // The "A" of a new item is replaced; kept, it would become part of the first name.
  EXPECT_EQ(item::avecRévisionFaite("A", "Verbes"), "Verbes/");
  EXPECT_EQ(item::avecRévisionFaite("Calcul/", "Verbes"), "Calcul/Verbes/");
}

} // namespace
