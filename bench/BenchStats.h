#pragma once
// Timings of single operations a benchmark collected, reported as counters,
// and the figures a benchmark is held to, printed beside their aims.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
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

// A rate in thousands (k, M, G of 1000), for characters and bytes per second.
inline benchmark::Counter DecimalRate(double perIteration) {
  return benchmark::Counter(perIteration, benchmark::Counter::kIsIterationInvariantRate,
                            benchmark::Counter::OneK::kIs1000);
}

// One figure and the aim it is held to.
struct BenchAim {
  std::string figure;
  double value = 0;
  std::string unit;
  bool atMost = true;  // the aim is an upper bound (else a lower one)
  double limit = 0;
};

inline std::vector<BenchAim>& BenchAims() {
  static std::vector<BenchAim> aims;
  return aims;
}

// Records a figure; a later one of the same name replaces it.
inline void ReportAim(const std::string& figure, double value, const std::string& unit, bool atMost, double limit) {
  for (BenchAim& a : BenchAims())
    if (a.figure == figure) {
      a = {figure, value, unit, atMost, limit};
      return;
    }
  BenchAims().push_back({figure, value, unit, atMost, limit});
}
inline void ReportAtMost(const std::string& figure, double value, double limit, const std::string& unit) {
  ReportAim(figure, value, unit, true, limit);
}
inline void ReportAtLeast(const std::string& figure, double value, double limit, const std::string& unit) {
  ReportAim(figure, value, unit, false, limit);
}

// Prints every figure beside its aim.
inline void PrintAims() {
  if (BenchAims().empty()) return;
  std::printf("\n%-58s %12s   %s\n", "figure", "value", "aim");
  for (const BenchAim& a : BenchAims()) {
    const bool met = a.atMost ? a.value <= a.limit : a.value >= a.limit;
    std::printf("%-58s %12.3f   %s %g %s  %s\n", a.figure.c_str(), a.value, a.atMost ? "<=" : ">=", a.limit,
                a.unit.c_str(), met ? "met" : "NOT MET");
  }
}
