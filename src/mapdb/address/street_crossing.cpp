/*
 * Finds where two streets meet, or else how near they come. Both streets are broken into straight
 * segments, and every pair is compared until the answer is settled, carrying the best approach so
 * far from pair to pair. That approach both discards distant pairs early and decides whether a new
 * one counts. Distances stay in dots during the search and are turned into metres at the end to
 * grade a near miss.
 */
#include "mapdb/address/street_crossing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "mapdb/map_list.h"
#include "mapdb/marked_collections.h"

namespace wendomarix {
namespace {

// The search starts from this distance, so streets that do not touch and stay at least this far
// apart end as nothing to compare.
constexpr double kFarthestApproachDots = 5'000'000;
constexpr double kCloseMetres = 25;
constexpr double kNearMetres = 100;

/// The cross product of the two directions.
std::int64_t Cross(const DotSegment& a, const DotSegment& b) {
  // Coordinates are widened before subtracting, so the differences are taken in 64 bits.
  return (std::int64_t{a.end.x} - a.start.x) * (std::int64_t{b.end.y} - b.start.y) -
         (std::int64_t{a.end.y} - a.start.y) * (std::int64_t{b.end.x} - b.start.x);
}

/// Whether the ends of `segment` are not both on the same side of `line`. Compares signs: a product could overflow.
bool Straddles(const DotSegment& segment, const DotSegment& line) {
  const std::int64_t start_side = Cross({line.start, segment.start}, line);
  const std::int64_t end_side = Cross({line.start, segment.end}, line);
  // A side of 0 means the end lies on the line, which counts as straddling, so segments that just
  // touch pass.
  return !(start_side > 0 && end_side > 0) && !(start_side < 0 && end_side < 0);
}

SegmentIntersection Meeting(SegmentContact contact, ExactDotPoint point) { return {contact, {point, 0}}; }

/// For segments on one line that have at least a point in common.
SegmentIntersection IntersectCollinear(const DotSegment& first, const DotSegment& second) {
  // Compares by x, or by y for a vertical segment. The caller has ruled out segments that are
  // single points, so the chosen coordinate differs between the two ends.
  const auto along = [&](DotPoint point) { return first.start.x != first.end.x ? point.x : point.y; };
  const auto [low, high] = std::ranges::minmax(first.start, first.end, {}, along);
  // The segments share a point, so a second one that does not reach past `low` touches there
  // alone. For 0 to 10 and 10 to 20 the next line gives a crossing at 10, while 5 to 20 gives an
  // overlap at 5.
  if (std::max(along(second.start), along(second.end)) <= along(low)) return Meeting(SegmentContact::kCrossing, low);
  if (std::min(along(second.start), along(second.end)) >= along(high)) return Meeting(SegmentContact::kCrossing, high);
  for (const DotPoint end : {second.start, second.end}) {
    if (along(low) <= along(end) && along(end) <= along(high)) return Meeting(SegmentContact::kOverlap, end);
  }
  // Both ends of the second lie beyond the first, which is covered whole, so any of its points
  // will do.
  return Meeting(SegmentContact::kOverlap, first.start);
}

SegmentIntersection IntersectTouching(const DotSegment& first, const DotSegment& second) {
  // A turn of 0 means parallel directions or a segment that is a single point. Otherwise share /
  // turn is the fraction of the first segment at which they cross. For (0,0)-(10,0) and
  // (4,-2)-(4,2), turn is 40 and share is 16, so x is 10 * 16 / 40 = 4.
  if (const std::int64_t turn = Cross(first, second); turn != 0) {
    // Multiplying before dividing keeps a crossing that lies on a whole dot exact.
    const auto share = static_cast<double>(Cross({first.start, second.start}, second));
    const auto at = [&](double from, double to) { return from + (to - from) * share / static_cast<double>(turn); };
    return Meeting(SegmentContact::kCrossing, {at(first.start.x, first.end.x), at(first.start.y, first.end.y)});
  }
  if (first.start == first.end) return Meeting(SegmentContact::kCrossing, first.start);
  if (second.start == second.end) return Meeting(SegmentContact::kCrossing, second.start);
  return IntersectCollinear(first, second);
}

// Between segments that do not meet, the shortest distance starts at an end of one of them, so
// four projections suffice. Only a strictly smaller distance replaces the best.
SegmentIntersection MeasureGap(const DotSegment& first, const DotSegment& second, const Approach& best) {
  SegmentIntersection result{SegmentContact::kNone, best};
  const auto offer = [&](ExactDotPoint on_first, double distance) {
    if (distance < result.approach.distance) result = {SegmentContact::kNearer, {on_first, distance}};
  };
  for (const DotPoint end : {first.start, first.end}) offer(end, ProjectPointOnSegment(end, second).distance);
  for (const DotPoint end : {second.start, second.end}) {
    const SegmentProjection projection = ProjectPointOnSegment(end, first);
    // The foot is offered and not the end itself, because the approach must lie on the first
    // street.
    offer(projection.foot, projection.distance);
  }
  return result;
}

/// The wider of the gaps between two boxes along the axes; 0 or less when they touch.
std::int64_t GapBetween(const DotBox& a, const DotBox& b) {
  return std::max({std::int64_t{a.min_x} - b.max_x, std::int64_t{b.min_x} - a.max_x, std::int64_t{a.min_y} - b.max_y,
                   std::int64_t{b.min_y} - a.max_y});
}

std::vector<DotSegment> SegmentsOf(const MarkedCollections& set) {
  std::vector<DotSegment> segments;
  // A copy, since a message about a damaged link runs timers that may refill the set.
  for (const MapObject& link : std::vector(set.Members().begin(), set.Members().end())) {
    const std::vector<DotPoint> points = GetLineForLink(link);
    // Starting at 1 lets a line of no points or one point give no segments.
    for (std::size_t i = 1; i < points.size(); ++i) segments.push_back({points[i - 1], points[i]});
  }
  return segments;
}

bool IsSameDot(ExactDotPoint a, ExactDotPoint b) {
  // Whole dots are compared because a crossing at a joint is found once for each segment that ends
  // there, and rounding could make the results differ slightly.
  return std::trunc(a.x) == std::trunc(b.x) && std::trunc(a.y) == std::trunc(b.y);
}

struct DotCrossing {
  CrossingState state = CrossingState::kNothingToCompare;
  Approach approach{{}, kFarthestApproachDots};
};

DotCrossing FindStreetCrossing(const std::vector<DotSegment>& firsts, const std::vector<DotSegment>& seconds) {
  DotCrossing best;
  for (const DotSegment& second : seconds) {
    for (const DotSegment& first : firsts) {
      const auto [contact, approach] = IntersectSegments(first, second, best.approach);
      if (contact == SegmentContact::kNone) continue;
      const bool crosses_again = best.state == CrossingState::kOneCrossing && contact == SegmentContact::kCrossing &&
                                 !IsSameDot(approach.point, best.approach.point);
      // An overlap or a second, different crossing settles the answer, so the remaining pairs are
      // skipped.
      if (contact == SegmentContact::kOverlap || crosses_again) return {CrossingState::kSeveralCrossings, approach};
      // A crossing sets the distance to 0, and nothing can be nearer than that, so a found
      // crossing does not fall back to far apart.
      best = {contact == SegmentContact::kCrossing ? CrossingState::kOneCrossing : CrossingState::kFarApart, approach};
    }
  }
  return best;
}

}  // namespace

SegmentIntersection IntersectSegments(const DotSegment& first, const DotSegment& second, const Approach& best) {
  const std::int64_t gap =
      GapBetween(DotBox::Spanning(first.start, first.end), DotBox::Spanning(second.start, second.end));
  // The gap between the boxes is at most the real distance, so such a pair cannot improve on the
  // best.
  if (static_cast<double>(gap) > best.distance + 1) return {SegmentContact::kNone, best};
  // The box test is needed too: two separate segments on one line pass both side tests.
  if (gap <= 0 && Straddles(second, first) && Straddles(first, second)) return IntersectTouching(first, second);
  return MeasureGap(first, second, best);
}

StreetCrossing LocateCrossing(const MapList& map, const MarkedCollections& first, const MarkedCollections& second) {
  auto [state, approach] = FindStreetCrossing(SegmentsOf(first), SegmentsOf(second));
  if (state == CrossingState::kNothingToCompare) return {};
  if (state == CrossingState::kFarApart) {
    const double metres = approach.distance * map.GetMetersPerDot();
    // The order matters: 20 metres passes both tests, and the narrower state must be set last.
    if (metres <= kNearMetres) state = CrossingState::kWithin100Metres;
    if (metres <= kCloseMetres) state = CrossingState::kWithin25Metres;
  }
  return {state, map.DotToDeg(approach.point).point};
}

}  // namespace wendomarix
