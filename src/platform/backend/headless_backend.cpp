/*
 * Runs the program without a real screen or real time: frames are kept in memory, input comes from
 * a queue, and waiting moves a manual clock. Queued events go first, then granted time, then
 * `on_idle`.
 */
#include "platform/backend/headless_backend.h"

#include <algorithm>
#include <utility>

namespace wendomarix {

HeadlessBackend::HeadlessBackend(Size screen_size) : screen_(screen_size) { DrawnTexts::SetEnabled(true); }

HeadlessBackend::~HeadlessBackend() { DrawnTexts::SetEnabled(false); }

std::vector<Path> HeadlessBackend::TakeSounds() {
  const std::scoped_lock lock(sounds_mutex_);
  return std::exchange(sounds_, {});
}

void HeadlessBackend::Present(const Surface& frame) {
  screen_ = frame;
  if (on_present) on_present();
}

std::optional<InputEvent> HeadlessBackend::WaitForInput(std::optional<int> timeout_ms) {
  if (!input_.empty()) {
    const InputEvent event = input_.front();
    input_.pop_front();
    return event;
  }
  if (timeout_ms == 0) return std::nullopt;

  const std::int64_t granted_ms = std::max<std::int64_t>(0, granted_until_ms_ - clock_.NowMs());
  // With 500 ms granted, a time-out of 200 advances the clock by 200 and leaves 300 for later
  // waits; without a time-out it advances by 500.
  clock_.Advance(timeout_ms ? std::min<std::int64_t>(*timeout_ms, granted_ms) : granted_ms);
  if (granted_ms > 0) return std::nullopt;
  if (!on_idle) return InputEvent{.kind = InputEvent::Kind::kQuit};
  on_idle();
  return std::nullopt;
}

void HeadlessBackend::Play(const Wave& wave, const Path& source) {
  {
    // Released before the sleep, so TakeSounds() need not wait for the sound to end.
    const std::scoped_lock lock(sounds_mutex_);
    sounds_.push_back(source);
  }
  clock_.SleepFor(wave.DurationMs());
}

}  // namespace wendomarix
