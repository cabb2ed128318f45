// The draw of a whole series for the operations whose exclusion lists are
// the longest (every draw is checked against them, and refused draws are
// drawn again), and of custom operations' questions.
#include "methode.h"
#include "operations.h"
#include "opsurmesure.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

void SérieDeDixQuestions(benchmark::State& state) {
  const int opération = int(state.range(0));
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> d(0.0f, 0.99999f);
  const auto rnd = [&] { return d(gen); };
  for (auto _ : state) {
    ivrosa::Série série(opération);
    for (int q = 0; q < 10; ++q)
      benchmark::DoNotOptimize(série.Tirage(q, rnd));
  }
}
BENCHMARK(SérieDeDixQuestions)->Arg(11)->Arg(21)->Arg(23)->Arg(24)->Arg(39)->Arg(47)->Arg(50)->Arg(51);

// The draw of a custom operation's question: narrow ranges (a handful of
// multiples of the step) and divisions that are drawn again until their
// quotient has at most three decimals.
void TirageSurMesure(benchmark::State& state) {
  using ivrosa::NombreSM;
  struct Cas {
    ivrosa::GenreSM genre;
    std::vector<NombreSM> nombres;
  };
  const Cas cas[] = {{ivrosa::GenreSM::Addition, {NombreSM{0, 97, 103, 3}, NombreSM{0, 1, 2, 1}}},
                     {ivrosa::GenreSM::Soustraction, {NombreSM{0, 10, 11, 1}, NombreSM{0, 1, 10, 1}}},
                     {ivrosa::GenreSM::Division, {NombreSM{0, 1, 1000, 1}, NombreSM{0, 3, 99, 3}}},
                     {ivrosa::GenreSM::Division, {NombreSM{1, 1, 99, 3}, NombreSM{0, 7, 7, 1}, NombreSM{0, 3, 3, 1}}}};
  const Cas& c = cas[state.range(0)];
  ivrosa::ParamètresSM p;
  p.nombres = c.nombres;
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> d(0.0f, 0.99999f);
  const auto rnd = [&] { return d(gen); };
  for (auto _ : state)
    benchmark::DoNotOptimize(ivrosa::TirageSurMesure(c.genre, p, rnd));
}
BENCHMARK(TirageSurMesure)->DenseRange(0, 3);

// The advice and the explanation of every question of a series of each
// operation: they are built on every wrong answer.
void AidesDUneSérieDeChaqueOpération(benchmark::State& state) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> d(0.0f, 0.99999f);
  const auto rnd = [&] { return d(gen); };
  std::vector<std::pair<int, ivrosa::Question>> questions;
  for (int n = 1; n <= ivrosa::kNbOpérations; ++n) {
    ivrosa::Série série(n);
    for (int q = 0; q < 10; ++q)
      if (auto question = série.Tirage(q, rnd))
        questions.emplace_back(n, *question);
  }
  for (auto _ : state)
    for (const auto& [n, q] : questions) {
      benchmark::DoNotOptimize(ivrosa::ConseilMéthode(n, q));
      benchmark::DoNotOptimize(ivrosa::ExplicMéthode(n, q));
    }
}
BENCHMARK(AidesDUneSérieDeChaqueOpération);

} // namespace
