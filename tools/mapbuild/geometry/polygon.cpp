/*
 * Measures rings of dots, picks a point inside a polygon and tests whether points lie in it.
 * `InnerPoint`, `Bridge` and `Region::Contains` share `CrossingAt`, which finds where an edge
 * meets a horizontal line; the crossings, sorted or counted, tell inside from outside.
 * `WithHolesBridged` sorts rings by the sign of `SignedArea`, so it depends on their direction,
 * whereas `Region` goes by parity alone.
 */
#include "mapbuild/geometry/polygon.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wendomarix::mapbuild {
namespace {

constexpr int kBandHeight = 128;

/// The x at which an edge crosses the height `y`. Its upper end does not count, so that a vertex is met once.
std::optional<double> CrossingAt(DotPoint from, DotPoint to, int y) {
  // An end at exactly `y` counts as below it. A level edge fails the test too, so the division
  // never has a zero divisor.
  if ((from.y > y) == (to.y > y)) return std::nullopt;
  return from.x + static_cast<double>(to.x - from.x) * (y - from.y) / (to.y - from.y);
}

/// Splices a hole, which starts at its easternmost point, into the nearest outline to the east of it.
void Bridge(const Polyline& hole, std::vector<Polyline>& outlines) {
  const DotPoint start = hole.front();
  Polyline* owner = nullptr;
  size_t edge_end = 0;
  double nearest_x = INFINITY;
  for (Polyline& outline : outlines) {
    for (size_t i = 1; i < outline.size(); ++i) {
      // Seen from inside, the eastern side of an outline runs north.
      if (outline[i].y < outline[i - 1].y) continue;
      const std::optional<double> x = CrossingAt(outline[i - 1], outline[i], start.y);
      if (x && *x >= start.x && *x < nearest_x) owner = &outline, edge_end = i, nearest_x = *x;
    }
  }
  if (owner == nullptr) return;
  const DotPoint landing{static_cast<int>(std::lround(nearest_x)), start.y};
  Polyline detour = {landing};
  detour.insert(detour.end(), hole.begin(), hole.end());
  detour.push_back(landing);
  // The ring now runs to the landing, round the hole and back before it goes on to the edge's far
  // end. The hole's western side runs north within this ring, so a later hole further west can
  // land on it.
  owner->insert(owner->begin() + static_cast<std::ptrdiff_t>(edge_end), detour.begin(), detour.end());
}

}  // namespace

double SignedArea(PolylineView ring) {
  double twice = 0;
  for (size_t i = 1; i < ring.size(); ++i) {
    // For the square (0,0), (1,0), (1,1), (0,1), (0,0) only the top edge adds anything: 1 * (1 +
    // 1) = 2, halved to an area of 1.
    twice += static_cast<double>(ring[i - 1].x - ring[i].x) * (ring[i - 1].y + ring[i].y);
  }
  return twice / 2;
}

double Area(const Polygon& polygon) {
  double area = 0;
  for (const Polyline& ring : polygon) area += SignedArea(ring);
  return area;
}

DotBox BoxOf(const std::vector<Polyline>& lines) {
  DotBox box;
  for (const Polyline& line : lines) {
    for (const DotPoint dot : line) Include(box, dot);
  }
  return box;
}

DotPoint InnerPoint(const Polygon& polygon) {
  const DotBox box = BoxOf(polygon);
  const int y = box.min_y + (box.max_y - box.min_y) / 2;
  std::vector<double> crossings;
  for (const Polyline& ring : polygon) {
    for (size_t i = 1; i < ring.size(); ++i) {
      if (const std::optional<double> x = CrossingAt(ring[i - 1], ring[i], y)) crossings.push_back(*x);
    }
  }
  std::ranges::sort(crossings);
  DotPoint middle = polygon.front().front();
  double widest = 0;
  // Sorted crossings pair up as entry and exit. With 0, 10, 14 and 40 the widths are 10 and 26, so
  // x becomes 40 - 13 = 27.
  for (size_t i = 1; i < crossings.size(); i += 2) {
    if (const double width = crossings[i] - crossings[i - 1]; width > widest) {
      widest = width;
      middle = {static_cast<int>(std::lround(crossings[i] - width / 2)), y};
    }
  }
  return middle;
}

std::vector<Polyline> WithHolesBridged(Polygon polygon) {
  std::vector<Polyline> outlines, holes;
  for (Polyline& ring : polygon) (SignedArea(ring) > 0 ? outlines : holes).push_back(std::move(ring));
  for (Polyline& hole : holes) {
    // The repeated last point must go before the rotation, or it would end up in the middle of the
    // ring.
    hole.pop_back();
    std::rotate(hole.begin(), std::ranges::max_element(hole, {}, &DotPoint::x), hole.end());
    hole.push_back(hole.front());
  }
  // From east to west, so that no bridge runs through a hole that is still to come.
  std::ranges::stable_sort(holes, std::greater(), [](const Polyline& hole) { return hole.front().x; });
  for (const Polyline& hole : holes) Bridge(hole, outlines);
  return outlines;
}

// `Band` reads `box_` while `bands_` is being sized, so `box_` must stay declared before it.
Region::Region(const Polygon& polygon) : box_(BoxOf(polygon)), bands_(Band(box_.max_y) + 1) {
  for (const Polyline& ring : polygon) {
    for (size_t i = 1; i < ring.size(); ++i) {
      const auto [low, high] = std::minmax(ring[i - 1].y, ring[i].y);
      for (size_t band = Band(low); band <= Band(high); ++band) bands_[band].push_back({ring[i - 1], ring[i]});
    }
  }
}

size_t Region::Band(int y) const { return static_cast<size_t>((y - box_.min_y) / kBandHeight); }

bool Region::Contains(DotPoint point) const {
  if (!box_.Contains(point)) return false;
  // An edge that misses this height gives no crossing, and an empty optional never compares as
  // greater.
  const auto lies_east = [point](const Edge& edge) { return CrossingAt(edge.from, edge.to, point.y) > point.x; };
  return std::ranges::count_if(bands_[Band(point.y)], lies_east) % 2 == 1;
}

}  // namespace wendomarix::mapbuild
