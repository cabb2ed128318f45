// The revision builder's files at the size a class reaches: the class
// statistics loaded at every start and rewritten after every exercise, and
// the work sheets log of a pupil who stopped 500 times, read on a resume.
#include "etat.h"
#include "fautes.h"
#include "travail.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace revision;

// A class folder whose statistics have every slot of every type taken.
class ClassePleine {
public:
  ClassePleine() {
    QByteArray noms, nombres;
    for (int t = 0; t < kNbTypes; ++t)
      for (int s = 0; s < kPlacesParType; ++s) {
        noms += "ELEVE" + QByteArray::number(s) + "\r\n";
        nombres += " " + QByteArray::number(t + s) + " \r\n";
      }
    écrit("TtesFautes.rev", noms + "SEPARATEUR\r\n" + nombres);
    QByteArray journal;
    for (int k = 1; k <= 500; ++k)
      journal += "1    ELEVE3  -  18/03/2024\xa3" "2  ZARURORA : Verbes\xa3 " + QByteArray::number(k) +
                 "/ 600XXXXX\xa3" + QByteArray(100, '-') + "\xa3" +
                 QByteArray("6 Tri :\xa3" "3mot : juste\xa3").repeated(20) +
                 "4CETTE ZARURORA A ETE ARRETEE AVANT LA FIN.\xa3" + QByteArray(100, '-') + "\xa3\r\n";
    écrit("ELEVE3.rrp", journal);
    état().reset();
    état().CheminClasse = platform::suitePath(dir_.path());
    état().NomElv = QStringLiteral("ELEVE3");
    état().RévReprise = QStringLiteral("Verbes");
  }

private:
  void écrit(const QString& nom, const QByteArray& octets) {
    QFile f(dir_.filePath(nom));
    f.open(QIODevice::WriteOnly);
    f.write(octets);
  }
  QTemporaryDir dir_;
};

void BM_ChargeFautes(benchmark::State& state) {
  const ClassePleine classe;
  for (auto _ : state)
    benchmark::DoNotOptimize(ChargeFautes());
}
BENCHMARK(BM_ChargeFautes)->Unit(benchmark::kMillisecond);

void BM_AjouteFautes(benchmark::State& state) {
  const ClassePleine classe;
  ChargeFautes();
  état().TypeEnCours = 5;
  état().FautesExo = 0;
  for (auto _ : state)
    AjouteFautes();
}
BENCHMARK(BM_AjouteFautes)->Unit(benchmark::kMillisecond);

void BM_ReprendFiche500Sheets(benchmark::State& state) {
  const ClassePleine classe;
  for (auto _ : state) {
    ReprendFiche();
    benchmark::DoNotOptimize(état().FicheTravail);
  }
}
BENCHMARK(BM_ReprendFiche500Sheets)->Unit(benchmark::kMillisecond);

} // namespace
