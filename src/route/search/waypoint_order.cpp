#include "route/search/waypoint_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace wendomarix {
namespace {

/// An order that costs this much is no better than none.
constexpr std::int64_t kHopelessTotal = 99'999'999;

using Arrangement = std::array<int, kMaxOptimizedWaypoints>;

struct OrderSearch {
  const std::vector<std::vector<int>>& costs;
  Arrangement best;
  std::int64_t best_total = kHopelessTotal;
};

/// Tries every order of the stops from position `depth` on. The legs before that position cost `total`.
void PermuteWaypoints(OrderSearch& search, Arrangement order, std::size_t depth, std::int64_t total) {
  const std::size_t destination = search.costs.size() - 1;
  const std::vector<int>& from_previous = search.costs[order[depth - 1]];
  if (depth == destination) {
    total += from_previous[destination];
    if (total < search.best_total) {
      search.best_total = total;
      search.best = order;
    }
    return;
  }
  for (std::size_t i = depth; i < destination; ++i) {
    std::swap(order[i], order[depth]);
    PermuteWaypoints(search, order, depth + 1, total + from_previous[order[depth]]);
  }
}

}  // namespace

std::optional<std::vector<int>> OptimizeWaypointOrder(const std::vector<std::vector<int>>& costs) {
  if (costs.size() > kMaxOptimizedWaypoints) return std::nullopt;
  Arrangement given;
  std::iota(given.begin(), given.end(), 0);
  OrderSearch search{costs, given};
  if (costs.size() > 2) PermuteWaypoints(search, given, 1, 0);
  return std::vector<int>(search.best.begin(), search.best.begin() + std::ssize(costs));
}

}  // namespace wendomarix
