#pragma once

#include <cstdlib>

#include "platform/gfx/geometry.h"
#include "platform/os/clock.h"

namespace wendomarix {

/// Tells a tap on the map from a drag.
class StylusGesture {
 public:
  void Press(Point point) {
    press_ = current_ = point;
    dragging_ = false;
    Touch();
  }

  /// Whether the stylus is dragging now.
  bool Move(Point point) {
    constexpr int kTapSlop = 5;
    current_ = point;
    dragging_ =
        dragging_ || AgeMs() > kLongestTapMs || std::abs(Offset().x) > kTapSlop || std::abs(Offset().y) > kTapSlop;
    if (dragging_) Touch();
    return dragging_;
  }

  bool IsDragging() const { return dragging_; }
  Point PressPoint() const { return press_; }
  /// How far the map has been dragged.
  Point Offset() const { return current_ - press_; }
  /// Neither a brush nor a long press.
  bool IsDeliberateTap() const { return AgeMs() > kShortestTapMs && AgeMs() < kLongestTapMs; }

  /// Since the press, the last step of a drag or `Touch`.
  Tick AgeMs() const { return TicksSince(last_touch_); }
  void Touch() { last_touch_ = TickCount(); }

 private:
  static constexpr Tick kShortestTapMs = 50;
  static constexpr Tick kLongestTapMs = 250;

  Point press_;
  Point current_;
  bool dragging_ = false;
  Tick last_touch_ = 0;
};

}  // namespace wendomarix
