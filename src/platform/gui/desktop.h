#pragma once

#include <deque>
#include <initializer_list>

#include "platform/backend/backend.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/input_router.h"
#include "platform/gui/shell/shell.h"
#include "platform/gui/window_stack.h"

namespace wendomarix {

/// The windowing system on one backend. `main` makes one, and windows can exist for as long as it does.
class Desktop {
 public:
  explicit Desktop(Backend& backend);
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  ~Desktop();

  /// Null in a program without a screen.
  static Desktop* Current();

  Backend& GetBackend() { return backend_; }
  WindowStack& Stack() { return stack_; }
  EventQueue& Queue() { return queue_; }
  InputRouter& Input() { return input_; }
  Shell& GetShell() { return shell_; }

  /// Does the next thing that there is to do, or waits for one: a posted message first, then input, painting, a timer.
  void RunOnce();
  /// Every dialog, also one that opens later, must end as if cancelled.
  bool IsQuitting() const { return quitting_; }
  /// From now on only windows that are created later get input, paints, timers and messages.
  void Freeze();

  /// As if it came from the backend.
  void InjectInput(const InputEvent& event) { pending_input_.push_back(event); }
  void DropInput(std::initializer_list<InputEvent::Kind> kinds);

  void Paint(Window& window);
  /// Hands the backend a frame if the screen has changed.
  void Present();

 private:
  void CollectInput();

  Backend& backend_;
  WindowStack stack_;
  EventQueue queue_;
  InputRouter input_{stack_};
  Shell shell_{stack_};
  std::deque<InputEvent> pending_input_;
  Surface frame_;
  Surface presented_frame_;
  bool quitting_ = false;
};

}  // namespace wendomarix
