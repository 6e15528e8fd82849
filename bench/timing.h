#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace wendomarix::bench {

/// Measures real time, whichever clock the program runs on.
class Stopwatch {
 public:
  double ElapsedMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// The sample that `percent` of all do not exceed; 0 when there are none.
inline double Percentile(std::vector<double> samples, double percent) {
  if (samples.empty()) return 0;
  const auto rank = std::max<std::ptrdiff_t>(1, std::lround(std::ceil(percent / 100 * std::ssize(samples))));
  std::nth_element(samples.begin(), samples.begin() + rank - 1, samples.end());
  return samples[rank - 1];
}

inline double Median(std::vector<double> samples) { return Percentile(std::move(samples), 50); }

}  // namespace wendomarix::bench
