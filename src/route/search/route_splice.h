#pragma once

#include <span>

#include "route/graph/road_network.h"
#include "route/route.h"

namespace wendomarix {

/// The index of the item nearest to the destination that holds the line; -1 when none does.
int FindItemOfLine(std::span<const PathItem> items, int line);

/// Where a route leaves the line of an item.
RoutePosition EndOfItem(const PathItem& item);

/// `detour`, which ends at `EndOfItem` of the old route's item `rejoin`, followed by the rest of the old route.
Route SpliceRoutes(const RoadNetwork& graph, const Route& detour, const Route& old_route, int rejoin);

}  // namespace wendomarix
