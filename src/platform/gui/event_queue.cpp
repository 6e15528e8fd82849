/*
 * Keeps deferred work in two lists: posted tasks, run first in, first out, and timers, run by
 * earliest due time. Each run call does at most one piece of work. Entries hold bare window
 * pointers, so Forget must drop a window's entries before it goes.
 */
#include "platform/gui/event_queue.h"

#include <algorithm>

#include "platform/gui/window.h"
#include "platform/os/clock.h"

namespace wendomarix {

void EventQueue::Post(Window& window, Kind kind, std::function<void()> task) {
  posted_.push_back({&window, kind, std::move(task)});
}

void EventQueue::DropCommands(const Window& window) {
  std::erase_if(posted_,
                [&](const Posted& posted) { return posted.window == &window && posted.kind == Kind::kCommand; });
}

bool EventQueue::RunPosted() {
  if (posted_.empty()) return false;
  // The task is moved out and its entry removed before it runs, since it may post, drop or replace
  // the queue's contents.
  const std::function<void()> task = std::move(posted_.front().task);
  posted_.pop_front();
  task();
  return true;
}

void EventQueue::SetTimer(Window& window, int id, int period_ms) {
  KillTimer(window, id);
  // At least 1, as RunDueTimer divides by the period.
  period_ms = std::max(1, period_ms);
  timers_.push_back({&window, id, period_ms, Clock::Current().NowMs() + period_ms});
}

bool EventQueue::KillTimer(const Window& window, int id) {
  return std::erase_if(timers_, [&](const Timer& timer) { return timer.window == &window && timer.id == id; }) != 0;
}

bool EventQueue::RunDueTimer() {
  const std::int64_t now_ms = Clock::Current().NowMs();
  const auto timer = std::ranges::min_element(timers_, {}, &Timer::due_ms);
  if (timer == timers_.end() || timer->due_ms > now_ms) return false;
  // Ticks that were missed are dropped, and the next one keeps to the beat.
  timer->due_ms += ((now_ms - timer->due_ms) / timer->period_ms + 1) * timer->period_ms;
  // A timer of period 100 due at 1000 and run at 1250 is now due at 1300. That is settled before
  // the call, because OnTimer may change the list and invalidate the iterator.
  timer->window->OnTimer(timer->id);
  return true;
}

std::optional<int> EventQueue::MsToNextTimer() const {
  if (timers_.empty()) return std::nullopt;
  const std::int64_t due_ms = std::ranges::min(timers_, {}, &Timer::due_ms).due_ms;
  return static_cast<int>(std::max<std::int64_t>(0, due_ms - Clock::Current().NowMs()));
}

void EventQueue::Forget(const Window& window) {
  std::erase_if(posted_, [&](const Posted& posted) { return posted.window == &window; });
  std::erase_if(timers_, [&](const Timer& timer) { return timer.window == &window; });
}

}  // namespace wendomarix
