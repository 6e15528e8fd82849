#include "mapbuild/roads/route_levels.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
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
constexpr std::uint32_t kMajorReachMetres = 400;
constexpr std::uint32_t kMajorReachTenths = 300;
/// The reach from which a link is on the top levels: well inside the backbone's smallest surroundings of an end.
constexpr std::uint32_t kTopReachMetres = 1500;
constexpr std::uint32_t kTopReachTenths = 1200;

/// The sample's searches share the cores, each thread with its own workspace of about 20 bytes a peak.
constexpr unsigned kMaxThreads = 8;

enum class Cost { kLength, kTime };

/// Costs and reaches in metres or tenths of a second. A sum of them stays far below 2^32 on any map that the format
/// can hold.
using Weights = std::vector<std::uint32_t>;

/// The drivable network as the sample's searches walk it: the departures, with each arc's weight in each cost beside
/// where it leads.
class SearchGraph {
 public:
  /// An arc as the search follows it: where it leads, and at what cost.
  struct Step {
    std::uint32_t to_peak = 0;
    std::uint32_t weight = 0;
  };

  SearchGraph(const LinkNetwork& network, const Departures& departures) : departures_(departures) {
    for (std::uint32_t index = 0; index < departures.ArcCount(); ++index) {
      const Arc& arc = departures.ArcAt(index);
      const Link& link = network.links[arc.link];
      const auto to_peak = static_cast<std::uint32_t>(arc.to_peak);
      steps_[0].push_back({to_peak, static_cast<std::uint32_t>(LengthMetres(link))});
      steps_[1].push_back({to_peak, static_cast<std::uint32_t>(TimeTenths(network, link))});
      heaviest_ = std::max({heaviest_, steps_[0].back().weight, steps_[1].back().weight});
    }
  }

  std::uint32_t PeakCount() const { return static_cast<std::uint32_t>(departures_.PeakCount()); }
  Departures::IndexRange Arcs(std::uint32_t peak) const { return departures_.Range(static_cast<int>(peak)); }
  const std::vector<Step>& Steps(Cost cost) const { return steps_[cost == Cost::kLength ? 0 : 1]; }
  const Arc& ArcAt(std::uint32_t index) const { return departures_.ArcAt(index); }
  std::uint32_t Heaviest() const { return heaviest_; }

 private:
  const Departures& departures_;
  std::array<std::vector<Step>, 2> steps_;  ///< By length, and by time.
  std::uint32_t heaviest_ = 0;
};

/// The arrays that one search needs, kept from one start to the next.
class ReachSearch {
 public:
  explicit ReachSearch(const SearchGraph& graph)
      : graph_(graph),
        costs_(graph.PeakCount(), kUnreached),
        last_arcs_(graph.PeakCount(), kNoArc),
        beyond_(graph.PeakCount(), 0),
        buckets_(graph.Heaviest() + std::size_t{1}) {}

  /// Raises each link's reach to that on the best routes out of one start.
  void AddReaches(Cost cost, int start, Weights& reaches) {
    const std::vector<SearchGraph::Step>& steps = graph_.Steps(cost);
    Settle(steps, static_cast<std::uint32_t>(start));
    // How far the best routes go on beyond each peak, the farthest first.
    for (auto peak = settled_.rbegin(); peak != settled_.rend(); ++peak) {
      const std::uint32_t arc = last_arcs_[*peak];
      if (arc == kNoArc) continue;
      const std::uint32_t from_start = beyond_[*peak] + steps[arc].weight;
      std::uint32_t& from_beyond = beyond_[graph_.ArcAt(arc).from_peak];
      from_beyond = std::max(from_beyond, from_start);
      std::uint32_t& reach = reaches[graph_.ArcAt(arc).link];
      reach = std::max(reach, std::min(costs_[*peak], from_start));
    }
    for (const std::uint32_t peak : settled_) {
      costs_[peak] = kUnreached;
      last_arcs_[peak] = kNoArc;
      beyond_[peak] = 0;
    }
    settled_.clear();
  }

 private:
  static constexpr std::uint32_t kUnreached = std::numeric_limits<std::uint32_t>::max();
  static constexpr std::uint32_t kNoArc = std::numeric_limits<std::uint32_t>::max();

  /// Dijkstra's search of the whole network from `start`, which leaves the peaks in the order settled: by cost, and
  /// peaks of equal cost by number. Costs are whole and every weight is at least 1, so the open peaks fill a ring of
  /// one bucket a cost, one longer than the heaviest arc, and a bucket is complete once the search comes to it.
  void Settle(const std::vector<SearchGraph::Step>& steps, std::uint32_t start) {
    const std::size_t ring_size = buckets_.size();
    costs_[start] = 0;
    buckets_[0].push_back(start);
    std::size_t open_count = 1;
    std::size_t slot = 0;  // The bucket of `cost`.
    for (std::uint32_t cost = 0; open_count > 0; ++cost, slot = slot + 1 == ring_size ? 0 : slot + 1) {
      std::vector<std::uint32_t>& bucket = buckets_[slot];
      if (bucket.empty()) continue;
      open_count -= bucket.size();
      std::ranges::sort(bucket);
      for (const std::uint32_t peak : bucket) {
        if (cost != costs_[peak]) continue;  // Reached more cheaply since.
        settled_.push_back(peak);
        for (auto [arc, end] = graph_.Arcs(peak); arc < end; ++arc) {
          const SearchGraph::Step step = steps[arc];
          const std::uint32_t total = cost + step.weight;
          if (total >= costs_[step.to_peak]) continue;
          costs_[step.to_peak] = total;
          last_arcs_[step.to_peak] = arc;
          const std::size_t to_slot = slot + step.weight;
          buckets_[to_slot < ring_size ? to_slot : to_slot - ring_size].push_back(step.to_peak);
          ++open_count;
        }
      }
      bucket.clear();
    }
  }

  const SearchGraph& graph_;
  std::vector<std::uint32_t> costs_;
  std::vector<std::uint32_t> last_arcs_;  ///< The arc by which each peak was reached.
  std::vector<std::uint32_t> beyond_;
  std::vector<std::uint32_t> settled_;
  std::vector<std::vector<std::uint32_t>> buckets_;  ///< Open peaks, by their cost, in a ring.
};

/// The greatest reach of each link over the sample's starts, by length and by time.
struct SampleReaches {
  Weights metres;
  Weights tenths;
};

SampleReaches Reaches(const LinkNetwork& network, const Departures& departures, const std::vector<int>& starts) {
  const SearchGraph graph(network, departures);
  constexpr std::array kCosts = {Cost::kLength, Cost::kTime};
  // Each thread takes the next search that none has taken, and keeps the greatest reaches that its own searches found;
  // the greatest of all does not depend on which thread ran which search.
  const size_t search_count = kCosts.size() * starts.size();
  const unsigned thread_count = std::clamp(std::thread::hardware_concurrency(), 1U, kMaxThreads);
  using Found = std::array<Weights, kCosts.size()>;
  std::vector<Found> found(thread_count, Found{Weights(network.links.size()), Weights(network.links.size())});
  std::atomic<size_t> next_search = 0;
  {
    std::vector<std::jthread> threads;
    for (unsigned t = 0; t < thread_count; ++t) {
      threads.emplace_back([&, t] {
        ReachSearch search(graph);
        for (size_t i; (i = next_search++) < search_count;) {
          const size_t cost = i % kCosts.size();
          search.AddReaches(kCosts[cost], starts[i / kCosts.size()], found[t][cost]);
        }
      });
    }
  }
  for (unsigned t = 1; t < thread_count; ++t) {
    for (size_t cost = 0; cost < kCosts.size(); ++cost) {
      std::ranges::transform(found[0][cost], found[t][cost], found[0][cost].begin(),
                             [](std::uint32_t a, std::uint32_t b) { return std::max(a, b); });
    }
  }
  return {std::move(found[0][0]), std::move(found[0][1])};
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
  const auto [metres, tenths] = Reaches(network, departures, starts);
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
