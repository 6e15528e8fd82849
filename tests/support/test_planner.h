#pragma once

#include <string_view>

#include "mapdb/map_list.h"
#include "route/graph/road_graph.h"
#include "route/maneuvers/maneuver_builder.h"
#include "support/test_map.h"

namespace wendomarix {

/// The query map and the road graph of a `TestMap`, opened as the program opens them. Places are named by the two
/// letters that they lie between.
class TestPlanner {
 public:
  explicit TestPlanner(const TestMap& drawing);

  /// `share` of the way from the first letter to the second, in any direction that the road allows.
  RoutePosition At(std::string_view letters, double share = 0.5) const;
  RouteResult FindRoute(std::string_view from, std::string_view to, RouteCost cost = RouteCost::kQuickest);
  /// Empty when there is no route.
  ManeuverList Maneuvers(std::string_view from, std::string_view to);
  bool Passes(const RouteResult& result, std::string_view letters) const;

  MapList map;
  CRoadGraph graph;

 private:
  const TestMap& drawing_;
};

}  // namespace wendomarix
