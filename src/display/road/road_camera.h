#pragma once

#include <cstdint>
#include <optional>

#include "display/road/view_units.h"
#include "platform/gfx/geometry.h"

namespace wendomarix {

/// A place on the ground as the camera sees it, in view units from the centre.
struct GroundPoint {
  std::int64_t lateral = 0;  ///< To the right.
  std::int64_t depth = 0;    ///< Ahead.

  GroundPoint operator+(GroundPoint other) const { return {lateral + other.lateral, depth + other.depth}; }
  GroundPoint operator-(GroundPoint other) const { return {lateral - other.lateral, depth - other.depth}; }
};

/// The eye of the road view: behind and above the centre, looking along the heading. It works in integers.
///
/// Its far plane lies on the raster's top row, its near plane on the bottom one, and its side planes on the left and
/// right edges.
class RoadCamera {
 public:
  /// The raster reaches this far beyond the view's left, right and bottom edges, which hides the ends of cut roads.
  static constexpr int kOverhang = 6;

  /// The heading is radians counter-clockwise from north; the distance is that of the far plane.
  RoadCamera(ViewPoint centre, double heading, double distance, Size view_size);

  /// Where the raster shows the centre.
  Point CentrePixel() const { return centre_pixel_; }
  int Near() const { return near_; }
  int Far() const { return far_; }

  GroundPoint Rotate(ViewPoint point) const;
  /// Negative beyond that side plane, and proportional to the distance from it.
  std::int64_t Inside(Side side, GroundPoint point) const;
  /// The raster pixel, whether the point can be seen or not.
  Point Project(GroundPoint point) const;
  /// Nothing for a point beyond one of the four planes.
  std::optional<Point> ProjectPoint(ViewPoint point) const;
  /// The place on the map under a raster pixel.
  ExactDotPoint Unproject(Point pixel, const ViewUnits& units) const;

 private:
  ViewPoint centre_;
  Point centre_pixel_;
  int cos_heading_ = 0;  ///< These two are fixed-point numbers.
  int sin_heading_ = 0;
  int lateral_scale_ = 0;
  int depth_scale_ = 0;
  int side_slope_ = 0;  ///< The side planes lie at a lateral of (depth * slope + offset) / scale.
  int side_offset_ = 0;
  int near_ = 0;  ///< Negative: it lies behind the centre.
  int far_ = 0;
};

}  // namespace wendomarix
