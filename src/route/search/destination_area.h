#pragma once

#include "route/graph/line_flag_array.h"
#include "route/graph/road_network.h"

namespace wendomarix {

class MapList;

/// Marks the lines around a destination, so that a search over the road hierarchy can come down to the local streets
/// there. The core is what a flood from the end line reaches first; the ring is what it reaches next and, with a map,
/// all within 5 km. Gives false when the flood finds no such area, and the search must do without the hierarchy.
bool MarkDestinationArea(const RoadNetwork& graph, const RoutePosition& end, const MapList* map, CLineFlagArray& flags);

}  // namespace wendomarix
