#include "mapdb/links/link_search.h"

#include <algorithm>
#include <tuple>

#include "mapdb/links/link_geometry.h"
#include "mapdb/links/link_grid.h"
#include "mapdb/links/link_table.h"
#include "mapdb/projection.h"

namespace wendomarix {
namespace {

// The square in which the nearest link is looked for, by its half side.
constexpr double kFirstHalfSideMetres = 500;
constexpr double kLastHalfSideMetres = 32000;
constexpr double kHalfSideGrowthMetres = 1000;
constexpr int kLimitedSearchFactor = 4;  ///< A link limit leaves only the major roads, which lie further apart.
constexpr int kCollectionHalfSideDots = 40000;

/// Calls `visit(index, shape)` for the links of one page that may touch the window.
template <typename Visit>
void VisitPage(const LinkTable::Entry& entry, const DotBox& cells_of, const DotBox& window, DotPoint extent,
               Visit visit) {
  ForEachLinkNear(*entry.page, CellWindow(cells_of, extent, entry.page->grid_shift), window,
                  [&](int index, const LinkShape& shape) {
                    // A damaged page may hold more links than the tab file gives it numbers.
                    if (entry.Holds(entry.first_link + index)) visit(index, shape);
                  });
}

/// Calls `visit(entry, index, shape, window)` for the links that may touch the square of a query.
template <typename Visit>
void VisitNearLinks(const LinkTable& links, const Projection& projection, const NearLinkQuery& query, int link_limit,
                    Visit visit) {
  const auto [centre, inside] = projection.DegToDot(query.centre);
  if (!inside || query.capacity <= 0) return;
  const DotBox window = DotBox::Around(centre, projection.MetresToDots(query.radius_metres), projection.Extent());
  for (const LinkTable::Entry& entry : links.Entries()) {
    if (!entry.Passes(query.filter) || (link_limit > 0 && entry.last_link >= link_limit)) continue;
    VisitPage(entry, window, window, projection.Extent(),
              [&](int index, const LinkShape& shape) { visit(entry, index, shape, window); });
  }
}

/// Only a start on the east edge counts as inside; no other point on an edge does.
bool SegmentTouches(const DotSegment& segment, const DotBox& window) {
  const DotBox box = DotBox::Spanning(segment.start, segment.end);
  return window.min_x < box.max_x && (segment.start.x <= window.max_x || segment.end.x < window.max_x) &&
         window.min_y < box.max_y && box.min_y < window.max_y;
}

/// Whether a segment of the link touches the window. A link stored as one segment is tested as one, even when it is
/// only a point.
bool Touches(const LinkShape& shape, const DotBox& window) {
  if (shape.IsOneSegment()) return SegmentTouches(shape.OneSegment(), window);
  // Most links of a wide window start inside it, and then so does their first segment.
  const DotPoint first = shape.FirstPoint();
  if (window.min_x < first.x && first.x < window.max_x && window.min_y < first.y && first.y < window.max_y) {
    return shape.AnySegment([](const DotSegment&) { return true; });
  }
  return shape.AnySegment([&](const DotSegment& segment) { return SegmentTouches(segment, window); });
}

DotPoint StepBetween(DotPoint from, DotPoint to) { return {to.x - from.x, to.y - from.y}; }

std::optional<NearLinkEnds> EndsIfTouching(int link, const LinkShape& shape, const DotBox& window) {
  DotSegment first{shape.FirstPoint(), shape.FirstPoint()};
  DotSegment last = first;
  int count = 0;
  bool touches = false;
  shape.ForEachSegment([&](const DotSegment& segment) {
    if (count++ == 0) first = segment;
    last = segment;
    touches = touches || SegmentTouches(segment, window);
  });
  if (count == 0 && shape.IsOneSegment()) touches = SegmentTouches(first, window);
  if (!touches) return std::nullopt;
  return NearLinkEnds{link, first.start, StepBetween(first.start, first.end), last.end,
                      StepBetween(last.end, last.start)};
}

/// Keeps the nearest of the segments that it is shown. Each nearer one shrinks the window, which drops later ones
/// early.
class NearestSegment {
 public:
  NearestSegment(DotPoint point, std::int64_t half_side, DotPoint extent)
      : point_(point),
        extent_(extent),
        window_(DotBox::Around(point, half_side, extent)),
        best_{.distance = 2.0 * half_side} {}

  const DotBox& Window() const { return window_; }
  const std::optional<MapObject>& Link() const { return link_; }
  const SegmentProjection& Best() const { return best_; }

  void Consider(const MapObject& link, const LinkShape& shape) {
    shape.ForEachSegment([&](const DotSegment& segment) {
      if (!DotBox::Spanning(segment.start, segment.end).Overlaps(window_)) return;
      const SegmentProjection projection = ProjectPointOnSegment(point_, segment);
      if (projection.distance >= best_.distance) return;
      best_ = projection;
      link_ = link;
      const auto half_side = static_cast<std::int64_t>(projection.distance) + 1;
      if (half_side < window_.max_x - point_.x) window_ = DotBox::Around(point_, half_side, extent_);
    });
  }

 private:
  DotPoint point_;
  DotPoint extent_;
  DotBox window_;
  SegmentProjection best_;
  std::optional<MapObject> link_;
};

/// The nearest road that touches the square, but only one within twice the half side.
NearestSegment SearchSquare(const LinkTable& links, const Projection& projection, DotPoint point,
                            std::int64_t half_side, LinkFilter filter, int link_limit) {
  NearestSegment nearest(point, half_side, projection.Extent());
  const DotBox whole_window = nearest.Window();
  for (const LinkTable::Entry& entry : links.Entries()) {
    if (link_limit > 0 && entry.first_link >= link_limit) break;
    if (!entry.Passes(filter)) continue;
    VisitPage(entry, whole_window, nearest.Window(), projection.Extent(), [&](int index, const LinkShape& shape) {
      nearest.Consider({entry.page, index}, shape);
    });
  }
  return nearest;
}

}  // namespace

bool CompareNearLinks(const NearLinkRecord& a, const NearLinkRecord& b) {
  return std::tie(a.link, a.segment) < std::tie(b.link, b.segment);
}

std::vector<int> LinkSearch::FindNearLinks(const NearLinkQuery& query, int link_limit) const {
  std::vector<int> links;
  VisitNearLinks(links_, projection_, query, link_limit,
                 [&](const LinkTable::Entry& entry, int index, const LinkShape& shape, const DotBox& window) {
                   if (std::ssize(links) < query.capacity && Touches(shape, window))
                     links.push_back(entry.first_link + index);
                 });
  return links;
}

std::vector<NearLinkEnds> LinkSearch::FindNearLinkEnds(const NearLinkQuery& query, int link_limit) const {
  std::vector<NearLinkEnds> found;
  VisitNearLinks(links_, projection_, query, link_limit,
                 [&](const LinkTable::Entry& entry, int index, const LinkShape& shape, const DotBox& window) {
                   if (std::ssize(found) == query.capacity) return;
                   if (const auto ends = EndsIfTouching(entry.first_link + index, shape, window))
                     found.push_back(*ends);
                 });
  return found;
}

std::vector<NearLinkRecord> LinkSearch::GetNearLinksSorted(const NearLinkQuery& query) const {
  std::vector<NearLinkRecord> records;
  const auto collect = [&](const LinkTable::Entry& entry, int index, const LinkShape& shape, const DotBox& window) {
    int number = 0;
    shape.ForEachSegment([&](const DotSegment& segment) {
      if (SegmentTouches(segment, window)) {
        if (std::ssize(records) == query.capacity) records.pop_back();
        records.push_back({entry.first_link + index, segment.start, segment.end, number, entry.page->IsRoutable()});
      }
      ++number;
    });
  };
  VisitNearLinks(links_, projection_, query, 0, collect);
  // The pages and their grids are mostly walked in this order already.
  if (!std::ranges::is_sorted(records, CompareNearLinks)) std::ranges::sort(records, CompareNearLinks);
  return records;
}

std::optional<NearestLink> LinkSearch::FindNearestLink(GeoPoint point, LinkFilter filter, int link_limit) const {
  const auto [dots, inside] = projection_.DegToDot(point);
  if (!inside || links_.Entries().empty()) return std::nullopt;
  const std::int64_t factor = link_limit > 0 ? kLimitedSearchFactor : 1;
  const std::int64_t last_half_side = factor * projection_.MetresToDots(kLastHalfSideMetres);
  for (std::int64_t half_side = factor * projection_.MetresToDots(kFirstHalfSideMetres);;
       half_side += projection_.MetresToDots(kHalfSideGrowthMetres)) {
    NearestSegment nearest = SearchSquare(links_, projection_, dots, half_side, filter, link_limit);
    if (!nearest.Link()) {
      if (half_side >= last_half_side) return std::nullopt;
      continue;
    }
    // A road found in the square may lie beyond its half side, and then one outside the square may be nearer.
    if (nearest.Best().distance > half_side) {
      const auto reach = static_cast<std::int64_t>(nearest.Best().distance) + 1;
      nearest = SearchSquare(links_, projection_, dots, reach, filter, link_limit);
    }
    const MapObject& link = *nearest.Link();
    const ExactDotPoint foot = nearest.Best().foot;
    return NearestLink{link, FindPercentToEnd(link, foot, projection_.MetresPerDot()).percent, nearest.Best().side,
                       projection_.DotToDeg(foot).point};
  }
}

std::optional<MapObject> LinkSearch::FindNearestOf(GeoPoint point, std::span<const MapObject> links) const {
  const auto [dots, inside] = projection_.DegToDot(point);
  if (!inside) return std::nullopt;
  NearestSegment nearest(dots, kCollectionHalfSideDots, projection_.Extent());
  // A copy, since a message about a damaged link runs timers that may refill the set.
  for (const MapObject& link : std::vector(links.begin(), links.end())) {
    const std::optional<LinkShape> shape = link.page->HasLinkGeometry() ? FindLinkShape(link) : std::nullopt;
    if (shape && shape->MayTouch(nearest.Window())) nearest.Consider(link, *shape);
  }
  return nearest.Link();
}

}  // namespace wendomarix
