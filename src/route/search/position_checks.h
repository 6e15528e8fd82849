#pragma once

#include <optional>

#include "route/graph/road_network.h"
#include "route/route.h"

namespace wendomarix {

/// The position with the direction `kUnset` read as `kEither`.
RoutePosition WithDirectionSet(RoutePosition position);

/// Whether there is a graph, and it has the lines of both positions.
RouteError CheckRouteLines(const RoadNetwork& graph, const RoutePosition& start, const RoutePosition& end);

// These check the line, that the direction may be driven on it, and the percent.
RouteError CheckStartPosition(const RoadNetwork& graph, const RoutePosition& start);
RouteError CheckEndPosition(const RoadNetwork& graph, const RoutePosition& end);
RouteError CheckRoutePositions(const RoadNetwork& graph, const RoutePosition& start, const RoutePosition& end);

/// The route between two checked positions that stays on one line, if there is one. A destination that may be reached
/// from either side is driven to directly, even when it lies behind the vehicle.
std::optional<Route> SolveSameLineRoute(const RoadNetwork& graph, const RoutePosition& start, const RoutePosition& end);

}  // namespace wendomarix
