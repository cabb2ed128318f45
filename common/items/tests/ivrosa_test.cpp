// Ivrosa's item: the speed letters of the 104 operations and the total.
#include "items/ivrosa.h"

#include <gtest/gtest.h>

namespace items::ivrosa {
namespace {

TEST(ItemIvrosa, ANewPupilsItem) {
  EXPECT_EQ(nouveau(), QString(104, u'A') + u'0');
  EXPECT_EQ(total(nouveau()), 0);
  EXPECT_EQ(opérationsCommencées(nouveau()), 0);
}

TEST(ItemIvrosa, SpeedsAndTotal) {
  QString item = nouveau();
  placeVitesse(item, 1, 1);
  EXPECT_EQ(item, u'B' + QString(103, u'A') + u'0');
  placeVitesse(item, 104, 10);
  EXPECT_EQ(item.at(103), u'K');
  EXPECT_EQ(vitesse(item, 104), 10);
  EXPECT_EQ(opérationsCommencées(item), 2);
  placeTotal(item, 125);
  EXPECT_EQ(item.mid(104), " 125");
  EXPECT_EQ(total(item), 125);
  // A short item reads speed 0 past its end, and is padded when written.
  QString court(QStringLiteral("C"));
  EXPECT_EQ(vitesse(court, 2), 0);
  EXPECT_EQ(vitesse(court, 1), 2);
  placeVitesse(court, 27, 1);
  EXPECT_EQ(court.size(), 104);
  EXPECT_EQ(court.at(26), u'B');
}

} // namespace
} // namespace items::ivrosa
