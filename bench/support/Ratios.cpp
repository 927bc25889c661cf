/*
 * Runs the registered benchmarks through a reporter that prints the table and also keeps the CPU
 * times, then prints how pairs of them compare. Times are kept by benchmark name and repetition,
 * so a ratio divides two figures from the same repetition. The ratios can only be worked out once
 * all runs have been reported.
 */
#include "support/Ratios.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr const char* kRepeated[] = {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"};

// The console table, remembering each benchmark's time per iteration in every repetition.
class RememberingReporter : public benchmark::ConsoleReporter {
 public:
  RememberingReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregates such as the mean would pass for further repetitions, and a failed run has no
      // time worth keeping.
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      auto& times = nanoseconds_[run.benchmark_name()];
      const auto index = static_cast<size_t>(std::max<int64_t>(run.repetition_index, 0));
      // Interleaving may bring repetitions out of order: if repetition 2 comes first, the list
      // becomes {0, 0, t}, and the zeros mark times not yet known, which RatiosOf skips.
      if (times.size() <= index) times.resize(index + 1, 0.0);
      // The adjusted time is in the benchmark's own unit, so it goes to nanoseconds before two are
      // compared: 2 ms over 500 us is 2e6 / 5e5 = 4.
      times[index] = run.GetAdjustedCPUTime() * TimeUnitToNanoseconds(run.time_unit);
    }
  }
  const std::vector<double>* Find(const std::string& name) const {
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
  std::map<std::string, std::vector<double>> nanoseconds_;
};

// Each repetition's ratio, in order of size.
std::vector<double> RatiosOf(const std::vector<double>& top, const std::vector<double>& bottom) {
  std::vector<double> ratios;
  for (size_t i = 0; i < std::min(top.size(), bottom.size()); ++i)
    if (top[i] > 0.0 && bottom[i] > 0.0) ratios.push_back(top[i] / bottom[i]);
  std::sort(ratios.begin(), ratios.end());
  return ratios;
}

}  // namespace

int RunBenchmarks(int argc, char** argv, const std::vector<Ratio>& ratios) {
  // Repeated and interleaved unless the command line says otherwise: the machine may be shared.
  std::vector<char*> arguments(argv, argv + argc);
  // 23 is the length of the flag without its value, so "--benchmark_repetitions=3" matches. Giving
  // it drops both defaults, the interleaving as well.
  const bool repetitionsGiven = std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
    return std::strncmp(argument, "--benchmark_repetitions", 23) == 0;
  });
  if (!repetitionsGiven)
    for (const char* flag : kRepeated) arguments.push_back(const_cast<char*>(flag));
  int count = static_cast<int>(arguments.size());
  // Takes the flags it knows out of the array and lowers count, so whatever is left beyond the
  // program name is unrecognized.
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  RememberingReporter reporter;  // plain text: the figures go to files and pages
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const Ratio& ratio : ratios) {
    const std::vector<double>* top = reporter.Find(ratio.numerator);
    const std::vector<double>* bottom = reporter.Find(ratio.denominator);
    // A filter on the command line may have left either benchmark out; its ratio is then passed
    // over without a message.
    if (!top || !bottom) continue;
    const std::vector<double> each = RatiosOf(*top, *bottom);
    if (each.empty()) continue;
    // The ratios are sorted, so the middle one is the median: index 2 of five. An even number
    // takes the upper of the middle two, index 2 of four. The goal is only printed and does not
    // change the exit code.
    std::printf("ratio %s: median %.3g (%.3g to %.3g over %zu interleaved runs)", ratio.what.c_str(),
                each[each.size() / 2], each.front(), each.back(), each.size());
    if (ratio.goal > 0.0) std::printf(" (goal: at most %.3g)", ratio.goal);
    std::printf("\n");
  }
  return 0;
}
