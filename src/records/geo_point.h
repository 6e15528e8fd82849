#pragma once

namespace wendomarix {

/// A position in degrees.
struct GeoPoint {
  double longitude = 0;
  double latitude = 0;

  bool operator==(const GeoPoint&) const = default;
};

}  // namespace wendomarix
