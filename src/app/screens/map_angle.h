#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "records/geo_point.h"

namespace wendomarix {

/// The map angle, from above 0 up to 360, that puts `to` above `from`. Nothing for equal points.
inline std::optional<double> MapAngleTowardsDeg(GeoPoint from, GeoPoint to) {
  const double east = to.longitude - from.longitude;
  const double north = to.latitude - from.latitude;
  const double length = std::hypot(east, north);
  if (length <= 0) return std::nullopt;
  const double from_north_deg = std::acos(north / length) * 180 / std::numbers::pi;
  return east >= 0 ? 360 - from_north_deg : from_north_deg;
}

}  // namespace wendomarix
