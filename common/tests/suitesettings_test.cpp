/*
 * Checks how the suite's settings file systeme.gen is read and written, and how its drive item
 * decides on floppy mode. One form of readSuiteSettings returns a full record and throws on a
 * short file; the other fills a record given to it and returns the number of items read.
 * writeSuiteSettings is held to the exact bytes that reading accepts, since separate programs
 * share the file.
 */
#include "common/suitesettings.h"

#include "platform/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using common::RéglagesSuite;

namespace {

class SuiteSettings : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  // Uses one fixed path, so a later call replaces the earlier file. The file is closed on return,
  // before the caller passes the path to a reader.
  QString write(const QByteArray& bytes) {
    const QString path = dir_.filePath("systeme.gen");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(SuiteSettings, ReadsTheNineItems) {
  // The literal is split after \xe9 because a hex escape takes all the hex digits that follow, and
  // the 7 would become part of it. The byte is read as é, and the blanks around the numbers are
  // skipped.
  const RéglagesSuite s = common::readSuiteSettings(
      write("K\xe9" "7\r\n 1 \r\nc:\r\n 3 \r\ned5\r\ned6\r\ned7\r\n 2 \r\ned9\r\n"));
  EXPECT_EQ(s.CodeEnseignant, QString::fromUtf8("Ké7"));
  EXPECT_EQ(s.Edition2, 1);
  EXPECT_EQ(s.LecteurRésultats, "c:");
  EXPECT_EQ(s.Edition4, 3);
  EXPECT_EQ(s.Edition5, "ed5");
  EXPECT_EQ(s.Edition6, "ed6");
  EXPECT_EQ(s.Edition7, "ed7");
  EXPECT_EQ(s.ModeAffichage, 2);
  EXPECT_EQ(s.Edition9, "ed9");
  EXPECT_FALSE(common::floppyMode(s));
  EXPECT_EQ(common::drivePrefix(s), "");
}

// Lines may end in LF alone. The three empty lines still count as items five to seven, which puts
// the 1 in eighth place.
TEST_F(SuiteSettings, NinthItemMayBeAbsent) {
  const RéglagesSuite s = common::readSuiteSettings(write("CODE\n0\na:\n0\n\n\n\n1\n"));
  EXPECT_EQ(s.LecteurRésultats, "a:");
  EXPECT_EQ(s.ModeAffichage, 1);
  EXPECT_EQ(s.Edition9, "");
}

TEST_F(SuiteSettings, MissingOrShortFileThrows) {
  // Caught by hand because EXPECT_THROW checks the type of the exception but not its kind.
  try {
    common::readSuiteSettings(dir_.filePath("systeme.gen"));
    FAIL() << "a missing file must throw";
  } catch (const platform::FileError& e) {
    EXPECT_EQ(e.kind(), platform::FileErrorKind::NotFound);
  }
  EXPECT_THROW(common::readSuiteSettings(write("CODE\r\n 1 \r\nc:\r\n")), platform::FileError);
}

// The launcher reads what a short file holds and keeps the rest.
TEST_F(SuiteSettings, TheItemsOfAShortFileAreReadAndTheOthersKept) {
  // Preset values show which fields the call leaves alone: the file holds three items, so the
  // return value is 3 and the seventh and eighth keep theirs. An empty file gives 0 and no
  // exception.
  RéglagesSuite s;
  s.Edition7 = "kept";
  s.ModeAffichage = 2;
  EXPECT_EQ(common::readSuiteSettings(write("CODE\r\n 1 \r\na:\r\n"), s), 3);
  EXPECT_EQ(s.CodeEnseignant, "CODE");
  EXPECT_EQ(s.Edition2, 1);
  EXPECT_EQ(s.LecteurRésultats, "a:");
  EXPECT_EQ(s.Edition7, "kept");
  EXPECT_EQ(s.ModeAffichage, 2);
  RéglagesSuite vide;
  EXPECT_EQ(common::readSuiteSettings(write(""), vide), 0);
}

// What the launcher writes, every program reads back, byte for byte.
TEST_F(SuiteSettings, WritesTheNineItemsAsTheyAreRead) {
  const QByteArray octets = "K\xe9" "7\r\n 1 \r\nc:\r\n 3 \r\ned5\r\ned6\r\ned7\r\n 2 \r\ned9\r\n";
  RéglagesSuite s = common::readSuiteSettings(write(octets));
  const QString copie = dir_.filePath("copie.gen");
  {
    // Closed before the copy is read back, so that all the bytes are on disk.
    platform::TextFile f(copie, platform::TextFile::Mode::Output);
    common::writeSuiteSettings(f, s);
    f.close();
  }
  const auto contenu = [&] {
    QFile lu(copie);
    EXPECT_TRUE(lu.open(QIODevice::ReadOnly));
    return lu.readAll();
  };
  EXPECT_EQ(contenu(), octets);

  s.ModeAffichage = 1;
  // An empty ninth item is still written, as an empty line, so the file keeps its nine lines.
  s.Edition9.clear();
  {
    platform::TextFile f(copie, platform::TextFile::Mode::Output);
    common::writeSuiteSettings(f, s);
    f.close();
  }
  EXPECT_EQ(contenu(), "K\xe9" "7\r\n 1 \r\nc:\r\n 3 \r\ned5\r\ned6\r\ned7\r\n 1 \r\n\r\n");
  EXPECT_EQ(common::readSuiteSettings(copie).ModeAffichage, 1);
}

// The comparison is exact and minds the letter case: A: is not a floppy, and neither is b:. The
// prefix is a: or nothing, so it can be put in front of a file name in either mode.
TEST(SuiteSettingsMode, FloppyOnlyForExactlyADrive) {
  const struct {
    const char* drive;
    bool floppy;
  } cases[] = {{"a:", true}, {"c:", false}, {"A:", false}, {"", false}, {"b:", false}};
  for (const auto& c : cases) {
    RéglagesSuite s;
    s.LecteurRésultats = c.drive;
    EXPECT_EQ(common::floppyMode(s), c.floppy) << c.drive;
    EXPECT_EQ(common::drivePrefix(s), c.floppy ? "a:" : "") << c.drive;
  }
}

} // namespace
