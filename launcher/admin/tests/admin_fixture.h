#pragma once
// An administration test works in a suite folder of its own (see
// suitetest.h), which is also the launcher's folder, with a results root
// "résultats" and recorded printed pages.
#include "depart0.h"
#include "pages.h"

#include "suitetest.h"

#include "common/scaling.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/controls.h"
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

inline const QDate kAujourdhui = testing_support::kTestDay;

class AdminTest : public testing_support::SuiteFolderTest {
protected:
  void SetUp() override {
    SuiteFolderTest::SetUp();
    platform::Printer::recordPages(&printed_);
    module().reset();
    module().DossierLanceur = dir_.path();
    module().AttenteVerrouMs = 0;
    QDir(dir_.path()).mkpath("résultats");
    module().RacineRésultats = platform::suitePath(path("résultats"));
    pages() = {};
    common::RapportX = common::RapportY = common::RapportXOrigine = 1;
    common::ModeAffichage = 0;
  }

  void TearDown() override {
    pages() = {};
    platform::Printer::recordPages(nullptr);
    SuiteFolderTest::TearDown();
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

  // Selects a folder of a folder list by its name, as a click does.
  static void clique(platform::DirListBox& liste, const QString& nom) {
    for (int i = 0; i < liste.ListCount(); ++i)
      if (platform::fileNameOf(liste.List(i)) == nom)
        liste.setListIndex(i);
  }

  // The names in a folder of the test, sorted.
  QStringList listing(const QString& folder) const {
    return QDir(path(folder)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  }

  platform::PrintRecorder printed_;
};

// A mask of "A" with "B" at the given 1-based letters.
inline QByteArray masque(std::initializer_list<int> imposés) {
  QByteArray m(43, 'A');
  for (int k : imposés)
    m[k - 1] = 'B';
  return m;
}

} // namespace vantelo::admin::test
