/*
 * Reduces a line's points to one segment at either end, and measures the signed angle between two
 * such segments. The end is the start of the opposite drive, reversed, so both ends follow the
 * same rules.
 */
#include "route/maneuvers/line_segment.h"

#include <algorithm>
#include <cmath>

namespace wendomarix {
namespace {

/// A line whose ends are no further apart has only the direction from one to the other.
constexpr int kSmallLineDots = 10;
constexpr int kShortStepDots = 4;

/// A sine or cosine this near to 1 or -1 counts as that.
constexpr double kSnapTolerance = 0.0001;

bool AreWithin(DotPoint a, DotPoint b, int dots) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) <= dots; }

}  // namespace

LineSegment GetLineStartSegment(Direction direction, std::span<const DotPoint> points) {
  const std::size_t last = points.size() - 1;
  const auto driven = [&](std::size_t index) {
    return points[direction == Direction::kForward ? index : last - index];
  };
  if (AreWithin(points.front(), points.back(), kSmallLineDots)) return {driven(0), driven(last)};
  // A third point must exist here: with only two, a step this short would have met the wider check
  // above.
  if (AreWithin(driven(0), driven(1), kShortStepDots)) return {driven(1), driven(2)};
  return {driven(0), driven(1)};
}

LineSegment GetLineEndSegment(Direction direction, std::span<const DotPoint> points) {
  const LineSegment back =
      GetLineStartSegment(direction == Direction::kForward ? Direction::kBackward : Direction::kForward, points);
  return {back.end, back.start};
}

double GetSegmentAngle(const LineSegment& from, const LineSegment& to) {
  const double ax = from.end.x - from.start.x;
  const double ay = from.end.y - from.start.y;
  const double bx = to.end.x - to.start.x;
  const double by = to.end.y - to.start.y;
  const double lengths = std::hypot(ax, ay) * std::hypot(bx, by);
  if (lengths == 0) return 0;

  const double cosine = (ax * bx + ay * by) / lengths;
  // Right round is always positive, whatever the sign of the tiny sine.
  if (std::abs(cosine) > 1 - kSnapTolerance) return cosine > 0 ? 0 : kHalfTurn;
  const double sine = (ax * by - bx * ay) / lengths;
  if (std::abs(sine) > 1 - kSnapTolerance) return std::copysign(kHalfTurn / 2, sine);
  const double angle = std::atan(sine / cosine);
  // The arctangent covers only a quarter turn to each side, so directions pointing backwards are
  // shifted by a half turn. From (0, 1) to (-1, -1) it gives -0.785, and adding 3.142 makes 2.356,
  // to the left.
  return cosine >= 0 ? angle : angle + std::copysign(kHalfTurn, sine);
}

}  // namespace wendomarix
