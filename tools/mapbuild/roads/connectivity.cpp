#include "mapbuild/roads/connectivity.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <utility>

namespace wendomarix::mapbuild {
namespace {

constexpr int kNone = -1;

/// A part beside the largest stays routable, like a real island, when it has this many links and this share of its
/// size.
constexpr int kMinPartLinks = 200;
constexpr double kMinPartShare = 0.05;
/// Major roads that are cut off from the rest are worth connecting when they are this long together.
constexpr double kMinFragmentMetres = 1000;
/// A connection prefers links that need no promotion.
constexpr double kMajorLinkWeight = 0.1;

/// Gives `label` to every unlabelled peak that can be reached from `start` over unlabelled ones.
void Flood(const Departures& departures, int start, int label, std::vector<int>& labels) {
  labels[start] = label;
  for (std::vector<int> pending = {start}; !pending.empty();) {
    const int peak = pending.back();
    pending.pop_back();
    for (const Arc& arc : departures[peak]) {
      if (labels[arc.to_peak] != kNone) continue;
      labels[arc.to_peak] = label;
      pending.push_back(arc.to_peak);
    }
  }
}

/// The peaks in the order in which a depth-first search is done with them.
std::vector<int> FinishingOrder(const Departures& departures) {
  std::vector<int> order;
  std::vector<bool> seen(departures.PeakCount());
  std::vector<std::pair<int, size_t>> path;
  for (int root = 0; root < departures.PeakCount(); ++root) {
    if (seen[root]) continue;
    seen[root] = true;
    path.emplace_back(root, 0);
    while (!path.empty()) {
      auto& [peak, tried] = path.back();
      if (tried == departures[peak].size()) {
        order.push_back(peak);
        path.pop_back();
      } else if (const int next = departures[peak][tried++].to_peak; !seen[next]) {
        seen[next] = true;
        path.emplace_back(next, 0);
      }
    }
  }
  return order;
}

/// The strongly connected parts of the links down to a level. A part is named by one of its peaks.
struct Parts {
  Parts(const LinkNetwork& network, int last_level) : of_peak(network.peak_count, kNone), sizes(network.peak_count) {
    const Departures departures(network.DrivableArcs(last_level), network.peak_count);
    const Departures arrivals = departures.Mirrored();
    const std::vector<int> order = FinishingOrder(departures);
    for (auto peak = order.rbegin(); peak != order.rend(); ++peak) {
      if (of_peak[*peak] == kNone) Flood(arrivals, *peak, *peak, of_peak);
    }
    for (const Link& link : network.links) {
      if (link.is_routable && link.level <= last_level && Holds(link)) ++sizes[of_peak[link.start_peak]];
    }
  }
  bool Holds(const Link& link) const { return of_peak[link.start_peak] == of_peak[link.end_peak]; }

  std::vector<int> of_peak;
  std::vector<int> sizes;  ///< In links.
};

/// For each peak, whether it belongs to the largest strongly connected set of links down to `last_level` in its part of
/// the network.
std::vector<bool> FindCores(const LinkNetwork& network, int last_level) {
  const Parts parts(network, kMinorLevel), major(network, last_level);
  std::vector<int> cores(network.peak_count, kNone);
  for (int peak = 0; peak < network.peak_count; ++peak) {
    int& core = cores[parts.of_peak[peak]];
    if (major.sizes[peak] > (core == kNone ? 0 : major.sizes[core])) core = peak;
  }
  std::vector<bool> in_core(network.peak_count);
  for (int peak = 0; peak < network.peak_count; ++peak)
    in_core[peak] = cores[parts.of_peak[peak]] == major.of_peak[peak];
  return in_core;
}

/// The peaks outside the cores that lie on fragments of upper road long enough to keep.
std::vector<int> PeaksToConnect(const LinkNetwork& network, const std::vector<bool>& in_core, int last_level) {
  std::vector<Arc> arcs = network.RoutableArcs(last_level);
  std::erase_if(arcs, [&](const Arc& arc) { return in_core[arc.from_peak]; });
  const Departures departures(arcs, network.peak_count);
  std::vector<int> fragments(network.peak_count, kNone);
  std::vector<double> metres(network.peak_count);
  for (const Arc& arc : arcs) {
    if (fragments[arc.from_peak] == kNone) Flood(departures, arc.from_peak, arc.from_peak, fragments);
    if (arc.is_forward || in_core[arc.to_peak])
      metres[fragments[arc.from_peak]] += Length(network.links[arc.link].points);
  }
  std::vector<int> peaks;
  for (const Arc& arc : arcs) {
    if (metres[fragments[arc.from_peak]] >= kMinFragmentMetres) peaks.push_back(arc.from_peak);
  }
  return peaks;
}

/// What it costs to connect a core over each link: its time at the limit, less on a link that needs no promotion.
std::vector<double> ConnectionCosts(const LinkNetwork& network, int last_level) {
  std::vector<double> costs(network.links.size());
  for (int i = 0; i < network.LinkCount(); ++i) {
    const Link& link = network.links[i];
    const double weight = link.level > last_level ? 1 : kMajorLinkWeight;
    costs[i] = weight * Length(link.points) / network.RoadOf(link).speed_kmh;
  }
  return costs;
}

/// For each peak outside the cores, the last arc of the cheapest way from a core.
std::vector<std::optional<Arc>> WaysFromCores(const LinkNetwork& network, const Departures& departures,
                                              const std::vector<bool>& in_core, const std::vector<double>& link_costs) {
  using Entry = std::pair<double, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  std::vector<double> costs(network.peak_count, INFINITY);
  std::vector<std::optional<Arc>> last_arcs(network.peak_count);
  for (int peak = 0; peak < network.peak_count; ++peak) {
    if (in_core[peak]) open.emplace(costs[peak] = 0, peak);
  }
  while (!open.empty()) {
    const auto [cost, peak] = open.top();
    open.pop();
    if (cost > costs[peak]) continue;
    for (const Arc& arc : departures[peak]) {
      const double total = cost + link_costs[arc.link];
      if (total >= costs[arc.to_peak]) continue;
      open.emplace(costs[arc.to_peak] = total, arc.to_peak);
      last_arcs[arc.to_peak] = arc;
    }
  }
  return last_arcs;
}

}  // namespace

int DropIslands(LinkNetwork& network) {
  const Parts parts(network, kMinorLevel);
  const int largest = parts.sizes.empty() ? 0 : std::ranges::max(parts.sizes);
  int dropped = 0;
  for (Link& link : network.links) {
    const int size = parts.Holds(link) ? parts.sizes[parts.of_peak[link.start_peak]] : kNone;
    if (!link.is_routable || size == largest || (size >= kMinPartLinks && size >= largest * kMinPartShare)) continue;
    link.is_routable = false;
    link.level = kMinorLevel;
    ++dropped;
  }
  return dropped;
}

int MendLevels(LinkNetwork& network, int last_level) {
  const std::vector<bool> in_core = FindCores(network, last_level);
  const std::vector<int> stranded = PeaksToConnect(network, in_core, last_level);
  const Departures departures(network.DrivableArcs(), network.peak_count);

  const std::vector<double> link_costs = ConnectionCosts(network, last_level);
  std::vector<bool> connected = in_core, connecting(network.links.size());
  for (const Departures& direction : {departures, departures.Mirrored()}) {
    std::vector<std::optional<Arc>> last_arcs = WaysFromCores(network, direction, in_core, link_costs);
    for (int peak : stranded) {
      while (const std::optional<Arc> arc = std::exchange(last_arcs[peak], std::nullopt)) {
        connected[peak] = connecting[arc->link] = true;
        peak = arc->from_peak;
      }
    }
  }

  int changed = 0;
  for (int i = 0; i < network.LinkCount(); ++i) {
    Link& link = network.links[i];
    const int before = link.level;
    if (connecting[i]) link.level = std::min(link.level, last_level);
    if (link.level <= last_level && (!connected[link.start_peak] || !connected[link.end_peak]))
      link.level = last_level + 1;
    if (link.level != before) ++changed;
  }
  return changed;
}

}  // namespace wendomarix::mapbuild
