#pragma once
// A Daribolt test works in a suite folder of its own: the suite settings
// (teacher's code PROF), Daribolt's settings, the picture sheets, the number words and a
// class folder "CM1" holding LEA's results file with another program's
// section (commas in its item); a private clipboard, a design-size screen,
// a clock that moves at each read, recorded boxes, starts and ends, and
// Daribolt's state reset.
#include "module.h"
#include "teba1.h"

#include "suitetest.h"

#include "common/ecrans.h"
#include "common/scaling.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/form.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace daribolt::test {

// Another program's section, which Daribolt copies byte for byte.
inline const QByteArray kAutreSection = "RESULT\xa3\r\nMELKAVI\r\nB,C, D\r\n";
inline const QByteArray kSystèmeTeb = " 5 \r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n 0 \r\n0\r\n0\r\n0\r\n";

class DariboltTest : public testing_support::SuiteFolderTest {
protected:
  DariboltTest() : SuiteFolderTest(0.25f) {}

  void SetUp() override {
    SuiteFolderTest::SetUp();
    common::RapportX = common::RapportY = 1;
    common::ModeAffichage = 0;
    module().reset();
    platform::Random::reset();
    write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
    write("systeme.teb", kSystèmeTeb);
    write("CM1/LEA.res", kAutreSection);
    for (const char* planche : {"iconesvt.bmp", "iconesfl.bmp", "boutonsdb.bmp", "NbEnLett.teb"})
      QFile::copy(QStringLiteral(SUITE_DIR "/") + planche, path(planche));
  }

  void TearDown() override {
    common::oublieÉcranNommé();
    accueil_.reset();
    modals_.reset();
    module().reset();
    platform::Random::reset();
    SuiteFolderTest::TearDown();
  }

  QString classe() const { return platform::suitePath(path("CM1")); }
  // The start record as the launcher writes it for a pupil of CM1.
  QString record(const QString& nom = QStringLiteral("LEA")) const {
    return QStringLiteral("Vantelo/") + nom + QStringLiteral("/K7/0/") + classe() + QStringLiteral("/bidon/bidon/");
  }
  // LEA's file with Daribolt's section holding the item.
  QByteArray section(const QByteArray& item) const { return kAutreSection + "RESULT\xa3\r\nDARIBOLT\r\n" + item + "\r\n"; }

  // The start form loaded with a clipboard text: its start-up runs.
  Teba1& démarre(const QString& pressePapier) {
    platform::Clipboard::SetText(pressePapier);
    accueil_ = std::make_unique<Teba1>();
    accueil_->Load();
    return *accueil_;
  }

  platform::ModalScript& modals() {
    if (!modals_)
      modals_.emplace();
    return *modals_;
  }

  std::optional<platform::ModalScript> modals_;
  std::unique_ptr<Teba1> accueil_;
};

} // namespace daribolt::test
