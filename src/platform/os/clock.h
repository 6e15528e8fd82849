#pragma once

#include <cstdint>
#include <functional>

namespace wendomarix {

/// Milliseconds on a clock that starts well above 0 and wraps after 49 days: compare only differences.
using Tick = std::uint32_t;

Tick TickCount();
inline Tick TicksSince(Tick then) { return TickCount() - then; }

void Sleep(int duration_ms);

/// Runs before each `Sleep` that is not a worker's. The windows use it to show what was drawn before the wait.
void SetBeforeSleepHook(std::function<void()> hook);

/// The one source of time for ticks, sleeps, timers and dates.
class Clock {
 public:
  virtual ~Clock() = default;

  /// The real clock, unless a `ManualClock` exists.
  static Clock& Current();

  /// Never wraps or goes back.
  virtual std::int64_t NowMs() = 0;
  /// Since 1970.
  virtual std::int64_t UtcSeconds() = 0;
  virtual void SleepFor(int duration_ms) = 0;

  /// A `WorkerThread` has got something to do, or has nothing more to do for now.
  virtual void OnWorkerBusy() {}
  virtual void OnWorkerIdle() {}

 protected:
  /// Null brings the real clock back.
  static void SetCurrent(Clock* clock);
};

}  // namespace wendomarix
