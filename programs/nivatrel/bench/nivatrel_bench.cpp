// The right-click look-up on the shipped lexicon: every right click on an
// empty box reads lexique.krt to know whether the definition is offered.
// The worst case is an elided word that is not there: the file is read
// twice, once for the whole word and once from after its apostrophe.
#include "histoires/lexique.h"

#include <benchmark/benchmark.h>

namespace {

const QString kLexique = QStringLiteral(DATA_DIR "/lexique.krt");

void BM_RechercheDUnMotAbsentÉlidé(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(histoires::définition(kLexique, QStringLiteral("l'introuvable")));
}
BENCHMARK(BM_RechercheDUnMotAbsentÉlidé)->Unit(benchmark::kMillisecond);

void BM_RechercheDUnMotPrésent(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(histoires::définition(kLexique, QStringLiteral("chat")));
}
BENCHMARK(BM_RechercheDUnMotPrésent)->Unit(benchmark::kMillisecond);

} // namespace
