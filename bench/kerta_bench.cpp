// Kerta reads its catalogue each time the choice form shows, and the chosen
// series each time the pupil confirms a choice: the shipped catalogue, and
// its largest series, read from the suite folder.
#include "module.h"
#include "serie.h"

#include <benchmark/benchmark.h>

#include <QDir>

namespace {

// The shipped files are read where the build put them.
struct DansLaSuite {
  DansLaSuite() : avant(QDir::currentPath()) { QDir::setCurrent(QStringLiteral(SUITE_DIR)); }
  ~DansLaSuite() { QDir::setCurrent(avant); }
  QString avant;
};

void BM_KertaCatalogue(benchmark::State& state) {
  DansLaSuite ici;
  for (auto _ : state)
    benchmark::DoNotOptimize(kerta::litCatalogue());
}
BENCHMARK(BM_KertaCatalogue);

void BM_KertaPlusGrandeSérie(benchmark::State& state) {
  DansLaSuite ici;
  const kerta::Catalogue c = kerta::litCatalogue();
  kerta::Module& m = kerta::module();
  // The series with the most sentences.
  QString plusGrande;
  int16_t nb = 0;
  for (const QString& nom : c.NomCourtSérie) {
    m.NomCourt = nom;
    kerta::chargeSérie(m);
    if (m.série.NbPhrases > nb) {
      nb = m.série.NbPhrases;
      plusGrande = nom;
    }
  }
  for (auto _ : state) {
    m.NomCourt = plusGrande;
    benchmark::DoNotOptimize(kerta::chargeSérie(m));
  }
  state.SetLabel(plusGrande.toStdString());
}
BENCHMARK(BM_KertaPlusGrandeSérie);

} // namespace
