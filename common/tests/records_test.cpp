/*
 * Checks the slash-separated record by which the launcher hands a pupil and a class folder to a
 * program, and which the program gives back with its flag. The text is split into fields, the
 * fields are accepted or refused, and an accepted record is turned back into text or into the path
 * of the results file. Acceptance looks at the disk, so those tests work on real folders below a
 * temporary root. One fixture also changes the floppy folder and the current directory, which
 * belong to the whole process, and puts them back afterwards.
 */
#include "common/records.h"

#include "platform/files.h"
#include "paramname.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using common::StartRecord;

namespace {

// What a floppy-mode program knows before it reads the clipboard: the name
// and code of the active-pupil file.
const StartRecord kFloppyPupil{{}, "DUPONT", "X7", {}, {}};

struct SplitCase {
  const char* name;
  QString text;
  // What is known before the split; a field that the text does not close with a slash keeps this
  // value.
  StartRecord previous;
  StartRecord expected;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitStartRecord : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitStartRecord, TakesTheFieldsFollowedByASlash) {
  const SplitCase& c = GetParam();
  const StartRecord got = common::splitStartRecord(c.text, c.previous);
  EXPECT_EQ(got.suiteWord, c.expected.suiteWord);
  EXPECT_EQ(got.pupilName, c.expected.pupilName);
  EXPECT_EQ(got.pupilCode, c.expected.pupilCode);
  EXPECT_EQ(got.flag, c.expected.flag);
  EXPECT_EQ(got.classFolder, c.expected.classFolder);
}

// "Vantelo/MARTIN" closes one field, so the word is taken and the name stays DUPONT. "//////"
// closes six empty fields, and these do replace DUPONT and X7. Of the launcher's seven fields the
// last two are read over and not kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitStartRecord,
    testing::Values(
        SplitCase{"empty clipboard", "", {}, {}},
        SplitCase{"no slash", "Vantelo", {}, {}},
        SplitCase{"settings record", "PARAMVT$\\ecole\\CM2", {}, {}},
        SplitCase{"letter case kept", "vantelo/A/", {}, {"vantelo", "A", {}, {}, {}}},
        SplitCase{"launcher's record",
                  "Vantelo/DUPONT/X7/0/\\ecole\\CM2/bidon/bidon/",
                  {},
                  {"Vantelo", "DUPONT", "X7", "0", "\\ecole\\CM2"}},
        SplitCase{"fields after the seventh and text after the last slash dropped",
                  "Vantelo/DUPONT/X7/1/\\ecole/six/seven/eight/nine/tail",
                  {},
                  {"Vantelo", "DUPONT", "X7", "1", "\\ecole"}},
        SplitCase{"name only keeps the previous code", "Vantelo/MARTIN/", kFloppyPupil,
                  {"Vantelo", "MARTIN", "X7", {}, {}}},
        SplitCase{"text without its slash keeps the previous name", "Vantelo/MARTIN",
                  kFloppyPupil, {"Vantelo", "DUPONT", "X7", {}, {}}},
        SplitCase{"empty fields count", "//////", kFloppyPupil, {}}),
    testing_support::ParamName());

// No case folding and no trimming: one blank before or after the word is enough to refuse it.
TEST(StartRecord, SuiteWordComparedExactly) {
  for (const char* word : {"vantelo", "VANTELO", "Vantelo ", " Vantelo", "", "PARAMVT$"})
    EXPECT_FALSE(common::isSuiteStart({word, "A", "B", "0", "C"})) << word;
  EXPECT_TRUE(common::isSuiteStart({"Vantelo", {}, {}, {}, {}}));
}

class StartCheck : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    ASSERT_TRUE(QDir(root_.path()).mkpath("CM2"));
    // The path in the form the launcher writes, with backslashes; the record tests need this form,
    // not Qt's.
    classFolder_ = platform::suitePath(root_.filePath("CM2"));
  }
  // A record with the code X7, the flag 0 and the launcher's two filler fields at its end.
  QString launcherRecord(const QString& name) const {
    return "Vantelo/" + name + "/X7/0/" + classFolder_ + "/bidon/bidon/";
  }
  QTemporaryDir root_;
  QString classFolder_;
};

TEST_F(StartCheck, LauncherRecordIsAcceptedAndReturnedWithItsFlag) {
  const QString text = launcherRecord("DUPONT");
  ASSERT_TRUE(classFolder_.contains('\\')) << "the record carries the suite form of the path";
  const StartRecord record = common::splitStartRecord(text);
  EXPECT_EQ(record.classFolder, classFolder_);
  // The second argument is the floppy mode; a complete record passes with either value.
  EXPECT_TRUE(common::acceptStartRecord(record, false));
  EXPECT_TRUE(common::acceptStartRecord(record, true));

  // The split drops the two filler fields, so returnRecord has to write them again for the text to
  // be the same.
  EXPECT_EQ(common::returnRecord(record, "0"), text);
  QString back = text;
  // The code is part of the pattern so that the flag is what changes, not a similar piece of the
  // folder path.
  back.replace("/X7/0/", "/X7/1/");
  EXPECT_EQ(common::returnRecord(record, "1"), back);
}

// The name becomes a file name, as in DUPONT.res, so a separator or a parent step in it would lead
// to another folder. The floppy mode uses the name too and refuses the same ones.
TEST_F(StartCheck, RefusesNamesThatAreNotPlainFileNames) {
  for (const QString name : {"..", ".", "a/b", "a\\b", "", "A\tB", "A\nB", "..\\..\\x"}) {
    const StartRecord record{"Vantelo", name, "X7", "0", classFolder_};
    EXPECT_FALSE(common::acceptStartRecord(record, false)) << name.toStdString();
    EXPECT_FALSE(common::acceptStartRecord(record, true)) << name.toStdString();
  }
}

TEST_F(StartCheck, RefusesClassFoldersOutsideFloppyMode) {
  ASSERT_TRUE(QDir(root_.path()).mkpath("CM1"));
  const QString parentStep = classFolder_ + "\\..\\CM1";  // exists, but climbs
  // In turn a folder that does not exist, one that exists behind a parent step, and an empty one.
  // The floppy mode accepts all three, since the results path then starts from the drive and
  // leaves the class folder out.
  for (const QString& folder : {classFolder_ + "\\CE1", parentStep, QString()}) {
    const StartRecord record{"Vantelo", "DUPONT", "X7", "0", folder};
    EXPECT_FALSE(common::acceptStartRecord(record, false)) << folder.toStdString();
    EXPECT_TRUE(common::acceptStartRecord(record, true)) << folder.toStdString();
  }
}

// The class folder is checked as the system calls will use it: after "c:" is
// dropped and "a:" mapped to the floppy folder, and whole, not up to a NUL.
class ClassFolderAsUsed : public StartCheck {
protected:
  void SetUp() override {
    // The base must run first: it creates CM2 and sets classFolder_, which the lines below and the
    // tests use.
    StartCheck::SetUp();
    for (const char* folder : {"CM1", "floppy", "classe unique", "résultats/CE2", "CM\x01", "CM\tA",
                               "CM\x7f", "CM\x1b", "CM2/CE1"})
      ASSERT_TRUE(QDir(root_.path()).mkpath(QString::fromUtf8(folder)));
    // The floppy folder and the current directory outlive the fixture, so their old values are
    // kept for TearDown.
    previousFloppy_ = platform::floppyFolder();
    platform::setFloppyFolder(root_.filePath("floppy"));
    previousCurrent_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root_.filePath("CM2")));  // "..": the root, which exists
  }
  void TearDown() override {
    // Runs before root_ is destroyed, so the temporary folder is no longer the current one when it
    // is removed.
    QDir::setCurrent(previousCurrent_);
    platform::setFloppyFolder(previousFloppy_);
  }
  QString previousFloppy_, previousCurrent_;
};

TEST_F(ClassFolderAsUsed, ParentStepsAndControlCharactersAreRefusedWhateverTheirForm) {
  const QString root = platform::suitePath(root_.path());
  // A system call stops at the NUL and sees the existing CM2, while the string itself goes on with
  // "junk".
  const QString nulInside = classFolder_ + QChar(0) + "junk";
  for (const QString& folder : {QString("c:..\\CM1"), QString("C:.."), QString("c:.."), QString("a:.."),
                                QString("A:..\\CM1"), QString("c:CE1\\..\\..\\CM1"), nulInside,
                                root + "\\CM\x01", root + "\\CM\tA", root + "\\CM\x7f", root + "\\CM\x1b"}) {
    // Each folder must exist here; otherwise the refusal below could come from a missing folder
    // and say nothing about its form.
    ASSERT_TRUE(platform::folderExists(folder)) << "the old check took it: " << folder.toStdString();
    EXPECT_FALSE(common::isSafeClassFolder(folder)) << folder.toStdString();
    const StartRecord record{"Vantelo", "DUPONT", "X7", "0", folder};
    EXPECT_FALSE(common::acceptStartRecord(record, false)) << folder.toStdString();
  }
}

TEST_F(ClassFolderAsUsed, TheLaunchersOwnRecordsAreAcceptedUnchanged) {
  const QString root = platform::suitePath(root_.path());
  // Paths with and without a drive, with a blank or an accent, and relative ones: CE1 is found
  // because the current directory is CM2, and "a:" stands for the floppy folder.
  for (const QString& folder : {classFolder_, root + "\\CM1", "c:" + root + "\\CM1", "C:" + classFolder_,
                                root + "\\classe unique", root + "\\résultats\\CE2",
                                QString("CE1"), QString("c:CE1"), QString("a:"),
                                QString("a:\\")}) {
    EXPECT_TRUE(common::isSafeClassFolder(folder)) << folder.toStdString();
    const QString text = "Vantelo/DUPONT/X7/0/" + folder + "/bidon/bidon/";
    const StartRecord record = common::splitStartRecord(text);
    EXPECT_EQ(record.classFolder, folder);
    EXPECT_TRUE(common::acceptStartRecord(record, false)) << folder.toStdString();
    // The folder goes back as it came, with its "c:" or "a:", although the check looks at the
    // mapped path.
    EXPECT_EQ(common::returnRecord(record, "0"), text);
  }
}

TEST_F(StartCheck, RefusesAWrongSuiteWord) {
  // Replaces the first letter, so the word becomes "vantelo" while all other fields stay valid.
  EXPECT_FALSE(common::acceptStartRecord(common::splitStartRecord("v" + launcherRecord("A").mid(1)), false));
  EXPECT_FALSE(common::acceptStartRecord(common::splitStartRecord(""), true));
}

// The keyword includes the "$" and must stand at the very start in capitals. What follows the
// eighth character is the class folder, which may be empty.
TEST(SettingsRecord, KeywordOnItsFirstEightCharacters) {
  EXPECT_TRUE(common::isSettingsRecord("PARAMVT$"));
  EXPECT_TRUE(common::isSettingsRecord("PARAMVT$\\ecole\\CM2"));
  for (const char* text : {"", "PARAMVT", "paramvt$\\CM2", " PARAMVT$", "PARAMVT\\CM2", "Vantelo/A/"})
    EXPECT_FALSE(common::isSettingsRecord(text)) << text;

  EXPECT_EQ(common::settingsClassFolder("PARAMVT$\\ecole\\CM2"), "\\ecole\\CM2");
  EXPECT_EQ(common::settingsClassFolder("PARAMVT$"), "");
}

TEST(ResultsPath, ClassFolderOrFloppyDrive) {
  const StartRecord record{"Vantelo", "DUPONT", "X7", "0", "\\ecole\\CM2"};
  EXPECT_EQ(common::resultsPath(record, ""), "\\ecole\\CM2\\DUPONT.res");
  // No backslash is put between the drive and the name.
  EXPECT_EQ(common::resultsPath(record, "a:"), "a:DUPONT.res");
  // The path is joined without a check: an empty class folder gives a path at the root, so
  // acceptStartRecord has to come before this call.
  EXPECT_EQ(common::resultsPath({"Vantelo", "DUPONT", {}, {}, {}}, ""), "\\DUPONT.res");

  // The copy stands beside its file, with the same name and the extension .ret in place of .res.
  EXPECT_EQ(common::temporaryCopyPath("\\ecole\\CM2\\DUPONT.res"), "\\ecole\\CM2\\DUPONT.ret");
  EXPECT_EQ(common::temporaryCopyPath("a:DUPONT.res"), "a:DUPONT.ret");
}

} // namespace
