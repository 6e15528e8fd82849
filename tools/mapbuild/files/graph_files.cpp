/*
 * Derives the routing files from the link network. The road graph has one line for each routable
 * link, under the link's own number. The backbone joins chains of top-level links into longer
 * lines, and its table lists the links behind each of them, while the toll file lists link numbers
 * alone. All of this relies on links that are already numbered, with the routable ones first and
 * sorted by level.
 */
#include "mapbuild/files/graph_files.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "mapbuild/files/encoding.h"
#include "mapbuild/roads/chains.h"
#include "mapbuild/roads/route_levels.h"
#include "route/avoid/toll_format.h"
#include "route/graph/graph_format.h"
#include "route/graph/graph_writer.h"

namespace wendomarix::mapbuild {
namespace {

// `EncodeRoadGraph` keeps one start for each level and finds it by a link's level, so the two
// counts must agree.
static_assert(kMinorLevel + 1 == graph_format::kHierarchyLevelCount);

// The encoders answer with nothing when a limit of their format is exceeded, and here that ends
// the build.
template <typename T>
T Required(std::optional<T> value, std::string_view what) {
  if (!value) ThrowTooMany(what);
  return *std::move(value);
}

// A ring counts as a roundabout whether or not its road is marked one-way.
GraphLine LineOf(const LinkNetwork& network, const Link& link) {
  const Road& road = network.RoadOf(link);
  const long length_m = LengthMetres(link);
  const long time = TimeTenths(network, link);
  const LinePassage plain = road.is_one_way ? LinePassage::kForward : LinePassage::kTwoWay;
  return {link.start_peak, link.end_peak, Fit<std::uint16_t>(length_m, "metres in a link"),
          Fit<std::uint16_t>(time, "metres in a link"), link.is_ring ? LinePassage::kRoundabout : plain};
}

/// The peaks are numbered afresh, without gaps and so that neighbours lie close together in the file.
Bytes EncodeLines(std::vector<GraphLine> lines, std::vector<int> level_starts, DrivingSide driving_side) {
  std::unordered_map<int, int> numbers;
  for (GraphLine& line : lines) {
    for (int* peak : {&line.start_peak, &line.end_peak})
      *peak = numbers.try_emplace(*peak, numbers.size()).first->second;
  }
  const std::uint32_t flags = graph_format::kTenthsOfSecondsFlag |
                              (driving_side == DrivingSide::kRight ? graph_format::kRightHandTrafficFlag : 0);
  return EncodeGraph(Required(MakeGraphArrays(lines, std::move(level_starts), flags), "roads at one junction"));
}

struct Backbone {
  /// Makes as few lines of a chain as their fields allow. None ends where it began.
  void Add(const LinkNetwork& network, const Chain& chain) {
    for (const Arc& arc : chain) {
      const GraphLine main = LineOf(network, network.links[arc.link]);
      // The test for the first arc must stay in front, because the others look at the last line,
      // which may not exist yet. A chain A-B-C-A becomes the lines A-C and C-A.
      if (&arc == &chain.front() || !HasRoomFor(main) || arc.to_peak == lines.back().start_peak) {
        // A roundabout's link becomes a plain forward line here, in the direction of the arc.
        const bool is_two_way = main.passage == LinePassage::kTwoWay;
        lines.push_back(
            {.start_peak = arc.from_peak, .passage = is_two_way ? LinePassage::kTwoWay : LinePassage::kForward});
        main_lines.emplace_back();
      }
      lines.back().end_peak = arc.to_peak;
      lines.back().length_m += main.length_m;
      lines.back().time += main.time;
      main_lines.back().push_back(arc.link);
    }
  }

  // Lengths of 60000 and 6000 metres make 66000, more than 16 bits hold, so the second begins a
  // new line.
  bool HasRoomFor(const GraphLine& main) const {
    return main_lines.back().size() < backbone_format::kMaxRunLength &&
           lines.back().length_m + main.length_m <= UINT16_MAX && lines.back().time + main.time <= UINT16_MAX;
  }

  std::vector<GraphLine> lines;
  // Parallel to `lines`: the links that each line is made of, in the order of travel.
  std::vector<std::vector<int>> main_lines;
};

}  // namespace

Bytes EncodeRoadGraph(const LinkNetwork& network, DrivingSide driving_side) {
  std::vector<GraphLine> lines;
  std::vector<int> level_starts(graph_format::kHierarchyLevelCount);
  for (const Link& link : network.links) {
    // Nothing routable follows, and stopping here keeps a line's index equal to its link's number.
    if (!link.is_routable) break;
    lines.push_back(LineOf(network, link));
    // Moves the start of the later levels behind this link. Three links on level 0 and two on
    // level 1 give 0, 3, 5, and an empty level starts where the next one does.
    std::fill(level_starts.begin() + link.level + 1, level_starts.end(), lines.size());
  }
  return EncodeLines(std::move(lines), std::move(level_starts), driving_side);
}

std::optional<BackboneFiles> EncodeBackbone(const LinkNetwork& network, DrivingSide driving_side) {
  Backbone backbone;
  // Chains may run on from one road into another, whatever their names.
  const auto always = [](const Link&, const Link&) { return true; };
  for (const Chain& chain : FindChains(network, network.RoutableArcs(kLastTopLevel), always))
    backbone.Add(network, chain);
  if (backbone.lines.empty()) return std::nullopt;
  // Its number of levels tells how many of the main graph's it covers. Where they start is never read.
  return BackboneFiles{EncodeLines(std::move(backbone.lines), std::vector<int>(kLastTopLevel + 1), driving_side),
                       Required(EncodeBackboneTable(backbone.main_lines), "links in a chain")};
}

std::optional<Bytes> EncodeTollLinks(const LinkNetwork& network) {
  std::vector<int> links;
  for (int link = 0; link < network.LinkCount(); ++link) {
    if (network.links[link].is_routable && network.RoadOf(link).is_toll) links.push_back(link);
  }
  return links.empty() ? std::nullopt : std::optional(Required(EncodeTollFile(links), "roads"));
}

}  // namespace wendomarix::mapbuild
