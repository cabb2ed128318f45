// The draws of exercise 4, which draw again until a number fits its level:
// 100,000 numbers in digits and words at every level, and under the
// controlled progression at its last stage.
#include "motsnombres.h"

#include "platform/clock.h"

#include <benchmark/benchmark.h>

namespace {

const daribolt::TablesMots& mots() {
  static const daribolt::TablesMots t = *daribolt::lisTablesMots(QStringLiteral(SUITE_DIR "/NbEnLett.teb"));
  return t;
}

void BM_NombresEnLettres(benchmark::State& state) {
  daribolt::TirageÉcriture tirage(mots());
  tirage.Niveau = int16_t(state.range(0));
  platform::Random::Randomize(double(state.range(0)));
  for (auto _ : state)
    for (int i = 0; i < 100000; ++i) {
      tirage.TirNbre();
      benchmark::DoNotOptimize(daribolt::formeAffichée(tirage.NbreEnLettres));
    }
}
BENCHMARK(BM_NombresEnLettres)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

void BM_ProgressionContrôlée(benchmark::State& state) {
  daribolt::TirageÉcriture tirage(mots());
  tirage.ProgressionContrôlée = 1;
  tirage.Palier = 6;
  tirage.DizaineMax = 9;
  tirage.MinPalier = 30;
  platform::Random::Randomize(6.0);
  for (auto _ : state)
    for (int i = 0; i < 100000; ++i) {
      tirage.TirNbre();
      benchmark::DoNotOptimize(tirage.NbreEnChiffres);
    }
}
BENCHMARK(BM_ProgressionContrôlée)->Unit(benchmark::kMillisecond);

} // namespace
