#pragma once
// A launcher test works in a suite folder of its own (see suitetest.h),
// which is also the launcher's folder, with the launcher's state and pages
// reset.
#include "depart0.h"
#include "pages.h"

#include "suitetest.h"

#include "common/ecrans.h"
#include "common/scaling.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/form.h"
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

inline const QDate kAujourdhui = testing_support::kTestDay;

class SuiteTest : public testing_support::SuiteFolderTest {
protected:
  void SetUp() override {
    SuiteFolderTest::SetUp();
    module().reset();
    module().DossierLanceur = dir_.path();
    module().AttenteVerrouMs = 0;
    pages() = {};
    common::oublieÉcranNommé();
    common::RapportX = common::RapportY = common::RapportXOrigine = 1;
    common::ModeAffichage = 0;
  }

  void TearDown() override {
    common::oublieÉcranNommé();
    pages() = {};
    SuiteFolderTest::TearDown();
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

  // Where the road leads from here: the screens that the screen queue opens
  // in turn, by name, each shown and closed at once.
  static QStringList écransSuivants() {
    platform::ModalScript écrans;
    common::enchaîne();
    return écrans.shownModal;
  }

  // The suite path of a folder of the test's suite folder.
  QString suitePathOf(const QString& name) const { return platform::suitePath(path(name)); }
};

} // namespace vantelo::test
