// Pradune's data item: the board's part and the series groups, read from
// what a pupil's file may hold, whole, cut short or damaged.
#include "items/pradune.h"
#include "paramname.h"

#include <gtest/gtest.h>

namespace progrès = items::pradune;

namespace {

struct PlateauLu {
  const char* nom;
  QString item;
  int NoJeu, Trouvé, Points, EssaisRestants;
};
void PrintTo(const PlateauLu& c, std::ostream* os) { *os << c.nom; }

class Plateaux : public testing::TestWithParam<PlateauLu> {};

// Five characters hold the board: game, found flag, points on two letters, tries left, each letter
// worth its code less that of "A". "KABCA" reads 10, 0, 1 × 100 + 2 = 102, 0.
TEST_P(Plateaux, ReadAsTheBoardWroteThem) {
  const progrès::Plateau p = progrès::litPlateau(GetParam().item);
  EXPECT_EQ(p.NoJeu, GetParam().NoJeu);
  EXPECT_EQ(p.Trouvé, GetParam().Trouvé);
  EXPECT_EQ(p.Points, GetParam().Points);
  EXPECT_EQ(p.EssaisRestants, GetParam().EssaisRestants);
}

// The limits show in the last cases. "è" is 232 − 65 = 167, the last game accepted; "é" gives 168
// and falls back to 0. "ÿ" is worth 190, too much for a base 100 digit, so the points read 0.
// Tries left that are absent, below "A" or above 10 read as 10, not 0.
INSTANTIATE_TEST_SUITE_P(
    Items, Plateaux,
    testing::Values(
        PlateauLu{"a new pupil", progrès::parDéfaut(), 0, 0, 0, 10},
        PlateauLu{"three done, the last found", "DBADH", 3, 1, 3, 7},
        PlateauLu{"points in base 100", "KABCA", 10, 0, 102, 0},
        PlateauLu{"the whole board", QString::fromUtf8("èBQEK"), 167, 1, 1604, 10},
        PlateauLu{"an empty item", "", 0, 0, 0, 10},
        PlateauLu{"cut after the points", "FBAC", 5, 1, 2, 10},
        PlateauLu{"characters below A", "0B!@\x01", 0, 1, 0, 10},
        PlateauLu{"beyond the board", QString::fromUtf8("éBAÿZ"), 0, 1, 0, 10}),
    testing_support::ParamName());

TEST(Progrès, TheBoardIsWrittenOverAnItemCutShortWithoutLosingTheRest) {
  QString item = QStringLiteral("AAAAKAAAAJBDF");
  // Only the first five characters are rewritten: 1234 becomes "M" (12) and "c" (34), and −3 tries
  // are stored as "A", zero. Characters 6 to 13 stay, and the default item supplies those after
  // them.
  progrès::écritPlateau(item, {167, 1, 1234, -3});
  EXPECT_EQ(item.size(), progrès::kLongueur);
  EXPECT_EQ(item.left(13), QString::fromUtf8("èBMcAAAAAJBDF"));
  EXPECT_EQ(item.mid(13), progrès::parDéfaut().mid(13));
  EXPECT_EQ(progrès::litPlateau(item).Points, 1234);
}

struct SérieLue {
  QString groupe;      // the four characters at 22-25
  int prochain;
  bool terminée;
};
void PrintTo(const SérieLue& c, std::ostream* os) { *os << c.groupe.toStdString(); }

class Séries : public testing::TestWithParam<SérieLue> {};

TEST_P(Séries, GiveTheirNextGameAndWhetherTheyAreFinished) {
  // Positions count from one: 21 characters come first, so the group starts at 22.
  const QString item = progrès::parDéfaut().left(21) + GetParam().groupe;
  EXPECT_EQ(progrès::prochainJeu(item, 22), GetParam().prochain);
  EXPECT_EQ(progrès::sérieTerminée(item, 22), GetParam().terminée);
}

// The group's first letter counts the games done, and the next game is one more: "J" is 9, so 10.
// The series is finished from 35 done, letter "d"; a missing letter or one below "A" counts as
// none done.
INSTANTIATE_TEST_SUITE_P(Groups, Séries,
                         testing::Values(SérieLue{"AAAA", 1, false}, SérieLue{"JBDF", 10, false},
                                         SérieLue{"cAAA", 35, false}, SérieLue{"dAAA", 36, true},
                                         SérieLue{QString::fromUtf8("ÿAAA"), 191, true},
                                         SérieLue{"@AAA", 1, false}, SérieLue{"", 1, false}),
                         testing_support::ParamName());

TEST(Progrès, RestartingASeriesResetsOnlyItsGroup) {
  const QString avant = QStringLiteral("DBADHAAAAJBDFKCCCdBCD");
  const QString après = QStringLiteral("AAAAAAAAAAAZ");
  QString item = avant + QStringLiteral("eEEE") + après;
  progrès::recommenceSérie(item, 22);
  // 21 + 4 + 12 = 37 characters were present, so the default item fills in from index 37.
  EXPECT_EQ(item, avant + QStringLiteral("AAAA") + après + progrès::parDéfaut().mid(37));
}

} // namespace
