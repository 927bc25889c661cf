#pragma once
// Runs the registered benchmarks with the usual console table, five times interleaved in random order
// (unless --benchmark_repetitions is given), then prints each ratio of two of them per repetition, as
// its median and range, beside its goal (CPU time per iteration: the machine may be shared).

#include <string>
#include <vector>

struct Ratio {
  std::string what;         // "physics tick / bare Box2D"
  std::string numerator;    // benchmark names as the table shows them
  std::string denominator;
  double goal = 0.0;        // at most this; 0 for none
};

int RunBenchmarks(int argc, char** argv, const std::vector<Ratio>& ratios);
