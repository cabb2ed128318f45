// The pupil's list of results on a long history: the form loaded and every
// exercise of the list shown in turn, on an item of 500 records (the length
// at which the start form offers the reset).
#include "module.h"
#include "tousresult.h"

#include "items/daribolt.h"
#include "platform/screen.h"

#include <benchmark/benchmark.h>

namespace {

QString historique(int n) {
  QString item = QString::fromLatin1(items::daribolt::kNouveau);
  for (int i = 0; i < n; ++i)
    item += items::daribolt::code({i % 11, 1 + i % 5, 20 + i % 180, 10 + i % 90});
  return item;
}

void BM_TousRésult(benchmark::State& state) {
  platform::Screen::set(9600, 7200, 15);
  daribolt::module().reset();
  daribolt::module().RésultElève() = historique(500);
  for (auto _ : state) {
    daribolt::TousRésult liste;
    liste.Load();
    for (int x = 0; x < daribolt::kNbExercices; ++x) {
      liste.lstTousRésult.setListIndex(x);
    }
    benchmark::DoNotOptimize(liste.txtTousRésult.Text());
  }
  daribolt::module().reset();
  platform::Screen::reset();
}
BENCHMARK(BM_TousRésult)->Unit(benchmark::kMillisecond);

} // namespace
