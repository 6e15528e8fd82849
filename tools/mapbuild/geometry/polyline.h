#pragma once

#include <span>
#include <vector>

#include "mapdb/dots.h"

/// Plane geometry in map dots. The builder's dots are metres, and may lie outside the map until they are clipped.
namespace wendomarix::mapbuild {

using Polyline = std::vector<DotPoint>;
using PolylineView = std::span<const DotPoint>;

/// The longest step, along each axis, that the map file can store.
inline constexpr int kMaxStep = 127;

/// Grows a box to hold a dot, which may be negative.
void Include(DotBox& box, DotPoint dot);
DotBox BoxOf(PolylineView line);
int LongerSide(const DotBox& box);

double Length(PolylineView line);
/// The dot nearest to the point that lies `share` of the way from `a` to `b`.
DotPoint Between(DotPoint a, DotPoint b, double share);

/// Appends a dot unless it repeats the last one.
void Extend(Polyline& line, DotPoint dot);

/// Where a line passes a point most closely.
struct Approach {
  double distance = 0;
  double along = 0;  ///< From the line's first point.
  Side side = Side::kLeft;
};
Approach NearestApproach(PolylineView line, DotPoint point);

/// Gives the index of an inner vertex about `along` from the first point. One within `tolerance` will do; otherwise one
/// is inserted. Gives 0 when the line is too short to have one.
size_t VertexAt(Polyline& line, double along, double tolerance);

/// Cuts each segment that is longer than `max_step` along an axis into equal steps, so that all keep its direction.
Polyline WithShortSteps(PolylineView line, int max_step = kMaxStep);

/// Drops the vertices that the line can do without while it stays within `tolerance` of them.
Polyline Simplified(PolylineView line, double tolerance);

}  // namespace wendomarix::mapbuild
