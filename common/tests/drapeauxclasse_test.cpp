/*
 * Checks the flags of a class folder, each a number in a small text file of its own. The tests
 * write or read the raw bytes and compare them with what the reading and writing functions give.
 */
#include "common/drapeauxclasse.h"

#include "testfolder.h"

#include <gtest/gtest.h>

namespace {

class DrapeauxClasse : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  testing_support::TestFolder dir_;
};

TEST_F(DrapeauxClasse, AFlagIsTheNumberItsFileHoldsAndZeroOtherwise) {
  // Blanks and the line end around the number do not matter. A 2 comes back as 2, not as 1, and
  // text that is no number gives 0.
  const std::pair<QByteArray, int> cas[] = {
      {" 1 \r\n", 1}, {"1\r\n", 1}, {" 1 ", 1}, {" 0 \r\n", 0}, {" 2 \r\n", 2}, {"", 0}, {"oui\r\n", 0},
  };
  for (const auto& [octets, valeur] : cas) {
    dir_.write("zverrou.txt", octets);
    EXPECT_EQ(common::LitDrapeauClasse(dir_.root(), common::kVerrouClasse), valeur) << octets.toStdString();
  }
  // A missing file and a missing folder both read as 0, without an exception.
  EXPECT_EQ(common::LitDrapeauClasse(dir_.root(), common::kPermisChangeClasse), 0);
  EXPECT_EQ(common::LitDrapeauClasse(dir_.path("absente"), common::kVerrouClasse), 0);
}

TEST_F(DrapeauxClasse, TheTeachersChoiceIsWrittenInTheSuitesNumberForm) {
  common::ÉcritDrapeauClasse(dir_.root(), common::kPermisChangeClasse, 1, 0);
  EXPECT_EQ(dir_.read("zchange.txt"), " 1 \r\n");
  EXPECT_EQ(common::LitDrapeauClasse(dir_.root(), common::kPermisChangeClasse), 1);
  common::ÉcritDrapeauClasse(dir_.root(), common::kPermisChangeClasse, 0, 0);
  EXPECT_EQ(dir_.read("zchange.txt"), " 0 \r\n");
  // Writing one flag must not create the file of the other.
  EXPECT_FALSE(QFile::exists(dir_.path("zverrou.txt")));
}

} // namespace
