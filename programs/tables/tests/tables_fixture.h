#pragma once
// A times-tables test works in a suite folder of its own: the suite
// settings (teacher's code PROF), a results root "résultats" with the class
// folder "CM1" holding LEA's results file (another program's section in
// it); the private clipboard, a design-size screen, a fixed day, recorded
// boxes, starts and program ends, and the run state reset.
#include "etat.h"
#include "zozodu.h"
#include "zozodu1.h"

#include "suitetest.h"

#include "common/ecrans.h"
#include "common/scaling.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/form.h"

#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tables::test {

inline const QByteArray kAutreSection = "RESULT\xa3\r\nMELKAVI\r\nB,C\r\n";
inline QString A(int n) { return QString(n, u'A'); }

class TablesTest : public testing_support::SuiteFolderTest {
protected:
  // The clock moves on at each reading, so that the pauses end.
  TablesTest() : SuiteFolderTest(0.25f) {}

  void SetUp() override {
    SuiteFolderTest::SetUp();
    common::RapportX = common::RapportY = 1;
    common::ModeAffichage = 0;
    état().reset();
    write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
    write("résultats/CM1/LEA.res", kAutreSection);
    for (const char* planche : {"iconesvt.bmp", "iconesfl.bmp"})
      QFile::copy(QStringLiteral(SUITE_DIR "/") + planche, path(planche));
  }

  void TearDown() override {
    pendant_.reset();
    common::oublieÉcranNommé();
    cours_.reset();
    accueil_.reset();
    modals_.reset();
    état().reset();
    SuiteFolderTest::TearDown();
  }

  // A picture sheet of the course, as the build draws it, in the suite folder.
  void installePlanche(const QString& nom) {
    QFile::copy(QStringLiteral(SUITE_DIR "/") + nom, path(nom));
  }

  QString classe() const { return platform::suitePath(path("résultats/CM1")); }
  QString record(const QString& nom = QStringLiteral("LEA")) const {
    return QStringLiteral("Vantelo/") + nom + QStringLiteral("/1234/0/") + classe() + QStringLiteral("/bidon/bidon/");
  }
  QString fichierLEA() const { return classe() + QStringLiteral("\\LEA.res"); }

  // LEA's file with the course's section holding `item`.
  void progrès(const QString& item) {
    write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nIvrosaZozodu\r\n" + item.toLatin1() + "\r\n");
  }
  QByteArray section(const QString& item) const {
    return kAutreSection + "RESULT\xa3\r\nIvrosaZozodu\r\n" + item.toLatin1() + "\r\n";
  }

  // The start form loaded with a clipboard text: its start-up runs.
  Zozodu1& démarre(const QString& pressePapier) {
    platform::Clipboard::SetText(pressePapier);
    accueil_ = std::make_unique<Zozodu1>();
    accueil_->Load();
    return *accueil_;
  }

  // The course form loaded on LEA's progress.
  Zozodu& cours(const QString& item, bool imposée = false, bool déverrou = false) {
    progrès(item);
    cours_ = std::make_unique<Zozodu>(HôteCours{fichierLEA(), item, imposée, déverrou});
    cours_->Load();
    return *cours_;
  }

  // Letter `position` (from 1) of LEA's stored progress.
  QChar lettreLEA(int position) const {
    return QString::fromLatin1(read("résultats/CM1/LEA.res")).split(QStringLiteral("\r\n"))[5][position - 1];
  }

  // `f` runs at each pause of a running series, as long as the test lasts:
  // the pupil's keys and clicks arrive there.
  void pendantLesPauses(std::function<void()> f) {
    pendant_ = std::make_unique<QTimer>();
    pendant_->setInterval(0);
    QObject::connect(pendant_.get(), &QTimer::timeout, std::move(f));
    pendant_->start();
  }

  platform::ModalScript& modals() {
    if (!modals_)
      modals_.emplace();
    return *modals_;
  }

  std::unique_ptr<QTimer> pendant_;
  std::optional<platform::ModalScript> modals_;
  std::unique_ptr<Zozodu1> accueil_;
  std::unique_ptr<Zozodu> cours_;
};

} // namespace tables::test
