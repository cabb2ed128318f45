/*
 * Checks two items. The first holds a hundred letters, one a series, grouped in blocks by tense,
 * each giving a status or a score. The second holds the number of the module reached, a "§" and
 * twenty marks, which passing a module updates together.
 */
#include "items/vaziruv.h"
#include "items/vazurizostrevi.h"

#include <gtest/gtest.h>

namespace {

using items::vaziruv::Statut;

TEST(VaziruvItem, SeriesSitInTheirTensesBlockAndScoresReadFromTheLetter) {
  EXPECT_EQ(items::vaziruv::nouveau(), QString(100, u'A'));
  EXPECT_EQ(items::vaziruv::position(1, 1), 1);
  // The second tense's block starts after 30 places, so its third series is at 33; 0 stands for a
  // series with no place.
  EXPECT_EQ(items::vaziruv::position(2, 3), 33);
  EXPECT_EQ(items::vaziruv::position(5, 20), 100);
  EXPECT_EQ(items::vaziruv::position(2, 16), 0);   // past the future's 15 places
  EXPECT_EQ(items::vaziruv::lettreScore(0), u'C');
  // A score is stored from "C" upwards, "A" and "B" being taken by not done and to do: 67 + 20 =
  // 87, "W".
  EXPECT_EQ(items::vaziruv::lettreScore(20), u'W');

  QString item = items::vaziruv::nouveau();
  items::vaziruv::écrit(item, 31, u'W');
  items::vaziruv::écrit(item, 2, u'B');
  items::vaziruv::écrit(item, 101, u'W');   // outside: nothing
  EXPECT_EQ(item.size(), 100);
  EXPECT_EQ(items::vaziruv::statut(item, 31).statut, Statut::Fait);
  EXPECT_EQ(items::vaziruv::statut(item, 31).score, 20);
  EXPECT_EQ(items::vaziruv::statut(item, 2).statut, Statut::AFaire);
  EXPECT_EQ(items::vaziruv::statut(item, 3).statut, Statut::PasFait);
  EXPECT_EQ(items::vaziruv::statut(QStringLiteral("AL"), 2).score, 9);
  // Reading beyond a short item throws, whereas the write at 101 above is silently ignored.
  EXPECT_THROW(items::vaziruv::statut(QStringLiteral("A"), 50), items::vaziruv::ItemIllisible);
}

TEST(VazurizOstreviItem, PassingTheModuleReachedMovesOnAndStopsAtTheLast) {
  namespace o = items::vazurizostrevi;
  const QString neuf = o::nouveau();
  EXPECT_EQ(neuf, QStringLiteral("0§") + QString(20, u'N'));

  QString item = QStringLiteral("4§") + QString(20, u'N');
  // The module number counts from zero, so 4 sets the fifth mark. The result is true only when the
  // number reached moves on.
  EXPECT_TRUE(o::passe(item, 4, true));
  EXPECT_EQ(item, QStringLiteral("5§NNNNoNNNNNNNNNNNNNNN"));
  // A module below the one reached is marked only.
  EXPECT_FALSE(o::passe(item, 1, true));
  EXPECT_EQ(o::moduleAtteint(item), 5);
  // The list numbers the modules from one: marks 1 and 4 come out as 2 and 5.
  EXPECT_EQ(o::modulesPassés(item), (std::vector<int>{2, 5}));
  // The pupil's choice marks without moving on.
  EXPECT_FALSE(o::passe(item, 5, false));
  EXPECT_EQ(o::moduleAtteint(item), 5);

  QString dernier = QStringLiteral("12§") + QString(20, u'N');
  // At 12 the mark is still set, but the number stays and the result is false.
  EXPECT_FALSE(o::passe(dernier, 12, true));
  EXPECT_EQ(dernier, QStringLiteral("12§NNNNNNNNNNNNoNNNNNNN"));
}

TEST(VazurizOstreviItem, AnItemWithoutSectionSignGetsOneRatherThanLosingItsMarks) {
  namespace o = items::vazurizostrevi;
  QString item = QStringLiteral("NN");
  // With no sign the number reached counts as 0, so passing module 0 moves it to 1; the marks are
  // then padded to twenty, 2 + 20 = 22 characters.
  o::passe(item, 0, true);
  EXPECT_EQ(item.left(3), QStringLiteral("1§o"));
  EXPECT_EQ(item.size(), 22);
  // Without "§", the marks from the start.
  EXPECT_EQ(o::modulesPassés(QStringLiteral("oNo")), (std::vector<int>{1, 3}));
}

} // namespace
