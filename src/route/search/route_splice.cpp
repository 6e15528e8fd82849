/*
 * Joins a detour to the rest of an old route, on items that run from the destination back to the
 * start.
 */
#include "route/search/route_splice.h"

#include <algorithm>

#include "route/search/route_totals.h"

namespace wendomarix {

int FindItemOfLine(std::span<const PathItem> items, int line) {
  const auto found =
      std::find_if(items.begin(), items.end(), [line](const PathItem& item) { return item.line == line; });
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

RoutePosition EndOfItem(const PathItem& item) {
  return {item.line, item.direction, item.direction == Direction::kForward ? 0 : kWholeLinePercent};
}

Route SpliceRoutes(const RoadNetwork& graph, const Route& detour, const Route& old_route, int rejoin) {
  std::vector<PathItem> items;
  // With `rejoin` 2, items 0 and 1 stay ahead of the detour, which brings item 2's line itself;
  // `rejoin` must not exceed the old item count.
  for (const PathItem& item : std::span(old_route.items).first(rejoin)) items.push_back({item.line, item.direction});
  items.insert(items.end(), detour.items.begin(), detour.items.end());
  return MakeRoute(graph, std::move(items), detour.summary.start_percent, old_route.summary.end_percent);
}

}  // namespace wendomarix
