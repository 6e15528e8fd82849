#pragma once

#include <vector>

#include "mapdb/map_list.h"
#include "route/graph/road_network.h"

namespace wendomarix::bench {

struct Trip {
  GeoPoint from;
  GeoPoint to;
};

/// The same trips at every run: both ends on roads that a car may take, anywhere on the map. `count` comes from the
/// command line.
std::vector<Trip> RandomTrips(const MapList& map, const RoadNetwork& graph, double count);

/// From a file with the columns `from_lon,from_lat,to_lon,to_lat`.
std::vector<Trip> TripsOfFile(const Path& path);

}  // namespace wendomarix::bench
