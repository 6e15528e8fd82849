#include "drivesim/itinerary.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace wendomarix::drivesim {
namespace {

/// Further than a driver gets before the route is recalculated, also at speed.
constexpr double kWellAwayM = 500;

DotPoint ExitPoint(const MapList& map, const PathItem& item) {
  const auto points = map.GetLinkPoints(item.line);
  return item.direction == Direction::kForward ? points.back() : points.front();
}

/// The fewest lines, in driving order, that lead from the end of `last` to a place well away from it and pass none of
/// the `taken` junctions. Empty when there are none.
std::deque<PathItem> FindWayOut(const MapList& map, const RoadNetwork& graph, const PathItem& last,
                                const std::set<int>& taken) {
  const auto exit_peak = [&](const PathItem& item) { return graph.ExitPeak(item.line, item.direction); };
  const DotPoint junction = ExitPoint(map, last);
  std::map<int, PathItem> previous;  // By the peak that a line leads to.
  for (std::deque<PathItem> open = {last}; !open.empty(); open.pop_front()) {
    const PathItem item = open.front();
    if (Distance(ExitPoint(map, item), junction) * map.GetMetersPerDot() > kWellAwayM) {
      std::deque<PathItem> way;
      for (PathItem step = item; step != last; step = previous.at(exit_peak(step))) way.push_front(step);
      return way;
    }
    for (const auto [line, direction] : graph.GetPeakLines(exit_peak(item))) {
      const PathItem next{line, direction};
      if (!taken.contains(exit_peak(next)) && previous.emplace(exit_peak(next), item).second) open.push_back(next);
    }
  }
  return {};
}

}  // namespace

RoutePosition SnapToRoad(const MapList& map, const CRoadGraph& graph, GeoPoint point) {
  const std::optional<GraphLineAtPoint> found = map.FindGraphLineAtPoint(point, LinkFilter::kRoutableOnly);
  if (!found) return {};
  return {found->line, GetRouteLineDirection(graph, found->line), found->percent};
}

std::optional<Route> TakeWrongTurn(const MapList& map, const RoadNetwork& graph, const Route& route) {
  std::set<int> taken;
  for (const PathItem& item : route.items) taken.insert({graph.StartPeak(item.line), graph.EndPeak(item.line)});

  for (auto last = route.items.begin() + 2 * std::ssize(route.items) / 3; last != route.items.begin(); --last) {
    const std::deque<PathItem> way = FindWayOut(map, graph, *last, taken);
    if (way.empty()) continue;
    Route astray{.items = {way.rbegin(), way.rend()}};
    astray.items.insert(astray.items.end(), last, route.items.end());
    astray.summary.start_percent = route.summary.start_percent;
    astray.summary.end_percent = way.back().direction == Direction::kForward ? 0 : kWholeLinePercent;
    return astray;
  }
  return std::nullopt;
}

}  // namespace wendomarix::drivesim
