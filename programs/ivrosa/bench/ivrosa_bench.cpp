// The draw of a whole series for the operations whose exclusion lists are
// the longest (every draw is checked against them, and refused draws are
// drawn again).
#include "operations.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void SérieDeDixQuestions(benchmark::State& state) {
  const int opération = int(state.range(0));
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> d(0.0f, 0.99999f);
  const auto rnd = [&] { return d(gen); };
  for (auto _ : state) {
    ivrosa::Série série(opération);
    for (int q = 0; q < 10; ++q)
      benchmark::DoNotOptimize(série.Tirage(q, rnd));
  }
}
BENCHMARK(SérieDeDixQuestions)->Arg(11)->Arg(21)->Arg(23)->Arg(24)->Arg(39)->Arg(47)->Arg(50)->Arg(51);

} // namespace
