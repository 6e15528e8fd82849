#include "mapbuild/content/exits.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace wendomarix::mapbuild {
namespace {

constexpr std::string_view kSlipRoad = "highway=motorway_link|trunk_link";
constexpr std::string_view kFastRoad = "highway=motorway|trunk";
/// Slip roads that branch off slip roads rarely go deeper than this.
constexpr int kMaxBranchings = 4;

/// What names an exit where the slip road leaves the main road.
struct Junction {
  std::string_view number;
  std::string_view name;
  bool is_before = false;  ///< The junction lies before a fork of the slip road, which its destinations tell apart.
};

std::string Joined(std::initializer_list<std::string_view> parts, std::string_view separator) {
  std::string joined;
  for (const std::string_view part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

/// "Chur;Sargans" gives "Chur / Sargans".
std::string Destinations(const Tags& tags) {
  std::string_view rest = tags.GetFirst({"destination", "destination:forward"});
  std::string destinations;
  while (!rest.empty()) {
    const std::string_view one = TakeUntil(rest, ';');
    destinations = Joined({destinations, one}, " / ");
  }
  return Joined({tags.Get("destination:ref"), destinations}, " ");
}

/// The junction's name, else the slip road's destinations, which also tell the branches of a fork apart: guidance
/// shows the text on two lines beside the road ahead, which leave no room for both.
std::string ExitText(const Junction& junction, const Tags& slip_road) {
  const std::string destinations = Destinations(slip_road);
  const bool names_it = !junction.name.empty() && !(junction.is_before && !destinations.empty());
  return Joined({junction.number, names_it ? std::string(junction.name) : destinations}, " ");
}

/// A link's second point lies on the first step of its way, or on the way's first segment where a cut for the
/// link's length fell inside it.
constexpr double kOnTheWayDots = 1.5;

/// The first step of a slip road, without the nodes that fall on the same dot as the first.
std::optional<std::array<DotPoint, 2>> FirstStepOf(std::span<const int> nodes, std::span<const DotPoint> dots) {
  for (const int node : nodes) {
    if (dots[node] != dots[nodes.front()]) return std::array{dots[nodes.front()], dots[node]};
  }
  return std::nullopt;
}

/// The slip road's nodes in the direction of travel.
std::vector<int> NodesOf(const SourceData::Way& way) {
  std::vector<int> nodes = way.nodes;
  if (IsDrawnBackwards(way.tags)) std::ranges::reverse(nodes);
  return nodes;
}

/// The slip roads of an extract that leave a motorway or trunk road, each with the junction where it leaves.
class ExitWays {
 public:
  explicit ExitWays(const SourceData& data) {
    for (const auto& [node, tags] : data.tagged_nodes) {
      if (tags.Matches("highway=motorway_junction")) junctions_[node] = {tags.Get("ref"), tags.Get("name")};
    }
    is_on_fast_road_.resize(data.nodes.size());
    for (const SourceData::Way& way : data.ways) {
      if (way.tags.Matches(kFastRoad)) {
        for (const int node : way.nodes) is_on_fast_road_[node] = true;
      } else if (way.tags.Matches(kSlipRoad) && ClassifyRoad(way.tags).value_or(Road()).is_one_way) {
        // Traffic leaves by a slip road that is one-way, where a two-way one would be an entrance as much as an exit.
        slip_roads_.push_back(&way);
      }
    }
  }

  /// A slip road that leaves a main road is an exit; one that leaves an exit's slip road at its end is one too.
  std::vector<std::pair<const SourceData::Way*, Junction>> Find() const {
    std::unordered_map<int, Junction> exit_ends;
    std::vector<std::pair<const SourceData::Way*, Junction>> exits;
    std::vector<bool> is_exit(slip_roads_.size());
    for (int round = 0; round <= kMaxBranchings; ++round) {
      for (size_t i = 0; i < slip_roads_.size(); ++i) {
        if (is_exit[i]) continue;
        const int start = NodesOf(*slip_roads_[i]).front();
        const auto branched = exit_ends.find(start);
        std::optional<Junction> junction;
        if (round == 0) {
          junction = JunctionAt(start, *slip_roads_[i]);
        } else if (branched != exit_ends.end()) {
          junction = branched->second;
          junction->is_before = true;
        }
        if (!junction) continue;
        is_exit[i] = true;
        exits.emplace_back(slip_roads_[i], *junction);
      }
      for (const auto& [way, junction] : exits) exit_ends.try_emplace(NodesOf(*way).back(), junction);
    }
    return exits;
  }

 private:
  /// Nothing where the slip road does not leave a main road.
  std::optional<Junction> JunctionAt(int node, const SourceData::Way& slip_road) const {
    const auto found = junctions_.find(node);
    if (found == junctions_.end() && !is_on_fast_road_[node]) return std::nullopt;
    Junction junction = found == junctions_.end() ? Junction{} : found->second;
    if (junction.number.empty()) junction.number = slip_road.tags.Get("junction:ref");
    return junction;
  }

  std::unordered_map<int, Junction> junctions_;
  std::vector<bool> is_on_fast_road_;
  std::vector<const SourceData::Way*> slip_roads_;
};

/// The link that begins the slip road: it starts at the road's first node, and its second point lies on the road's
/// first step.
class SlipRoadLinks {
 public:
  explicit SlipRoadLinks(const LinkNetwork& network) : network_(network) {
    for (int link = 0; link < network.LinkCount(); ++link) {
      const DotPoint first = network.links[link].points.front();
      if (network.RoadOf(link).road_class == RoadClass::kRamp) by_start_.emplace(std::pair(first.x, first.y), link);
    }
  }

  std::optional<int> FirstOf(const SourceData::Way& way, std::span<const DotPoint> dots) const {
    const std::optional<std::array<DotPoint, 2>> step = FirstStepOf(NodesOf(way), dots);
    if (!step) return std::nullopt;
    const auto [first, last] = by_start_.equal_range({(*step)[0].x, (*step)[0].y});
    for (auto candidate = first; candidate != last; ++candidate) {
      const DotPoint second = network_.links[candidate->second].points[1];
      if (ProjectPointOnSegmentDbl(second, (*step)[0], (*step)[1]).distance < kOnTheWayDots) return candidate->second;
    }
    return std::nullopt;
  }

 private:
  const LinkNetwork& network_;
  std::multimap<std::pair<int, int>, int> by_start_;
};

}  // namespace

std::vector<ExitName> FindExits(const ProjectedSource& source, const LinkNetwork& network) {
  const SlipRoadLinks links(network);
  std::vector<ExitName> names;
  for (const auto& [way, junction] : ExitWays(source.Data()).Find()) {
    std::string text = ExitText(junction, way->tags);
    const std::optional<int> link = links.FirstOf(*way, source.Dots());
    if (!text.empty() && link) names.push_back({*link, std::move(text)});
  }
  std::ranges::sort(names, {}, &ExitName::link);
  const auto repeated = std::ranges::unique(names, {}, &ExitName::link);
  names.erase(repeated.begin(), repeated.end());
  return names;
}

}  // namespace wendomarix::mapbuild
