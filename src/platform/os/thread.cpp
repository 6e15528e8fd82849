/*
 * Runs a function on its own thread and tells the current clock when that thread turns busy or
 * idle: at its start, at its end and around a wait for a signal.
 */
#include "platform/os/thread.h"

#include <utility>

#include "platform/os/clock.h"

namespace wendomarix {
namespace {

thread_local bool is_worker = false;

}  // namespace

WorkerThread::WorkerThread(std::function<void()> work) {
  // Reported by the creating thread, so the clock hears of the worker before it has run at all.
  Clock::Current().OnWorkerBusy();
  thread_ = std::thread([this, work = std::move(work)] {
    is_worker = true;
    work();
    finished_ = true;
    Clock::Current().OnWorkerIdle();
  });
}

WorkerThread::~WorkerThread() {
  // Joining alone would wait for ever on a manual clock, where a sleeping worker needs the time to move.
  while (!finished_) Clock::Current().SleepFor(1);
  thread_.join();
}

bool WorkerThread::WaitToFinish(int sleep_ms, int most_sleeps) const {
  for (int sleeps = 0; sleeps < most_sleeps && !finished_; ++sleeps) Sleep(sleep_ms);
  return finished_;
}

bool WorkerThread::IsCallerAWorker() { return is_worker; }

void WakeSignal::Signal() {
  const std::scoped_lock lock(mutex_);
  // The signalling thread reports the worker busy before it can wake, and the exchange does so
  // once for each wait.
  if (std::exchange(waiting_, false)) Clock::Current().OnWorkerBusy();
  signalled_ = true;
  changed_.notify_one();
}

void WakeSignal::Wait() {
  std::unique_lock lock(mutex_);
  if (!signalled_) {
    waiting_ = true;
    Clock::Current().OnWorkerIdle();
    changed_.wait(lock, [this] { return signalled_; });
  }
  signalled_ = false;
}

}  // namespace wendomarix
