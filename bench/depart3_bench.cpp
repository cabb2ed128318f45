// The work-choice page is built afresh at every visit of a pupil: 29 program
// pictures cut from the picture sheet, the 14 newer-program buttons and the
// class's imposed work. A click on a picture then writes the start record,
// starts the program (recorded here) and notes it in the day's log, which
// holds a line for every pupil who worked that day.
#include "depart0.h"
#include "depart3.h"
#include "lancement.h"

#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using vantelo::module;

void écrit(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  f.open(QIODevice::WriteOnly);
  f.write(octets);
}

// A suite folder of its own, with the build's picture sheets, a program list
// of 29 programs, a class CM1 whose pupil LEA has work imposed, and a day's
// log of 30 pupils.
class SuiteDeBanc {
public:
  SuiteDeBanc() : ancien_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
    platform::setSuiteFolder(dir_.path());
    platform::Clipboard::setStoreFolder(dir_.filePath(".presse-papier"));
    platform::recordStarts(&départs_);
    platform::Screen::set(15360, 11520);
    const QString suite = QCoreApplication::applicationDirPath() + "/../suite/";
    for (const char* planche : {"iconesvt.bmp", "iconesfl.bmp"})
      planches_ = QFile::copy(suite + planche, dir_.filePath(planche)) && planches_;

    QByteArray liste = " 29 \r\n";
    for (int i = 0; i < 29; ++i)
      liste += "prog" + QByteArray::number(i) + "\r\n 1 \r\n";
    écrit(dir_.filePath("depart.fic"), liste);
    QDir(dir_.path()).mkpath("résultats/CM1");
    écrit(dir_.filePath("résultats/CM1/LEA.rec"), "LEA\r\n1234\r\nCM1\r\n");
    QByteArray masque(43, 'A');
    for (int p = 0; p < 43; p += 3)
      masque[p] = 'B';
    écrit(dir_.filePath("résultats/CM1/imposerelv.txt"),
          "PAUL\r\n" + QByteArray(43, 'A') + "\r\nLEA\r\n" + masque + "\r\n");
    for (int i = 0; i < 30; ++i)
      journal_ += "CM1\\ELEVE" + QByteArray::number(i) + "\\melkavi\\bivola\\\r\n";

    vantelo::Module& m = module();
    m.reset();
    m.AttenteVerrouMs = 0;
    m.RacineRésultats = platform::suitePath(dir_.filePath("résultats"));
    m.DossierClasse = m.RacineRésultats + "\\CM1";
    m.ClasseCourante = "CM1";
    m.NomElv = "LEA";
    m.CodeSElv = "1234";
    m.Options.ChangeCodeElv = "1";
  }
  ~SuiteDeBanc() {
    platform::recordStarts(nullptr);
    platform::Screen::reset();
    QDir::setCurrent(ancien_);
  }
  bool planches() const { return planches_; }
  void remetLeJournal() { écrit(dir_.filePath("travjour.txt"), "18/03/2024\r\n" + journal_); }
  void oublieLesDéparts() { départs_.started.clear(); }

private:
  QTemporaryDir dir_;
  QString ancien_;
  platform::StartRecorder départs_;
  QByteArray journal_;
  bool planches_ = true;
};

void BM_ConstruitDepart3(benchmark::State& state) {
  SuiteDeBanc suite;
  if (!suite.planches()) {
    state.SkipWithError("no picture sheets in the build's suite folder");
    return;
  }
  vantelo::depart3 page;
  for (auto _ : state) {
    page.Unload();
    page.Load();
    benchmark::DoNotOptimize(page.picExer(28).Left());
  }
  if (page.NbImposés == 0 || !page.lblCmdNew.exists(13))
    state.SkipWithError("the page was not built whole");
}
BENCHMARK(BM_ConstruitDepart3)->Unit(benchmark::kMillisecond);

void BM_LanceProgramme(benchmark::State& state) {
  SuiteDeBanc suite;
  for (auto _ : state) {
    state.PauseTiming();
    suite.remetLeJournal();
    suite.oublieLesDéparts();
    state.ResumeTiming();
    benchmark::DoNotOptimize(vantelo::LanceProgramme("melkavi"));
  }
}
BENCHMARK(BM_LanceProgramme)->Unit(benchmark::kMicrosecond);

} // namespace
