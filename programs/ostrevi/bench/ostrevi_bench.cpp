// The set-up of module 13, which reads the shipped sentence file once per
// key it uses (five passes), and the whole-class view of the teacher's
// area for a class of 30 pupils.
#include "pourenseign.h"

#include "trouvetemps/jeu.h"

#include "platform/files.h"
#include "platform/textcodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_MiseEnPlaceDuModule13(benchmark::State& state) {
  QDir::setCurrent(QStringLiteral(SUITE_DIR));
  for (auto _ : state) {
    const std::vector<QStringList> listes =
        trouvetemps::listesDuModule(QString::fromUtf8(trouvetemps::kFichierPhrases), 12);
    benchmark::DoNotOptimize(listes.size());
  }
}
BENCHMARK(BM_MiseEnPlaceDuModule13);

void BM_RésultatsDeLaClasseDe30Élèves(benchmark::State& state) {
  QTemporaryDir classe;
  QStringList élèves;
  for (int i = 0; i < 30; ++i) {
    const QString nom = QStringLiteral("eleve%1").arg(i);
    QFile f(classe.filePath(nom + QStringLiteral(".res")));
    if (!f.open(QIODevice::WriteOnly))
      state.SkipWithError("the class folder cannot be written");
    for (int s = 0; s < 12; ++s)
      f.write("RESULT\xa3\r\nAUTRE\r\nA,B,C\r\n");
    f.write("RESULT\xa3\r\nVAZURIZOSTREVI\r\n4\xa7ooooNNNNNNNNNNNNNNNN\r\n");
    élèves << nom;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(ostrevi::RésultatsClasse(classe.path(), élèves).size());
}
BENCHMARK(BM_RésultatsDeLaClasseDe30Élèves);

} // namespace
