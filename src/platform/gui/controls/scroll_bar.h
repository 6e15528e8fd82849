#pragma once

#include <functional>

#include "platform/gui/window.h"

namespace wendomarix {

enum class ScrollAction { kLineUp, kLineDown, kPageUp, kPageDown, kThumb };

/// A vertical scroll bar. It only reports what the user asks for; its owner scrolls and sets the new position.
class ScrollBar : public Window {
 public:
  static constexpr int kWidth = 13;

  /// `position` is where the thumb was dragged to, and the current position for the other actions.
  std::function<void(ScrollAction action, int position)> on_scroll;

  /// Makes the bar a child along the right edge of the window, or moves it there.
  void DockIn(Window& parent);

  /// Positions run from 0 to `maximum`. `page`, in the same unit, sizes the thumb; 0 gives a small one.
  void SetRange(int maximum, int page = 0);
  void SetPosition(int position);
  int Position() const { return position_; }
  /// Where an action leads for an owner whose lines are the bar's units.
  int PositionAfter(ScrollAction action, int position) const;

 private:
  void OnPaint(DrawContext& context) override;
  void OnStylusDown(Point point) override;
  void OnStylusMove(Point point) override;
  void OnStylusUp(Point point) override;
  void OnTimer(int id) override;

  Rect Track() const;
  Rect Thumb() const;
  ScrollAction ActionAt(int y) const;
  void Report(ScrollAction action, int position) const;

  int maximum_ = 0;
  int page_ = 0;
  int position_ = 0;
  ScrollAction held_action_ = ScrollAction::kThumb;
  int stylus_y_ = 0;
  int grip_y_ = 0;  ///< Where the stylus holds the thumb, from its top.
};

}  // namespace wendomarix
