#pragma once

#include <memory>
#include <vector>

#include "records/route_records.h"

namespace wendomarix {

/// A computed route. Its holders share it, so that all see what `BuildManeuvers` writes into the items.
struct Route {
  std::vector<PathItem> items;  ///< Item 0 holds the destination, the last item the start.
  PathSummary summary;          ///< Its time is in seconds.
};

/// What a search makes as small as it can.
enum class RouteCost { kQuickest, kShortest };

/// Why there is no route. The numbers select the message that the driver sees.
enum class RouteError {
  kRerouteFailed = 1,  ///< The caller should run a full search.
  kNone = 0,
  kGraphNotLoaded = -1,
  kBadStartLine = -2,
  kBadEndLine = -3,
  kBadStartDirection = -4,  ///< Also an unknown direction code at either end.
  kBadEndDirection = -5,
  kImpossible = -6,
  kNoIncomingLine = -12,
  kBadStartPercent = -17,
  kBadEndPercent = -18,
};

/// A route, or the reason why there is none.
struct RouteResult {
  RouteResult(Route found) : route(std::make_shared<Route>(std::move(found))) {}
  RouteResult(RouteError reason) : error(reason) {}

  std::shared_ptr<Route> route;
  RouteError error = RouteError::kNone;
};

/// What a vehicle that has left its route asks for.
struct RerouteRequest {
  RoutePosition start;  ///< The vehicle.
  RoutePosition end;
  const Route& old_route;
  int rejoin_line = kNoLine;  ///< The old route's line nearest to the vehicle: a line number, not an item index.
  int length_budget_m = 0;    ///< Without a map: how far along the old route the new one joins it.
  RouteCost cost = RouteCost::kQuickest;
};

inline constexpr int kWholeLinePercent = 100;

/// The percent of a line that lies ahead of a vehicle which stands at `percent` and drives in `direction`.
constexpr int PercentAhead(Direction direction, int percent) {
  return direction == Direction::kForward ? percent : kWholeLinePercent - percent;
}

/// The percent of a line that such a vehicle has already driven.
constexpr int PercentBehind(Direction direction, int percent) {
  return kWholeLinePercent - PercentAhead(direction, percent);
}

/// `percent` of a line's length or time, rounded towards zero.
constexpr int LineShare(int whole, int percent) { return whole * percent / kWholeLinePercent; }

}  // namespace wendomarix
