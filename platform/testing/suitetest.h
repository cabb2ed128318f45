#pragma once
// The base of a test that runs a program of the suite in a suite folder of
// its own: a temporary folder that is the current folder and the suite
// folder, a private clipboard store inside it, a fixed day and a clock that
// moves only by `step` at each read, a design-size screen (9600 × 7200
// twips at 15 twips per pixel), and recorded boxes and program starts.
// Everything goes back as it was after the test.
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace testing_support {

inline const QDate kTestDay{2024, 3, 18};

class SuiteFolderTest : public ::testing::Test {
protected:
  explicit SuiteFolderTest(float clockStep = 0) : clockStep_(clockStep) {}

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previousFolder_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    platform::setSuiteFolder(dir_.path());
    platform::Clipboard::setStoreFolder(dir_.filePath(".presse-papier"));
    platform::Clock::setFake(kTestDay, 36000, clockStep_);
    platform::Screen::set(9600, 7200, 15);
    platform::resetEndRequest();
    platform::recordStarts(&starts_);
    boxes_.emplace();
  }

  void TearDown() override {
    boxes_.reset();
    platform::recordStarts(nullptr);
    platform::resetEndRequest();
    platform::setBeforeReplaceHook({});
    platform::setFloppyFolder({});
    platform::Clock::reset();
    platform::Screen::reset();
    platform::setSuiteFolder({});
    platform::Clipboard::setStoreFolder({});
    QDir::setCurrent(previousFolder_);
  }

public:
  // A file or folder of the test's suite folder (tables may use it too).
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Writes the bytes as they are, creating the folders on the way.
  void write(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
  }
  // The bytes of a file, or "<absent>".
  QByteArray read(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
  }
  bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }

protected:
  platform::BoxScript& boxes() { return *boxes_; }
  // The titles and the texts of the boxes shown so far, in order.
  QStringList titles() const {
    QStringList t;
    for (const platform::ShownBox& b : boxes_->shown())
      t << b.title;
    return t;
  }
  QStringList texts() const {
    QStringList t;
    for (const platform::ShownBox& b : boxes_->shown())
      t << b.text;
    return t;
  }

  QTemporaryDir dir_;
  platform::StartRecorder starts_;
  std::optional<platform::BoxScript> boxes_;

private:
  float clockStep_;
  QString previousFolder_;
};

} // namespace testing_support
