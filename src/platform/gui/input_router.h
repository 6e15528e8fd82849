#pragma once

#include "platform/gui/window_stack.h"

namespace wendomarix {

/// Decides which window gets the stylus and which the keys.
class InputRouter {
 public:
  explicit InputRouter(const WindowStack& stack) : stack_(stack) {}

  void Route(const InputEvent& event);

  Window* Focus() const { return focus_; }
  void SetFocus(Window& window);
  /// Gives the focus back to where this top-level window last had it.
  void Activate(Window& window);

  Window* Capture() const { return capture_; }
  void SetCapture(Window* window) { capture_ = window; }
  /// The rest of the current stroke goes nowhere, so that it cannot act on a window that opens under the stylus.
  void CancelStroke();

  /// The window has been hidden or is about to go. The focus and the capture leave it and its children.
  void Leave(Window& window);
  /// No window has the focus or the capture any more, and none is told so.
  void Reset();

 private:
  void RouteStylus(const InputEvent& event);
  void RouteKey(const InputEvent& event);
  void RouteCloseRequest();
  Window* StylusTarget(Point point) const;

  const WindowStack& stack_;
  Window* focus_ = nullptr;
  Window* capture_ = nullptr;
  const Dialog* dialog_at_key_down_ = nullptr;  ///< Only compared: it may be gone.
  bool stylus_down_ = false;
};

}  // namespace wendomarix
