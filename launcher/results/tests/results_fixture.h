#pragma once
// A results-viewer test works in a suite folder of its own: a temporary
// folder that is the current folder, with a results root "résultats" and
// class folders in it, a fixed day, a design-size screen, recorded boxes
// and a printer that records its pages. Pupils' results files are written
// by the suite's own writer of results sections.
#include "depart0.h"
#include "results/decoders/pradune.h"
#include "results/decoders/registre.h"

#include "suitetest.h"

#include "common/resultsfile.h"
#include "common/scaling.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/textcodec.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <optional>
#include <utility>
#include <vector>

// Failures show texts as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vantelo::resultats::test {

inline const QDate kAujourdhui = testing_support::kTestDay;
inline const QString kDate = QStringLiteral("18/03/2024");

// The logic-games decoder alone: every other key of the table then has no
// decoder, which is what the views' tests of an undecoded key need.
inline const RegistreDécodeurs& registrePraduneSeul() {
  static const RegistreDécodeurs r = [] {
    RegistreDécodeurs r;
    r.inscrit(QStringLiteral("PRADUNE"), std::make_unique<BilanPradune>());
    return r;
  }();
  return r;
}

using Sections = std::vector<std::pair<QString, QString>>;   // key, item

// The logic-games item: the game to do, the points, and the game reached
// in each of the seven series (0: not started); every other place "A".
inline QString itemPradune(int jeu, int points, std::array<int, 7> séries = {}) {
  QString item(50, u'A');
  const auto valeur = [](int n) { return platform::Chr(65 + n).at(0); };
  item[0] = valeur(jeu);
  item[2] = valeur(points / 100);
  item[3] = valeur(points % 100);
  for (int s = 0; s < 7; ++s)
    item[9 + 4 * s] = valeur(séries[s]);
  return item;
}

class RésultatsTest : public testing_support::SuiteFolderTest {
protected:
  void SetUp() override {
    SuiteFolderTest::SetUp();
    common::RapportX = common::RapportY = common::RapportXOrigine = 1;
    common::ModeAffichage = 0;
    module().reset();
    module().RacineRésultats = platform::suitePath(chemin("résultats"));
    module().NbClasses = 2;
    QDir(dir_.path()).mkpath("résultats");
    platform::Printer::recordPages(&impressions_);
  }

  void TearDown() override {
    platform::Printer::recordPages(nullptr);
    platform::Printer::printToPdf(QString());
    module().reset();
    SuiteFolderTest::TearDown();
  }

  QString chemin(const QString& relatif) const { return path(relatif); }

  // The suite path of a class folder, created.
  QString classe(const QString& nom) const {
    QDir(dir_.path()).mkpath("résultats/" + nom);
    return platform::suitePath(chemin("résultats/" + nom));
  }

  // A registered pupil's results file, its sections written in order by
  // the programs' writer (each appends its section with its item).
  QString élève(const QString& nomClasse, const QString& nom, const Sections& sections = {}) const {
    const QString fichier = platform::joinPath(classe(nomClasse), nom + QStringLiteral(".res"));
    écrit(fichier, {});
    for (const auto& [clé, item] : sections)
      common::ResultsFile(fichier, clé, item).findOrAppend();
    return fichier;
  }

  static void dateLeFichier(const QString& fichier, const QDateTime& quand) {
    QFile f(platform::nativePath(fichier));
    ASSERT_TRUE(f.open(QIODevice::Append));
    ASSERT_TRUE(f.setFileTime(quand, QFileDevice::FileModificationTime));
  }

  static void écrit(const QString& fichier, const QByteArray& octets) {
    QFile f(platform::nativePath(fichier));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << fichier.toStdString();
    f.write(octets);
  }

  // Everything under a folder: each file's bytes and modification time.
  static QMap<QString, std::pair<QByteArray, QDateTime>> photo(const QString& dossier) {
    QMap<QString, std::pair<QByteArray, QDateTime>> vu;
    QDirIterator it(dossier, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString p = it.next();
      QFile f(p);
      const QByteArray octets = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<dossier>");
      vu.insert(p, {octets, QFileInfo(p).lastModified()});
    }
    return vu;
  }

  QStringList titres() const { return titles(); }

  platform::PrintRecorder impressions_;
};

} // namespace vantelo::resultats::test
