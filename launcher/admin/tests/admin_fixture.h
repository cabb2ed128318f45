#pragma once
// An administration test works in a suite folder of its own: a temporary
// folder that is the current folder, the launcher's folder and the suite
// folder, with a results root "résultats", a fixed day, a design-size
// screen, recorded boxes, starts and printed pages.
#include "depart0.h"
#include "pages.h"

#include "common/scaling.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace vantelo::admin::test {

inline const QDate kAujourdhui{2024, 3, 18};

class AdminTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ancien_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    platform::setSuiteFolder(dir_.path());
    platform::Clipboard::setStoreFolder(dir_.filePath(".presse-papier"));
    platform::Clock::setFake(kAujourdhui, 36000);
    platform::Screen::set(9600, 7200, 15);
    platform::recordStarts(&starts_);
    platform::Printer::recordPages(&printed_);
    module().reset();
    module().DossierLanceur = dir_.path();
    module().AttenteVerrouMs = 0;
    QDir(dir_.path()).mkpath("résultats");
    module().RacineRésultats = platform::suitePath(path("résultats"));
    pages() = {};
    common::RapportX = common::RapportY = common::RapportXOrigine = 1;
    common::ModeAffichage = 0;
    boxes_.emplace();
  }

  void TearDown() override {
    boxes_.reset();
    pages() = {};
    platform::Printer::recordPages(nullptr);
    platform::recordStarts(nullptr);
    platform::Clock::reset();
    platform::Screen::reset();
    QDir::setCurrent(ancien_);
  }

  // Class folders under the results root, counted as the start-up does.
  void classes(const QStringList& noms) {
    for (const QString& n : noms)
      QDir(path("résultats")).mkpath(n);
    ChercheClasses();
  }
  QString classe(const QString& nom) const { return module().RacineRésultats + '\\' + nom; }
  // A pupil's record in a class folder.
  void élève(const QString& classe, const QString& nom) {
    write("résultats/" + classe + "/" + nom + ".rec", (nom + "\r\nCODE\r\n" + classe + "\r\n").toLatin1());
  }

  QString path(const QString& name) const { return dir_.filePath(name); }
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
  // The names in a folder of the test, sorted.
  QStringList listing(const QString& folder) const {
    return QDir(path(folder)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  }

  platform::BoxScript& boxes() { return *boxes_; }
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
  QString ancien_;
  platform::StartRecorder starts_;
  platform::PrintRecorder printed_;
  std::optional<platform::BoxScript> boxes_;
};

// A mask of "A" with "B" at the given 1-based letters.
inline QByteArray masque(std::initializer_list<int> imposés) {
  QByteArray m(43, 'A');
  for (int k : imposés)
    m[k - 1] = 'B';
  return m;
}

} // namespace vantelo::admin::test
