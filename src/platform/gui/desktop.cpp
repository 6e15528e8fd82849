/*
 * Runs the windowing system one step at a time: each RunOnce does a single job and returns, so a
 * modal loop can test whether it should end in between. Injected and backend input share one
 * pending list and are routed in order of arrival. Windows draw into their own pixels, and Present
 * composes these into a frame.
 */
#include "platform/gui/desktop.h"

#include <algorithm>

#include "platform/os/clock.h"

namespace wendomarix {
namespace {

Desktop* current_desktop = nullptr;

}  // namespace

Desktop::Desktop(Backend& backend) : backend_(backend), frame_(backend.ScreenSize()) {
  current_desktop = this;
  shell_.Create();
  SetAudioOutput(&backend);
  SetBeforeSleepHook([this] { Present(); });
}

Desktop::~Desktop() {
  while (!stack_.TopLevels().empty()) stack_.TopLevels().front()->Destroy();
  // The hook captures this desktop, so it must be cleared before the desktop goes.
  SetBeforeSleepHook({});
  SetAudioOutput(nullptr);
  current_desktop = nullptr;
}

Desktop* Desktop::Current() { return current_desktop; }

void Desktop::RunOnce() {
  if (queue_.RunPosted()) return;

  CollectInput();
  if (!pending_input_.empty()) {
    const InputEvent event = pending_input_.front();
    pending_input_.pop_front();
    // Set before routing and never cleared; the router ignores kQuit, and Dialog::DoModal leaves
    // its loop on this flag.
    quitting_ = quitting_ || event.kind == InputEvent::Kind::kQuit;
    return input_.Route(event);
  }

  if (Window* window = stack_.NextToPaint()) return Paint(*window);
  Present();
  if (queue_.RunDueTimer()) return;
  if (const std::optional<InputEvent> event = backend_.WaitForInput(queue_.MsToNextTimer())) InjectInput(*event);
}

void Desktop::Freeze() {
  const auto settle = [](const auto& self, Window& window) -> void {
    window.needs_paint_ = false;
    for (Window* child : window.Children()) self(self, *child);
  };
  for (Window* window : stack_.TopLevels()) settle(settle, *window);
  // An empty queue drops every posted message and timer made so far.
  queue_ = {};
  input_.Reset();
  shell_.Refresh();
}

void Desktop::DropInput(std::initializer_list<InputEvent::Kind> kinds) {
  // Events still waiting in the backend are fetched first, so that they are dropped too.
  CollectInput();
  std::erase_if(pending_input_, [&](const InputEvent& event) { return std::ranges::count(kinds, event.kind) != 0; });
}

void Desktop::CollectInput() {
  while (const std::optional<InputEvent> event = backend_.WaitForInput(0)) InjectInput(*event);
}

void Desktop::Paint(Window& window) {
  // Cleared before OnPaint, because clearing it afterwards would lose a repaint asked for while
  // painting.
  window.needs_paint_ = false;
  DrawContext context(window.pixels_);
  window.OnPaint(context);
}

void Desktop::Present() {
  // The program may be busy for a long time, as at its start, and the bars must not wait for that.
  for (Window* bar : shell_.Windows()) {
    if (WindowStack::NextToPaint(*bar)) Paint(*bar);
  }
  stack_.Compose(frame_);
  if (frame_ == presented_frame_) return;
  presented_frame_ = frame_;
  backend_.Present(frame_);
}

}  // namespace wendomarix
