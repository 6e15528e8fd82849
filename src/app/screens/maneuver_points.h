#pragma once

#include "guidance/navigation_request.h"

namespace wendomarix {

/// Where a maneuver happens, and a point close by that tells the direction of travel there.
struct ManeuverPoints {
  GeoPoint at;
  GeoPoint behind;  ///< A little way back along the route.
};

/// For an entry of the maneuver list of the request's route, which must be the highlighted one.
std::optional<ManeuverPoints> GetManeuverPoints(const NavigationRequest& request, int maneuver_index,
                                                int maneuver_count);

}  // namespace wendomarix
