/*
 * Shows the route by reclassifying the road segments it runs along, and by drawing two extra
 * pieces for the segments in which it starts and ends. Mark has to run after each refill and each
 * change of the route, as it sets both the classes and the pieces that the drawing methods use.
 * The ring and the arrow depend on the destination piece, so they are missing when its link has no
 * segments nearby.
 */
#include "display/road/route_overlay.h"

#include <array>

#include "mapdb/map_list.h"
#include "platform/gfx/draw_context.h"

namespace wendomarix {
namespace {

constexpr Color kRouteColor = Color::FromRgb(0x0000FF);
constexpr Pen kRouteOutline{kWhite, 3};

constexpr Color kRingColor = Color::FromRgb(0x40A000);
constexpr int kRingHalfWidth = 10;
/// Twelve sides around a circle of radius 30.
constexpr auto kRingCorners = std::to_array<ViewPoint>({{0, 30},
                                                        {15, 26},
                                                        {26, 15},
                                                        {30, 0},
                                                        {26, -15},
                                                        {15, -26},
                                                        {0, -30},
                                                        {-15, -26},
                                                        {-26, -15},
                                                        {-30, 0},
                                                        {-26, 15},
                                                        {-15, 26},
                                                        {0, 30}});

void MarkAll(std::span<RoadSegment> segments) {
  for (RoadSegment& segment : segments) segment.band_class = BandClass::kRoute;
}

Direction Opposite(Direction direction) {
  return direction == Direction::kForward ? Direction::kBackward : Direction::kForward;
}

}  // namespace

void RouteOverlay::Mark(RoadSegments& segments, const MapList& map, const ViewUnits& units, const ShownRoute& route) {
  // Marks of an earlier route go first, or they would stay beside the new ones.
  for (RoadSegment& segment : segments.All()) {
    if (segment.band_class == BandClass::kRoute) segment.band_class = BandClass::kRoad;
  }
  origin_.reset();
  destination_.reset();

  for (const PathItem& item : route.items) {
    const std::span<RoadSegment> link_segments = segments.OfLink(item.line);
    if (link_segments.empty()) continue;
    // The items run from the destination back to the origin. Comparing addresses finds the two
    // ends even if a link occurs more than once, and needs `item` to be a reference.
    if (&item == &route.items.front()) {
      // The rest of the route lies behind the destination, against the direction of travel, but
      // ahead of the origin.
      destination_ = MarkEnd(link_segments, map, units, route.summary.end_percent, Opposite(item.direction));
    } else if (&item == &route.items.back()) {
      origin_ = MarkEnd(link_segments, map, units, route.summary.start_percent, item.direction);
    } else {
      MarkAll(link_segments);
    }
  }
}

std::optional<RouteOverlay::Piece> RouteOverlay::MarkEnd(std::span<RoadSegment> link_segments, const MapList& map,
                                                         const ViewUnits& units, int percent, Direction inward) {
  const std::optional<MapObject> link = map.FindLinkPage(link_segments.front().link);
  const std::optional<PointOnLink> end = link ? FindPointOnLink(*link, percent) : std::nullopt;
  // Without an exact point the whole link counts as route, and this end gets no piece.
  if (!end || end->segment < 0) {
    MarkAll(link_segments);
    return std::nullopt;
  }

  const bool forward = inward == Direction::kForward;
  std::optional<Piece> piece;
  for (RoadSegment& segment : link_segments) {
    // With the point in segment 3 of 0 to 5 and inward forward, 4 and 5 are marked and the piece
    // runs from the point to the end of 3. Backward, 0 to 2 are marked and the piece runs to the
    // start of 3. Segment 3 itself keeps its class, since only a part of it belongs to the route.
    if (segment.index == end->segment) {
      piece = {units.FromDots(end->point), forward ? segment.end : segment.start};
    } else if ((segment.index > end->segment) == forward) {
      segment.band_class = BandClass::kRoute;
    }
  }
  return piece;
}

void RouteOverlay::DrawDestinationRing(DrawContext& dc, const RoadCamera& camera) const {
  if (!destination_) return;
  const auto corner = [centre = destination_->point](std::size_t index) {
    return ViewPoint{centre.x - kRingCorners[index].x, centre.y - kRingCorners[index].y};
  };
  SelectBandColor(dc, kRingColor);
  Band band(camera, kRingHalfWidth);
  // The list repeats its first corner at the end, so its 13 entries give 12 sides and a closed
  // ring. Each side is a band of its own.
  for (std::size_t index = 1; index < kRingCorners.size(); ++index) {
    band.ProjectFirstSegment(corner(index - 1), corner(index));
    band.Fill(dc);
  }
}

bool RouteOverlay::DrawRoute(DrawContext& dc, Band& band, const RoadSegments& segments) const {
  const auto for_each_piece = [&](auto draw) {
    for (const std::optional<Piece>& piece : {origin_, destination_}) {
      if (!piece) continue;
      // Each piece replaces what the shared band held, so it has to be drawn before the next is
      // projected.
      band.ProjectFirstSegment(piece->point, piece->segment_end);
      draw();
    }
  };
  // All outlines go first, so that the fillings cover them where two bands meet.
  dc.SetPen(kRouteOutline);
  segments.OutlineBands(dc, band, BandClass::kRoute);
  for_each_piece([&] { band.Outline(dc); });

  SelectBandColor(dc, kRouteColor);
  for_each_piece([&] { band.Fill(dc); });
  // FillBands stands first because it also paints: behind a true operand it would be skipped.
  return segments.FillBands(dc, band, BandClass::kRoute) || origin_ || destination_;
}

std::optional<Point> RouteOverlay::ArrowFoot(const RoadCamera& camera) const {
  if (!destination_) return std::nullopt;
  // The middle between the tips of a tiny band across the destination.
  constexpr int kStartTip = 1;
  constexpr int kEndTip = 4;
  const auto [x, y] = destination_->point;
  Band band(camera, 1);
  band.ProjectFirstSegment({x - 1, y - 1}, {x + 1, y + 1});
  // A band without points means that the destination is out of sight, so no arrow is drawn.
  if (band.Points().empty()) return std::nullopt;
  const Point sum = band.Points()[kStartTip] + band.Points()[kEndTip];
  // The shift halves and rounds down: 100 and 103 add up to 203, which gives 101.
  return Point{sum.x >> 1, sum.y >> 1};
}

}  // namespace wendomarix
