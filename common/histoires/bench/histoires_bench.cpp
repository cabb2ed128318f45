// The largest story text loaded and its board laid out: the 200 word
// labels captioned and placed as running text, and the boxes made from
// them, as the start of a reconstruction does.
#include "histoires/phtx.h"

#include "platform/messagebox.h"
#include "platform/screen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A text of 200 tokens: 100 words, each followed by a comma or a full stop.
QString texteLong() {
  QString t;
  for (int i = 0; i < 100; ++i)
    t += QStringLiteral("mot%1").arg(i) + (i % 10 == 9 ? QStringLiteral(". ") : QStringLiteral(", "));
  return t.trimmed();
}

void BM_PlateauDuPlusLongTexte(benchmark::State& state) {
  QTemporaryDir dir;
  platform::Screen::set(9600, 7200, 15);
  platform::BoxScript boîtes;
  histoires::Élève élève{QStringLiteral("LEA"), dir.path(), dir.filePath("LEA.res"), dir.path()};
  QFile res(dir.filePath("LEA.res"));
  res.open(QIODevice::WriteOnly);
  res.close();
  histoires::PhTx f(histoires::kJeuReconstruction, élève, {});
  f.Load();
  const QString t = texteLong();
  for (auto _ : state) {
    f.mots = histoires::DécoupePh(t);
    f.param.Entre2Mots = 0;
    f.LégendeMots();
    f.PlaceMotsEnTexte();
    f.CréeCases();
    benchmark::DoNotOptimize(f.lblAff(200).Left());
  }
  platform::Screen::reset();
}
BENCHMARK(BM_PlateauDuPlusLongTexte)->Unit(benchmark::kMillisecond);

} // namespace
