#pragma once
// Timings of single operations a benchmark collected, reported as counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// Sorts `micros` and reports its median as `medianName` and its 99th
// percentile as "p99_us".
inline void ReportMedianAndP99(benchmark::State& state, std::vector<double>& micros,
                               const char* medianName = "median_us") {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters[medianName] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
