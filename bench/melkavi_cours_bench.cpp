// The spelling course's shipped files, as the build put them into the suite
// folder: the content validator over the whole course, which every build
// runs; the search of an isolated exercise's modules through the four
// module files, for the exercise of the most modules; and loading the last
// module with its definitions, the module found furthest down its file and
// the lexicon.
#include "shell/chargement.h"
#include "shell/etat.h"
#include "shell/isole.h"
#include "validateur.h"

#include <benchmark/benchmark.h>

#include <QDir>

namespace {

using namespace melkavi;

const QString kSuite = QStringLiteral(SUITE_DIR);

// The course's state, reading the shipped files.
struct DansLeCours {
  DansLeCours() : avant(QDir::currentPath()) {
    QDir::setCurrent(kSuite);
    réinitialiseÉtat();
  }
  ~DansLeCours() {
    réinitialiseÉtat();
    QDir::setCurrent(avant);
  }
  QString avant;
};

void BM_ValidateurDuCoursEntier(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(validateur::défauts(kSuite));
}
BENCHMARK(BM_ValidateurDuCoursEntier)->Unit(benchmark::kMillisecond);

void BM_ChercheExIsoléDuCoursLivré(benchmark::State& state) {
  const DansLeCours cours;
  for (auto _ : state) {
    QString code = QStringLiteral("Cherche mots");
    ChercheExIsolé(état(), code);
    benchmark::DoNotOptimize(état().DernierExIsolé());
  }
  state.SetLabel(QStringLiteral("%1 entries").arg(état().DernierExIsolé() + 1).toStdString());
}
BENCHMARK(BM_ChercheExIsoléDuCoursLivré)->Unit(benchmark::kMillisecond);

void BM_ChargeLeModule130(benchmark::State& state) {
  const DansLeCours cours;
  for (auto _ : state) {
    choisitModule(état(), 130);
    if (!Chargement(état()) || !Défin_Ph(état()))
      state.SkipWithError("module 130 does not load");
  }
}
BENCHMARK(BM_ChargeLeModule130)->Unit(benchmark::kMillisecond);

} // namespace
