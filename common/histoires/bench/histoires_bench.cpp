// The largest story text loaded and its board laid out: the 200 word
// labels captioned and placed as running text, and the boxes made from
// them, as the start of a reconstruction does; and the crossing screen
// built for the shipped text with the most tokens, its text fitted above
// the river.
#include "histoires/phtx.h"
#include "histoires/textes.h"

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

void BM_TraverséeDuPlusLongTexte(benchmark::State& state) {
  QTemporaryDir dir;
  QFile::copy(QStringLiteral(SUITE_DIR "/datatx.krt"), dir.filePath("datatx.krt"));
  platform::Screen::set(9600, 7200, 15);
  platform::BoxScript boîtes;
  const QString textes = dir.filePath("datatx.krt");
  histoires::TexteNuméroté long_;
  int plus = 0;
  for (const histoires::TexteNuméroté& t : histoires::tousLesTextes(textes))
    if (const int n = histoires::DécoupePh(t.texte.TexteJeu).NbMotsTexte; n > plus) {
      plus = n;
      long_ = t;
    }
  const QString niveau = histoires::légendeNiveau(long_.niveau);
  const histoires::TextesDuNiveau duNiveau = histoires::litNiveau(textes, niveau);
  histoires::Élève élève{QStringLiteral("LEA"), dir.path(), dir.filePath("LEA.res"), dir.path()};
  QFile res(dir.filePath("LEA.res"));
  res.open(QIODevice::WriteOnly);
  res.close();
  histoires::PhTx f(histoires::kJeuTraversée, élève, histoires::étapesParDéfaut());
  f.Show();
  f.lstNivTx.setListIndex(long_.niveau - 1);
  f.lstChoixTx.setListIndex(int(duNiveau.titres.indexOf(long_.titre)));
  const double taille = f.lblMotTrav(0).FontSize();
  for (auto _ : state) {
    for (int i = 1; i <= plus; ++i)
      f.lblMotTrav(i).setFontSize(taille);
    f.imaSuitePrésentation.Click();
    benchmark::DoNotOptimize(f.lblMotTrav(plus).Top());
  }
  if (!f.fraTrav.Visible())
    state.SkipWithError("the crossing screen was not built");
  state.counters["mots"] = plus;
  platform::Screen::reset();
}
BENCHMARK(BM_TraverséeDuPlusLongTexte)->Unit(benchmark::kMillisecond);

} // namespace
