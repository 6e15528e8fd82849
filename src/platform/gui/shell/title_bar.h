#pragma once

#include "platform/gui/pressable_window.h"
#include "platform/gui/window_stack.h"

namespace wendomarix {

/// The top of the screen: the title, and the OK button that leaves the top dialog.
class TitleBar : public PressableWindow {
 public:
  explicit TitleBar(const WindowStack& stack) : stack_(stack) {}

  /// On the screen.
  static Rect OkButtonRect();

 private:
  void OnPaint(DrawContext& context) override;
  int PartAt(Point point) const override;
  void OnPartTapped(int part) override;

  bool HasOkButton() const;

  const WindowStack& stack_;
};

}  // namespace wendomarix
