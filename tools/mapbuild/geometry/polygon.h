#pragma once

#include <vector>

#include "mapbuild/geometry/polyline.h"

namespace wendomarix::mapbuild {

/// Closed rings (the last point repeats the first) with the inside on their left: outlines run counter-clockwise and
/// holes clockwise.
using Polygon = std::vector<Polyline>;

/// Positive for a ring that runs counter-clockwise.
double SignedArea(PolylineView ring);
double Area(const Polygon& polygon);
DotBox BoxOf(const std::vector<Polyline>& lines);

/// A point well inside, where a name or a symbol can stand.
DotPoint InnerPoint(const Polygon& polygon);

/// Joins every hole to the outline around it by a bridge without width, so that each ring can be filled alone.
std::vector<Polyline> WithHolesBridged(Polygon polygon);

/// A polygon that is prepared for many tests of points.
class Region {
 public:
  explicit Region(const Polygon& polygon);
  bool Contains(DotPoint point) const;

 private:
  struct Edge {
    DotPoint from, to;
  };
  size_t Band(int y) const;

  DotBox box_;
  std::vector<std::vector<Edge>> bands_;  ///< The edges that pass through each horizontal band.
};

}  // namespace wendomarix::mapbuild
