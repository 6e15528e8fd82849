#pragma once

#include <vector>

#include "records/address_record.h"

namespace wendomarix {

class MapList;

/// The waypoints in the order that makes the straight lines between their road points shortest. The first and the last
/// keep their places, and so do all when there are more than `kMaxOptimizedWaypoints`.
std::vector<AddressRecord> InShortestOrder(const std::vector<AddressRecord>& waypoints, const MapList& map);

}  // namespace wendomarix
