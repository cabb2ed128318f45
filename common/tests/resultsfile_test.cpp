/*
 * Checks the results file of a pupil, which several programs share, each with a section of three
 * lines: a mark, the program's key and its item. findOrAppend reads the item or adds a section
 * with the default one, and SauveRésult replaces the item by putting a full new copy in the file's
 * place. Most tests write raw bytes, call one or both and compare the whole file, so a change to
 * another program's section shows at once. Others run a separate rewriting tool, to check the lock
 * between processes and what a killed writer leaves. The rest covers the deletion of a pupil's
 * files and the active-pupil file on the floppy drive.
 */
#include "common/resultsfile.h"

#include "common/records.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

using common::ResultsFile;

namespace {

const QString kKey = "PRADUNE";
const QString kDefault = "AAAAKAAAAA" + QString(40, 'A');

// One section as it lies on disk: "£" is the single byte 0xA3.
QByteArray section(const QByteArray& key, const QByteArray& item) {
  return "RESULT\xa3\r\n" + key + "\r\n" + item + "\r\n";
}

// Blanks around a number and a single byte E9 are there to show that other sections are neither
// trimmed nor converted.
const QByteArray kOthers = section("MELKAVI", "M1") + section("IvrosaZozodu", " 12 ")
                           + section("TABLES", "T\xe9");

class ResultsFileTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The tested code gets the suite form of the path, while the helpers below open the same file
    // by its native path.
    path_ = platform::suitePath(dir_.path()) + "\\DUPONT.res";
  }

  QString native(const QString& name) const { return dir_.filePath(name); }
  // Opening with WriteOnly empties the file first, so each call sets the whole content.
  void write(const QByteArray& bytes, const QString& name = "DUPONT.res") const {
    QFile file(native(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray read(const QString& name = "DUPONT.res") const {
    QFile file(native(name));
    // A missing file gives a text of its own, so it cannot be taken for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  // A new object for each call: what a test reads back has passed through the file and not through
  // a member.
  ResultsFile results(const QString& key = kKey) const { return ResultsFile(path_, key, kDefault); }

  QTemporaryDir dir_;
  QString path_;
};

QString toolPath() { return QStringLiteral(TEST_TOOLS_DIR "/rewrite_section"); }

// Fails when nothing is thrown or when the kind differs. An exception of another type is not
// caught here and reaches gtest, which reports it as a failure.
void expectFileError(platform::FileErrorKind kind, const std::function<void()>& action) {
  try {
    action();
    ADD_FAILURE() << "no FileError thrown";
  } catch (const platform::FileError& e) {
    EXPECT_EQ(e.kind(), kind) << e.what();
  }
}

TEST_F(ResultsFileTest, EmptyFileGetsExactlyOneSection) {
  write("");
  EXPECT_EQ(results().findOrAppend(), kDefault);
  EXPECT_EQ(read(), section("PRADUNE", kDefault.toLatin1()));
  EXPECT_EQ(read().count('\xa3'), 1);
}

TEST_F(ResultsFileTest, AppendsAfterOtherProgramsThenRewritesOnlyItsItem) {
  write(kOthers);
  EXPECT_EQ(results().findOrAppend(), kDefault);
  EXPECT_EQ(read(), kOthers + section("PRADUNE", kDefault.toLatin1()));

  // The new item has 6 characters in place of 50, so the file gets shorter; £ and é are written as
  // one byte each.
  results().SauveRésult("BBBB£é");
  EXPECT_EQ(read(), kOthers + section("PRADUNE", "BBBB\xa3\xe9"));
  EXPECT_EQ(results().findOrAppend(), "BBBB£é");
  EXPECT_EQ(read(), kOthers + section("PRADUNE", "BBBB\xa3\xe9"));
}

// The key is compared with its case, so the first section is passed over. Reading leaves the file
// as it is.
TEST_F(ResultsFileTest, FirstSectionWithTheExactKeyWins) {
  const QByteArray content =
      section("pradune", "lower") + section("PRADUNE", "FIRST") + section("PRADUNE", "SECOND");
  write(content);
  EXPECT_EQ(results().findOrAppend(), "FIRST");
  EXPECT_EQ(read(), content);
}

// An empty item counts as no result: a new section goes to the end and the empty one stays where
// it is.
TEST_F(ResultsFileTest, EmptyItemAppendsANewSection) {
  write(section("PRADUNE", "") + kOthers);
  EXPECT_EQ(results().findOrAppend(), kDefault);
  EXPECT_EQ(read(), section("PRADUNE", "") + kOthers + section("PRADUNE", kDefault.toLatin1()));
}

// The missing line end is added before the new section; without it the mark would join the item as
// "M1RESULT£".
TEST_F(ResultsFileTest, LastLineWithoutItsEndStaysALine) {
  write("RESULT\xa3\r\nMELKAVI\r\nM1");
  results().findOrAppend();
  EXPECT_EQ(read(), section("MELKAVI", "M1") + section("PRADUNE", kDefault.toLatin1()));
}

// The key is found but the file ends where its item should be. Reader and writer both throw
// PastEnd, and the reader does not fall back on adding a section.
TEST_F(ResultsFileTest, KeyOnTheLastLineThrowsAndAddsNothing) {
  const QByteArray content = kOthers + "RESULT\xa3\r\nPRADUNE\r\n";
  write(content);
  expectFileError(platform::FileErrorKind::PastEnd, [&] { results().findOrAppend(); });
  EXPECT_EQ(read(), content);
  expectFileError(platform::FileErrorKind::PastEnd, [&] { results().SauveRésult("X"); });
  EXPECT_EQ(read(), content);
}

// The reader and the writer find a section by one rule, whole lines: a key
// inside a longer line is another program's text. Each file gets a section
// of its own, which the next save changes and the next read returns.
TEST_F(ResultsFileTest, ReaderAndWriterAgreeOnWhereTheSectionIs) {
  const QByteArray fakes[] = {
      kOthers + "RESULT\xa3\r\nPRADUNE,\r\nOLD\r\n",
      kOthers + "RESULT\xa3\r\n\"PRADUNE\"\r\nOLD\r\n",
      kOthers + "RESULT\xa3\r\nUSTRENI\r\nle,PRADUNE,mot\r\n",
  };
  for (const QByteArray& content : fakes) {
    write(content);
    // The lookalike lines are not taken for the key, so the first read adds a section at the end.
    // The save must then change that one and leave the lookalike in place.
    EXPECT_EQ(results().findOrAppend(), kDefault) << content.toStdString();
    results().SauveRésult("NEW");
    EXPECT_EQ(read(), content + section("PRADUNE", "NEW")) << content.toStdString();
    EXPECT_EQ(results().findOrAppend(), "NEW");
  }
}

// Saving does not add a section, so a program has to call findOrAppend once before its first
// SauveRésult.
TEST_F(ResultsFileTest, ASaveThatFindsNoSectionSaysSoAndChangesNothing) {
  const QByteArray content = kOthers + "RESULT\xa3\r\nUSTRENI\r\nle,PRADUNE,mot\r\n";
  write(content);
  expectFileError(platform::FileErrorKind::Access, [&] { results().SauveRésult("NEW"); });
  EXPECT_EQ(read(), content);
}

// A link at the temporary copy's name is not written through, not renamed
// onto the results file, and what it points to is never read in.
TEST_F(ResultsFileTest, ALinkAtTheTemporaryCopyIsNeverFollowed) {
  const QByteArray teacher = section("PRADUNE", "DU PROFESSEUR");
  write(teacher, "prof.txt");
  ASSERT_TRUE(QFile::link(native("prof.txt"), native("DUPONT.ret")));
  write(kOthers + section("PRADUNE", "OLD"));
  // The save needs the name DUPONT.ret for its own copy and finds the link there.
  results().SauveRésult("NEW");
  EXPECT_EQ(read("prof.txt"), teacher);
  EXPECT_FALSE(QFileInfo(native("DUPONT.res")).isSymLink());
  EXPECT_EQ(read(), kOthers + section("PRADUNE", "NEW"));

  // QFile::link fails when the name is taken, so this also shows that the save left nothing at
  // DUPONT.ret.
  ASSERT_TRUE(QFile::link(native("prof.txt"), native("DUPONT.ret")));
  // An empty results file beside a copy that holds sections is normally restored from the copy.
  // Here the copy is a link, so the file counts as new and gets the default.
  write("");  // a new pupil's file, beside the link
  EXPECT_EQ(results().findOrAppend(), kDefault);
  EXPECT_EQ(read(), section("PRADUNE", kDefault.toLatin1()));
  EXPECT_EQ(read("prof.txt"), teacher);
}

// Hidden copies named after a file, as a writer killed before its copy took
// the file's place leaves them.
QStringList hiddenEntries(const QDir& dir) {
  // QDir leaves names with a leading dot out unless Hidden is given; the filter then keeps just
  // these.
  return dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name).filter(QRegularExpression("^\\."));
}

TEST_F(ResultsFileTest, TheNextWriterRemovesStaleCopiesOfItsFile) {
  write(kOthers + section("PRADUNE", "OLD"));
  // The first two are copies of DUPONT.res, one of them written in another case. The others belong
  // to another file or pupil, or do not have the full form of a copy's name.
  for (const char* stale : {".DUPONT.res.0123abcd.tmp", ".dupont.RES.deadbeef.tmp", ".DUPONT.rec.01234567.tmp",
                            ".DUPONTEL.res.01234567.tmp", ".DUPONT.res.notacopy"})
    write("RESULT\xa3\r\n", stale);
  EXPECT_EQ(results().findOrAppend(), "OLD");
  EXPECT_EQ(hiddenEntries(QDir(dir_.path())).size(), 5) << "a reader removes nothing";
  results().SauveRésult("NEW");
  EXPECT_EQ(hiddenEntries(QDir(dir_.path())),
            QStringList({".DUPONT.rec.01234567.tmp", ".DUPONT.res.notacopy", ".DUPONTEL.res.01234567.tmp"}));
}

// The results file stands first, and the deletion during a rewrite relies on this when it splits
// the list into its first name and the rest.
const QStringList kPupilFiles{"DUPONT.res", "DUPONT.rec", "DUPONT.ret"};

TEST_F(ResultsFileTest, PupilDeletionRemovesItsFilesAndTheirStaleCopiesOnly) {
  for (const char* file : {"DUPONT.res", "DUPONT.rec", "DUPONT.mlk", "DUPONTEL.res", ".DUPONT.res.0123abcd.tmp",
                           ".DUPONT.rec.89abcdef.tmp", ".DUPONT.ret.00000000.tmp", ".DUPONT.mlk.01234567.tmp",
                           ".DUPONTEL.res.01234567.tmp"})
    write("x", file);
  // Five of the nine files go: DUPONT.res, DUPONT.rec and the stale copies of the three listed
  // names. DUPONT.ret itself does not exist, and that does not make the deletion fail.
  EXPECT_TRUE(common::effaceFichiersÉlève(platform::suitePath(dir_.path()), "DUPONT", kPupilFiles, 0));
  QDir dir(dir_.path());
  EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList({".DUPONT.mlk.01234567.tmp", ".DUPONTEL.res.01234567.tmp", "DUPONT.mlk", "DUPONTEL.res"}));
}

// A rewrite in flight holds the lock: the deletion waits for it, and the
// file it puts in place is deleted, not left to a pupil registered later
// under the same name. The results file goes first, as the launcher's
// order has it, while the rewrite waits to put its copy in place.
TEST_F(ResultsFileTest, APupilDeletedDuringARewriteStaysDeleted) {
  for (int trial = 0; trial < 3; ++trial) {
    write(kOthers + section("PRADUNE", "K0"));
    write("DUPONT\r\n", "DUPONT.rec");
    QProcess rewriter;
    rewriter.start(toolPath(), {path_, "PRADUNE", "K", "0", "slow"});
    ASSERT_TRUE(rewriter.waitForReadyRead(20000)) << rewriter.readAllStandardError().toStdString();
    // The tool prints "replacing" when it is about to put its copy in place, so the deletion below
    // starts in the middle of a rewrite.
    while (!rewriter.readAllStandardOutput().contains("replacing"))
      ASSERT_TRUE(rewriter.waitForReadyRead(20000)) << rewriter.readAllStandardError().toStdString();
    // Waits 0, 50 and 100 ms in the three trials, to meet the rewrite at different points.
    QThread::msleep(50 * trial);
    const QString folder = platform::suitePath(dir_.path());
    EXPECT_TRUE(common::effaceFichiersÉlève(folder, "DUPONT", kPupilFiles.mid(0, 1), 10000));
    QThread::msleep(400);  // the rewrite, had it gone on, has put its copy in place
    EXPECT_TRUE(common::effaceFichiersÉlève(folder, "DUPONT", kPupilFiles.mid(1), 10000));
    // The tool should end by itself once its file is gone. If it does not, it is killed so that it
    // cannot write into the next trial.
    if (!rewriter.waitForFinished(2000)) {
      rewriter.kill();
      rewriter.waitForFinished(2000);
      ADD_FAILURE() << "the rewriter went on rewriting a deleted pupil's file";
    }
    EXPECT_EQ(rewriter.exitCode(), 1) << "its next rewrite finds no file";
    // Hidden entries are listed as well, so a copy left behind by either side would show.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
        << "trial " << trial;
  }
}

TEST_F(ResultsFileTest, APupilWhoseResultsStayLockedIsNotDeleted) {
  write(kOthers);
  write("DUPONT\r\n", "DUPONT.rec");
  {
    // Holds the lock until the end of the block, in the place of a rewrite that does not finish.
    platform::FileLock rewriting(path_);
    // The wait runs out and the result is false. Nothing may be deleted then, not even DUPONT.rec,
    // which nobody has locked; otherwise half a pupil would remain.
    EXPECT_FALSE(common::effaceFichiersÉlève(platform::suitePath(dir_.path()), "DUPONT", kPupilFiles, 50));
  }
  EXPECT_EQ(read(), kOthers);
  EXPECT_EQ(read("DUPONT.rec"), "DUPONT\r\n");
  EXPECT_TRUE(common::effaceFichiersÉlève(platform::suitePath(dir_.path()), "DUPONT", kPupilFiles, 50));
  EXPECT_FALSE(QFile::exists(native("DUPONT.res")));
}

// Neither call creates the file. This is also what keeps a deleted pupil deleted while another
// program still tries to save.
TEST_F(ResultsFileTest, MissingFileIsNeverCreated) {
  expectFileError(platform::FileErrorKind::NotFound, [&] { results().findOrAppend(); });
  expectFileError(platform::FileErrorKind::NotFound, [&] { results().SauveRésult("X"); });
  EXPECT_FALSE(QFile::exists(native("DUPONT.res")));
  EXPECT_FALSE(QFile::exists(native("DUPONT.ret")));
}

TEST_F(ResultsFileTest, RewriteKeepsEveryOtherLineByteForByte) {
  // Other programs' lines as they may come: commas, blanks, quotes, bare LF.
  const QByteArray phonetic = "RESULT\xa3\r\nUSTRENI\r\nle,chat,dort#@\r\n";
  // Bare line feeds, quotes and blanks around a comma must come back as they are, without being
  // turned into the suite's own form.
  const QByteArray odd = "RESULT\xa3\nODD\n  \"q\" , x  \n";
  write(phonetic + section("PRADUNE", "OLD") + odd + section("PRADUNE", "OLD2") + kOthers);
  results().SauveRésult("NEW");
  // A save fills both sections of the key, though a read takes the first. After a save the two
  // therefore agree.
  EXPECT_EQ(read(),
            phonetic + section("PRADUNE", "NEW") + odd + section("PRADUNE", "NEW") + kOthers);
}

// The writer looks for the key as a whole line and does not ask for a mark above it. PRADUNE is
// the first line here, so the mark that follows is taken as its item and replaced.
TEST_F(ResultsFileTest, RewriteReplacesTheLineAfterTheKeyWhateverItHolds) {
  write("PRADUNE\r\nRESULT\xa3\r\nMELKAVI\r\nM1\r\n");
  results().SauveRésult("NEW");
  EXPECT_EQ(read(), "PRADUNE\r\nNEW\r\nMELKAVI\r\nM1\r\n");
}

// What a two-pass rewrite that died after emptying the results file leaves:
// an empty file and the whole content in the temporary copy.
TEST_F(ResultsFileTest, InterruptedTwoPassRewriteIsRecovered) {
  const QByteArray saved = kOthers + section("PRADUNE", "SAVED");
  write("");
  write(saved, "DUPONT.ret");
  // The empty file is first restored from the copy and then read, so the saved item is returned
  // and not the default.
  EXPECT_EQ(results().findOrAppend(), "SAVED");
  EXPECT_EQ(read(), saved);

  write("");
  // The writer restores too, and for a different program than the reader above: the other sections
  // come back along with its own new item.
  results("MELKAVI").SauveRésult("M2");
  QByteArray expected = saved;
  expected.replace("M1", "M2");
  EXPECT_EQ(read(), expected);
}

// A copy with no section in it is not taken as saved content, so the file gets its first section
// as any new one does.
TEST_F(ResultsFileTest, EmptyFileBesideACopyWithoutSectionsStaysANewFile) {
  for (const QByteArray& copy : {QByteArray(""), QByteArray("garbage\r\n")}) {
    write("");
    write(copy, "DUPONT.ret");
    EXPECT_EQ(results().findOrAppend(), kDefault);
    EXPECT_EQ(read(), section("PRADUNE", kDefault.toLatin1()));
  }
}

TEST_F(ResultsFileTest, TwoProcessesRewritingTwoSectionsLoseNeither) {
  write(kOthers);
  QProcess first, second;
  // Both are started before either is waited for, so their rewrites can overlap. Each must find
  // its own last value, P50 and I50, in the final file; a writer working from an old reading would
  // put back an older item of the other.
  first.start(toolPath(), {path_, "PRADUNE", "P", "50"});
  second.start(toolPath(), {path_, "IvrosaZozodu", "I", "50"});
  for (QProcess* p : {&first, &second}) {
    ASSERT_TRUE(p->waitForFinished(60000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  }
  QByteArray expected = kOthers + section("PRADUNE", "P50");
  expected.replace(" 12 ", "I50");
  EXPECT_EQ(read(), expected);
}

// A rewriter killed at any moment leaves the old or the new full content.
TEST_F(ResultsFileTest, RewriterKilledAtAnyMomentLosesNothing) {
  QByteArray before, after;
  // Builds 21 sections before and 21 after the rewritten one, each with an item of 120 characters,
  // so a cut or mixed file shows on either side.
  for (int n = 1; n <= 42; ++n) {
    const QByteArray other = section("PROG" + QByteArray::number(n), QByteArray(120, 'A' + n % 26));
    (n <= 21 ? before : after) += other;
  }
  write(before + section("PRADUNE", "K0") + after);
  // The pattern is UTF-8 text, so £ takes two bytes here, while the file's single byte becomes the
  // same character through fromLatin1 below.
  const QRegularExpression item("^RESULT\xc2\xa3\r\nPRADUNE\r\nK\\d+\r\n$");

  for (int delayMs : {0, 1, 3, 5, 8, 13}) {
    QProcess rewriter;
    rewriter.start(toolPath(), {path_, "PRADUNE", "K", "0"});
    // Waits for the first output, so the kill meets a rewriter at work and not a process that is
    // still starting.
    ASSERT_TRUE(rewriter.waitForReadyRead(20000)) << rewriter.readAllStandardError().toStdString();
    QThread::msleep(delayMs);
    rewriter.kill();
    ASSERT_TRUE(rewriter.waitForFinished(20000));

    const QByteArray content = read();
    ASSERT_TRUE(content.startsWith(before) && content.endsWith(after)) << "after " << delayMs << " ms";
    // What lies between the two known halves must be one whole section, with any number after the
    // K, since the count of finished rewrites is not known.
    const QByteArray own = content.mid(before.size(), content.size() - before.size() - after.size());
    EXPECT_TRUE(item.match(QString::fromLatin1(own)).hasMatch())
        << own.toStdString();
  }
}

TEST_F(ResultsFileTest, RewriterDeadBeforeItsReplaceLeavesTheLastFullContent) {
  write(kOthers + section("PRADUNE", "K0"));
  QProcess rewriter;
  // The tool dies in its third rewrite, when the copy is written but not yet in place: the file
  // still holds K2 and DUPONT.ret already holds K3.
  rewriter.start(toolPath(), {path_, "PRADUNE", "K", "3", "die"});
  ASSERT_TRUE(rewriter.waitForFinished(20000));
  ASSERT_EQ(rewriter.exitCode(), 4) << rewriter.readAllStandardError().toStdString();

  EXPECT_EQ(read(), kOthers + section("PRADUNE", "K2"));
  EXPECT_EQ(read("DUPONT.ret"), kOthers + section("PRADUNE", "K3"));
  // A results file that is not empty wins over the copy beside it, so K3 is not taken.
  EXPECT_EQ(results().findOrAppend(), "K2");
  // The copy left behind does not hinder the next save.
  results().SauveRésult("K4");
  EXPECT_EQ(read(), kOthers + section("PRADUNE", "K4"));
}

class ActivePupil : public ResultsFileTest {
protected:
  void SetUp() override {
    ResultsFileTest::SetUp();
    previousFloppy_ = platform::floppyFolder();
    ASSERT_TRUE(QDir(dir_.path()).mkpath("floppy"));
    // Maps "a:" to a folder inside the temporary one. The setting belongs to the process, so
    // TearDown puts the old one back.
    platform::setFloppyFolder(native("floppy"));
  }
  void TearDown() override { platform::setFloppyFolder(previousFloppy_); }
  QString previousFloppy_;
};

TEST_F(ActivePupil, WrittenInFloppyModeOnly) {
  // With an empty drive the call does nothing, so a program may make it in both modes.
  common::SauveEA("", "DUPONT", "X7", "0");
  EXPECT_FALSE(QFile::exists(native("floppy/elvactif.res")));

  common::SauveEA("a:", "DUPONT", "X7", "0");
  EXPECT_EQ(read("floppy/elvactif.res"), "DUPONT\r\nX7\r\n0\r\n");
  // The second pupil replaces the whole file; it holds one pupil at a time, as name, code and flag
  // on three lines.
  common::SauveEA("a:", "MARTIN", "Y8", "1");
  EXPECT_EQ(read("floppy/elvactif.res"), "MARTIN\r\nY8\r\n1\r\n");

  const common::ElèveActif pupil = common::readActivePupil();
  EXPECT_EQ(pupil.pupilName, "MARTIN");
  EXPECT_EQ(pupil.pupilCode, "Y8");
}

TEST_F(ActivePupil, FloppyResultsFileAndItsCopy) {
  const common::StartRecord record{"Vantelo", "DUPONT", "X7", "0", "\\ignored"};
  const QString floppyPath = common::resultsPath(record, "a:");
  EXPECT_EQ(common::temporaryCopyPath(floppyPath), "a:DUPONT.ret");
  // The file has to exist beforehand, because findOrAppend does not create it.
  write("", "floppy/DUPONT.res");
  ResultsFile(floppyPath, kKey, kDefault).findOrAppend();
  ResultsFile(floppyPath, kKey, kDefault).SauveRésult("F1");
  EXPECT_EQ(read("floppy/DUPONT.res"), section("PRADUNE", "F1"));
  // Nothing may be left beside the floppy folder: neither the class folder of the record nor the
  // current file's directory gets a results file or a copy.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList());
}

// Without the file there is no default pupil: the call throws, and the caller has to handle it.
TEST_F(ActivePupil, MissingFileThrows) {
  expectFileError(platform::FileErrorKind::NotFound, [] { common::readActivePupil(); });
}

} // namespace
