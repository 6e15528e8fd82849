/*
 * Maps places on the ground to raster pixels and back, in a tilted perspective. The constructor
 * derives the scales and planes from the view size and the distance. Rotate turns a place into
 * lateral and depth around the centre, Inside tests that against the side planes, and Project
 * divides by the range along the line of sight. Unproject runs these steps backwards in floating
 * point.
 */
#include "display/road/road_camera.h"

namespace wendomarix {
namespace {

constexpr int kFixedShift = 12;
constexpr double kFixedOne = 1 << kFixedShift;

constexpr double kTilt = 0.3;
constexpr double kEyeHeight = 100;
/// One in so many rows shows what lies behind the centre.
constexpr int kRowsPerRowBehind = 7;
/// Only a damaged map has roads further off. It keeps the products of the clipping within 64 bits.
constexpr int kFarthestOffset = 1 << 22;

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

const double kSinTilt = std::sin(kTilt);
const double kCosTilt = std::cos(kTilt);
const int kFixedSinTilt = Rounded(kSinTilt * kFixedOne);
/// From the eye to the centre, along the line of sight.
const int kCentreRange = Rounded(kEyeHeight * kCosTilt);

}  // namespace

RoadCamera::RoadCamera(ViewPoint centre, double heading, double distance, Size view_size)
    : centre_(centre),
      cos_heading_(Rounded(std::cos(heading) * kFixedOne)),
      sin_heading_(Rounded(std::sin(heading) * kFixedOne)),
      far_(Rounded(distance)) {
  // A view of 240 by 314 has 320 rows, 45 of them behind the centre, which puts the centre pixel
  // at {126, 275}.
  const int rows = view_size.height + kOverhang;
  const int rows_behind = rows / kRowsPerRowBehind;
  centre_pixel_ = {view_size.width / 2 + kOverhang, rows - rows_behind};

  // Solved from Project, so that a depth of `distance` lands on row 0. near_ solves the same
  // equation for the row that lies rows_behind below the centre.
  const double focus = centre_pixel_.y * (distance * kSinTilt + kEyeHeight * kCosTilt) * kCosTilt / distance;
  lateral_scale_ = Rounded(focus);
  depth_scale_ = Rounded(focus / kCosTilt);
  side_slope_ = Rounded(kSinTilt * centre_pixel_.x);
  side_offset_ = static_cast<int>(centre_pixel_.x * kEyeHeight * kCosTilt);
  near_ = Rounded(-rows_behind * kEyeHeight * kCosTilt * kCosTilt / (focus + rows_behind * kCosTilt * kSinTilt));
}

GroundPoint RoadCamera::Rotate(ViewPoint point) const {
  const std::int64_t x = std::clamp(point.x - centre_.x, -kFarthestOffset, kFarthestOffset);
  const std::int64_t y = std::clamp(point.y - centre_.y, -kFarthestOffset, kFarthestOffset);
  // With a heading of a quarter turn the sine is 4096 and the cosine 0, so a point 100 to the west
  // gets lateral 0 and depth 100.
  return {(y * sin_heading_ + x * cos_heading_) >> kFixedShift, (y * cos_heading_ - x * sin_heading_) >> kFixedShift};
}

std::int64_t RoadCamera::Inside(Side side, GroundPoint point) const {
  // Comparing products, already multiplied by the range, spares a division and works before any
  // projection.
  const std::int64_t lateral = point.lateral * lateral_scale_;
  return point.depth * side_slope_ + side_offset_ + (side == Side::kLeft ? lateral : -lateral);
}

// From a depth of -324 backwards the range would be 0 or less, which would divide by zero or
// mirror the point.
Point RoadCamera::Project(GroundPoint point) const {
  // The mitre of a hairpin bend can reach far behind the near plane.
  const std::int64_t range = std::max<std::int64_t>(((point.depth * kFixedSinTilt) >> kFixedShift) + kCentreRange, 1);
  return centre_pixel_ + Point{static_cast<int>(point.lateral * lateral_scale_ / range),
                               -static_cast<int>(point.depth * depth_scale_ / range)};
}

std::optional<Point> RoadCamera::ProjectPoint(ViewPoint point) const {
  const GroundPoint ground = Rotate(point);
  if (ground.depth > far_ || ground.depth < near_) return std::nullopt;
  if (Inside(Side::kLeft, ground) < 0 || Inside(Side::kRight, ground) < 0) return std::nullopt;
  return Project(ground);
}

ExactDotPoint RoadCamera::Unproject(Point pixel, const ViewUnits& units) const {
  const double up = centre_pixel_.y - pixel.y;
  // Project's row equation solved for the range. The extra factor kFixedOne cancels against norm,
  // together with the one in the sine and cosine.
  const double range = kCentreRange * kFixedOne / (1 - up * kFixedSinTilt / (depth_scale_ * kFixedOne));
  const double lateral = range * (pixel.x - centre_pixel_.x) / lateral_scale_;
  const double depth = range * up / depth_scale_;
  const double norm = sin_heading_ * sin_heading_ + cos_heading_ * cos_heading_;
  return {units.ToDots((lateral * cos_heading_ - depth * sin_heading_) / norm + centre_.x) + 0.5,
          units.ToDots((lateral * sin_heading_ + depth * cos_heading_) / norm + centre_.y) + 0.5};
}

}  // namespace wendomarix
