#pragma once
// A Sarvin test works in a suite folder of its own holding the suite
// settings and what the program ships (its settings, the problems of both
// series, the conversion tables, the maze file, the help pictures), and a
// class folder "CM1" with the pupil LEA's results file holding another
// program's section; a private clipboard, a design-size screen, a fixed
// clock, recorded boxes, starts and ends, and Sarvin's state reset.
#include "module.h"
#include "probleme.h"
#include "reglages.h"
#include "sarvin1.h"

#include "suitetest.h"

#include "results/visionneur.h"

#include "common/scaling.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/textcodec.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace sarvin::test {

// Another program's section, which Sarvin must copy byte for byte.
inline const QByteArray kAutreSection = "RESULT\xa3\r\nMELKAVI\r\nB,C\r\n";

// A shipped problem as loaded, and the series it belongs to (0 A, 1 B).
struct ProblèmeLivré {
  int16_t série;
  Problème problème;
};

// The 120 problems of the install folder: series A's 80, then series B's 40.
inline std::vector<ProblèmeLivré> ProblèmesLivrés() {
  Réglages r;
  LitSystèmeSrn(r);
  std::vector<ProblèmeLivré> problèmes;
  for (int16_t série : {int16_t(0), int16_t(1)}) {
    r.Série = série;
    for (int m = 1; m <= (série == 0 ? kNbModules : kModulesSérieB); ++m)
      for (int k = 1; k <= kProblèmesParModule; ++k)
        problèmes.push_back({série, ChargeDonnées(r.CodeProblème[m][k], r)});
  }
  return problèmes;
}

class SarvinTest : public testing_support::SuiteFolderTest {
protected:
  void SetUp() override {
    SuiteFolderTest::SetUp();
    common::RapportX = common::RapportY = 1;
    common::ModeAffichage = 0;
    module().reset();
    write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
    for (const QString& nom : QDir(QStringLiteral(SUITE_DIR)).entryList({"*.srn", "figures.bmp"}, QDir::Files))
      write(nom, livré(nom));
    QDir(dir_.path()).mkpath("CM1");
    write("CM1/LEA.res", kAutreSection);
  }

  void TearDown() override {
    accueil_.reset();
    modals_.reset();
    platform::Random::reset();
    module().reset();
    SuiteFolderTest::TearDown();
  }

  // A file as the build ships it.
  static QByteArray livré(const QString& nom) {
    QFile f(QStringLiteral(SUITE_DIR) + u'/' + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  void écrisUtf8(const QString& nom, const char* texte) { write(nom, platform::toCp1252(QString::fromUtf8(texte))); }
  QString texte(const QString& nom) const { return platform::fromCp1252(read(nom)); }

  QString classe() const { return platform::suitePath(path("CM1")); }
  QString recordDuLanceur(const QString& élève = QStringLiteral("LEA")) const {
    return QStringLiteral("Vantelo/") + élève + QStringLiteral("/K7/0/") + classe() + QStringLiteral("/bidon/bidon/");
  }
  // The class's settings line: the default one with some fields changed.
  void choixProf(const std::vector<std::pair<int, const char*>>& champs) {
    QStringList f = ligneParDéfaut().split(u'/');
    for (auto [n, t] : champs)
      f[n] = QString::fromUtf8(t);
    write("CM1/ChoixProf.srn", platform::toCp1252(f.join(u'/')) + "\r\n");
  }
  QByteArray section(const char* clé, const QString& item) const {
    return "RESULT\xa3\r\n" + QByteArray(clé) + "\r\n" + platform::toCp1252(item) + "\r\n";
  }

  Sarvin1& démarre(const QString& pressePapier) {
    platform::Clipboard::SetText(pressePapier);
    accueil_ = std::make_unique<Sarvin1>();
    accueil_->Load();
    return *accueil_;
  }

  // The block the launcher's results viewer shows for LEA's last section.
  static QString blocDuVisionneur(const QString& fichier) {
    vantelo::resultats::Visionneur viewer;
    viewer.CommenceÉlève(QStringLiteral("LEA"), fichier);
    if (viewer.LitRésultatsElève(QStringLiteral("LEA"), fichier) != vantelo::resultats::Visionneur::Lecture::Lue)
      return QStringLiteral("<illisible>");
    return viewer.travail.BlocEx;
  }

  platform::ModalScript& modals() {
    if (!modals_)
      modals_.emplace();
    return *modals_;
  }

  std::optional<platform::ModalScript> modals_;
  std::unique_ptr<Sarvin1> accueil_;
};

} // namespace sarvin::test
