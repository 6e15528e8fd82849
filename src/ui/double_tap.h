#pragma once

#include <utility>

#include "platform/os/clock.h"

namespace wendomarix {

/// Tells the second of two taps in quick succession.
class DoubleTap {
 public:
  /// Releases that follow each other within `bounce_ms` are one tap.
  explicit DoubleTap(Tick bounce_ms) : bounce_ms_(bounce_ms) {}

  /// To be called for each release of the stylus.
  bool IsSecond() {
    constexpr Tick kLongestGapMs = 300;
    const Tick gap_ms = TicksSince(std::exchange(last_release_, TickCount()));
    return gap_ms > bounce_ms_ && gap_ms < kLongestGapMs;
  }

 private:
  Tick bounce_ms_;
  Tick last_release_ = 0;
};

}  // namespace wendomarix
