#pragma once

#include <optional>

#include "mapdb/dots.h"
#include "records/geo_point.h"

namespace wendomarix {

/// A rectangle in degrees.
struct GeoBox {
  GeoPoint min;
  GeoPoint max;

  /// The edges count as inside.
  bool Contains(GeoPoint point) const;
};

/// The result of a conversion between degrees and dots.
template <typename Position>
struct Converted {
  Position point;       ///< For a position outside the map, the map's fallback point unless said otherwise.
  bool inside = false;  ///< Whether the position lies within the map's limits.
};

/// Converts between degrees and the dots of one map. The plane is equirectangular: its origin is the south-west limit,
/// and one reference latitude fixes the width of a degree of longitude everywhere.
class Projection {
 public:
  struct Settings {
    GeoBox limits;
    GeoPoint centre;
    double reference_latitude = 0;
    double metres_per_dot = 1;
    std::optional<GeoBox> view_box = std::nullopt;  ///< Replaces the centre as fallback point, and clips the picture.
  };

  Projection() = default;
  explicit Projection(const Settings& settings);

  /// False when the settings give no plane that dots can cover.
  bool IsUsable() const { return usable_; }

  /// Rounds to the nearest dot.
  Converted<DotPoint> DegToDot(GeoPoint point) const;
  Converted<GeoPoint> DotToDeg(ExactDotPoint point) const;

  /// The same without a fallback point: positions outside the map are converted too.
  Converted<DotPoint> DegToDotInf(GeoPoint point) const;
  Converted<GeoPoint> DotToDegInf(ExactDotPoint point) const;

  /// Whole dots in a distance, at most twice `kMaxDot`.
  int MetresToDots(double metres) const;

  const GeoBox& Limits() const { return settings_.limits; }
  const std::optional<GeoBox>& ViewBox() const { return settings_.view_box; }
  GeoPoint Centre() const { return settings_.centre; }
  /// The middle of the view box, else the centre.
  GeoPoint FallbackPoint() const;
  double MetresPerDot() const { return settings_.metres_per_dot; }
  double CosReferenceLatitude() const { return cos_reference_latitude_; }
  double DegreesPerDotLongitude() const { return degrees_per_dot_.longitude; }
  double DegreesPerDotLatitude() const { return degrees_per_dot_.latitude; }
  /// The north-east limit: the map's width and height in dots.
  DotPoint Extent() const { return extent_; }
  /// The view box in dots, else the whole map.
  DotBox ClipBox() const;

 private:
  Settings settings_;
  double cos_reference_latitude_ = 1;
  GeoPoint degrees_per_dot_;
  ExactDotPoint dots_per_degree_;
  DotPoint extent_;
  bool usable_ = false;
};

}  // namespace wendomarix
