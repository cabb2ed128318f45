// The first save of a new series of 50 loose sentences, each with four
// variants and two intruders, into a class's catalogue of 200 series: the
// catalogue read and rewritten under its lock with the new entry, the
// series file written aside and put in place.
#include "editor/sauvegarde.h"
#include "module.h"
#include "serie.h"

#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray catalogue(int n) {
  QByteArray c = " " + QByteArray::number(n) + " \r\n";
  for (int i = 1; i <= n; ++i)
    c += "S" + QByteArray::number(i) + "\r\nLa série " + QByteArray::number(i) + "\r\n 0 \r\n";
  return c;
}

kerta::Série cinquantePhrases() {
  kerta::Série s;
  s.TypeSérie = kerta::kEnVrac;
  s.NbPhrases = kerta::kMaxPhrases;
  for (int i = 1; i <= s.NbPhrases; ++i) {
    s.DébutPh[i] = QStringLiteral("Ce matin, la petite ");
    s.MotPh[i][0] = QStringLiteral("Cécile");
    for (int v = 1; v <= 4; ++v)
      s.MotPh[i][v] = QStringLiteral("variante ") + QString::number(v);
    s.NbVariantes[i] = 4;
    s.FinPh[i] = QStringLiteral(" part à l'école avec son cartable et son goûter. ");
    s.IntrusPh[i][1] = QStringLiteral("seringue");
    s.IntrusPh[i][2] = QStringLiteral("nuage");
    s.NbIntrus[i] = 2;
  }
  return s;
}

void BM_KertaSauveDansUnCatalogueDe200(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString avant = QDir::currentPath();
  QDir::setCurrent(dossier.path());
  platform::setSuiteFolder(dossier.path());
  const QByteArray initial = catalogue(200);
  kerta::Module& m = kerta::module();
  platform::BoxScript boîtes;
  for (auto _ : state) {
    state.PauseTiming();
    QFile f(QStringLiteral("catalog.krt"));
    f.open(QIODevice::WriteOnly);
    f.write(initial);
    f.close();
    QFile::remove(QStringLiteral("NOUVELLE.krt"));
    m.série = cinquantePhrases();
    m.SérieChargée = 0;
    kerta::ÉtatSauvegarde état;
    boîtes.type(QStringLiteral("La nouvelle série"));
    boîtes.type(QStringLiteral("nouvelle"));
    state.ResumeTiming();
    if (!kerta::sauveSérie(m, état))
      state.SkipWithError("la sauvegarde a échoué");
  }
  platform::setSuiteFolder({});
  QDir::setCurrent(avant);
}
BENCHMARK(BM_KertaSauveDansUnCatalogueDe200)->Unit(benchmark::kMicrosecond);

} // namespace
