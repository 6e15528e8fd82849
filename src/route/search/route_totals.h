#pragma once

#include <vector>

#include "route/graph/road_network.h"
#include "route/route.h"

namespace wendomarix {

/// The percent of an item's line that the route drives: less than all only at its two ends.
int DrivenPercent(const Route& route, std::size_t index);

/// The route over `items` with its totals: the driven shares of its first and last line, and the whole of all others.
/// Neither blocking nor U-turns enter them.
Route MakeRoute(const RoadNetwork& graph, std::vector<PathItem> items, int start_percent, int end_percent);

}  // namespace wendomarix
