/*
 * Checks the file layer on a real temporary folder: how the suite's backslashed, case-blind names
 * become native paths, how entries are found, listed, copied, renamed and removed, and how a
 * file's content is replaced as a whole. The fixture writes and reads files by their exact names,
 * while the calls under test are often given another case, so a second file created by mistake
 * shows up in the folder's listing. Expected failures pass through fileErrorKindOf, which turns an
 * action into the kind of its error. The floppy folder and the hook run before a replace are set
 * through free functions and outlast the call that sets them, so they are cleared after use.
 */
#include "platform/files.h"
#include "testfolder.h"
#include "paramname.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using testing_support::fileErrorKindOf;
using testing_support::TestFolder;

namespace {

class FilesTest : public ::testing::Test {
protected:
  // The floppy setting outlives the test that made it. Without this reset, a repeated run in the
  // same process would find a folder set where the floppy test first expects no disk.
  void TearDown() override { setFloppyFolder({}); }

  QString at(const QString& relative) const { return folder.path(relative); }
  void put(const QString& relative, const QByteArray& bytes = "x") const { folder.write(relative, bytes); }
  QByteArray content(const QString& relative) const { return folder.read(relative); }

  // Every entry of the folder, hidden ones included.
  QStringList allEntries() const {
    // Hidden entries are asked for so that a leftover working copy with a dotted name would make
    // the comparison fail.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  TestFolder folder;
  // Built from folder, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  QDir dir{folder.root()};
};

} // namespace

// ---- paths -----------------------------------------------------------------

struct PathCase {
  const char* given;     // under the test folder, written the suite's way
  const char* expected;  // native, under the test folder
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.given; }

class NativePath : public FilesTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(NativePath, FindsExistingNamesWhateverTheirCase) {
  put("Espion.txt");
  put("Classe A/Dupont.res");
  put(QString::fromUtf8("Résultats.ccs"));
  const QString given = suitePath(dir.path()) + "\\" + QString::fromUtf8(GetParam().given);
  EXPECT_EQ(nativePath(given), at(QString::fromUtf8(GetParam().expected)));
  // A drive prefix in front of a full path must change nothing: the result is the same as without
  // it.
  EXPECT_EQ(nativePath("c:" + given), at(QString::fromUtf8(GetParam().expected)));
}

// Each part of a path is matched in turn. In "classe a\Nouveau.res" the folder takes its real
// case, Classe A, and the new name stays as given. In "Absente\espion.txt" the folder does not
// exist, so the rest is kept as written, although an Espion.txt lies one level up. Doubled
// backslashes count as one.
INSTANTIATE_TEST_SUITE_P(Cases, NativePath, ::testing::Values(
    PathCase{"Espion.txt", "Espion.txt"},
    PathCase{"espion.txt", "Espion.txt"},
    PathCase{"ESPION.TXT", "Espion.txt"},
    PathCase{"classe a\\dupont.RES", "Classe A/Dupont.res"},
    PathCase{"classe a/dupont.res", "Classe A/Dupont.res"},
    PathCase{"classe a\\\\dupont.res", "Classe A/Dupont.res"},
    PathCase{"résultats.CCS", "Résultats.ccs"},
    PathCase{"classe a\\Nouveau.res", "Classe A/Nouveau.res"},
    PathCase{"Absente\\espion.txt", "Absente/espion.txt"}),
                         testing_support::ParamName());

TEST_F(FilesTest, BareNamesResolveInTheCurrentFolder) {
  put("Espion.txt");
  const QString before = QDir::currentPath();
  // The current folder belongs to the whole process, so it is put back before the check and later
  // tests do not start inside a temporary folder.
  QDir::setCurrent(dir.path());
  const QString resolved = nativePath("espion.txt");
  QDir::setCurrent(before);
  // The answer stays relative: the case is corrected, but no folder is put in front.
  EXPECT_EQ(resolved, "Espion.txt");
}

TEST_F(FilesTest, FloppyDriveIsItsFolderAndNotReadyWithout) {
  EXPECT_EQ(fileErrorKindOf([] { nativePath("a:elvactif.res"); }), FileErrorKind::DiskNotReady);
  EXPECT_EQ(fileErrorKindOf([] { fileExists("a:elvactif.res"); }), FileErrorKind::DiskNotReady);
  EXPECT_EQ(fileErrorKindOf([] { TextFile("A:\\Dupont.res", TextFile::Mode::Input); }), FileErrorKind::DiskNotReady);

  put("disquette/ElvActif.res", "Dupont\r\n");
  setFloppyFolder(at("disquette"));
  EXPECT_EQ(nativePath("a:elvactif.res"), at("disquette/ElvActif.res"));
  // Dupont.res is not on the floppy, so its name is kept as given. The backslash after the drive
  // makes no difference: "A:\x" and "a:x" both start at the floppy folder.
  EXPECT_EQ(nativePath("A:\\Dupont.res"), at("disquette/Dupont.res"));
  EXPECT_TRUE(fileExists("a:elvactif.res"));
  EXPECT_EQ(readAllBytes("a:ELVACTIF.RES"), "Dupont\r\n");

  // This folder was never created. A floppy folder that is set but absent counts as no disk, even
  // for listing, whereas listing an absent ordinary folder gives an empty list.
  setFloppyFolder(at("retirée"));
  EXPECT_EQ(fileErrorKindOf([] { listFiles("a:"); }), FileErrorKind::DiskNotReady);
  EXPECT_EQ(fileErrorKindOf([] { replaceFile("a:x.res", "x"); }), FileErrorKind::DiskNotReady);
}

TEST(Paths, SuiteFormAndLastPart) {
  EXPECT_EQ(suitePath("/ecole/CM2/Dupont.res"), "\\ecole\\CM2\\Dupont.res");
  EXPECT_EQ(suitePath("CM2\\x/y"), "CM2\\x\\y");
  EXPECT_EQ(fileNameOf("c:\\ecole\\CM2"), "CM2");
  EXPECT_EQ(fileNameOf("/ecole/CM2/Dupont.res"), "Dupont.res");
  // The colon of a drive ends the folder part just as a separator does.
  EXPECT_EQ(fileNameOf("a:Dupont.res"), "Dupont.res");
  EXPECT_EQ(fileNameOf("Dupont.res"), "Dupont.res");
}

struct NameCase {
  const char* name;
  bool plain;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class PlainFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlainFileName, RefusesWhatWouldLeaveTheFolder) {
  EXPECT_EQ(isPlainFileName(QString::fromUtf8(GetParam().name)), GetParam().plain) << GetParam().name;
}

// Two dots are refused as a whole name but allowed inside one, as in "a..b". Both kinds of slash
// are refused, and so are control characters, among them tab, newline and 0x7f.
INSTANTIATE_TEST_SUITE_P(Cases, PlainFileName, ::testing::Values(
    NameCase{"Dupont", true}, NameCase{"Émilie Noël", true}, NameCase{"a..b", true},
    NameCase{"", false}, NameCase{".", false}, NameCase{"..", false},
    NameCase{"../x", false}, NameCase{"a/b", false}, NameCase{"a\\b", false},
    NameCase{"a\tb", false}, NameCase{"a\nb", false}, NameCase{"\x7f", false}),
                         testing_support::ParamName());

// ---- entries ---------------------------------------------------------------

TEST_F(FilesTest, ExistingNamesAreFoundAndNewNamesKeptAsGiven) {
  put("Espion.txt", " 0 \r\n");
  EXPECT_TRUE(fileExists(at("espion.TXT")));
  EXPECT_FALSE(folderExists(at("espion.txt")));
  EXPECT_FALSE(fileExists(at("autre.txt")));

  TextFile out(at("ESPION.TXT"), TextFile::Mode::Output);
  out.printNumber(1);
  out.close();
  TextFile fresh(at("Nouveau.TXT"), TextFile::Mode::Output);
  fresh.close();
  // Two entries, not three: opening "ESPION.TXT" for output rewrote the existing Espion.txt under
  // its own name, while the new file kept the case it was given.
  EXPECT_EQ(allEntries(), QStringList({"Espion.txt", "Nouveau.TXT"}));
  EXPECT_EQ(content("Espion.txt"), " 1 \r\n");

  removeFile(at("espion.txt"));
  EXPECT_EQ(allEntries(), QStringList({"Nouveau.TXT"}));
}

TEST_F(FilesTest, FoldersAreCreatedWithTheirParentsAndRemovedWhenEmpty) {
  put("Classes/x");
  createFolder(at("classes/CM1/Groupe"));
  // Creating a folder that is already there is no error, so callers need not test for it first.
  createFolder(at("classes/CM1"));
  EXPECT_TRUE(QFileInfo(at("Classes/CM1/Groupe")).isDir());
  EXPECT_TRUE(folderExists(at("CLASSES\\cm1")));
  // CM1 still holds Groupe, so the removal is refused. Removal does not descend into subfolders;
  // the inner one has to go first.
  EXPECT_EQ(fileErrorKindOf([&] { removeFolder(at("Classes/CM1")); }), FileErrorKind::Access);
  removeFolder(at("classes/cm1/groupe"));
  EXPECT_FALSE(folderExists(at("Classes/CM1/Groupe")));
  EXPECT_EQ(fileErrorKindOf([&] { createFolder(at("Classes/x/y")); }), FileErrorKind::Access) << "a file in the way";
}

struct ListCase {
  const char* pattern;
  QStringList names;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.pattern; }

class ListFiles : public FilesTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListFiles, MatchesThePatternWithoutCaseAndOnlyFiles) {
  for (const char* name : {"Dupont.rec", "martin.REC", "notes.txt", "LISEZMOI", ".cache.rec"})
    put(name);
  // A folder whose name fits "*.rec". It is missing from the expected lists below, as is the
  // hidden .cache.rec.
  QDir(dir.path()).mkdir("CM2.rec");
  QStringList found = listFiles(dir.path(), GetParam().pattern);
  // The order of the listing is not part of what is checked. This sort goes by character code,
  // which puts LISEZMOI before martin.REC in the expected lists.
  found.sort();
  EXPECT_EQ(found, GetParam().names) << GetParam().pattern;
}

// The patterns follow the DOS habit: "*.*" and "lisezmoi.*" also match LISEZMOI, which has no dot,
// where a plain glob would demand one.
INSTANTIATE_TEST_SUITE_P(Cases, ListFiles, ::testing::Values(
    ListCase{"*.rec", {"Dupont.rec", "martin.REC"}},
    ListCase{"*.REC", {"Dupont.rec", "martin.REC"}},
    ListCase{"?upont.*", {"Dupont.rec"}},
    ListCase{"notes.tx?", {"notes.txt"}},
    ListCase{"*.*", {"Dupont.rec", "LISEZMOI", "martin.REC", "notes.txt"}},
    ListCase{"*", {"Dupont.rec", "LISEZMOI", "martin.REC", "notes.txt"}},
    ListCase{"lisezmoi.*", {"LISEZMOI"}},
    ListCase{"*.doc", {}}),
                         testing_support::ParamName());

TEST_F(FilesTest, ListFoldersGivesFoldersOnly) {
  put("CM1/Dupont.rec");
  put("CE2/x");
  put("Dupont.rec");
  QDir(dir.path()).mkdir(".cachée");
  QStringList folders = listFolders(dir.path());
  folders.sort();
  EXPECT_EQ(folders, QStringList({"CE2", "CM1"}));
  EXPECT_TRUE(listFolders(at("absent")).isEmpty());
  EXPECT_TRUE(listFiles(at("absent")).isEmpty());
}

TEST_F(FilesTest, CopyReplacesTheTargetAndKeepsTheDate) {
  put("Dupont.res", "RESULT\r\n");
  put("Copie.res", "ancien\r\n");
  const QDateTime past = QDateTime::currentDateTime().addDays(-3);
  QFile source(at("Dupont.res"));
  // Qt can set a file's time only while the file is open, and the file is closed again before the
  // copy reads it.
  ASSERT_TRUE(source.open(QIODevice::ReadWrite));
  source.setFileTime(past, QFileDevice::FileModificationTime);
  source.close();

  copyFile(at("dupont.res"), at("copie.RES"));
  EXPECT_EQ(content("Copie.res"), "RESULT\r\n");
  // Compared in whole seconds, since a file system may keep less than the milliseconds of the
  // original time.
  EXPECT_EQ(fileDate(at("Copie.res")).toSecsSinceEpoch(), past.toSecsSinceEpoch());
  EXPECT_EQ(fileDate(at("DUPONT.res")).toSecsSinceEpoch(), past.toSecsSinceEpoch());
  // Both names lead to the same file. A copy that emptied its target first would destroy the
  // source here, so the call must refuse and leave the content as it was.
  EXPECT_EQ(fileErrorKindOf([&] { copyFile(at("Dupont.res"), at("DUPONT.RES")); }), FileErrorKind::Access);
  EXPECT_EQ(content("Dupont.res"), "RESULT\r\n");
  EXPECT_EQ(allEntries(), QStringList({"Copie.res", "Dupont.res"}));
}

TEST_F(FilesTest, RenameNeverOverwritesAnotherFile) {
  put("Dupont.res", "D");
  put("Martin.res", "M");
  EXPECT_EQ(fileErrorKindOf([&] { renameFile(at("dupont.res"), at("MARTIN.res")); }), FileErrorKind::Access);
  EXPECT_EQ(content("Martin.res"), "M");
  // The target name finds the source itself, so this is a change of case and not an overwrite, and
  // it must go through.
  renameFile(at("dupont.res"), at("DUPONT.RES"));
  renameFile(at("martin.res"), at("Durand.res"));
  EXPECT_EQ(allEntries(), QStringList({"DUPONT.RES", "Durand.res"}));
  EXPECT_EQ(content("Durand.res"), "M");
}

TEST_F(FilesTest, FailuresCarryTheirKind) {
  put("Classe/x");
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"remove missing", [&] { removeFile(at("absent.txt")); }},
      {"read missing", [&] { readAllBytes(at("absent.txt")); }},
      {"date of missing", [&] { fileDate(at("absent.txt")); }},
      {"copy missing", [&] { copyFile(at("absent.txt"), at("b.txt")); }},
      {"rename missing", [&] { renameFile(at("absent.txt"), at("b.txt")); }},
      {"bad name", [&] { readAllBytes(""); }},
      {"replace in missing folder", [&] { replaceFile(at("absent/x.txt"), "x"); }},
  };
  for (const auto& [name, action] : cases)
    EXPECT_EQ(fileErrorKindOf(action), FileErrorKind::NotFound) << name;
  const std::pair<const char*, std::function<void()>> access[] = {
      {"remove a folder as a file", [&] { removeFile(at("Classe")); }},
      {"read a folder", [&] { readAllBytes(at("classe")); }},
      {"replace a folder", [&] { replaceFile(at("Classe"), "x"); }},
      {"remove a folder that holds files", [&] { removeFolder(at("Classe")); }},
  };
  // These names exist but are the wrong sort of entry or still in use, so the kind is Access, not
  // NotFound.
  for (const auto& [name, action] : access)
    EXPECT_EQ(fileErrorKindOf(action), FileErrorKind::Access) << name;
}

// ---- replacing a file ------------------------------------------------------

TEST_F(FilesTest, ReplaceKeepsPermissionsAndLeavesNothingBehind) {
  put("param.gen", "ancien");
  QFile::setPermissions(at("param.gen"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
  // Read back from the disk instead of compared with the flags above, because Qt also reports the
  // rights of the current user in this value.
  const auto permissions = QFile::permissions(at("param.gen"));
  replaceFile(at("PARAM.GEN"), "nouveau");
  replaceFile(at("neuf.gen"), "neuf");
  EXPECT_EQ(content("param.gen"), "nouveau");
  EXPECT_EQ(QFile::permissions(at("param.gen")), permissions);
  // Content first written to a private temporary file and then renamed would keep owner-only
  // rights. The check counts on a umask that lets others read.
  EXPECT_TRUE(QFile::permissions(at("neuf.gen")) & QFile::ReadOther) << "a new file is shared as any new file";
  EXPECT_EQ(allEntries(), QStringList({"neuf.gen", "param.gen"}));
}

TEST_F(FilesTest, FailedReplaceKeepsTheOldContent) {
  put("systeme.gen", "ancien");
  // The third argument names the aside copy. Its folder does not exist, so the write fails before
  // the target has been touched.
  EXPECT_EQ(fileErrorKindOf([&] { replaceFile(at("systeme.gen"), "nouveau", at("absent/temporaire")); }),
            FileErrorKind::NotFound);
  setBeforeReplaceHook([] { throw FileError(FileErrorKind::Access, "test"); });
  EXPECT_THROW(replaceFile(at("systeme.gen"), "nouveau"), FileError);
  // The hook stays set until it is cleared, and a later replace would throw as well. The EXPECT
  // above does not leave the test when it fails, so this line is still reached.
  setBeforeReplaceHook({});
  EXPECT_EQ(content("systeme.gen"), "ancien");
}

class KilledReplace : public FilesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KilledReplace, LeavesTheOldContentInPlace) {
  put("Dupont.res", "RESULT\r\nancien\r\n");
  const QString aside = QString::fromUtf8(GetParam());
  QProcess writer;
  writer.start(TEST_TOOLS_DIR "/filewriter",
               {"crash", at("Dupont.res"), "nouveau", aside.isEmpty() ? QString() : at(aside)});
  ASSERT_TRUE(writer.waitForFinished(10000));
  // Proves that the writer really died on the way. Had it ended normally, the old content would
  // say nothing about an interrupted replace.
  EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(content("Dupont.res"), "RESULT\r\nancien\r\n");
  if (!aside.isEmpty()) {
    EXPECT_EQ(content(aside), "nouveau") << "the whole new content waits aside";
  }
  EXPECT_EQ(listFiles(dir.path()).size(), aside.isEmpty() ? 1 : 2) << "a hidden aside copy is never listed";
}

INSTANTIATE_TEST_SUITE_P(Asides, KilledReplace, ::testing::Values("", "temporaire"),
                         testing_support::ParamName());

// A link at the name of the aside copy is removed, never written through,
// and the file put in place is the new copy, never a link.
TEST_F(FilesTest, ReplaceNeverWritesThroughALinkAtItsAsideCopy) {
  put("prof/notes.txt", "du professeur");
  put("CM1/LEA.res", "ancien");
  // LEA.ret is the aside name passed to the first replace below. AUTRE.ret is a bystander: no call
  // names it, so it must still be there at the end.
  for (const char* link : {"CM1/LEA.ret", "CM1/AUTRE.ret"})
    ASSERT_TRUE(QFile::link(at("prof/notes.txt"), at(link)));
  ASSERT_TRUE(QFile::link(at("prof/absent.txt"), at("CM1/NEUF.ret")));  // dangling

  replaceFile(at("CM1/LEA.res"), "nouveau", at("CM1/LEA.ret"));
  replaceFile(at("CM1/NEUF.res"), "neuf", at("CM1/NEUF.ret"));
  EXPECT_EQ(content("prof/notes.txt"), "du professeur");
  EXPECT_FALSE(folder.exists("prof/absent.txt"));
  for (const char* placed : {"CM1/LEA.res", "CM1/NEUF.res"})
    EXPECT_FALSE(QFileInfo(at(placed)).isSymLink()) << placed;
  EXPECT_EQ(content("CM1/LEA.res"), "nouveau");
  EXPECT_EQ(content("CM1/NEUF.res"), "neuf");
  // Without QDir::System, Qt leaves dangling links out of a listing, and a leftover NEUF.ret would
  // go unnoticed.
  EXPECT_EQ(QDir(at("CM1")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            QStringList({"AUTRE.ret", "LEA.res", "NEUF.res"}));
}

// A file created where a link points nowhere would be created outside.
TEST_F(FilesTest, NoFileIsCreatedThroughADanglingLink) {
  put("CM1/LEA.res", "");
  put("prof/notes.txt", "du professeur");
  // QFile::exists follows links and answers false for one that points nowhere. A check by that
  // alone would take the name for free, and creating the file would then put it in prof.
  ASSERT_TRUE(QFile::link(at("prof/absent.txt"), at("CM1/NEW.res")));
  ASSERT_TRUE(QFile::link(at("prof/absent.log"), at("CM1/travjour.txt")));
  EXPECT_EQ(fileErrorKindOf([&] { FileLock lock(at("CM1/NEW.res"), true, 0); }), FileErrorKind::Access);
  EXPECT_EQ(fileErrorKindOf([&] { appendToFile(at("CM1/travjour.txt"), "ligne\r\n"); }), FileErrorKind::Access);
  EXPECT_FALSE(folder.exists("prof/absent.txt"));
  EXPECT_FALSE(folder.exists("prof/absent.log"));

  // A missing file is still created, and an existing one still locked.
  { FileLock lock(at("CM1/NOUVEAU.res"), true, 0); }
  { FileLock lock(at("CM1/LEA.res"), true, 0); }
  appendToFile(at("CM1/journal.txt"), "ligne\r\n");
  EXPECT_EQ(content("CM1/NOUVEAU.res"), "");
  EXPECT_EQ(content("CM1/journal.txt"), "ligne\r\n");
}
