/*
 * Opens a built map folder with the map and routing readers and offers lookups by name, distances
 * and routes on it. Loading happens in the constructor and the destructor checks that no message
 * came up, so an instance has to be destroyed before its test can pass on that point.
 */
#pragma once

#include <gtest/gtest.h>

#include "foundation/settings/maps.h"
#include "mapdb/map_list.h"
#include "route/graph/road_graph.h"
#include "route/maneuvers/maneuver_builder.h"
#include "support/map_messages.h"
#include "support/test_map.h"

namespace wendomarix {

/// A map folder as the program's own readers see it. Any message box fails the test.
class OpenedMap {
 public:
  explicit OpenedMap(const Path& folder) {
    EXPECT_TRUE(map.MapOpen(folder / kMapFileName, folder / kTabFileName, MapList::Pictures::kAtOnce));
    EXPECT_TRUE(graph.LoadGraph(folder / kGraphFileName));
  }
  ~OpenedMap() { EXPECT_EQ(messages_.Take(), std::vector<std::string>()); }

  /// 0 when there is none of that name.
  int City(TextView name) const { return Find(name, map.Names().GetCityCount(), &NameIndex::GetCityName); }
  int Street(TextView name) const { return Find(name, map.Names().GetStreetCount(), &NameIndex::GetStreetName); }

  double MetresBetween(GeoPoint a, GeoPoint b) const { return Distance(map.DegToDot(a).point, map.DegToDot(b).point); }

  RouteResult RouteBetween(GeoPoint from, GeoPoint to, RouteCost cost = RouteCost::kShortest) {
    return graph.FindRoute(PositionAt(from), PositionAt(to), cost, &map);
  }

  MapList map;
  CRoadGraph graph;

 private:
  // Names are numbered from 1, so the search runs down from the count and ends at 0 when nothing
  // matches. Of equal names the highest number is returned.
  int Find(TextView name, int count, Text (NameIndex::*name_of)(int) const) const {
    while (count > 0 && (map.Names().*name_of)(count) != name) --count;
    return count;
  }

  RoutePosition PositionAt(GeoPoint point) const {
    // With no routable link at the point, `value()` throws and the test fails.
    const GraphLineAtPoint found = map.FindGraphLineAtPoint(point, LinkFilter::kRoutableOnly).value();
    return {.line = found.line, .direction = GetRouteLineDirection(graph, found.line), .percent = found.percent};
  }

  // Constructed before the constructor's body runs, so messages from loading the map and the graph
  // are caught as well.
  MapMessages messages_;
};

}  // namespace wendomarix
