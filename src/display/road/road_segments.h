#pragma once

#include <span>
#include <vector>

#include "display/road/band.h"
#include "records/geo_point.h"

namespace wendomarix {

class MapList;

enum class BandClass { kPath, kRoad, kRoute };

/// One straight piece of a link.
struct RoadSegment {
  int link = 0;
  int index = 0;  ///< Within the link.
  ViewPoint start;
  ViewPoint end;
  BandClass band_class = BandClass::kRoad;
};

/// The roads around a point, by link and then along each link.
class RoadSegments {
 public:
  void Refill(const MapList& map, GeoPoint centre, const ViewUnits& units);

  std::span<RoadSegment> All() { return segments_; }
  std::span<RoadSegment> OfLink(int link);

  /// Draws the segments of one class, joined into as few bands as may be. False when none can be seen.
  bool FillBands(DrawContext& dc, Band& band, BandClass band_class) const;
  void OutlineBands(DrawContext& dc, Band& band, BandClass band_class) const;

 private:
  template <typename Draw>
  void ForEachBand(Band& band, BandClass band_class, Draw draw) const;

  std::vector<RoadSegment> segments_;
};

}  // namespace wendomarix
