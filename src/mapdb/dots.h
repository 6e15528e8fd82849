#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace wendomarix {

/// No map reaches further, which leaves room to add a link's steps to a coordinate without overflow.
inline constexpr int kMaxDot = 1 << 29;

/// A position in map dots: from the map's south-west limit, x to the east and y to the north.
struct DotPoint {
  int x = 0;
  int y = 0;

  bool operator==(const DotPoint&) const = default;
};

/// An extent that cuts nothing off.
inline constexpr DotPoint kNoExtent = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

/// A position between dots.
struct ExactDotPoint {
  double x = 0;
  double y = 0;

  constexpr ExactDotPoint() = default;
  constexpr ExactDotPoint(double x, double y) : x(x), y(y) {}
  constexpr ExactDotPoint(DotPoint point) : x(point.x), y(point.y) {}  // Implicit, since nothing is lost.

  bool operator==(const ExactDotPoint&) const = default;
};

struct DotSegment {
  DotPoint start;
  DotPoint end;

  bool operator==(const DotSegment&) const = default;
};

/// A rectangle in map dots. It starts out empty.
struct DotBox {
  int min_x = std::numeric_limits<int>::max();
  int max_x = 0;
  int min_y = std::numeric_limits<int>::max();
  int max_y = 0;

  /// The box with two opposite corners.
  static constexpr DotBox Spanning(DotPoint a, DotPoint b) {
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
  }

  /// The square around `centre`, cut to the part between (0, 0) and `extent`.
  static constexpr DotBox Around(DotPoint centre, std::int64_t half_side, DotPoint extent) {
    const auto cut = [](std::int64_t dot, int limit) {
      return static_cast<int>(std::clamp<std::int64_t>(dot, 0, limit));
    };
    return {cut(centre.x - half_side, extent.x), cut(centre.x + half_side, extent.x),
            cut(centre.y - half_side, extent.y), cut(centre.y + half_side, extent.y)};
  }

  constexpr bool IsEmpty() const { return min_x > max_x || min_y > max_y; }

  /// The edges count as inside.
  constexpr bool Contains(DotPoint point) const {
    return min_x <= point.x && point.x <= max_x && min_y <= point.y && point.y <= max_y;
  }

  /// Whether the boxes meet, if only on an edge.
  constexpr bool Touches(const DotBox& other) const {
    return min_x <= other.max_x && other.min_x <= max_x && min_y <= other.max_y && other.min_y <= max_y;
  }

  /// Whether each box reaches past the other's edges: meeting on an edge is not enough.
  constexpr bool Overlaps(const DotBox& other) const {
    return min_x < other.max_x && other.min_x < max_x && min_y < other.max_y && other.min_y < max_y;
  }

  /// Grows to hold `other`.
  constexpr void Widen(const DotBox& other) {
    min_x = std::min(min_x, other.min_x);
    max_x = std::max(max_x, other.max_x);
    min_y = std::min(min_y, other.min_y);
    max_y = std::max(max_y, other.max_y);
  }

  bool operator==(const DotBox&) const = default;
};

/// A side of a link, seen from its first point towards its last.
enum class Side { kLeft = -1, kRight = 1 };

double Distance(ExactDotPoint a, ExactDotPoint b);

/// Where a point lies in relation to a segment.
struct SegmentProjection {
  ExactDotPoint foot;       ///< The nearest point of the segment.
  double distance = 0;      ///< From the point to `foot`.
  Side side = Side::kLeft;  ///< A point on the segment's line counts as left.
  bool within = false;      ///< The perpendicular meets the segment; otherwise `foot` is the nearer end.
};

SegmentProjection ProjectPointOnSegment(DotPoint point, const DotSegment& segment);

/// The same between dots. Ends that all but coincide count as one point.
SegmentProjection ProjectPointOnSegmentDbl(ExactDotPoint point, ExactDotPoint start, ExactDotPoint end);

}  // namespace wendomarix
