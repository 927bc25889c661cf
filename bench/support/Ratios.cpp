#include "support/Ratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// The console table, remembering each benchmark's time per iteration.
class RememberingReporter : public benchmark::ConsoleReporter {
 public:
  RememberingReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        nanoseconds_[run.benchmark_name()] = run.GetAdjustedCPUTime() * TimeUnitToNanoseconds(run.time_unit);
  }
  const double* Find(const std::string& name) const {
    auto found = nanoseconds_.find(name);
    return found == nanoseconds_.end() ? nullptr : &found->second;
  }

 private:
  static double TimeUnitToNanoseconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond: return 1e9;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      default: return 1.0;
    }
  }
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

int RunBenchmarks(int argc, char** argv, const std::vector<Ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RememberingReporter reporter;  // plain text: the figures go to files and pages
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const Ratio& ratio : ratios) {
    const double* top = reporter.Find(ratio.numerator);
    const double* bottom = reporter.Find(ratio.denominator);
    if (!top || !bottom || *bottom <= 0.0) continue;
    std::printf("ratio %s: %.3g", ratio.what.c_str(), *top / *bottom);
    if (ratio.goal > 0.0) std::printf(" (goal: at most %.3g)", ratio.goal);
    std::printf("\n");
  }
  return 0;
}
