// What every benchmark of growth shares.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace bench {

// From 1,000 to 100,000 elements, with the growth fitted to the times.
inline void Growth(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);
}

inline int32_t Count(const benchmark::State& state) { return static_cast<int32_t>(state.range(0)); }

// 0..count-1, shuffled the same way on every run.
inline std::vector<int32_t> Shuffled(int32_t count) {
  std::vector<int32_t> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(count));
  return numbers;
}

}  // namespace bench
