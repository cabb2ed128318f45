/*
 * Checks FileLock between processes and inside one: how long a caller waits, what it gets when the
 * wait runs out, and whether the lock survives reads and a replacement of the file. The fixture
 * gives each test its own temporary folder, a helper that starts a process and waits until it
 * reports the lock, and a probe that asks from outside whether the lock is free. The last suite
 * sets two writer processes on one file and compares the lines left with the lines sent.
 */
#include "platform/files.h"
#include "testfolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

using namespace platform;
using testing_support::fileErrorKindOf;
using testing_support::TestFolder;

namespace {

const QString kLockHolder = QStringLiteral(TEST_TOOLS_DIR "/lockholder");
const QString kFileWriter = QStringLiteral(TEST_TOOLS_DIR "/filewriter");

class FileLockTest : public ::testing::Test {
protected:
  QString path() const { return dir.filePath("Concours.txt"); }

  // Starts a process that holds the lock of path() for holdMs (-1: until
  // killed) and returns once it holds it.
  void holdElsewhere(QProcess& holder, int holdMs) const {
    holder.start(kLockHolder, {path(), QString::number(holdMs)});
    // An ASSERT that fails in this helper returns from the helper alone; the test that called it
    // runs on with the failure recorded.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine().trimmed(), "locked");
  }

  // Whether another process can take the lock of path() at once.
  bool freeElsewhere() const {
    QProcess probe;
    probe.start(kLockHolder, {path(), "0", "0"});
    EXPECT_TRUE(probe.waitForFinished(10000));
    // Exit code 0 means the probe got the lock, and 3 counts as refused. Any other code is a fault
    // of the tool itself, so it fails the test and shows the output.
    EXPECT_TRUE(probe.exitCode() == 0 || probe.exitCode() == 3) << probe.readAll().constData();
    return probe.exitCode() == 0;
  }

  QTemporaryDir dir;
};

} // namespace

TEST_F(FileLockTest, WaitsForAnotherProcessThenThrowsLocked) {
  QProcess holder;
  holdElsewhere(holder, -1);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(fileErrorKindOf([&] { FileLock lock(path(), false, 300); }), FileErrorKind::Locked);
  EXPECT_GE(clock.elapsed(), 300);

  holder.kill();
  ASSERT_TRUE(holder.waitForFinished(10000));
  // The holder was killed and had no chance to unlock, so this passes only if the lock went away
  // with its process.
  FileLock lock(path(), false, 1000);
  EXPECT_FALSE(freeElsewhere());
}

TEST_F(FileLockTest, GetsTheLockOnceTheHolderEnds) {
  QProcess holder;
  holdElsewhere(holder, 300);
  QElapsedTimer clock;
  clock.start();
  FileLock lock(path(), false, 10000);
  // The holder may have used up part of its 300 ms before the clock started, so the bound is a
  // loose 100.
  EXPECT_GE(clock.elapsed(), 100) << "the lock was free too early";
  holder.waitForFinished(10000);
}

TEST_F(FileLockTest, MissingFileIsCreatedOnlyWhenAsked) {
  EXPECT_EQ(fileErrorKindOf([&] { FileLock lock(path()); }), FileErrorKind::NotFound);
  EXPECT_FALSE(QFile::exists(path()));
  {
    FileLock lock(dir.filePath("concours.TXT"), true);
  }
  EXPECT_TRUE(QFile::exists(dir.filePath("concours.TXT")));
}

TEST_F(FileLockTest, StaysHeldWhileTheFileIsReadAndRewritten) {
  QFile(path()).open(QIODevice::WriteOnly);
  FileLock lock(path());
  TextFile in(path(), TextFile::Mode::Input);
  // POSIX record locks vanish when the process closes any descriptor of the file, so this close
  // and the read below are the steps that could lose the lock.
  in.close();
  readAllBytes(path());
  EXPECT_FALSE(freeElsewhere()) << "reading the file under the lock released it";
  EXPECT_EQ(fileErrorKindOf([&] { FileLock again(path(), false, 0); }), FileErrorKind::Locked)
      << "a second lock of one process excludes the first";
}

TEST_F(FileLockTest, AFileReplacedWhileWaitingIsLockedAnew) {
  QFile(path()).open(QIODevice::WriteOnly);
  auto first = std::make_unique<FileLock>(path());
  std::promise<void> acquired;
  std::promise<void> done;
  std::thread waiter([&] {
    FileLock lock(path(), false, 10000);
    acquired.set_value();
    done.get_future().wait();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let it wait on the old file
  replaceFile(path(), "nouveau\r\n");
  first.reset();
  // The two promises fix the order: the probe runs after the waiter has its lock, and done keeps
  // that lock in scope until the probe has answered.
  acquired.get_future().wait();
  EXPECT_FALSE(freeElsewhere()) << "the waiter holds a file that is no longer there";
  done.set_value();
  waiter.join();
}

struct WriterPair {
  const char* first;
  const char* second;
};

void PrintTo(const WriterPair& p, std::ostream* os) { *os << p.first << " + " << p.second; }

class ConcurrentWriters : public FileLockTest, public ::testing::WithParamInterface<WriterPair> {};

TEST_P(ConcurrentWriters, LoseNothing) {
  constexpr int kCount = 60;
  QProcess a, b;
  a.start(kFileWriter, {GetParam().first, path(), "A", QString::number(kCount)});
  b.start(kFileWriter, {GetParam().second, path(), "B", QString::number(kCount)});
  for (QProcess* writer : {&a, &b}) {
    ASSERT_TRUE(writer->waitForFinished(60000));
    EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().constData();
  }
  QStringList expected;
  for (int i = 0; i < kCount; ++i)
    expected << QStringLiteral("A %1").arg(i) << QStringLiteral("B %1").arg(i);
  // The processes interleave differently from run to run, so both lists are sorted; a lost or
  // doubled line among the 120 still shows.
  expected.sort();
  QStringList lines = QString::fromLatin1(readAllBytes(path())).split("\r\n", Qt::SkipEmptyParts);
  lines.sort();
  EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, ConcurrentWriters, ::testing::Values(
    WriterPair{"rewrite", "rewrite"}, WriterPair{"rewrite", "append"}),
    [](const auto& info) { return std::string(info.param.first) + "_" + info.param.second; });
