/*
 * Lays geographic data out on the flat plane of a map and hands it on as lines, areas and spots.
 * ProjectionAround fixes the plane and refuses regions that no map can hold. The constructor then
 * converts every node once into dots_, where the const methods look nodes up by index. ForEachArea
 * builds rings through LineOf and JoinedLines, turns and clips them, and ForEachSpot relies on it
 * for its points within areas.
 */
#include "mapbuild/source/projected_source.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "mapbuild/build_error.h"
#include "mapbuild/geometry/clipping.h"
#include "mapdb/format/map_format.h"

namespace wendomarix::mapbuild {
namespace {

constexpr double kMarginMetres = 2000;
constexpr double kMaxLongitude = 180;
constexpr double kFullCircle = 360;
constexpr double kMaxLatitude = 90;

enum class RingRole { kOutline, kHole };

// Turns a ring so that an outline has a positive signed area and a hole a negative one: at -50 an
// outline is reversed and a hole stays. Open rings and rings without area are dropped.
void AddRing(Polygon& polygon, Polyline ring, RingRole role) {
  const double area = SignedArea(ring);
  if (ring.front() != ring.back() || area == 0) return;
  if ((area > 0) != (role == RingRole::kOutline)) std::ranges::reverse(ring);
  polygon.push_back(std::move(ring));
}

}  // namespace

// Needs at least one position, since minmax has no result for an empty range.
Projection ProjectionAround(std::span<const GeoPoint> positions) {
  const auto [west, east] = std::ranges::minmax(positions, {}, &GeoPoint::longitude);
  const auto [south, north] = std::ranges::minmax(positions, {}, &GeoPoint::latitude);
  const GeoPoint centre{(west.longitude + east.longitude) / 2, (south.latitude + north.latitude) / 2};
  const double margin_north = kMarginMetres * map_format::kDegreesPerMetre;
  // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees the cosine is
  // 0.5, so 2 km take twice as many degrees as northwards.
  const double margin_east = margin_north / std::cos(centre.latitude * map_format::kRadiansPerDegree);
  // The margin ends at longitude 180, where the plane of a map ends: its longitudes only grow from west to east.
  const GeoBox limits{{std::max(west.longitude - margin_east, -kMaxLongitude), south.latitude - margin_north},
                      {std::min(east.longitude + margin_east, kMaxLongitude), north.latitude + margin_north}};

  if (limits.min.latitude < -kMaxLatitude || limits.max.latitude > kMaxLatitude) {
    throw BuildError("the region reaches a pole");
  }
  // Tests the positions, since the limits are already clamped to 180 and would pass.
  if (west.longitude < -kMaxLongitude || east.longitude > kMaxLongitude) {
    throw BuildError("the region lies off the Earth");
  }
  // Positions on both sides of longitude 180 lie nearer to each other across it than around the Earth.
  if (east.longitude - west.longitude > kMaxLongitude) {
    throw BuildError("the region crosses longitude 180, where a map must end");
  }
  const Projection projection({.limits = limits, .centre = centre, .reference_latitude = centre.latitude});
  // The extent, margins included, must fit 256 grid cells: 524287 >> 11 is 255, but 524288 would
  // start cell 256.
  if (std::max(projection.Extent().x, projection.Extent().y) >= kMaxMapDots) {
    throw BuildError("the region is too large: a map is at most 520 km wide and high");
  }
  return projection;
}

// Keeps a reference to the data, which must outlive this object. Dots follow the order of the
// nodes, so one index serves both.
ProjectedSource::ProjectedSource(const SourceData& data, const Projection& projection)
    : data_(data), limits_(DotBox::Spanning({}, projection.Extent())) {
  dots_.reserve(data.nodes.size());
  const double centre = projection.Centre().longitude;
  for (GeoPoint node : data.nodes) {
    // A line that goes on across longitude 180 goes on beyond the map's edge there, not from the far side of the plane.
    if (node.longitude - centre > kMaxLongitude) node.longitude -= kFullCircle;
    // With the centre at 170, a node at -175 is 345 degrees away and becomes 185, 15 degrees east
    // of the centre.
    if (centre - node.longitude > kMaxLongitude) node.longitude += kFullCircle;
    dots_.push_back(projection.DegToDotInf(node).point);
  }
}

Polyline ProjectedSource::LineOf(std::span<const int> nodes) const {
  Polyline line;
  line.reserve(nodes.size());
  for (const int node : nodes) Extend(line, dots_[node]);
  return line;
}

std::vector<Polyline> ProjectedSource::JoinedLines(std::span<const int> ways) const {
  // Maps each end node to places in `ways`, not to indexes of data_.ways. A closed way is entered
  // twice under one node.
  std::multimap<int, size_t> by_end;
  for (size_t i = 0; i < ways.size(); ++i) {
    by_end.emplace(data_.ways[ways[i]].nodes.front(), i);
    by_end.emplace(data_.ways[ways[i]].nodes.back(), i);
  }
  std::vector<bool> used(ways.size());
  // Appends unused ways at the back until the line closes or none fits. Where several fit, the one
  // listed first wins.
  const auto grow = [&](std::vector<int>& nodes) {
    while (nodes.front() != nodes.back()) {
      const auto [first, last] = by_end.equal_range(nodes.back());
      const auto next = std::find_if(first, last, [&](const auto& entry) { return !used[entry.second]; });
      if (next == last) return;
      used[next->second] = true;
      std::vector<int> more = data_.ways[ways[next->second]].nodes;
      if (more.front() != nodes.back()) std::ranges::reverse(more);
      nodes.insert(nodes.end(), more.begin() + 1, more.end());
    }
  };

  std::vector<Polyline> lines;
  for (size_t i = 0; i < ways.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    std::vector<int> nodes = data_.ways[ways[i]].nodes;
    // The second round grows the former front, and its reversal restores the direction of the
    // first way.
    for (int end = 0; end < 2; ++end) {
      grow(nodes);
      std::ranges::reverse(nodes);
    }
    lines.push_back(LineOf(nodes));
  }
  return lines;
}

void ProjectedSource::ForEachArea(const TagFilter& filter,
                                  const std::function<void(const Tags&, Polygon)>& visit) const {
  const auto offer = [&](const Tags& tags, Polygon polygon) {
    polygon = Clipped(std::move(polygon), Figure::kArea, limits_);
    // An area wholly off the map has nothing left after clipping and is not visited.
    if (Area(polygon) > 0) visit(tags, std::move(polygon));
  };
  for (const SourceData::Way& way : data_.ways) {
    if (way.nodes.front() != way.nodes.back() || !filter(way.tags)) continue;
    Polygon polygon;
    AddRing(polygon, LineOf(way.nodes), RingRole::kOutline);
    offer(way.tags, std::move(polygon));
  }
  for (const SourceData::Multipolygon& area : data_.multipolygons) {
    if (!filter(area.tags)) continue;
    Polygon polygon;
    for (Polyline& ring : JoinedLines(area.outer_ways)) AddRing(polygon, std::move(ring), RingRole::kOutline);
    for (Polyline& ring : JoinedLines(area.inner_ways)) AddRing(polygon, std::move(ring), RingRole::kHole);
    offer(area.tags, std::move(polygon));
  }
}

void ProjectedSource::ForEachSpot(const TagFilter& filter,
                                  const std::function<void(const Tags&, DotPoint)>& visit) const {
  for (const auto& [node, tags] : data_.tagged_nodes) {
    if (limits_.Contains(dots_[node]) && filter(tags)) visit(tags, dots_[node]);
  }
  // The polygon is already clipped, so the point lies on the map even when the area reaches beyond
  // it.
  ForEachArea(filter, [&](const Tags& tags, const Polygon& polygon) { visit(tags, InnerPoint(polygon)); });
}

}  // namespace wendomarix::mapbuild
