// The construction of the largest maze, level 10 (29 × 25 cells).
#include "labyrinthe/labyrinthe.h"

#include "platform/clock.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ConstruitLabyNiveau10(benchmark::State& state) {
  platform::Random::Randomize(1);
  for (auto _ : state) {
    labyrinthe::Labyrinthe l = labyrinthe::NouveauLabyrinthe(10);
    benchmark::DoNotOptimize(l.murHaut.data());
  }
}
BENCHMARK(BM_ConstruitLabyNiveau10)->Unit(benchmark::kMicrosecond);

} // namespace
