/*
 * Routes ticks and sleeps through one current clock: the steady system clock, or a replacement
 * that SetCurrent installs. Each call asks Clock::Current again, so a swap takes effect from the
 * next call on. Sleep runs the hook first, except on a worker thread.
 */
#include "platform/os/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/os/thread.h"

namespace wendomarix {
namespace {

/// Callers take tick 0 for "long ago", so the count starts at an hour.
constexpr Tick kFirstTick = 3'600'000;

class RealClock final : public Clock {
 public:
  std::int64_t NowMs() override { return (std::chrono::steady_clock::now() - start_) / std::chrono::milliseconds(1); }
  std::int64_t UtcSeconds() override {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  }
  void SleepFor(int duration_ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(duration_ms)); }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::atomic<Clock*> replacement_clock = nullptr;
std::function<void()> before_sleep;

}  // namespace

// The cast keeps the low 32 bits, so the count reaches 0 again 4,291,367,296 ms after the clock's
// zero and goes on from there.
Tick TickCount() { return kFirstTick + static_cast<Tick>(Clock::Current().NowMs()); }

void Sleep(int duration_ms) {
  if (!WorkerThread::IsCallerAWorker() && before_sleep) before_sleep();
  Clock::Current().SleepFor(duration_ms);
}

void SetBeforeSleepHook(std::function<void()> hook) { before_sleep = std::move(hook); }

Clock& Clock::Current() {
  static RealClock real_clock;
  Clock* clock = replacement_clock;
  return clock ? *clock : real_clock;
}

void Clock::SetCurrent(Clock* clock) { replacement_clock = clock; }

}  // namespace wendomarix
