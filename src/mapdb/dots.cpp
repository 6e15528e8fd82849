/*
 * Finds the nearest point of a segment to a given point, with the distance and the side. Both
 * public projections first sort out segments too short to have a direction, because `Project`
 * divides by the squared length; those are answered from the nearer end instead.
 */
#include "mapdb/dots.h"

#include <cmath>

namespace wendomarix {
namespace {

/// Ends that differ by no more than this on each axis give no direction.
constexpr double kDegenerateDots = 1e-7;

// A tie goes to the start. `within` is left false.
SegmentProjection NearerEnd(ExactDotPoint point, ExactDotPoint start, ExactDotPoint end, Side side) {
  const double to_start = Distance(point, start);
  const double to_end = Distance(point, end);
  return to_start > to_end ? SegmentProjection{end, to_end, side} : SegmentProjection{start, to_start, side};
}

// Works relative to the start and divides last, so that a point on the segment gives exactly 0 and the left side.
SegmentProjection Project(ExactDotPoint point, ExactDotPoint start, ExactDotPoint end) {
  // For the point (3, 4) and a segment from (0, 0) to (10, 0), `along` is 30, `across` 40 and the
  // squared length 100. That gives the foot (3, 0), the distance 40 / 10 = 4 and the left side.
  const double dx = end.x - start.x;
  const double dy = end.y - start.y;
  const double along = (point.x - start.x) * dx + (point.y - start.y) * dy;
  const double across = (point.y - start.y) * dx - (point.x - start.x) * dy;
  const double length_squared = dx * dx + dy * dy;
  const Side side = across >= 0 ? Side::kLeft : Side::kRight;
  if (along < 0 || along > length_squared) return NearerEnd(point, start, end, side);
  return {.foot = {start.x + dx * along / length_squared, start.y + dy * along / length_squared},
          .distance = std::abs(across) / std::sqrt(length_squared),
          .side = side,
          .within = true};
}

bool IsBetween(double value, double a, double b) { return std::min(a, b) <= value && value <= std::max(a, b); }

}  // namespace

double Distance(ExactDotPoint a, ExactDotPoint b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

SegmentProjection ProjectPointOnSegment(DotPoint point, const DotSegment& segment) {
  if (segment.start == segment.end) return NearerEnd(point, segment.start, segment.end, Side::kLeft);
  return Project(point, segment.start, segment.end);
}

SegmentProjection ProjectPointOnSegmentDbl(ExactDotPoint point, ExactDotPoint start, ExactDotPoint end) {
  // One axis above the limit is enough to give a direction.
  if (std::abs(start.x - end.x) > kDegenerateDots || std::abs(start.y - end.y) > kDegenerateDots) {
    return Project(point, start, end);
  }
  SegmentProjection projection = NearerEnd(point, start, end, Side::kLeft);
  // With no perpendicular to test, `within` says whether the point lies in the tiny box between
  // the ends, edges included.
  projection.within = IsBetween(point.x, start.x, end.x) && IsBetween(point.y, start.y, end.y);
  return projection;
}

}  // namespace wendomarix
