#pragma once

#include "mapdb/map_list.h"
#include "route/graph/road_network.h"

namespace wendomarix {

/// Empty for a link that the map lacks.
PointAddress GetAddressOnLine(const MapList& map, int line, Side side, int percent);

/// Those that are there, with "or" between them.
Text JoinStreetNames(const std::array<Text, 3>& names);

/// The nearest named line that is reached by driving on in that direction, over at most 200 unnamed ones.
std::optional<int> DescribeUnnamedLink(const RoadNetwork& graph, const MapList& map, int line, Direction direction);

/// Words for a road or path without a name, which lies at `position`: where it leads, or what it is near.
Text DescribeUnnamedRoad(const RoadNetwork& graph, const MapList& map, int link, GeoPoint position);

}  // namespace wendomarix
