/*
 * Builds the fixed-point rotation and, in floating point, the way back from pixels to dots that
 * undoes RotateX and RotateY.
 */
#include "display/view/view_transform.h"

#include <cmath>

#include "mapdb/format/map_format.h"

namespace wendomarix {

// With a factor of 1, 90 degrees gives a cosine of 0 and a sine of 128.
Rotation Rotation::Of(double angle_deg, double factor) {
  const double radians = angle_deg * map_format::kRadiansPerDegree;
  const auto fixed = [factor](double value) {
    return static_cast<int>(std::lround(factor * value * (1 << kOneShift)));
  };
  return {fixed(std::cos(radians)), fixed(std::sin(radians))};
}

ExactDotPoint ViewTransform::Unproject(Point pixel) const {
  const double right = pixel.x - half_size.width;
  const double up = half_size.height - pixel.y;
  // Dividing by the squared length removes both the fixed-point one and the level's factor.
  const double scale = std::ldexp(1.0, shift) / (rotation.cos * rotation.cos + rotation.sin * rotation.sin);
  return {(right * rotation.cos - up * rotation.sin) * scale, (right * rotation.sin + up * rotation.cos) * scale};
}

ExactDotPoint ViewTransform::ToDots(Point pixel) const {
  const ExactDotPoint offset = Unproject(pixel);
  return {centre.x + offset.x, centre.y + offset.y};
}

int ViewTransform::HalfDiagonal() const { return static_cast<int>(std::hypot(half_size.width, half_size.height)) + 1; }

}  // namespace wendomarix
