// The number draws of exercises 2 and 5, which draw again until a number
// fits its level or choice: 10,000 questions at every level.
#include "multdiv.h"
#include "unites.h"

#include "platform/clock.h"

#include <benchmark/benchmark.h>

namespace {

void BM_QuestionsAddSous(benchmark::State& state) {
  const auto niveau = int16_t(state.range(0));
  platform::Random::Randomize(niveau);
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i)
      benchmark::DoNotOptimize(daribolt::tireQuestion(niveau, int16_t(1 + i % 3)));
}
BENCHMARK(BM_QuestionsAddSous)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

void BM_OpérationsMultDiv(benchmark::State& state) {
  const auto choix = int16_t(state.range(0));
  platform::Random::Randomize(choix);
  for (auto _ : state)
    for (int i = 0; i < 10000; ++i)
      benchmark::DoNotOptimize(daribolt::tireOpération(choix));
}
BENCHMARK(BM_OpérationsMultDiv)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace
