#pragma once
// A Pradune test works in a suite folder of its own: a temporary folder that
// is the current folder and the suite folder, with the suite settings,
// Pradune's settings file and a class folder "CM1" holding the pupil LEA's
// results file (another program's section in it); a private clipboard
// store, a design-size screen, a fixed clock, recorded boxes, starts and
// program ends, and Pradune's state reset.
#include "module.h"
#include "pradune1.h"
#include "progres.h"

#include "suitetest.h"

#include "common/scaling.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/textcodec.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace pradune::test {

// Another program's section, which Pradune must copy byte for byte.
inline const QByteArray kAutreSection = "RESULT\xa3\r\nMELKAVI\r\nB,C\r\n";

// The control a pupil's click at its centre reaches: the control itself
// when nothing covers it.
inline const platform::Control* sousLeCentre(const platform::Control& c) {
  return c.form()->controlAt(c.widget()->mapToGlobal(c.widget()->rect().center()));
}

// The clock moves half a second at each read, so that busy waits end.
class PraduneTest : public testing_support::SuiteFolderTest {
protected:
  PraduneTest() : SuiteFolderTest(0.5f) {}

  void SetUp() override {
    SuiteFolderTest::SetUp();
    common::RapportX = common::RapportY = 1;
    common::ModeAffichage = 0;
    module().reset();
    écritSystèmeGen("c:");
    write("systeme.pdn", "PRADUNE\r\nVersion compl\xe8te\r\n 412 \r\n");
    QDir(dir_.path()).mkpath("CM1");
    write("CM1/LEA.res", kAutreSection);
  }

  void TearDown() override {
    accueil_.reset();
    modals_.reset();
    module().reset();
    SuiteFolderTest::TearDown();
  }

  // The data files and pictures that the build ships, those of the name
  // filters (all by default), where the test has none of its own.
  void copieLesFichiersLivrés(const QStringList& filtres = {}) const {
    for (QDirIterator it(QStringLiteral(SUITE_DIR), filtres, QDir::Files); it.hasNext();) {
      const QFileInfo fichier(it.next());
      if (!fichier.isExecutable())
        QFile::copy(fichier.filePath(), path(fichier.fileName()));
    }
  }

  void écritSystèmeGen(const QByteArray& lecteur) {
    write("systeme.gen", "PROF\r\n 1 \r\n" + lecteur + "\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
  }

  // The start record as the launcher writes it for LEA of CM1.
  QString recordDuLanceur(const QString& drapeau = QStringLiteral("0")) const {
    return QStringLiteral("Vantelo/LEA/K7/") + drapeau + QLatin1Char('/') +
           platform::suitePath(path("CM1")) + QStringLiteral("/bidon/bidon/");
  }

  // The start form loaded with a clipboard text: its start steps run.
  Pradune1& démarre(const QString& pressePapier) {
    platform::Clipboard::SetText(pressePapier);
    accueil_ = std::make_unique<Pradune1>();
    accueil_->Load();
    return *accueil_;
  }
  // The start form of LEA, with a data item of the test's choice.
  Pradune1& démarreAvec(const QString& item) {
    Pradune1& accueil = démarre(recordDuLanceur());
    module().départ.ChaîneProgrès = item;
    return accueil;
  }

  // Modal screens are shown and closed at once; a test gives some of them
  // an action.
  platform::ModalScript& modals() {
    if (!modals_)
      modals_.emplace();
    return *modals_;
  }

  // LEA's results file as it must read with the given Pradune item.
  QByteArray avecPradune(const QString& item) const {
    return kAutreSection + "RESULT\xa3\r\nPRADUNE\r\n" + platform::toCp1252(item) + "\r\n";
  }

  // A riddle or series form that is not written yet stands as a plain form
  // of its name, so that a test sees it open (modals().shownModal).
  static void témoin(Formulaire formulaire, const QString& nom) {
    module().formulaires[formulaire] = [nom] { return std::make_unique<platform::Form>(nom); };
  }

  std::optional<platform::ModalScript> modals_;
  std::unique_ptr<Pradune1> accueil_;
};

} // namespace pradune::test
