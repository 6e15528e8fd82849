#pragma once

#include <condition_variable>
#include <map>
#include <mutex>

#include "platform/os/clock.h"

namespace wendomarix {

/// A clock that moves only when it is told to, and is the program's clock for as long as it exists. Worker threads run
/// in step with it: their sleeps wait for the time to come, while a sleep of any other thread brings it. So a run takes
/// no real time and goes the same way every time. It must outlive the workers.
class ManualClock final : public Clock {
 public:
  /// The date at which the clock starts: 2025-06-15 12:00 UTC.
  static constexpr std::int64_t kStartUtcSeconds = 1'749'988'800;

  ManualClock() { SetCurrent(this); }
  ~ManualClock() override { SetCurrent(nullptr); }

  /// Returns when the workers have done all that was due by the new time. `Advance(0)` only waits for that.
  void Advance(std::int64_t duration_ms);

  std::int64_t NowMs() override;
  std::int64_t UtcSeconds() override { return kStartUtcSeconds + NowMs() / 1000; }
  void SleepFor(int duration_ms) override;
  void OnWorkerBusy() override;
  void OnWorkerIdle() override;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::int64_t now_ms_ = 0;
  int busy_workers_ = 0;
  std::multimap<std::int64_t, bool*> sleepers_;  ///< By time of waking: the flag that each worker waits for.
};

}  // namespace wendomarix
