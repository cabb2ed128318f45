// The benchmarks' main: one QApplication on the offscreen platform for the
// whole run, since forms and pictures need one. After the usual table it
// prints how far each measured page stands above its floor.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// A page's benchmark and the floor it is compared with.
struct Pair {
  const char* page;
  const char* floor;
};
constexpr Pair kFloors[] = {
    {"BM_StartUpAndFirstPaint", "BM_FloorFirstPaint"},
};

// The console table, plus the real time per iteration of every benchmark
// kept for the ratios: its median over repetitions when there are some.
class FloorReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred)
        continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && run.iterations > 0))
        perIteration_[run.run_name.str()] = run.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Pair& p : kFloors) {
      const auto page = perIteration_.find(p.page), floor = perIteration_.find(p.floor);
      if (page != perIteration_.end() && floor != perIteration_.end() && floor->second > 0)
        std::printf("%s: %.2f times %s\n", p.page, page->second / floor->second, p.floor);
    }
  }

private:
  std::map<std::string, double> perIteration_;
};

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
