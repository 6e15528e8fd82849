#pragma once

#include <vector>

#include "platform/gui/dialog.h"

namespace wendomarix {

/// The top-level windows from the bottom to the top, and which of them are modal.
class WindowStack {
 public:
  /// Also adds a window that is new.
  void Raise(Window& window);
  void Remove(Window& window);
  const std::vector<Window*>& TopLevels() const { return windows_; }

  void PushModal(Dialog& dialog);
  /// The outermost first.
  const std::vector<Dialog*>& Modals() const { return modals_; }
  Dialog* TopModal() const { return modals_.empty() ? nullptr : modals_.back(); }
  /// Whether no modal dialog lies above this top-level window.
  bool TakesInput(const Window& window) const;

  /// The innermost visible window at a point of the screen.
  Window* WindowAt(Point point) const;
  /// A window that needs painting and can be seen; parents come before their children.
  Window* NextToPaint() const;
  /// The same within one window, covered or not.
  static Window* NextToPaint(Window& window);

  void Compose(Surface& frame) const;

 private:
  bool IsCovered(std::size_t index) const;
  static void Compose(DrawContext& context, const Window& window, const Rect& clip);

  std::vector<Window*> windows_;
  std::vector<Dialog*> modals_;
};

}  // namespace wendomarix
