#pragma once

#include <span>

#include "mapdb/dots.h"
#include "records/route_records.h"

namespace wendomarix {

/// Stands for the direction from its start to its end.
using LineSegment = DotSegment;

inline constexpr LineSegment kNorthSegment = {{0, 0}, {0, 1}};

/// The angle of turning right round, as `GetSegmentAngle` gives it.
inline constexpr double kHalfTurn = 3.141592;

// The direction of travel where a line begins and ends. `points` are at least two, from the start peak to the end peak.
// A tiny step at the very end says little about the road's direction, so the one next to it is taken.
LineSegment GetLineStartSegment(Direction direction, std::span<const DotPoint> points);
LineSegment GetLineEndSegment(Direction direction, std::span<const DotPoint> points);

/// Radians from one direction to another, positive to the left. Angles within a degree or so of straight on, square
/// and right round snap to those. 0 when a segment has no length.
double GetSegmentAngle(const LineSegment& from, const LineSegment& to);

}  // namespace wendomarix
