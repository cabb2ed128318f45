// The course form's load, as each greeting click makes it: its control
// arrays (the hundred numbers of stage A among them), the pupil's section
// read, checked and saved, and the stage bar drawn; and the cut of a card
// from the card sheet, read again at each cut as each division found shows
// its card; a whole crossing game with misses on the fake clock, whose
// depth stays the same from the first operation to the last.
#include "zozodu.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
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

// The pupil lets the first three operations of the game cross, then
// answers each one halfway; the pauses record how deep the stack is.
void BM_TraverséeAvecRatés(benchmark::State& state) {
  const QString suite = platform::suiteFolder();
  platform::setSuiteFolder(QStringLiteral(SUITE_DIR));
  platform::Screen::set(9600, 7200, 15);
  platform::Clock::setFake(QDate(2026, 3, 2), 36000, 0.25f);
  platform::BoxScript boîtes;
  std::ptrdiff_t profondeur = 0;
  for (auto _ : state) {
    tables::Zozodu cours(tables::HôteCours{QString(), QString(8, u'D') + "M" + QString(11, u'A'), false, false});
    cours.Load();
    cours.lblEtapes_Click(8);
    cours.lblQuelJeu_Click(9);
    cours.imaSuiteTrav_Click();
    QStringList laissées;
    const std::size_t vues = boîtes.shown().size();
    const char* haut = nullptr;
    QTimer main;
    QObject::connect(&main, &QTimer::timeout, [&] {
      const char ici = 0;
      if (!haut)
        haut = &ici;
      profondeur = std::max(profondeur, std::abs(haut - &ici));
      const bool premièrePasse = boîtes.shown().size() == vues;
      for (int i = 0; i < 15; ++i) {
        platform::Label& t = cours.lblTrav(i);
        if (!t.Visible() || t.Left() < 3000 || t.Left() > 6000 || !cours.txtTrav.Text().isEmpty())
          continue;
        if (premièrePasse && (laissées.contains(t.Caption()) || laissées.size() < 3)) {
          if (!laissées.contains(t.Caption()))
            laissées << t.Caption();
          continue;
        }
        const QStringList f = t.Caption().split(QStringLiteral(" x "));
        cours.txtTrav.setText(QString::number(f[0].toInt() * f[1].toInt()));
        int entrée = platform::vbKeyReturn;
        cours.txtTrav_KeyPress(entrée);
      }
    });
    main.start(0);
    cours.imaSuiteTrav_Click();
    benchmark::DoNotOptimize(cours.ChaîneProgrès());
  }
  int passes = 0;
  for (const platform::ShownBox& b : boîtes.shown())
    passes += b.text.startsWith(QStringLiteral("Les opérations qui ont traversé"));
  if (passes == 0)
    state.SkipWithError("no operation was missed");
  state.counters["profondeur"] = double(profondeur);
  platform::Clock::reset();
  platform::Screen::reset();
  platform::setSuiteFolder(suite);
}
BENCHMARK(BM_TraverséeAvecRatés)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
