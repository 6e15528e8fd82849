/*
 * Runs simulated time under one mutex: `Advance` steps to each due sleeper's waking time in turn,
 * and waits before each step until no worker is busy.
 */
#include "platform/os/manual_clock.h"

#include "platform/os/thread.h"

namespace wendomarix {

void ManualClock::Advance(std::int64_t duration_ms) {
  std::unique_lock lock(mutex_);
  const std::int64_t target_ms = now_ms_ + duration_ms;
  while (true) {
    changed_.wait(lock, [this] { return busy_workers_ == 0; });
    // With sleepers due at 100 and 250, `Advance(200)` from 0 wakes the first at 100 and ends at
    // 200.
    if (sleepers_.empty() || sleepers_.begin()->first > target_ms) break;
    const auto sleeper = sleepers_.extract(sleepers_.begin());
    now_ms_ = sleeper.key();
    *sleeper.mapped() = true;
    // Counted before the worker runs, or the loop could move time on without it.
    ++busy_workers_;
    changed_.notify_all();
  }
  now_ms_ = target_ms;
}

std::int64_t ManualClock::NowMs() {
  const std::scoped_lock lock(mutex_);
  return now_ms_;
}

void ManualClock::SleepFor(int duration_ms) {
  if (!WorkerThread::IsCallerAWorker()) return Advance(duration_ms);
  std::unique_lock lock(mutex_);
  bool woken = false;
  sleepers_.emplace(now_ms_ + duration_ms, &woken);
  // A sleeping worker must not count as busy, or `Advance` would wait for ever.
  --busy_workers_;
  changed_.notify_all();
  changed_.wait(lock, [&] { return woken; });
}

void ManualClock::OnWorkerBusy() {
  const std::scoped_lock lock(mutex_);
  ++busy_workers_;
}

void ManualClock::OnWorkerIdle() {
  const std::scoped_lock lock(mutex_);
  --busy_workers_;
  changed_.notify_all();
}

}  // namespace wendomarix
