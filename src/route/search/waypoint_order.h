#pragma once

#include <optional>
#include <vector>

namespace wendomarix {

/// Every order is tried, so a trip can have no more points than this, its start and destination included.
inline constexpr int kMaxOptimizedWaypoints = 12;

/// The order of visiting a trip's points that costs least, with the first point first and the last point last.
/// `costs[i][j]` is the cost of going from point i to point j. Where no order is cheaper, the given one stays.
/// Gives nothing when there are too many points.
std::optional<std::vector<int>> OptimizeWaypointOrder(const std::vector<std::vector<int>>& costs);

}  // namespace wendomarix
