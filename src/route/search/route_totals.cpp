/*
 * Adds up a route's length and time from the share of each line that is driven, with item 0 as the
 * destination's.
 */
#include "route/search/route_totals.h"

#include <cstdlib>

namespace wendomarix {
namespace {

constexpr int kTenthsPerSecond = 10;

}  // namespace

int DrivenPercent(const Route& route, std::size_t index) {
  const PathSummary& summary = route.summary;
  const Direction direction = route.items[index].direction;
  // Both ends lie on the one line: 80 and 30 percent give 50.
  if (route.items.size() == 1) return std::abs(summary.start_percent - summary.end_percent);
  if (index == 0) return PercentBehind(direction, summary.end_percent);
  return index + 1 == route.items.size() ? PercentAhead(direction, summary.start_percent) : kWholeLinePercent;
}

Route MakeRoute(const RoadNetwork& graph, std::vector<PathItem> items, int start_percent, int end_percent) {
  // The items and end percents must be in place before the loop, since DrivenPercent reads them.
  Route route{std::move(items), {.start_percent = start_percent, .end_percent = end_percent}};
  route.summary.item_count = static_cast<int>(route.items.size());
  for (std::size_t i = 0; i < route.items.size(); ++i) {
    const int percent = DrivenPercent(route, i);
    route.summary.total_length += LineShare(graph.LineLength(route.items[i].line), percent);
    route.summary.total_time += LineShare(graph.LineTime(route.items[i].line), percent);
  }
  // Divided once, after the shares are summed in tenths.
  if (graph.HasTenthsOfSeconds()) route.summary.total_time /= kTenthsPerSecond;
  return route;
}

}  // namespace wendomarix
