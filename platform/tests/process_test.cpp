/*
 * Tests how programs of the suite folder are found and started, and how a running program ends
 * itself. The suite folder, the start recorder, the choice between recording and carrying out an
 * end, and the end request are all global, so the fixture sets them up and puts them back. Starts
 * are either taken by a recorder or carried out with a small helper program copied into a
 * temporary folder. The end is tested with real event loops, nested ones included, because the
 * request has to reach the main loop from wherever it is made.
 */
#include "platform/process.h"
#include "paramname.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Polls every 10 ms, since a detached program gives no signal to wait for. The last check after
// the loop counts a file that turned up just as the time ran out.
bool waitForFile(const QString& path, int ms = 10000) {
  const QDeadlineTimer deadline(ms);
  while (!QFile::exists(path) && !deadline.hasExpired())
    QThread::msleep(10);
  return QFile::exists(path);
}

class SuiteFolder : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(suite.isValid());
    setSuiteFolder(suite.path());
    // These tests see a program really end; every other test only records it.
    recordEnds(false);
  }
  // An end request stays set until it is reset, and the rest of the test program expects ends to
  // be recorded, not carried out. Leaving either as it is would affect later tests.
  void TearDown() override {
    setSuiteFolder({});
    recordStarts(nullptr);
    recordEnds(true);
    resetEndRequest();
  }
  // QFile::copy takes over the permissions, so the copy is executable. It refuses to overwrite, so
  // a name can be installed once per test, and a subfolder in the name must exist beforehand.
  void installProgram(const QString& name) {
    ASSERT_TRUE(QFile::copy(TEST_TOOLS_DIR "/cwd_marker", suite.filePath(name)));
  }

  QTemporaryDir suite;
};

TEST_F(SuiteFolder, StartRecorderTakesTheStartsAndGivesItsAnswer) {
  StartRecorder recorder;
  recordStarts(&recorder);
  // No program is installed here, so the true can only come from the recorder. A refused start is
  // noted in the list as well.
  EXPECT_TRUE(StartProgram("melkavi.exe"));
  recorder.succeed = false;
  EXPECT_FALSE(StartProgram("vantelo.exe"));
  EXPECT_EQ(recorder.started, QStringList({"melkavi.exe", "vantelo.exe"}));
  EXPECT_FALSE(QFile::exists(suite.filePath("started.txt")));
}

TEST_F(SuiteFolder, ProgramRunsDetachedWithTheSuiteFolderAsCurrentFolder) {
  installProgram("melkavi");
  // If the current folder were already the suite folder, the marker file would prove nothing about
  // the folder the program is started in.
  ASSERT_NE(QDir::currentPath(), QDir(suite.path()).canonicalPath());
  // The installed file is called melkavi: the name is matched without its case and without the
  // .exe ending.
  EXPECT_TRUE(StartProgram("Melkavi.EXE"));
  EXPECT_TRUE(waitForFile(suite.filePath("started.txt")));
}

struct NameCase {
  const char* name;
  // The answer expected from both programExists and StartProgram, which must agree on each name.
  bool exists;
};

// gtest finds this through the type's namespace and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class ProgramNames : public SuiteFolder, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ProgramNames, OnlyAnExecutableOfTheSuiteFolderIsFound) {
  installProgram("melkavi");
  // Opening for writing creates a file without execute permission, which makes notes a name that
  // exists but cannot be run.
  QFile notes(suite.filePath("notes"));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  ASSERT_TRUE(QDir(suite.path()).mkdir("sub"));
  installProgram("sub/kerta");

  EXPECT_EQ(programExists(GetParam().name), GetParam().exists);
  EXPECT_EQ(StartProgram(GetParam().name), GetParam().exists);
}

INSTANTIATE_TEST_SUITE_P(Process, ProgramNames, ::testing::Values(
    NameCase{"melkavi.exe", true},
    NameCase{"MELKAVI.Exe", true},
    NameCase{"melkavi", true},
    NameCase{"absent.exe", false},
    NameCase{"notes.exe", false},      // not executable
    NameCase{"sub/kerta.exe", false},  // only bare names
    NameCase{"../melkavi.exe", false},
    NameCase{"sub", false},
    NameCase{".exe", false},
    NameCase{"", false}),
                         testing_support::ParamName());

// Uses no fixture, so it relies on the tests before it having put the suite folder back to its
// default.
TEST(SuiteFolderDefault, IsTheCurrentFolder) {
  EXPECT_EQ(suiteFolder(), QDir::currentPath());
}

TEST_F(SuiteFolder, RecordedEndOnlyNotesTheRequest) {
  // Overrides the fixture, which has ends carried out. The event pass after EndProgram gives a
  // queued close the chance to run, so that the window still being visible means something.
  recordEnds(true);
  QWidget window;
  window.show();
  EndProgram();
  QCoreApplication::processEvents();
  EXPECT_TRUE(endRequested());
  EXPECT_TRUE(window.isVisible());
  resetEndRequest();
  EXPECT_FALSE(endRequested());
}

// Runs the application's main loop as a program's main() does; a guard ends
// it with 1 should the end never come.
int runMainLoop() {
  // As a local, the timer dies with the function, so a pending exit(1) cannot hit the loop of a
  // later test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(5000);
  return QApplication::exec();
}

TEST_F(SuiteFolder, EndInsideAModalLoopClosesEverythingAfterTheHandler) {
  QWidget window;
  window.show();
  bool handlerFinished = false;
  bool modalReturned = false;
  // Runs once the main loop has started and opens a second loop inside it; the inner shot then
  // calls EndProgram from there. EndProgram has to return so that the handler can finish, after
  // which the modal loop ends, then the main loop, with 0 rather than the guard's 1.
  QTimer::singleShot(0, [&] {
    QEventLoop modal;
    QTimer::singleShot(0, [&] {
      EndProgram();
      handlerFinished = true;
    });
    modal.exec();
    modalReturned = true;
  });
  EXPECT_EQ(runMainLoop(), 0);
  EXPECT_TRUE(handlerFinished);
  EXPECT_TRUE(modalReturned);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(endRequested());
}

TEST_F(SuiteFolder, EndBeforeTheMainLoopStillEndsIt) {
  // A refused start record: the start form's load shows a box, then ends,
  // before main() has entered its loop; another box may come in between.
  EndProgram();
  // Qt ignores an exit made while no loop runs, and this box is a loop of its own that ends after
  // 100 ms. The request must therefore outlast the box and take effect once the main loop is
  // entered.
  QEventLoop box;
  QTimer::singleShot(100, &box, &QEventLoop::quit);
  box.exec();
  EXPECT_EQ(runMainLoop(), 0);
}

} // namespace
