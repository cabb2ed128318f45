/*
 * Checks that a program runs once per suite folder: the first copy listens on a local socket, and
 * a later copy finds it, hands over a key code and makes it emit activated. Some tests hold both
 * copies in one process, others start a helper process that exits with 0 when things went as
 * expected. The socket's place depends on the runtime folder in the environment and its identity
 * on the suite folder, so both are set before any copy is created.
 */
#include "platform/process.h"
#include "platform/singleinstance.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString kTool = QStringLiteral(TEST_TOOLS_DIR "/singleinstance_tool");
constexpr int kEnter = 13;

class Launcher : public ::testing::Test {
protected:
  // The sockets go to a runtime folder of the test's own, which the tool
  // processes inherit.
  void SetUp() override {
    ASSERT_TRUE(suite.isValid() && runtime.isValid());
    savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    setSuiteFolder(suite.path());
  }
  // qgetenv gives a null array for an unset variable and an empty one for a variable set to
  // nothing; isNull tells them apart, so the environment returns exactly to what it was.
  void TearDown() override {
    setSuiteFolder({});
    if (savedRuntime.isNull())
      qunsetenv("XDG_RUNTIME_DIR");
    else
      qputenv("XDG_RUNTIME_DIR", savedRuntime);
  }

  // Another copy in its own process; its exit code says what it met.
  void startTool(QProcess& tool, const QStringList& args) {
    // Returns nothing because a failing ASSERT leaves the enclosing function with a plain return.
    tool.start(kTool, args);
    ASSERT_TRUE(tool.waitForStarted(10000));
  }

  QTemporaryDir suite;
  QTemporaryDir runtime;
  QByteArray savedRuntime;
};

TEST_F(Launcher, SecondCopyActivatesTheFirstAndDeliversTheKey) {
  SingleInstance first("vantelo");
  ASSERT_TRUE(first.isFirst());
  QSignalSpy activated(&first, &SingleInstance::activated);

  SingleInstance second("vantelo");
  EXPECT_FALSE(second.isFirst());
  EXPECT_TRUE(second.activateRunning(kEnter));
  // The test runs no event loop of its own, so the signal must have been emitted by the time
  // activateRunning returns.
  ASSERT_EQ(activated.count(), 1);
  EXPECT_EQ(activated.at(0).at(0).toInt(), kEnter);
}

TEST_F(Launcher, CopyInAnotherProcessWaitsUntilTheKeyIsHandled) {
  SingleInstance first("vantelo");
  ASSERT_TRUE(first.isFirst());
  QSignalSpy activated(&first, &SingleInstance::activated);

  QProcess second;
  // The helper inherits the runtime folder through the environment, but the suite folder is a
  // setting inside this process and has to be passed along.
  startTool(second, {"activate", suite.path(), QString::number(kEnter)});
  // Waiting on the spy runs the event loop, which the first copy needs to accept the connection.
  // Blocking in waitForFinished straight away would leave the helper without an answer.
  ASSERT_TRUE(activated.wait(10000));
  EXPECT_EQ(activated.at(0).at(0).toInt(), kEnter);
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);
}

TEST_F(Launcher, OtherSuiteFolderOrEndedCopyDoesNotCount) {
  {
    SingleInstance first("vantelo");
    ASSERT_TRUE(first.isFirst());
    QTemporaryDir otherSuite;
    setSuiteFolder(otherSuite.path());
    SingleInstance otherLauncher("vantelo");
    // The same name under another suite folder is a different program, even while the first copy
    // is still alive.
    EXPECT_TRUE(otherLauncher.isFirst());
    setSuiteFolder(suite.path());
  }
  // The copy from the inner scope is destroyed by now, so the name is free again.
  SingleInstance again("vantelo");
  EXPECT_TRUE(again.isFirst());
}

TEST_F(Launcher, SocketLeftByACrashedCopyIsTakenOver) {
  QProcess crashed;
  startTool(crashed, {"crash", suite.path()});
  ASSERT_TRUE(crashed.waitForFinished(10000));
  ASSERT_EQ(crashed.exitCode(), 0);
  // Makes sure the crashed process really left its socket file, otherwise the takeover below would
  // not be tested.
  ASSERT_TRUE(QFile::exists(SingleInstance::serverName("vantelo")));

  SingleInstance first("vantelo");
  ASSERT_TRUE(first.isFirst());
  QSignalSpy activated(&first, &SingleInstance::activated);
  QProcess second;
  // Being first is not enough: another process must also reach the new copy through the socket it
  // took over.
  startTool(second, {"activate", suite.path(), QString::number(kEnter)});
  EXPECT_TRUE(activated.wait(10000));
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);
}

} // namespace
