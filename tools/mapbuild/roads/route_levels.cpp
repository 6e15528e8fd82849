#include "mapbuild/roads/route_levels.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <random>
#include <thread>

#include "mapbuild/roads/connectivity.h"

namespace wendomarix::mapbuild {
namespace {

// A link's reach is how far a best route that uses it goes on beyond it, at least, on the nearer of its two sides; it
// is measured on the best routes from a sample of starts to everywhere. The road hierarchy searches freely only near
// the two ends of a route, and the backbone's corridor holds only a few kilometres around them: a link of small reach
// is needed only there.

/// Best routes are followed out of so many starts, in each of the two costs. Starts spread over the whole map, so that
/// the sample finds the links that many long routes use.
constexpr int kSampleStarts = 192;
constexpr unsigned kSampleSeed = 1;

/// The reach from which a link is on the major levels, in each cost: a little more than the hierarchy searches freely
/// around the start, and than the destination area's core.
constexpr long kMajorReachMetres = 400;
constexpr long kMajorReachTenths = 300;
/// The reach from which a link is on the top levels: well inside the backbone's smallest surroundings of an end.
constexpr long kTopReachMetres = 1500;
constexpr long kTopReachTenths = 1200;

constexpr unsigned kMaxThreads = 4;

enum class Cost { kLength, kTime };

using Weights = std::vector<long>;

/// The greatest reach of each link, from the best routes out of one start.
void AddReaches(const Departures& departures, const Weights& weights, int start, Weights& reaches) {
  const int peak_count = departures.PeakCount();
  constexpr long kUnreached = std::numeric_limits<long>::max();
  std::vector<long> costs(peak_count, kUnreached);
  std::vector<const Arc*> last_arcs(peak_count, nullptr);
  std::vector<int> settled;
  using Entry = std::pair<long, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.emplace(costs[start] = 0, start);
  while (!open.empty()) {
    const auto [cost, peak] = open.top();
    open.pop();
    if (cost > costs[peak]) continue;
    settled.push_back(peak);
    for (const Arc& arc : departures[peak]) {
      const long total = cost + weights[arc.link];
      if (total >= costs[arc.to_peak]) continue;
      open.emplace(costs[arc.to_peak] = total, arc.to_peak);
      last_arcs[arc.to_peak] = &arc;
    }
  }
  // How far the best routes go on beyond each peak, the farthest first.
  std::vector<long> beyond(peak_count, 0);
  for (auto peak = settled.rbegin(); peak != settled.rend(); ++peak) {
    const Arc* arc = last_arcs[*peak];
    if (!arc) continue;
    const long from_start = beyond[*peak] + weights[arc->link];
    beyond[arc->from_peak] = std::max(beyond[arc->from_peak], from_start);
    long& reach = reaches[arc->link];
    reach = std::max(reach, std::min(costs[*peak], from_start));
  }
}

/// The greatest reach of each link over the sample's starts, in one cost.
Weights Reaches(const LinkNetwork& network, const Departures& departures, const std::vector<int>& starts, Cost cost) {
  Weights weights(network.links.size());
  for (int i = 0; i < network.LinkCount(); ++i) {
    const Link& link = network.links[i];
    if (link.is_routable) weights[i] = cost == Cost::kLength ? LengthMetres(link) : TimeTenths(network, link);
  }
  const unsigned thread_count = std::clamp(std::thread::hardware_concurrency(), 1U, kMaxThreads);
  std::vector<Weights> reaches(thread_count, Weights(network.links.size()));
  {
    std::vector<std::jthread> threads;
    for (unsigned t = 0; t < thread_count; ++t) {
      threads.emplace_back([&, t] {
        for (size_t i = t; i < starts.size(); i += thread_count) AddReaches(departures, weights, starts[i], reaches[t]);
      });
    }
  }
  for (unsigned t = 1; t < thread_count; ++t)
    std::ranges::transform(reaches[0], reaches[t], reaches[0].begin(), [](long a, long b) { return std::max(a, b); });
  return reaches[0];
}

/// The same starts at every build: peaks of drivable links, spread at random over the map.
std::vector<int> SampleStarts(const Departures& departures) {
  std::vector<int> peaks;
  for (int peak = 0; peak < departures.PeakCount(); ++peak) {
    if (!departures[peak].empty()) peaks.push_back(peak);
  }
  std::mt19937 random(kSampleSeed);
  std::shuffle(peaks.begin(), peaks.end(), random);
  peaks.resize(std::min(peaks.size(), static_cast<size_t>(kSampleStarts)));
  return peaks;
}

}  // namespace

int ChooseRouteLevels(LinkNetwork& network) {
  const std::vector<int> before = [&] {
    std::vector<int> levels;
    for (const Link& link : network.links) levels.push_back(link.level);
    return levels;
  }();

  const Departures departures(network.DrivableArcs(), network.peak_count);
  const std::vector<int> starts = SampleStarts(departures);
  const Weights metres = Reaches(network, departures, starts, Cost::kLength);
  const Weights tenths = Reaches(network, departures, starts, Cost::kTime);
  for (int i = 0; i < network.LinkCount(); ++i) {
    Link& link = network.links[i];
    if (!link.is_routable) continue;
    if (metres[i] >= kTopReachMetres || tenths[i] >= kTopReachTenths) {
      link.level = std::min(link.level, kLastTopLevel);
    } else if (metres[i] >= kMajorReachMetres || tenths[i] >= kMajorReachTenths) {
      link.level = std::min(link.level, kLastMajorLevel);
    }
  }
  MendLevels(network, kLastTopLevel);
  MendLevels(network, kLastMajorLevel);

  int changed = 0;
  for (int i = 0; i < network.LinkCount(); ++i) changed += network.links[i].level != before[i];
  return changed;
}

}  // namespace wendomarix::mapbuild
