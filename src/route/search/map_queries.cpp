/*
 * Answers where a position lies on the map and which lines are near a point, widening the square
 * where roads are sparse.
 */
#include "route/search/map_queries.h"

#include "mapdb/map_list.h"

namespace wendomarix {
namespace {

constexpr std::size_t kEnoughLines = 2000;
constexpr int kRadiusStepM = 10'000;

}  // namespace

std::optional<DotPoint> PointOf(const MapList& map, const RoutePosition& position) {
  const std::optional<ExactDotPoint> point = map.FindPointByPercentForLink(position.line, position.percent);
  if (!point) return std::nullopt;
  return DotPoint{static_cast<int>(point->x), static_cast<int>(point->y)};
}

std::vector<int> LinesNear(const MapList& map, DotPoint centre, int radius_m, NearLineLimits limits) {
  return map.Links().FindNearLinks({map.DotToDeg(centre).point, radius_m, limits.capacity, LinkFilter::kRoutableOnly},
                                   limits.line_limit);
}

// Each step asks again for the whole wider square: 800 lines within 5,000 m lead to a try with
// 15,000 m. It ends at 2,000 lines or when the count no longer grows, and the radius given back is
// the last one tried.
Surroundings FindSurroundings(const MapList& map, DotPoint centre, int radius_m) {
  Surroundings found{radius_m, LinesNear(map, centre, radius_m)};
  while (found.lines.size() < kEnoughLines) {
    const std::size_t count_before = found.lines.size();
    found.radius_m += kRadiusStepM;
    found.lines = LinesNear(map, centre, found.radius_m);
    if (found.lines.size() <= count_before) break;
  }
  return found;
}

}  // namespace wendomarix
