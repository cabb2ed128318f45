#pragma once
// A test of one of the newer programs works in a suite folder of its own:
// the suite settings (teacher's code PROF), the shipped files it names, a
// results root "résultats" with the class folder "CM1" holding LEA's
// results file with another program's section; the private clipboard, a
// design-size screen, recorded boxes, starts and program ends. The program
// resets its run state in remetÀZéro; démarre loads its start form with a
// clipboard text.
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

namespace testing_support {

inline const QByteArray kAutreSection = "RESULT\xa3\r\nMELKAVI\r\nB,C\r\n";

template <class Départ>
class ProgrammeTest : public SuiteFolderTest {
protected:
  // The clock moves on at each reading (a quarter of a second unless the
  // program's tests say otherwise), so that the pauses end.
  explicit ProgrammeTest(QStringList fichiers, float pasHorloge = 0.25f)
      : SuiteFolderTest(pasHorloge), fichiers_(std::move(fichiers)) {}

  virtual void remetÀZéro() = 0;

  void SetUp() override {
    SuiteFolderTest::SetUp();
    common::RapportX = common::RapportY = 1;
    common::ModeAffichage = 0;
    remetÀZéro();
    write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
    write("résultats/CM1/LEA.res", kAutreSection);
    for (const QString& fichier : fichiers_)
      QFile::copy(QStringLiteral(SUITE_DIR "/") + fichier, path(fichier));
  }

  void TearDown() override {
    common::oublieÉcranNommé();
    accueil_.reset();
    modals_.reset();
    remetÀZéro();
    SuiteFolderTest::TearDown();
  }

  QString classe() const { return platform::suitePath(path("résultats/CM1")); }
  QString record(const QString& nom = QStringLiteral("LEA")) const {
    return QStringLiteral("Vantelo/") + nom + QStringLiteral("/1234/0/") + classe() + QStringLiteral("/bidon/bidon/");
  }

  // The start form loaded with a clipboard text: its start-up runs.
  Départ& démarre(const QString& pressePapier) {
    platform::Clipboard::SetText(pressePapier);
    accueil_ = std::make_unique<Départ>();
    accueil_->Load();
    return *accueil_;
  }

  platform::ModalScript& modals() {
    if (!modals_)
      modals_.emplace();
    return *modals_;
  }

  std::optional<platform::ModalScript> modals_;
  std::unique_ptr<Départ> accueil_;

private:
  QStringList fichiers_;
};

} // namespace testing_support
