// The mixed sentences build a group of four at level 9 each time the pupil
// goes on: on the shipped series with the most sentences, the draw of the
// group (sentences beginning alike set aside), the cutting and the mixing
// of the grid's rows.
#include "exercises/kerta9.h"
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

void BM_Kerta9GroupeNiveau9(benchmark::State& state) {
  DansLaSuite ici;
  const kerta::Catalogue c = kerta::litCatalogue();
  kerta::Module& m = kerta::module();
  QString plusGrande;
  int16_t nb = 0;
  for (int i = 0; i < c.NbSéries(); ++i) {
    if (c.TypeCatalogue[std::size_t(i)] != kerta::kEnVrac)
      continue;
    m.NomCourt = c.NomCourtSérie[i];
    kerta::chargeSérie(m);
    if (m.série.NbPhrases > nb) {
      nb = m.série.NbPhrases;
      plusGrande = m.NomCourt;
    }
  }
  m.NomCourt = plusGrande;
  kerta::chargeSérie(m);
  const int parGroupe = kerta::réglageGroupes(9).NbPhGroupe;
  for (auto _ : state) {
    m.série.PhTirée.fill(0);
    m.NbPhFaites = 0;
    // Every group of an exercise, as the pupil goes on to the end.
    while (m.NbPhFaites < m.série.NbPhrases - 3)
      benchmark::DoNotOptimize(kerta::construitGroupe(m, parGroupe));
  }
  state.SetLabel(plusGrande.toStdString() + ", " + std::to_string(nb) + " phrases");
}
BENCHMARK(BM_Kerta9GroupeNiveau9);

} // namespace
