/*
 * Checks positions before a search and settles the case where both lie on one line. The checks
 * give the first error in a fixed order, and `kNone` when all pass. They refuse `kUnset`, so
 * WithDirectionSet has to come first, and SolveSameLineRoute in turn relies on checked positions.
 */
#include "route/search/position_checks.h"

#include "route/search/route_totals.h"

namespace wendomarix {
namespace {

RouteError CheckDirection(const RoadNetwork& graph, const RoutePosition& position, RouteError not_allowed) {
  const Direction direction = position.direction;
  if (direction != Direction::kForward && direction != Direction::kBackward && direction != Direction::kEither) {
    return RouteError::kBadStartDirection;
  }
  const Direction allowed = graph.GetLineDirection(position.line);
  // A one-way line takes its own direction only, so `kEither` passes on two-way lines alone.
  return allowed == Direction::kEither || allowed == direction ? RouteError::kNone : not_allowed;
}

RouteError CheckPercent(const RoutePosition& position, RouteError out_of_range) {
  return position.percent >= 0 && position.percent <= kWholeLinePercent ? RouteError::kNone : out_of_range;
}

RouteError FirstError(std::initializer_list<RouteError> errors) {
  for (const RouteError error : errors) {
    if (error != RouteError::kNone) return error;
  }
  return RouteError::kNone;
}

}  // namespace

RoutePosition WithDirectionSet(RoutePosition position) {
  if (position.direction == Direction::kUnset) position.direction = Direction::kEither;
  return position;
}

RouteError CheckRouteLines(const RoadNetwork& graph, const RoutePosition& start, const RoutePosition& end) {
  if (graph.Version() == 0) return RouteError::kGraphNotLoaded;
  if (!graph.HasLine(start.line)) return RouteError::kBadStartLine;
  return graph.HasLine(end.line) ? RouteError::kNone : RouteError::kBadEndLine;
}

RouteError CheckStartPosition(const RoadNetwork& graph, const RoutePosition& start) {
  // CheckDirection reads the line, so its number is checked first.
  if (!graph.HasLine(start.line)) return RouteError::kBadStartLine;
  return FirstError({CheckDirection(graph, start, RouteError::kBadStartDirection),
                     CheckPercent(start, RouteError::kBadStartPercent)});
}

RouteError CheckEndPosition(const RoadNetwork& graph, const RoutePosition& end) {
  if (!graph.HasLine(end.line)) return RouteError::kBadEndLine;
  return FirstError(
      {CheckDirection(graph, end, RouteError::kBadEndDirection), CheckPercent(end, RouteError::kBadEndPercent)});
}

// Both directions come before both percents, so a wrong end direction is reported ahead of a wrong
// start percent.
RouteError CheckRoutePositions(const RoadNetwork& graph, const RoutePosition& start, const RoutePosition& end) {
  return FirstError({CheckRouteLines(graph, start, end), CheckDirection(graph, start, RouteError::kBadStartDirection),
                     CheckDirection(graph, end, RouteError::kBadEndDirection),
                     CheckPercent(start, RouteError::kBadStartPercent), CheckPercent(end, RouteError::kBadEndPercent)});
}

std::optional<Route> SolveSameLineRoute(const RoadNetwork& graph, const RoutePosition& start,
                                        const RoutePosition& end) {
  if (start.line != end.line) return std::nullopt;
  // Driving forward lowers the percent: from 70 to 30 is forward, from 30 to 70 backward. Equal
  // percents count as backward.
  const Direction towards_end = end.percent < start.percent ? Direction::kForward : Direction::kBackward;
  const bool lies_ahead =
      start.direction == towards_end && end.direction == towards_end && start.percent != end.percent;
  // Giving nothing leaves it to the full search to find a way round. A checked `kEither`
  // destination lies on a two-way line, so driving straight to it never goes against a one-way
  // street.
  if (!lies_ahead && end.direction != Direction::kEither) return std::nullopt;
  return MakeRoute(graph, {{start.line, towards_end}}, start.percent, end.percent);
}

}  // namespace wendomarix
