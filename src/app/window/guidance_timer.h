#pragma once

#include "platform/gui/window.h"

namespace wendomarix {

/// The window timer that drives the guidance steps.
class GuidanceTimer {
 public:
  static constexpr int kUsualPeriodMs = 400;

  /// Takes effect at the next `Start`. It is shorter while a track plays fast.
  int period_ms = kUsualPeriodMs;

  explicit GuidanceTimer(Window& window) : window_(window) {}

  void Start() {
    window_.SetTimer(kId, period_ms);
    running_ = true;
  }
  void Stop() {
    window_.KillTimer(kId);
    running_ = false;
  }
  bool IsRunning() const { return running_; }

 private:
  static constexpr int kId = 670;

  Window& window_;
  bool running_ = false;
};

/// Keeps guidance steps from running under a message box or a dialog, for the length of a scope.
class TimerPause {
 public:
  explicit TimerPause(GuidanceTimer& timer) : timer_(timer) { timer.Stop(); }
  TimerPause(const TimerPause&) = delete;
  TimerPause& operator=(const TimerPause&) = delete;
  ~TimerPause() { timer_.Start(); }

 private:
  GuidanceTimer& timer_;
};

}  // namespace wendomarix
