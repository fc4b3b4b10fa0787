// How the work of a step grows with its size, told without a limit on its time: a busy machine slows both sizes alike.
#pragma once

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>

namespace kivo {

// The time that this thread has run, which waiting for a core does not add to.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// How many times as long `step`, which gives the seconds of what it times, takes at eight times `size`, of the
// smallest of three tries at each. Linear work gives about 8 (up to 10, where the larger size fits the caches less
// well), work that grows with the square of the size 64.
inline double GrowthEightfold(int size, const std::function<double(int)>& step) {
  double small = INFINITY;
  double large = INFINITY;
  for (int round = 0; round < 3; ++round) {
    small = std::min(small, step(size));
    large = std::min(large, step(8 * size));
  }
  return large / small;
}

// Between the two: above it, the work grows faster than the size.
constexpr double kMostGrowthEightfold = 24;

}  // namespace kivo
