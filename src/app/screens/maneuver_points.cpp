/*
 * Finds where a maneuver lies on the highlighted route and which way the vehicle comes to it. The
 * route's items run from the destination back to the start, and the links are paired with them by
 * position. A route end and a junction are worked out differently, both in map dots, which become
 * degrees at the very end.
 */
#include "app/screens/maneuver_points.h"

#include "display/map_canvas.h"

namespace wendomarix {
namespace {

struct DotPoints {
  ExactDotPoint at;
  ExactDotPoint behind;
};

ExactDotPoint PointOn(const MapObject& link, int percent) {
  return FindPointByPercent(link, percent).value_or(ExactDotPoint());
}

/// At the start or the destination, which lie somewhere on their line.
DotPoints AtRouteEnd(const MapObject& link, Direction direction, int percent) {
  const ExactDotPoint at = PointOn(link, percent);
  // Travel in kForward runs towards lower percents here, so what lies behind has the higher one.
  const int step = direction == Direction::kForward ? 1 : -1;
  if (percent + step >= 0 && percent + step <= kWholeLinePercent) return {at, PointOn(link, percent + step)};
  // Where the line has nothing behind the point, what lies ahead is mirrored.
  const ExactDotPoint ahead = PointOn(link, percent - step);
  // At 0 percent with step -1, a point at x 10 whose neighbour ahead is at x 12 gets x 8 behind
  // it.
  return {at, {2 * at.x - ahead.x, 2 * at.y - ahead.y}};
}

std::optional<DotPoints> AtJunction(std::span<const MapObject> links, std::span<const PathItem> items,
                                    int maneuver_index) {
  // A maneuver sits where the lines of the next index begin. With indices 3, 3, 2, 1 from the
  // destination, maneuver 2 is found at leaving 1, arriving 2.
  for (std::size_t leaving = 0; leaving + 1 < items.size(); ++leaving) {
    const std::size_t arriving = leaving + 1;
    if (items[leaving].maneuver_index != maneuver_index + 1 || items[arriving].maneuver_index == maneuver_index + 1)
      continue;
    return DotPoints{
        PointOn(links[leaving], items[leaving].direction == Direction::kForward ? kWholeLinePercent : 0),
        PointOn(links[arriving], items[arriving].direction == Direction::kForward ? 1 : kWholeLinePercent - 1)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ManeuverPoints> GetManeuverPoints(const NavigationRequest& request, int maneuver_index,
                                                int maneuver_count) {
  if (!request.route) return std::nullopt;
  const Route& route = *request.route;
  const std::span<const MapObject> links = request.canvas->HighlightSet(CMapCanvas::kRouteSet).Members();
  if (links.size() != route.items.size()) return std::nullopt;

  const std::optional<DotPoints> dots =
      maneuver_index == maneuver_count - 1
          ? AtRouteEnd(links.front(), route.items.front().direction, route.summary.end_percent)
      : maneuver_index == 0 ? AtRouteEnd(links.back(), route.items.back().direction, route.summary.start_percent)
                            : AtJunction(links, route.items, maneuver_index);
  if (!dots) return std::nullopt;
  return ManeuverPoints{request.query_map->DotToDeg(dots->at).point, request.query_map->DotToDeg(dots->behind).point};
}

}  // namespace wendomarix
