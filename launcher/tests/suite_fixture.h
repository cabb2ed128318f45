#pragma once
// A launcher test works in a suite folder of its own: a temporary folder
// that is the current folder, the launcher's folder and the suite folder,
// with the suite's default files, a private clipboard store, a fixed day,
// a design-size screen, recorded boxes, program ends and pages.
#include "depart0.h"
#include "pages.h"

#include "common/scaling.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vantelo::test {

inline const QDate kAujourdhui{2024, 3, 18};

class SuiteTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ancien_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    platform::setSuiteFolder(dir_.path());
    platform::Clipboard::setStoreFolder(dir_.filePath(".presse-papier"));
    platform::Clock::setFake(kAujourdhui, 36000);
    platform::Screen::set(9600, 7200, 15);
    platform::resetEndRequest();
    platform::recordStarts(&starts_);
    module().reset();
    module().DossierLanceur = dir_.path();
    module().AttenteVerrouMs = 0;
    pages() = {};
    common::RapportX = common::RapportY = common::RapportXOrigine = 1;
    common::ModeAffichage = 0;
    boxes_.emplace();
  }

  void TearDown() override {
    boxes_.reset();
    pages() = {};
    platform::recordStarts(nullptr);
    platform::setBeforeReplaceHook({});
    platform::Clock::reset();
    platform::Screen::reset();
    QDir::setCurrent(ancien_);
  }

  // The suite's files as the suite ships them; "résultats" holds CM1.
  void installeSuite() {
    write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\nVantelo2\r\n");
    write("param.gen", QByteArray("0\r\n").repeated(11));
    write("inscrip.gen", QByteArray(" 0 \r\n").repeated(10));
    write("espion.txt", " 0 \r\n");
    write("travjour.txt", platform::Clock::ShortDate().toLatin1() + "\r\n");
    write("Vers résultats.txt", "r\xe9sultats\r\n");
    QDir(dir_.path()).mkpath("résultats/CM1");
  }

  QString path(const QString& name) const { return dir_.filePath(name); }
  // The suite path of a folder of the test's suite folder.
  QString suitePathOf(const QString& name) const { return platform::suitePath(path(name)); }

  void write(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(path(name)).absolutePath());
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray read(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
  }
  bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }

  platform::BoxScript& boxes() { return *boxes_; }
  // The titles of the boxes shown so far, in order.
  QStringList titles() const {
    QStringList t;
    for (const platform::ShownBox& b : boxes_->shown())
      t << b.title;
    return t;
  }

  QTemporaryDir dir_;
  QString ancien_;
  platform::StartRecorder starts_;
  std::optional<platform::BoxScript> boxes_;
};

} // namespace vantelo::test
