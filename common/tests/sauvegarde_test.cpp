// The save of a pupil's results after a game: the floppy is asked for until
// it is there, and a failure says so without claiming a save.
#include "common/sauvegarde.h"

#include "platform/files.h"
#include "platform/messagebox.h"

#include <gtest/gtest.h>

namespace {

using platform::FileError;
using platform::FileErrorKind;

TEST(EnregistreRésultats, AsksForTheFloppyUntilItIsThere) {
  platform::BoxScript boxes;
  int essais = 0;
  EXPECT_TRUE(common::enregistreRésultats([&] {
    if (++essais < 3)
      throw FileError(FileErrorKind::DiskNotReady, "a:LEA.res");
  }));
  EXPECT_EQ(essais, 3);
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.last().title, "DISQUETTE ABSENTE OU NON FORMATEE.");
  EXPECT_EQ(boxes.last().text, "Place ta disquette et clique sur OK.");
}

TEST(EnregistreRésultats, AFailedSaveSaysSo) {
  platform::BoxScript boxes;
  EXPECT_FALSE(common::enregistreRésultats([] { throw FileError(FileErrorKind::Access, "CM1/LEA.res"); }));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.last().title, "ERREUR");
  EXPECT_EQ(boxes.last().text, "Tes résultats n'ont pas pu être enregistrés.");
  EXPECT_EQ(boxes.last().style, platform::vbCritical);
}

TEST(EnregistreRésultats, ASaveThatWorkedShowsNothing) {
  platform::BoxScript boxes;
  EXPECT_TRUE(common::enregistreRésultats([] {}));
  EXPECT_TRUE(boxes.shown().empty());
}

} // namespace
