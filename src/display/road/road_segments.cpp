/*
 * Keeps the straight pieces of the links near a point in one sorted list, and draws those of one
 * class as joined bands. Refill replaces the list, the route overlay changes classes in it through
 * the spans, and the drawing methods only read it.
 */
#include "display/road/road_segments.h"

#include "mapdb/map_list.h"

namespace wendomarix {
namespace {

/// The longest view distance, and as far again as the centre may move between two refills.
constexpr int kRadiusMetres = 1750;
constexpr int kMostSegments = 40'000;

}  // namespace

void RoadSegments::Refill(const MapList& map, GeoPoint centre, const ViewUnits& units) {
  segments_.clear();
  for (const NearLinkRecord& record : map.Links().GetNearLinksSorted({centre, kRadiusMetres, kMostSegments})) {
    segments_.push_back({record.link, record.segment, units.FromDots(record.start), units.FromDots(record.end),
                         record.routable ? BandClass::kRoad : BandClass::kPath});
  }
}

// A binary search, which relies on the records arriving sorted by link. The span is empty for a
// link that is not near, and the next refill invalidates it.
std::span<RoadSegment> RoadSegments::OfLink(int link) {
  return {std::ranges::lower_bound(segments_, link, {}, &RoadSegment::link),
          std::ranges::upper_bound(segments_, link, {}, &RoadSegment::link)};
}

template <typename Draw>
void RoadSegments::ForEachBand(Band& band, BandClass band_class, Draw draw) const {
  const RoadSegment* previous = nullptr;
  for (const RoadSegment& segment : segments_) {
    if (segment.band_class != band_class) continue;
    // A band is drawn only once the next one begins, or after the loop. Pieces A-B and B-C of one
    // link make one band; C-D of another link starts a second.
    if (previous && previous->link == segment.link && previous->end == segment.start && band.CanGoOn()) {
      band.ProjectNextSegment(segment.start, segment.end);
    } else {
      if (previous) draw();
      band.ProjectFirstSegment(segment.start, segment.end);
    }
    previous = &segment;
  }
  if (previous) draw();
}

bool RoadSegments::FillBands(DrawContext& dc, Band& band, BandClass band_class) const {
  bool drew = false;
  ForEachBand(band, band_class, [&] { drew |= band.Fill(dc); });
  return drew;
}

void RoadSegments::OutlineBands(DrawContext& dc, Band& band, BandClass band_class) const {
  ForEachBand(band, band_class, [&] { band.Outline(dc); });
}

}  // namespace wendomarix
