/*
 * Converts positions between degrees and dots with one linear scale per axis, measured from the
 * south-west limit. The constructor derives the scales and the extent from the settings, and the
 * conversions then just read them. The Inf conversions do the arithmetic and report whether the
 * position was inside; DegToDot and DotToDeg build on them and put the fallback point in place of
 * a position outside.
 */
#include "mapdb/projection.h"

#include <cmath>

#include "mapdb/format/map_format.h"

namespace wendomarix {
namespace {

/// With coarser dots the steps by which the search for the nearest link grows would be 0 dots.
constexpr double kMaxMetresPerDot = 1000;

// Casting a double beyond the range of int is undefined, so the value is clamped first. NaN would
// pass through the clamp, hence its own case.
int TruncateToDots(double value) {
  constexpr double kLimit = 2.0 * kMaxDot;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

bool GeoBox::Contains(GeoPoint point) const {
  return min.longitude <= point.longitude && point.longitude <= max.longitude && min.latitude <= point.latitude &&
         point.latitude <= max.latitude;
}

Projection::Projection(const Settings& settings)
    : settings_(settings),
      cos_reference_latitude_(std::cos(settings.reference_latitude * map_format::kRadiansPerDegree)) {
  degrees_per_dot_.latitude = settings.metres_per_dot * map_format::kDegreesPerMetre;
  degrees_per_dot_.longitude = degrees_per_dot_.latitude / cos_reference_latitude_;
  dots_per_degree_ = {1 / degrees_per_dot_.longitude, 1 / degrees_per_dot_.latitude};
  // Needs the scales set above. A map that is too large is clamped to twice kMaxDot, which still
  // exceeds the bound tested below.
  extent_ = DegToDotInf(settings.limits.max).point;
  // NaN for the scale or the cosine fails these comparisons too.
  usable_ = settings.metres_per_dot > 0 && settings.metres_per_dot <= kMaxMetresPerDot && cos_reference_latitude_ > 0 &&
            extent_.x <= kMaxDot && extent_.y <= kMaxDot;
}

Converted<DotPoint> Projection::DegToDot(GeoPoint point) const {
  if (Limits().Contains(point)) return DegToDotInf(point);
  return {DegToDotInf(FallbackPoint()).point, false};
}

Converted<GeoPoint> Projection::DotToDeg(ExactDotPoint point) const {
  const Converted<GeoPoint> converted = DotToDegInf(point);
  return converted.inside ? converted : Converted<GeoPoint>{FallbackPoint(), false};
}

Converted<DotPoint> Projection::DegToDotInf(GeoPoint point) const {
  const GeoPoint origin = Limits().min;
  // Adding 0.5 before the cut rounds to the nearest dot: 12.4 becomes 12.9 and gives 12, 12.6
  // becomes 13.1 and gives 13.
  return {{TruncateToDots((point.longitude - origin.longitude) * dots_per_degree_.x + 0.5),
           TruncateToDots((point.latitude - origin.latitude) * dots_per_degree_.y + 0.5)},
          Limits().Contains(point)};
}

Converted<GeoPoint> Projection::DotToDegInf(ExactDotPoint point) const {
  const GeoPoint origin = Limits().min;
  return {
      {origin.longitude + point.x * degrees_per_dot_.longitude, origin.latitude + point.y * degrees_per_dot_.latitude},
      point.x >= 0 && point.y >= 0 && point.x <= extent_.x && point.y <= extent_.y};
}

int Projection::MetresToDots(double metres) const { return TruncateToDots(metres / MetresPerDot()); }

GeoPoint Projection::FallbackPoint() const {
  if (!ViewBox()) return Centre();
  const auto [min, max] = *ViewBox();
  return {(min.longitude + max.longitude) / 2, (min.latitude + max.latitude) / 2};
}

DotBox Projection::ClipBox() const {
  const GeoBox box = ViewBox().value_or(Limits());
  // A view box corner beyond the limits becomes the map's own corner. DegToDot's fallback would be
  // the middle of the view box and would cut the picture there.
  const auto corner = [this](GeoPoint point, DotPoint if_outside) {
    const Converted<DotPoint> converted = DegToDot(point);
    return converted.inside ? converted.point : if_outside;
  };
  const DotPoint min = corner(box.min, {0, 0});
  const DotPoint max = corner(box.max, extent_);
  return {min.x, max.x, min.y, max.y};
}

}  // namespace wendomarix
