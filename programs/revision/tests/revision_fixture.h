#pragma once
// A revision builder test works in a suite folder of its own: the suite
// settings, the program's systeme.rvt, a results root "résultats" with the
// class folder "CM1" holding LEA's results file (another program's section
// in it); the private clipboard, a design-size screen, a fixed day, recorded
// boxes, starts and program ends, and the run state reset. The hand-over to
// the later forms is recorded.
#include "etat.h"
#include "revisio1.h"

#include "suitetest.h"

#include "results/visionneur.h"

#include "common/ecrans.h"
#include "common/scaling.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/textcodec.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace revision::test {

inline const QByteArray kAutreSection = "RESULT\xa3\r\nMELKAVI\r\nB,C\r\n";

class RevisionTest : public testing_support::SuiteFolderTest {
protected:
  // The players' pauses need a clock that moves: so many seconds a reading.
  explicit RevisionTest(float pasHorloge = 0) : SuiteFolderTest(pasHorloge) {}

  void SetUp() override {
    SuiteFolderTest::SetUp();
    common::RapportX = common::RapportY = 1;
    common::ModeAffichage = 0;
    état().reset();
    état().passeLaMain = [this](Suite s) {
      passages_.push_back(s);
      if (àChaquePassage_)
        àChaquePassage_(s);
    };
    write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
    write("systeme.rvt", "Vezuvevo\r\n 0 \r\n");
    write("résultats/CM1/LEA.res", kAutreSection);
    for (const char* planche : {"imagesrev.bmp", "iconesvt.bmp", "iconesfl.bmp"})
      QFile::copy(QStringLiteral(SUITE_DIR "/") + planche, path(planche));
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
    return QStringLiteral("Vantelo/") + nom + QStringLiteral("/1234/0/") + classe() +
           QStringLiteral("/bidon/bidon/");
  }

  // What the launcher's results viewer shows of LEA's results file: "" when
  // it cannot read it.
  QString blocDuVisionneur() const {
    const QString fichier = classe() + QStringLiteral("\\LEA.res");
    vantelo::resultats::Visionneur viewer;
    viewer.CommenceÉlève(QStringLiteral("LEA"), fichier);
    if (viewer.LitRésultatsElève(QStringLiteral("LEA"), fichier) !=
        vantelo::resultats::Visionneur::Lecture::Lue)
      return {};
    return viewer.travail.BlocEx;
  }

  int lignesDe(const QString& nom) const { return int(read(nom).count("\r\n")); }

  // The start form loaded with a clipboard text: its start-up runs.
  Revisio1& démarre(const QString& pressePapier) {
    platform::Clipboard::SetText(pressePapier);
    accueil_ = std::make_unique<Revisio1>();
    accueil_->Load();
    return *accueil_;
  }

  // A revision file of the class with so many exercises of the given type.
  void revision(const QString& nom, int exercices, int type = 9) {
    QByteArray texte = " " + QByteArray::number(exercices) + " \r\n";
    for (int k = 1; k <= exercices; ++k)
      texte += QByteArray::number(type) + "\xa3" + nom.toLatin1() + " " + QByteArray::number(k) +
               "\xa3\r\n";
    write("résultats/CM1/" + nom + ".rvt", texte);
  }

  // The run state as the start form leaves it for LEA of CM1.
  void élève() {
    Etat& e = état();
    e.NomElv = QStringLiteral("LEA");
    e.CheminClasse = classe();
    e.ClasseEnCours = QStringLiteral("CM1");
  }

  platform::ModalScript& modals() {
    if (!modals_)
      modals_.emplace();
    return *modals_;
  }

  std::vector<Suite> passages_;
  std::function<void(Suite)> àChaquePassage_;
  std::optional<platform::ModalScript> modals_;
  std::unique_ptr<Revisio1> accueil_;
};

} // namespace revision::test
