#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace wendomarix {

/// A background thread that the clock knows of. It may wait only through `Sleep` and `WakeSignal`, and must hold no
/// lock meanwhile. The destructor waits for it to end.
class WorkerThread {
 public:
  explicit WorkerThread(std::function<void()> work);
  ~WorkerThread();

  /// False when the thread still runs after that many sleeps.
  bool WaitToFinish(int sleep_ms, int most_sleeps) const;
  static bool IsCallerAWorker();

 private:
  std::atomic<bool> finished_ = false;
  std::thread thread_;
};

/// Wakes one `WorkerThread`. A signal given while the worker is busy ends its next wait at once.
class WakeSignal {
 public:
  void Signal();
  void Wait();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool signalled_ = false;
  bool waiting_ = false;
};

}  // namespace wendomarix
