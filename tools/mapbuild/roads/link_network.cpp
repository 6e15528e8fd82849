/*
 * Cuts links in two and turns them into arcs, the one-directional form that the graph searches
 * walk. `Departures` groups arcs by the peak they leave. It holds copies, so arcs taken before a
 * split still name the peaks of that time.
 */
#include "mapbuild/roads/link_network.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wendomarix::mapbuild {
namespace {

/// At 1 km/h, a metre takes so many tenths of a second.
constexpr long kTenthsPerMetreAtOneKmh = 36;

}  // namespace

Polyline LinkNetwork::PointsOf(const Arc& arc) const {
  const Polyline& points = links[arc.link].points;
  return arc.is_forward ? points : Polyline(points.rbegin(), points.rend());
}

// Both parts keep the cut vertex: of points 0 to 4, a cut at 2 leaves 0 to 2 here and 2 to 4 in
// the rest. Growing `links` may move its elements, so references into it must not be used after
// this call.
int LinkNetwork::Split(int link, size_t vertex) {
  Link rest = links[link];
  rest.points.erase(rest.points.begin(), rest.points.begin() + static_cast<std::ptrdiff_t>(vertex));
  links[link].points.resize(vertex + 1);
  links[link].points.shrink_to_fit();
  links[link].end_peak = rest.start_peak = peak_count++;
  links.push_back(std::move(rest));
  return LinkCount() - 1;
}

std::optional<int> LinkNetwork::SplitAt(int link, double along, double tolerance) {
  const size_t vertex = VertexAt(links[link].points, along, tolerance);
  return vertex == 0 ? std::nullopt : std::optional(Split(link, vertex));
}

void LinkNetwork::AddArcs(int link, std::vector<Arc>& arcs) const {
  const Arc forward{link, links[link].start_peak, links[link].end_peak};
  arcs.insert(arcs.end(), {forward, Reversed(forward)});
}

std::vector<Arc> LinkNetwork::RoutableArcs(int last_level) const {
  std::vector<Arc> arcs;
  for (int i = 0; i < LinkCount(); ++i) {
    if (links[i].is_routable && links[i].level <= last_level) AddArcs(i, arcs);
  }
  return arcs;
}

std::vector<Arc> LinkNetwork::DrivableArcs(int last_level) const {
  std::vector<Arc> arcs = RoutableArcs(last_level);
  std::erase_if(arcs, [this](const Arc& arc) { return !IsDrivable(arc); });
  return arcs;
}

long LengthMetres(const Link& link) { return std::max(1L, std::lround(Length(link.points))); }

long TimeTenths(const LinkNetwork& network, const Link& link) {
  // 100 m at 50 km/h gives 100 * 36 / 50 = 72, or 7.2 seconds. The speed must not be 0, which is
  // what a road closed to cars has.
  return std::max(1L, LengthMetres(link) * kTenthsPerMetreAtOneKmh / network.RoadOf(link).speed_kmh);
}

Arc Reversed(const Arc& arc) { return {arc.link, arc.to_peak, arc.from_peak, !arc.is_forward}; }

Departures::Departures(std::vector<Arc> arcs, int peak_count) : arcs_(arcs.size()), starts_(peak_count + 1) {
  // Arcs go in order of the peak that they leave, and those of one peak in the order given.
  for (const Arc& arc : arcs) ++starts_[arc.from_peak + 1];
  // Turns counts into first indexes: arcs that leave peaks 0, 2 and 0 of three give 0, 2, 2, 3.
  std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
  // The copy advances as arcs are placed, while `starts_` keeps the bounds.
  std::vector<size_t> next(starts_.begin(), starts_.end() - 1);
  for (const Arc& arc : arcs) arcs_[next[arc.from_peak]++] = arc;
}

Departures Departures::Mirrored() const {
  std::vector<Arc> arcs(arcs_.size());
  std::ranges::transform(arcs_, arcs.begin(), Reversed);
  return {std::move(arcs), PeakCount()};
}

}  // namespace wendomarix::mapbuild
