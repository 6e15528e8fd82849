#pragma once

#include <span>

#include "route/graph/line_flag_array.h"
#include "route/route.h"

namespace wendomarix {

class CRoadGraphBase;
class MapList;

/// One of several places from which a search may set out.
struct StartCandidate {
  RoutePosition position;
  int distance_m = 0;  ///< Roughly how far the vehicle has to drive to get there.
};

struct SearchRequest {
  RoutePosition start;
  RoutePosition end;
  RouteCost cost = RouteCost::kQuickest;
  /// Keep to the upper road levels between the surroundings of the two ends, if the graph has five levels. Much
  /// faster on a large graph, but the route may not be the best.
  bool use_hierarchy = false;
  const MapList* map = nullptr;  ///< Widens the destination's surroundings. May be null.
  /// Nearest first. When there are any, the search sets out from all of them, and only the route's last item is
  /// `start`'s. Version-13 graphs ignore them.
  std::span<const StartCandidate> candidates = {};
};

/// Dijkstra's search over the usable lines of one graph. It leaves its marks in `flags`, which must have none before.
RouteResult AlgFind(const CRoadGraphBase& graph, const SearchRequest& request, CLineFlagArray& flags);

/// The same over all lines.
RouteResult AlgFind(const CRoadGraphBase& graph, const SearchRequest& request);

}  // namespace wendomarix
