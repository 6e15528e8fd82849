#pragma once

#include <array>
#include <span>
#include <vector>

#include "display/view/view_transform.h"
#include "mapdb/map_page.h"

namespace wendomarix {

/// Turns the stored deltas of a line or an area into a short list of raster points.
///
/// At coarse zoom it keeps only every so many points. Around the picture it lays a square, and a run of points beyond
/// one side of that becomes a single corner, so an area that surrounds the picture still fills it.
class LineClipper {
 public:
  /// For the objects of `page`; on a road page, for its simplified records.
  LineClipper(const ViewTransform& transform, const PageDesc& page);

  /// The result holds until the next call.
  std::span<const Point> Clip(DotPoint first, ByteView deltas);

 private:
  /// Each side comes with the outside corner that precedes it, going clockwise.
  enum Region { kWest, kNorth, kEast, kSouth, kInside };

  void ComputeLineMargin();
  Region RegionOf(DotOffset point) const;
  void AddClippedPoint(DotOffset point);

  const ViewTransform& transform_;
  int delta_scale_ = 1;
  int line_step_ = 1;                   ///< Of so many points, one is kept.
  std::int64_t margin_ = 0;             ///< Half the side of the square, in dots.
  std::array<Point, kInside> corners_;  ///< By region: the corner at its clockwise end.
  Region region_ = kInside;
  std::vector<Point> points_;
};

}  // namespace wendomarix
