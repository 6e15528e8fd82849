#pragma once

#include <optional>
#include <vector>

#include "mapdb/dots.h"
#include "records/route_records.h"

namespace wendomarix {

class MapList;

/// Where a position lies, cut to whole dots. Nothing when the map lacks its line.
std::optional<DotPoint> PointOf(const MapList& map, const RoutePosition& position);

struct NearLineLimits {
  int capacity = 1 << 18;
  int line_limit = 0;  ///< Above 0: only lines numbered below it.
};

/// The drivable lines within a square around a point.
std::vector<int> LinesNear(const MapList& map, DotPoint centre, int radius_m, NearLineLimits limits = {});

struct Surroundings {
  int radius_m = 0;
  std::vector<int> lines;
};

/// The lines within `radius_m`, or within a wider radius where roads are sparse.
Surroundings FindSurroundings(const MapList& map, DotPoint centre, int radius_m);

}  // namespace wendomarix
