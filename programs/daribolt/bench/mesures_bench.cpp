// The item draws of the measures exercises, which draw again until an item
// fits: 10,000 conversions of each kind, and 10,000 fit conversion-then-
// operation items with their tables for each choice of operations, over
// mixed units (the level does not change the draw).
#include "conversions.h"
#include "modelesconvop.h"

#include "platform/clock.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Conversions(benchmark::State& state) {
  const auto genre = int16_t(state.range(0));
  platform::Random::Randomize(genre);
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i)
      benchmark::DoNotOptimize(daribolt::tireConversion(genre));
}
BENCHMARK(BM_Conversions)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

void BM_ConversionsEtOpérations(benchmark::State& state) {
  const auto choix = int16_t(state.range(0));
  platform::Random::Randomize(choix);
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i) {
      const auto item = daribolt::tireItemApte(choix, daribolt::kUnitésMélangées, 0, QStringLiteral("x"));
      benchmark::DoNotOptimize(daribolt::AffTableaux(item));
    }
}
BENCHMARK(BM_ConversionsEtOpérations)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
