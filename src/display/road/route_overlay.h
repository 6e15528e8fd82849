#pragma once

#include <optional>
#include <span>

#include "display/road/road_segments.h"
#include "records/route_records.h"

namespace wendomarix {

/// The route that the road view is to show. Without items there is none.
struct ShownRoute {
  std::span<const PathItem> items;
  PathSummary summary;
};

/// The route in the road view: blue bands that end exactly at its two points, and a ring around its destination.
class RouteOverlay {
 public:
  /// Makes the route's segments those of `BandClass::kRoute`, in place of an earlier route's.
  void Mark(RoadSegments& segments, const MapList& map, const ViewUnits& units, const ShownRoute& route);

  void DrawDestinationRing(DrawContext& dc, const RoadCamera& camera) const;
  /// False when none of it is in sight, and neither of its ends is near.
  bool DrawRoute(DrawContext& dc, Band& band, const RoadSegments& segments) const;
  /// The raster pixel on which the destination's arrow stands, while that is in sight.
  std::optional<Point> ArrowFoot(const RoadCamera& camera) const;

 private:
  /// The part of a segment between an end of the route and the rest of it.
  struct Piece {
    ViewPoint point;
    ViewPoint segment_end;
  };

  /// Marks what lies `inward` of the point at that percent of a link.
  static std::optional<Piece> MarkEnd(std::span<RoadSegment> link_segments, const MapList& map, const ViewUnits& units,
                                      int percent, Direction inward);

  std::optional<Piece> origin_;
  std::optional<Piece> destination_;
};

}  // namespace wendomarix
