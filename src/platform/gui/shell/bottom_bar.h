#pragma once

#include "platform/gui/pressable_window.h"
#include "platform/gui/window_stack.h"

namespace wendomarix {

/// The bottom of the screen: the command bar of the top full-screen dialog, and the input panel's toggle.
class BottomBar : public PressableWindow {
 public:
  explicit BottomBar(const WindowStack& stack) : stack_(stack) {}

  /// On the screen.
  static Rect ToggleRect();

 private:
  void OnPaint(DrawContext& context) override;
  int PartAt(Point point) const override;
  void OnPartTapped(int part) override;

  Dialog* ShownDialog() const;
  void PaintToggle(DrawContext& context) const;

  const WindowStack& stack_;
};

}  // namespace wendomarix
