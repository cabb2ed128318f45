// The draws of exercises 4 and 11, which draw again until a number fits
// its level: 100,000 numbers in digits and words at every level, under the
// controlled progression at its last stage, and the lists of exercise 11's
// list game, whose candidates share their leading group.
#include "motsnombres.h"
#include "tiragelettres.h"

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

void BM_NombresÉcritsEnLettres(benchmark::State& state) {
  daribolt::TirageLettres tirage(mots());
  tirage.Niveau = int16_t(state.range(0));
  platform::Random::Randomize(double(state.range(0)));
  for (auto _ : state)
    for (int i = 0; i < 100000; ++i) {
      tirage.nouveauNombre();
      benchmark::DoNotOptimize(tirage.MotsNbre);
    }
}
BENCHMARK(BM_NombresÉcritsEnLettres)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void BM_ListesDeCandidats(benchmark::State& state) {
  daribolt::TirageLettres tirage(mots());
  tirage.Niveau = int16_t(state.range(0));
  tirage.TypeExercice = 2;
  platform::Random::Randomize(7.0);
  for (auto _ : state)
    for (int liste = 0; liste < 100000 / 6; ++liste) {
      tirage.TrancheFigée = 1;
      for (int i = 0; i < 6; ++i) {
        tirage.TirageNombre();
        benchmark::DoNotOptimize(tirage.NbreEnChiffres);
      }
    }
}
BENCHMARK(BM_ListesDeCandidats)->DenseRange(5, 6)->Unit(benchmark::kMillisecond);

} // namespace
