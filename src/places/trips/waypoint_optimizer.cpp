/*
 * Reorders waypoints by building a table of distances between their road points, having
 * OptimizeWaypointOrder() choose an order of indexes and copying the records accordingly.
 */
#include "places/trips/waypoint_optimizer.h"

#include "mapdb/map_list.h"
#include "route/search/waypoint_order.h"

namespace wendomarix {
namespace {

std::vector<std::vector<int>> DistancesInDots(const std::vector<AddressRecord>& waypoints, const MapList& map) {
  std::vector<DotPoint> points;
  points.reserve(waypoints.size());
  // Points off the map are kept, unlike in PathThrough(), because rows and columns must match the
  // waypoints' indexes.
  for (const AddressRecord& waypoint : waypoints) points.push_back(map.DegToDot(waypoint.point.road_point).point);

  std::vector<std::vector<int>> distances;
  for (const DotPoint from : points) {
    std::vector<int>& row = distances.emplace_back();
    for (const DotPoint to : points) row.push_back(static_cast<int>(Distance(from, to)));
  }
  return distances;
}

}  // namespace

std::vector<AddressRecord> InShortestOrder(const std::vector<AddressRecord>& waypoints, const MapList& map) {
  if (waypoints.size() < 2) return waypoints;
  const auto order = OptimizeWaypointOrder(DistancesInDots(waypoints, map));
  if (!order) return waypoints;

  std::vector<AddressRecord> ordered;
  ordered.reserve(waypoints.size());
  // For A, B, C, D the order 0, 2, 1, 3 gives A, C, B, D.
  for (const int index : *order) ordered.push_back(waypoints[index]);
  return ordered;
}

}  // namespace wendomarix
