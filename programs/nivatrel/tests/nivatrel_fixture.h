#pragma once
// A Nivatrel test works in a suite folder of its own: the suite settings
// (teacher's code PROF), the story texts, lexicon and pictures, a results
// root "résultats" with the class folder "CM1" holding LEA's results file;
// the private clipboard, a design-size screen, recorded boxes, starts and
// program ends, and the run state reset.
#include "etat.h"
#include "form1.h"

#include "suitetest.h"

#include "common/ecrans.h"
#include "common/scaling.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/form.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace nivatrel::test {

inline const QByteArray kAutreSection = "RESULT\xa3\r\nMELKAVI\r\nB,C\r\n";

class NivatrelTest : public testing_support::SuiteFolderTest {
protected:
  // The clock moves on at each reading, so that the pauses end.
  NivatrelTest() : SuiteFolderTest(0.25f) {}

  void SetUp() override {
    SuiteFolderTest::SetUp();
    common::RapportX = common::RapportY = 1;
    common::ModeAffichage = 0;
    état().reset();
    write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
    write("résultats/CM1/LEA.res", kAutreSection);
    for (const char* fichier :
         {"iconesvt.bmp", "iconesfl.bmp", "imagestx.bmp", "imagesb.pdn", "datatx.krt", "lexique.krt"})
      QFile::copy(QStringLiteral(SUITE_DIR "/") + fichier, path(fichier));
  }

  void TearDown() override {
    common::oublieÉcranNommé();
    accueil_.reset();
    modals_.reset();
    état().reset();
    SuiteFolderTest::TearDown();
  }

  QString classe() const { return platform::suitePath(path("résultats/CM1")); }
  QString record(const QString& nom = QStringLiteral("LEA")) const {
    return QStringLiteral("Vantelo/") + nom + QStringLiteral("/1234/0/") + classe() + QStringLiteral("/bidon/bidon/");
  }

  // The start form loaded with a clipboard text: its start-up runs.
  Form1& démarre(const QString& pressePapier) {
    platform::Clipboard::SetText(pressePapier);
    accueil_ = std::make_unique<Form1>();
    accueil_->Load();
    return *accueil_;
  }

  platform::ModalScript& modals() {
    if (!modals_)
      modals_.emplace();
    return *modals_;
  }

  std::optional<platform::ModalScript> modals_;
  std::unique_ptr<Form1> accueil_;
};

} // namespace nivatrel::test
