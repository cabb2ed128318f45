/*
 * Exercises the Clipboard's text store, a file in a private folder, from this process, from a
 * second thread and from a separate tool process. The fixture points the store at a temporary
 * folder and gives the setting back afterwards, because it is static and would carry over into the
 * next test. The later tests prepare the store folder themselves, before the first Clipboard call,
 * to see which folders are accepted.
 */
#include "platform/clipboard.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

const QString kTool = QStringLiteral(TEST_TOOLS_DIR "/clipboard_tool");
const QString kStartRecord =
    QString::fromUtf8("Vantelo/Zoé Lefèvre/ordinateur/0/D:\\Résultats\\CM2/bidon/bidon/");

// Uses lstat, so a link gives its own mode and not its target's. The mask keeps the nine
// permission bits, and -1 stands for a path that cannot be read, which no mode can equal.
int modeOf(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

class ClipboardStore : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Clipboard::setStoreFolder(store);
  }
  void TearDown() override { Clipboard::setStoreFolder({}); }

  QString storeFile() const { return store + "/presse-papier.txt"; }

  // Runs the clipboard tool to its end and gives its output.
  QByteArray runTool(const QStringList& args, int expectedExit = 0) {
    QProcess tool;
    // A tool that fails to start or runs past ten seconds fails the test here, but the output read
    // so far is still returned to the caller.
    tool.start(kTool, args);
    EXPECT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitCode(), expectedExit);
    return tool.readAllStandardOutput();
  }

  QTemporaryDir dir;
  // Must stay declared after dir, whose path it reads while the fixture is built. The folder
  // itself is not created here: Clipboard or the test does that.
  QString store = dir.path() + "/store";
};

TEST_F(ClipboardStore, EmptyUntilSetThenHoldsTheTextUntilCleared) {
  EXPECT_EQ(Clipboard::GetText(), "");
  ASSERT_TRUE(Clipboard::Clear());      // nothing stored yet: nothing to clear
  EXPECT_EQ(Clipboard::GetText(), "");
  // The CR LF must come back as it went in, with no conversion of line ends.
  ASSERT_TRUE(Clipboard::SetText(kStartRecord + "\r\nsuite"));
  EXPECT_EQ(Clipboard::GetText(), kStartRecord + "\r\nsuite");
  ASSERT_TRUE(Clipboard::Clear());
  EXPECT_EQ(Clipboard::GetText(), "");
  ASSERT_TRUE(Clipboard::Clear());
  EXPECT_EQ(Clipboard::GetText(), "");
  ASSERT_TRUE(Clipboard::SetText("x"));
  EXPECT_EQ(Clipboard::GetText(), "x");
}

TEST_F(ClipboardStore, TextOutlivesTheWriterAndCrossesProcessesInUtf8) {
  // The writer has ended by the time runTool returns, so the text read next can only come from
  // what it left on disk.
  runTool({"set", store, kStartRecord});
  EXPECT_EQ(Clipboard::GetText(), kStartRecord);

  QFile file(storeFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), kStartRecord.toUtf8());
  EXPECT_EQ(modeOf(storeFile()), 0600);
  EXPECT_EQ(modeOf(store), 0700);

  const QString back = QString::fromUtf8("Vantelo/Zoé/ordinateur/1/CM2/bidon/bidon/");
  ASSERT_TRUE(Clipboard::SetText(back));
  EXPECT_EQ(QString::fromUtf8(runTool({"get", store})), back);
}

TEST_F(ClipboardStore, ReaderSeesWholeRecordsOnlyWhileAWriterReplacesThem) {
  // The texts differ in letter and in length, so a mixture, a shortened text or an empty one
  // equals neither and counts as torn.
  const QString first(200000, QChar('a'));
  const QString second(150000, QChar('b'));
  ASSERT_TRUE(Clipboard::SetText(first));
  std::atomic<bool> done = false;
  std::thread writer([&] {
    for (int i = 0; i < 100; ++i)
      Clipboard::SetText(i % 2 ? first : second);
    done = true;
  });
  int torn = 0;
  while (!done) {
    const QString seen = Clipboard::GetText();
    torn += seen != first && seen != second;
  }
  writer.join();
  EXPECT_EQ(torn, 0);
}

TEST_F(ClipboardStore, LoosePermissionsOfItsOwnFolderAreTightened) {
  ASSERT_EQ(::mkdir(QFile::encodeName(store).constData(), 0755), 0);
  ASSERT_TRUE(Clipboard::SetText("x"));
  EXPECT_EQ(modeOf(store), 0700);
}

TEST_F(ClipboardStore, FolderThatIsALinkIsRefused) {
  const QString elsewhere = dir.path() + "/elsewhere";
  ASSERT_EQ(::mkdir(QFile::encodeName(elsewhere).constData(), 0700), 0);
  // The target has mode 0700 and belongs to the same user, so being reached through a link is the
  // only thing that can make the store refuse it.
  ASSERT_TRUE(QFile::link(elsewhere, store));
  EXPECT_FALSE(Clipboard::SetText("secret"));
  EXPECT_FALSE(QFile::exists(elsewhere + "/presse-papier.txt"));
  EXPECT_EQ(Clipboard::GetText(), "");
}

TEST_F(ClipboardStore, FolderOfAnotherUserIsRefused) {
  if (::getuid() != 0)
    GTEST_SKIP() << "needs root to give a folder to another user";
  ASSERT_EQ(::mkdir(QFile::encodeName(store).constData(), 0777), 0);
  ASSERT_EQ(::chown(QFile::encodeName(store).constData(), 65534, 65534), 0);
  QFile planted(storeFile());
  ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
  planted.write("PARAMVT$/planted");
  planted.close();
  EXPECT_EQ(Clipboard::GetText(), "");
  EXPECT_FALSE(Clipboard::SetText("Vantelo/"));
}

TEST(ClipboardDefaultStore, LivesInTheRuntimeFolderOrAPrivateTmpFolder) {
  // A null value means the variable was not set, an empty one that it was set to nothing; only the
  // null case leaves it unset at the end.
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", "/run/user/1234");
  EXPECT_EQ(Clipboard::storeFolder(), "/run/user/1234/vantelo");
  qunsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(Clipboard::storeFolder(), QString("/tmp/vantelo-%1").arg(::getuid()));
  if (!saved.isNull())
    qputenv("XDG_RUNTIME_DIR", saved);
}

} // namespace
