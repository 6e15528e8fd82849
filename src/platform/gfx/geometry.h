/*
 * Provides the integer points, sizes and rectangles that drawing and clipping are built on. The
 * operations return new values and do not check for overflow, so callers must keep coordinates
 * moderate. A rectangle may be inverted; it then counts as empty, and its width or height is
 * negative.
 */
#pragma once

#include <algorithm>

namespace wendomarix {

/// In pixels; y grows downwards.
struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

/// The right and bottom edges lie outside.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect At(Point top_left, Size size) {
    return {top_left.x, top_left.y, top_left.x + size.width, top_left.y + size.height};
  }
  static constexpr Rect At(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

  bool operator==(const Rect&) const = default;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr Size GetSize() const { return {Width(), Height()}; }
  constexpr Point TopLeft() const { return {left, top}; }
  // Division rounds towards zero, so edges at -3 and 0 have their middle at -1.
  constexpr Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

  constexpr bool Contains(Point point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
  constexpr bool Contains(const Rect& other) const {
    return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
  }

  constexpr Rect Moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  /// Negative amounts grow it.
  constexpr Rect Inset(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
  /// A rectangle of that size in the middle of this one.
  constexpr Rect Centred(Size size) const {
    // A width of 4 within 10 starts 3 in. A larger size gives a negative offset and sticks out on
    // both sides.
    return At({left + (Width() - size.width) / 2, top + (Height() - size.height) / 2}, size);
  }
  /// All zeros when the two do not overlap.
  constexpr Rect Intersection(const Rect& other) const {
    // Ranges that lie apart come out inverted: 0 to 5 and 8 to 12 give left 8 and right 5, which
    // the test below turns into zeros.
    const Rect both{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                    std::min(bottom, other.bottom)};
    return both.IsEmpty() ? Rect{} : both;
  }
};

}  // namespace wendomarix
