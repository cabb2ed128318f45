// The pupil's results file at its largest: one section for each of the 43
// keys of the suite. Finding one program's section and rewriting it are what
// every program does at start and after each unit of work.
#include "common/resultsfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSections = 43;

QString keyOf(int n) { return QStringLiteral("PROG%1").arg(n, 2, 10, QLatin1Char('0')); }

// A temporary class folder holding one full results file; the benchmark's
// argument is the place (1 to 43) of the section it works on.
class FullResultsFile {
public:
  explicit FullResultsFile(int place)
      : results_(dir_.filePath("DUPONT.res"), keyOf(place), QString(50, 'A')) {
    QByteArray content;
    for (int n = 1; n <= kSections; ++n)
      content += "RESULT\xa3\r\n" + keyOf(n).toLatin1() + "\r\n" + QByteArray(40 + 4 * n, 'A' + n % 26) + "\r\n";
    QFile file(results_.path());
    file.open(QIODevice::WriteOnly);
    file.write(content);
  }
  const common::ResultsFile& results() const { return results_; }

private:
  QTemporaryDir dir_;
  common::ResultsFile results_;
};

void BM_FindOrAppend(benchmark::State& state) {
  const FullResultsFile file(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(file.results().findOrAppend());
}
BENCHMARK(BM_FindOrAppend)->Arg(1)->Arg(22)->Arg(kSections);

void BM_SauveRésult(benchmark::State& state) {
  const FullResultsFile file(int(state.range(0)));
  const QString item = QString(50, 'B');
  for (auto _ : state)
    file.results().SauveRésult(item);
}
BENCHMARK(BM_SauveRésult)->Arg(1)->Arg(22)->Arg(kSections);

} // namespace
