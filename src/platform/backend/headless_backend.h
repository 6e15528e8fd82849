#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/os/manual_clock.h"

namespace wendomarix {

/// A screen in memory, input from a script, a clock that the script advances, and a list of the sounds played.
class HeadlessBackend final : public Backend {
 public:
  /// Called when the program waits with no input left and no time granted. Without one, the program is told to quit.
  std::function<void()> on_idle;
  /// Called for each new frame.
  std::function<void()> on_present;

  explicit HeadlessBackend(Size screen_size);
  ~HeadlessBackend() override;

  void Send(const InputEvent& event) { input_.push_back(event); }
  /// Lets that much time pass while the program waits.
  void GrantTime(std::int64_t duration_ms) { granted_until_ms_ = clock_.NowMs() + duration_ms; }
  ManualClock& GetClock() { return clock_; }

  const Surface& Screen() const { return screen_; }
  /// The files played since the last call, in order.
  std::vector<Path> TakeSounds();
  int Beeps() const { return beeps_; }

  Size ScreenSize() const override { return screen_.GetSize(); }
  void Present(const Surface& frame) override;
  std::optional<InputEvent> WaitForInput(std::optional<int> timeout_ms) override;
  void Play(const Wave& wave, const Path& source) override;
  void Beep() override { ++beeps_; }

 private:
  ManualClock clock_;
  Surface screen_;
  std::deque<InputEvent> input_;
  std::int64_t granted_until_ms_ = 0;
  std::mutex sounds_mutex_;
  std::vector<Path> sounds_;
  std::atomic<int> beeps_ = 0;
};

}  // namespace wendomarix
