/*
 * Checks an item of fifteen level letters, a letter counting the records, then six letters a
 * record. Letters count from "A" = 0, and the tests add records, read them back and try full and
 * truncated items.
 */
#include "items/kerta.h"

#include <gtest/gtest.h>

namespace {

using items::kerta::Enregistrement;

TEST(KertaItem, ANewPupilHasFifteenLevelLettersAndNoRecord) {
  EXPECT_EQ(items::kerta::nouveau(u'D'), QStringLiteral("DDDDDDDDDDDDDDDA"));
  const QString item = items::kerta::nouveau(u'A');
  // "A" plays as level 1; "B" too; "J" is 9.
  EXPECT_EQ(items::kerta::niveau(item, 1), 1);
  EXPECT_EQ(items::kerta::niveau(QStringLiteral("BJ"), 1), 1);
  EXPECT_EQ(items::kerta::niveau(QStringLiteral("BJ"), 2), 9);
}

TEST(KertaItem, RecordsAreSixLettersAndTheCountLetterMovesOn) {
  QString item = items::kerta::nouveau(u'F');
  items::kerta::écritNiveau(item, 2, 5);
  ASSERT_TRUE(items::kerta::ajoute(item, {0, 2, 7, 123}));
  ASSERT_TRUE(items::kerta::ajoute(item, {26, 1, 0, 0}));
  // The first field is stored plus one and the last two take two letters in base 100: 0, 2, 7, 123
  // gives B, C, AH, BX (1 × 100 + 23). In the second record 26 + 1 = 27 falls on the backslash,
  // code 65 + 27 = 92.
  EXPECT_EQ(item, QStringLiteral("FFFFFFFFFFFFFFFC") + "BCAHBX" + "\\BAAAA");

  const items::kerta::Relevé r = items::kerta::relevé(item);
  EXPECT_EQ(r.niveaux.size(), 15u);
  EXPECT_EQ(r.niveaux[1], 5);
  EXPECT_EQ(r.enregistrements, (std::vector<Enregistrement>{{1, 2, 7, 123}, {27, 1, 0, 0}}));
}

TEST(KertaItem, HoldsAtMost186Records) {
  QString item = items::kerta::nouveau(u'A');
  for (int k = 0; k < 186; ++k)
    ASSERT_TRUE(items::kerta::ajoute(item, {0, 1, 1, 1})) << k;
  const QString plein = item;
  EXPECT_FALSE(items::kerta::ajoute(item, {0, 1, 1, 1}));
  // A refused record leaves both the count letter and the records as they were.
  EXPECT_EQ(item, plein);
  EXPECT_EQ(items::kerta::relevé(item).enregistrements.size(), 186u);
}

TEST(KertaItem, AnItemCutShortOfItsRecordsCannotBeRead) {
  // The sixteenth letter announces one record, but none of its six letters follow.
  EXPECT_THROW(items::kerta::relevé(QStringLiteral("AAAAAAAAAAAAAAAB")), items::kerta::ItemIllisible);
  EXPECT_THROW(items::kerta::relevé(QStringLiteral("AAAA")), items::kerta::ItemIllisible);
}

} // namespace
