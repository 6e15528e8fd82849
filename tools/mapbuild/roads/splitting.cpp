#include "mapbuild/roads/splitting.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "mapbuild/roads/chains.h"

namespace wendomarix::mapbuild {
namespace {

/// A link has one label, and positions on it are whole percents.
constexpr double kMaxLinkMetres = 400;
/// Guidance takes a link whose ends are this close on both axes for a straight stub.
constexpr int kStubDots = 10;

struct RoadWay {
  int road = 0;
  std::vector<int> nodes;  ///< In the direction of travel.
};

/// Makes one node of those that follow each other on a road and round to the same dot.
class NodeMerger {
 public:
  explicit NodeMerger(size_t count) : parents_(count) { std::iota(parents_.begin(), parents_.end(), 0); }
  void Merge(int a, int b) { parents_[Find(a)] = Find(b); }
  int Find(int node) {
    while (parents_[node] != node) node = parents_[node] = parents_[parents_[node]];
    return node;
  }

 private:
  std::vector<int> parents_;
};

void MergeCoincidentNodes(std::vector<RoadWay>& ways, std::span<const DotPoint> dots) {
  NodeMerger merger(dots.size());
  for (const RoadWay& way : ways) {
    for (size_t i = 1; i < way.nodes.size(); ++i) {
      if (dots[way.nodes[i - 1]] == dots[way.nodes[i]]) merger.Merge(way.nodes[i - 1], way.nodes[i]);
    }
  }
  for (RoadWay& way : ways) {
    for (int& node : way.nodes) node = merger.Find(node);
    way.nodes.erase(std::unique(way.nodes.begin(), way.nodes.end()), way.nodes.end());
  }
  std::erase_if(ways, [](const RoadWay& way) { return way.nodes.size() < 2; });
}

void AddLinks(LinkNetwork& network, std::vector<RoadWay> ways, std::span<const DotPoint> dots) {
  constexpr int kUnseen = -2, kSeenOnce = -1;
  MergeCoincidentNodes(ways, dots);
  std::vector<int> peaks(dots.size(), kUnseen);
  for (const RoadWay& way : ways) {
    for (const int node : way.nodes) {
      const bool is_end = node == way.nodes.front() || node == way.nodes.back();
      if (peaks[node] < 0) peaks[node] = is_end || peaks[node] == kSeenOnce ? network.peak_count++ : kSeenOnce;
    }
  }
  for (const RoadWay& way : ways) {
    const Road& road = network.roads[way.road];
    Link link{.points = {}, .road = way.road, .level = road.level, .is_routable = road.is_drivable};
    for (const int node : way.nodes) {
      link.points.push_back(dots[node]);
      if (peaks[node] < 0) continue;
      link.end_peak = peaks[node];
      if (link.points.size() > 1) network.links.push_back(link);
      link.start_peak = peaks[node];
      link.points = {dots[node]};
    }
  }
}

void CutIntoEqualPieces(LinkNetwork& network, int link) {
  const double length = Length(network.links[link].points);
  const int pieces = static_cast<int>(std::ceil(length / kMaxLinkMetres));
  for (int cut = 1; cut < pieces; ++cut) {
    const double rest = Length(network.links[link].points);
    link = network.SplitAt(link, rest / (pieces - cut + 1), kCutToleranceMetres).value_or(link);
  }
}

/// The vertex at which to split a link that comes back to its start, or 0 for any other.
size_t TurningVertex(const Link& link) {
  const DotPoint start = link.points.front();
  const auto reach = [start](DotPoint dot) { return std::max(std::abs(dot.x - start.x), std::abs(dot.y - start.y)); };
  const auto farthest = std::ranges::max_element(link.points, {}, reach);
  const int gap = reach(link.points.back());
  const bool comes_back = gap == 0 || (gap <= kStubDots && reach(*farthest) > kStubDots);
  return comes_back ? static_cast<size_t>(farthest - link.points.begin()) : 0;
}

/// A road whose ways all shrank to a point, as a way that lists one node twice or runs less than a dot does, has no
/// link: it is no road of the map, and its name names no street.
void DropRoadsWithoutLinks(LinkNetwork& network) {
  std::vector<int> new_indexes(network.roads.size(), -1);
  for (const Link& link : network.links) new_indexes[link.road] = 0;
  std::vector<Road> kept;
  for (size_t road = 0; road < network.roads.size(); ++road) {
    if (new_indexes[road] < 0) continue;
    new_indexes[road] = static_cast<int>(kept.size());
    kept.push_back(std::move(network.roads[road]));
  }
  network.roads = std::move(kept);
  for (Link& link : network.links) link.road = new_indexes[link.road];
}

}  // namespace

LinkNetwork SplitAtJunctions(const SourceData& source, std::span<const DotPoint> dots) {
  LinkNetwork network;
  std::map<Road, int> road_indexes;
  std::vector<RoadWay> drivable, others;
  for (const SourceData::Way& way : source.ways) {
    const std::optional<Road> road = ClassifyRoad(way.tags);
    if (!road) continue;
    const auto [entry, is_new] = road_indexes.try_emplace(*road, static_cast<int>(network.roads.size()));
    if (is_new) network.roads.push_back(*road);
    RoadWay& added = (road->is_drivable ? drivable : others).emplace_back(RoadWay{entry->second, way.nodes});
    if (IsDrawnBackwards(way.tags)) std::ranges::reverse(added.nodes);
  }
  AddLinks(network, std::move(drivable), dots);
  AddLinks(network, std::move(others), dots);
  DropRoadsWithoutLinks(network);
  return network;
}

void JoinLinks(LinkNetwork& network) {
  std::vector<Arc> arcs;
  for (int link = 0; link < network.LinkCount(); ++link) network.AddArcs(link, arcs);
  std::vector<Link> joined;
  for (const Chain& chain : FindChains(network, arcs, [](const Link&a, const Link&b) { return a.road == b.road; })) {
    Link& link = joined.emplace_back(network.links[chain.front().link]);
    link.points = PointsOf(network, chain);
    link.start_peak = chain.front().from_peak;
    link.end_peak = chain.back().to_peak;
  }
  network.links = std::move(joined);
}

void CutLongLinksAndLoops(LinkNetwork& network) {
  for (int link = 0, count = network.LinkCount(); link < count; ++link) CutIntoEqualPieces(network, link);
  for (int link = 0; link < network.LinkCount(); ++link) {
    while (const size_t vertex = TurningVertex(network.links[link])) network.Split(link, vertex);
  }
}

}  // namespace wendomarix::mapbuild
