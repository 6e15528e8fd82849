#pragma once

#include <algorithm>
#include <cmath>

#include "mapdb/dots.h"

namespace wendomarix {

/// A place on the ground in the road view's units, with the map's origin and axes.
struct ViewPoint {
  int x = 0;
  int y = 0;

  bool operator==(const ViewPoint&) const = default;
};

/// The road view measures in metres, or in the map's dots where those are nearly as long.
class ViewUnits {
 public:
  explicit ViewUnits(double metres_per_dot = 1)
      : per_dot_(std::abs(metres_per_dot - 1) > kNearlyAMetre ? metres_per_dot : 1) {}

  /// Fractions are dropped.
  ViewPoint FromDots(ExactDotPoint dots) const { return {Whole(dots.x * per_dot_), Whole(dots.y * per_dot_)}; }
  ViewPoint NearestTo(DotPoint dots) const { return {Whole(dots.x * per_dot_ + 0.5), Whole(dots.y * per_dot_ + 0.5)}; }
  double ToDots(double units) const { return units / per_dot_; }

 private:
  static constexpr double kNearlyAMetre = 0.1;

  static int Whole(double units) { return static_cast<int>(std::clamp<double>(units, -kMaxDot, kMaxDot)); }

  double per_dot_;
};

}  // namespace wendomarix
