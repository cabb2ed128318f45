// The examination of a long typed line with a group; the load of one
// problem, as the pupil's choice and the teacher's lists make it eight
// times at each module click; and the content validator's draws over the
// 120 problems of both series.
#include "calcul.h"
#include "probleme.h"
#include "reglages.h"
#include "validateur.h"

#include "platform/files.h"
#include "platform/process.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

// The suite folder the build assembles, where the problems ship.
sarvin::Réglages réglagesDeLaSuite() {
  QDir::setCurrent(QStringLiteral(SUITE_DIR));
  platform::setSuiteFolder(QStringLiteral(SUITE_DIR));
  sarvin::Réglages r;
  sarvin::LitSystèmeSrn(r);
  return r;
}

void BM_ChargementDuProblème8DuModule10(benchmark::State& state) {
  const sarvin::Réglages r = réglagesDeLaSuite();
  for (auto _ : state) {
    sarvin::Problème p = sarvin::ChargeDonnées(QStringLiteral("POUR8"), r);
    benchmark::DoNotOptimize(p.Enoncé);
  }
}
BENCHMARK(BM_ChargementDuProblème8DuModule10);

void BM_ValidationDesDeuxSéries(benchmark::State& state) {
  const sarvin::Réglages r = réglagesDeLaSuite();
  for (auto _ : state) {
    const int tirages = int(state.range(0));
    const QStringList constats = sarvin::ValideSérie(r, 0, tirages) + sarvin::ValideSérie(r, 1, tirages);
    benchmark::DoNotOptimize(constats);
  }
}
BENCHMARK(BM_ValidationDesDeuxSéries)->Arg(300)->Unit(benchmark::kMillisecond);

// The examination of a long line: a group opening it, then nine signs.
void BM_ExamenDUneLigneLongueAvecGroupe(benchmark::State& state) {
  const sarvin::CalculEnCours calcul{5, 132.5f, {12.5f, 30, 40}, {82.5f, 132.5f}};
  const QString ligne = QStringLiteral("(12,5+30+40)+10+10+10+10+10");
  for (auto _ : state) {
    sarvin::Examen e = sarvin::AnalyseCalcul(ligne, calcul);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_ExamenDUneLigneLongueAvecGroupe);

} // namespace
