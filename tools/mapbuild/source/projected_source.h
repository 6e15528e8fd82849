#pragma once

#include <functional>
#include <span>
#include <vector>

#include "mapbuild/geometry/polygon.h"
#include "mapbuild/source/source_data.h"
#include "mapdb/projection.h"

namespace wendomarix::mapbuild {

/// A cell of the link grid is 2048 dots wide, and a byte numbers the cells along each axis.
inline constexpr int kGridShift = 11;
inline constexpr int kMaxMapDots = 256 << kGridShift;

/// The plane of a map around these positions: a dot is a metre, and the limits lie 2 km beyond them.
/// Throws `BuildError` for a region that no map can hold.
Projection ProjectionAround(std::span<const GeoPoint> positions);

/// The source's objects as figures in the plane of the map.
class ProjectedSource {
 public:
  using TagFilter = std::function<bool(const Tags&)>;

  ProjectedSource(const SourceData& data, const Projection& projection);

  const SourceData& Data() const { return data_; }
  /// The position of each node.
  std::span<const DotPoint> Dots() const { return dots_; }
  const DotBox& Limits() const { return limits_; }

  Polyline LineOf(std::span<const int> nodes) const;
  /// Joins ways where they share an end. Each line keeps the direction of its first way.
  std::vector<Polyline> JoinedLines(std::span<const int> ways) const;

  /// Visits the closed ways and multipolygons that pass the filter, cut to the map's limits.
  void ForEachArea(const TagFilter& filter, const std::function<void(const Tags&, Polygon)>& visit) const;
  /// Visits the nodes on the map that pass the filter, and a point inside each such area.
  void ForEachSpot(const TagFilter& filter, const std::function<void(const Tags&, DotPoint)>& visit) const;

 private:
  const SourceData& data_;
  std::vector<DotPoint> dots_;
  DotBox limits_;
};

}  // namespace wendomarix::mapbuild
