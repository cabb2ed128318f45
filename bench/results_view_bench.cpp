// The results viewer on a class of 40 pupils whose results files each hold
// 43 sections (every key the viewer knows, and one it does not): one
// program's results over the class, the class profile that the teacher
// opens from it, and one pupil's whole text.
#include "depart0.h"
#include "results/decoders/registre.h"
#include "results/parexercice.h"
#include "results/resultats.h"

#include "common/resultsfile.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kÉlèves = 40;
const QString kDate = QStringLiteral("18/03/2024");

// The logic-games item of a pupil well into the board and the series.
QString itemPradune(int élève) {
  QString item(50, u'A');
  item[0] = QChar(65 + 20 + élève);
  item[2] = QChar(66);
  item[3] = QChar(65 + élève);
  for (int s = 0; s < 7; ++s)
    item[9 + 4 * s] = QChar(65 + (élève + s) % 20);
  return item;
}

// A suite folder with a program list and one class of full results files.
class Classe {
public:
  Classe() {
    QDir(dir_.path()).mkpath("résultats/CM1");
    QDir::setCurrent(dir_.path());
    platform::setSuiteFolder(dir_.path());
    platform::Screen::set(9600, 7200);
    QFile liste(dir_.filePath("depart.fic"));
    liste.open(QIODevice::WriteOnly);
    liste.write(" 1 \r\npradune\r\n 1 \r\n");
    for (int e = 0; e < kÉlèves; ++e) {
      const QString fichier = dossier() + QStringLiteral("\\ELEVE%1.res").arg(e, 2, 10, QLatin1Char('0'));
      QFile(platform::nativePath(fichier)).open(QIODevice::WriteOnly);
      for (const vantelo::resultats::CléConnue& c : vantelo::resultats::kClésConnues) {
        const QString clé = QString::fromLatin1(c.clé);
        const QString item = clé == QLatin1String("PRADUNE") ? itemPradune(e) : QString(60, u'B');
        common::ResultsFile(fichier, clé, item).findOrAppend();
      }
      common::ResultsFile(fichier, QStringLiteral("LUSTRACOR"), QString(30, u'C')).findOrAppend();
    }
    vantelo::module().reset();
    vantelo::module().RacineRésultats = platform::suitePath(dir_.filePath("résultats"));
  }
  ~Classe() { platform::Screen::reset(); }

  QString dossier() const { return platform::suitePath(dir_.filePath("résultats/CM1")); }
  QStringList fichiers() const {
    QStringList f = platform::listFiles(dossier(), QStringLiteral("*.res"));
    f.sort();
    return f;
  }

  // The viewer opened on the class, as the teacher leaves it after
  // "Voir les noms".
  std::unique_ptr<vantelo::Resultats> visionneur(int mode) const {
    vantelo::module().ModeRésultats = mode;
    auto f = std::make_unique<vantelo::Resultats>();
    f->Show();
    f->dirRésult.setPath(dossier());
    f->lblCmdVoirNomElv_Click();
    return f;
  }

private:
  QTemporaryDir dir_;
};

void BM_VueParExercice(benchmark::State& state) {
  const Classe classe;
  const QStringList fichiers = classe.fichiers();
  for (auto _ : state) {
    vantelo::resultats::Visionneur v;
    vantelo::resultats::RésultatsDeClasse(v, classe.dossier(), fichiers, QStringLiteral("PRADUNE"), kDate);
    benchmark::DoNotOptimize(v.travail.BilansElève.size());
  }
  state.SetItemsProcessed(state.iterations() * kÉlèves);
}
BENCHMARK(BM_VueParExercice)->Unit(benchmark::kMillisecond);

// The click on the program, then the profile shown in its frame.
void BM_ProfilDeClasse(benchmark::State& state) {
  const Classe classe;
  platform::BoxScript boxes;
  const auto f = classe.visionneur(vantelo::ParExercice);
  for (auto _ : state) {
    f->lstListEx.setListIndex(-1);
    f->lstListEx.setListIndex(0);
    f->lblCmdProfilClasse_Click();
    benchmark::DoNotOptimize(f->txtProfil.Text().size());
  }
  state.SetItemsProcessed(state.iterations() * kÉlèves);
}
BENCHMARK(BM_ProfilDeClasse)->Unit(benchmark::kMillisecond);

// The click on a pupil: header, exercises begun, every section, the text box.
void BM_VueParÉlève(benchmark::State& state) {
  const Classe classe;
  platform::BoxScript boxes;
  const auto f = classe.visionneur(vantelo::ParElève);
  for (auto _ : state) {
    f->lstListElv2.setListIndex(-1);
    f->lstListElv2.setListIndex(0);
    benchmark::DoNotOptimize(f->txtRésult.Text().size());
  }
}
BENCHMARK(BM_VueParÉlève)->Unit(benchmark::kMillisecond);

} // namespace
