// The course form's load, as each greeting click makes it: its control
// arrays (the hundred numbers of stage A among them), the pupil's section
// read, checked and saved, and the stage bar drawn; and the cut of a card
// from the card sheet, read again at each cut as each division found shows
// its card.
#include "zozodu.h"

#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_ChargementDuCours(benchmark::State& state) {
  QTemporaryDir dir;
  QFile f(dir.filePath("LEA.res"));
  f.open(QIODevice::WriteOnly);
  f.write("RESULT\xa3\r\nMELKAVI\r\nB,C\r\nRESULT\xa3\r\nIvrosaZozodu\r\nDDDDAAAAAAAAAAAAAAAA\r\n");
  f.close();
  platform::Screen::set(9600, 7200, 15);
  const QString fichier = platform::suitePath(dir.filePath("LEA.res"));
  platform::BoxScript boîtes;
  for (auto _ : state) {
    tables::Zozodu cours(tables::HôteCours{fichier, QStringLiteral("DDDDAAAAAAAAAAAAAAAA"), false, false});
    cours.Load();
    benchmark::DoNotOptimize(cours.ChaîneProgrès());
  }
  platform::Screen::reset();
}
BENCHMARK(BM_ChargementDuCours)->Unit(benchmark::kMillisecond);

void BM_DécoupeDUneCarte(benchmark::State& state) {
  const QString suite = platform::suiteFolder();
  platform::setSuiteFolder(QStringLiteral(SUITE_DIR));
  platform::Screen::set(9600, 7200, 15);
  platform::BoxScript boîtes;
  tables::Zozodu cours(tables::HôteCours{QString(), QStringLiteral("DDDDAAAAAAAAAAAAAAAA"), false, false});
  cours.Load();
  for (auto _ : state)
    cours.AffCarteNombre(24, 0, 0, 0);
  if (cours.picCartes1(0).Point(1455, 2115) == cours.picCartes1(0).BackColor())
    state.SkipWithError("no card was cut: the card sheet is missing");
  platform::Screen::reset();
  platform::setSuiteFolder(suite);
}
BENCHMARK(BM_DécoupeDUneCarte)->Unit(benchmark::kMillisecond);

} // namespace
