// The conjugation exercise reads its series each time it opens: the search
// runs from the top of the sentence file, so the last series of the
// shipped file is the longest read.
#include "donnees.h"   // the conjugation program's readers

#include <benchmark/benchmark.h>

#include <QDir>

namespace {

void BM_ChargeSérieDernière(benchmark::State& state) {
  const QString avant = QDir::currentPath();
  QDir::setCurrent(QStringLiteral(SUITE_DIR));
  for (auto _ : state)
    benchmark::DoNotOptimize(present::ChargeSérie(present::kPhrases, QStringLiteral("PASSE SIMPLE"), 6));
  QDir::setCurrent(avant);
}
BENCHMARK(BM_ChargeSérieDernière);

} // namespace
