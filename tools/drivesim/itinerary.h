#pragma once

#include "mapdb/map_list.h"
#include "route/graph/road_graph.h"

// Chooses the roads that a simulated car takes.

namespace wendomarix::drivesim {

/// A point that finds no road gives a position that the search refuses.
RoutePosition SnapToRoad(const MapList& map, const CRoadGraph& graph, GeoPoint point);

/// The way of a driver who leaves the route at the first junction after a third of it from which he can get well away,
/// and drives on. It has no totals. Nothing when there is no such junction.
std::optional<Route> TakeWrongTurn(const MapList& map, const RoadNetwork& graph, const Route& route);

}  // namespace wendomarix::drivesim
