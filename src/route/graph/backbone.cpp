/*
 * Finds the main roads that a long route may use by searching the small backbone graph instead of
 * the main one. `FindAccess` is called for each end of the route, and its two results go into
 * `FindCorridorLines`, which searches between the backbone lines they belong to. The link table
 * translates main lines to backbone lines on the way in and back to whole chains on the way out.
 * Points and distances come from the map.
 */
#include "route/graph/backbone.h"

#include <algorithm>

#include "mapdb/map_list.h"
#include "route/search/map_queries.h"
#include "route/search/position_checks.h"

namespace wendomarix {
namespace {

constexpr int kMiddlePercent = 50;
constexpr std::size_t kMaxStartCandidates = 10;

/// An access radius below the first number becomes the second.
constexpr int kSmallAccessRadiusM = 3000;
constexpr int kDefaultAccessRadiusM = 3001;

/// Halfway between the middles of the first and the last line of a chain, or the middle of the one that the map has.
std::optional<ExactDotPoint> MiddlePoint(const MapList& map, std::span<const int> chain) {
  // The chain must not be empty. Those passed here hold at least the main line through which their
  // backbone line was found.
  const std::optional<ExactDotPoint> first = map.FindPointByPercentForLink(chain.front(), kMiddlePercent);
  const std::optional<ExactDotPoint> last = map.FindPointByPercentForLink(chain.back(), kMiddlePercent);
  if (!first || !last) return first ? first : last;
  return ExactDotPoint{(first->x + last->x) / 2, (first->y + last->y) / 2};
}

}  // namespace

std::unique_ptr<Backbone> Backbone::Load(const Path& folder, const RoadNetwork& main) {
  auto backbone = std::make_unique<Backbone>(main);
  if (!backbone->graph_.LoadGraph(folder / backbone_format::kGraphFileName)) return nullptr;
  std::optional<CBackboneLinkTable> table = CBackboneLinkTable::Load(folder / backbone_format::kTableFileName);
  // One backbone line number indexes both the graph and the table, so their counts must agree. The
  // table may name no line that `main` lacks, and `TopLimit` needs a level of `main` for the level
  // count.
  if (!table || table->BackboneLineCount() != backbone->graph_.LineCount() ||
      table->MainLineCount() > main.LineCount() || backbone->LevelCount() > main.LevelCount()) {
    return nullptr;
  }
  backbone->table_ = std::move(*table);
  return backbone;
}

std::optional<Backbone::Access> Backbone::FindAccess(const MapList& map, DotPoint point) const {
  const std::optional<GraphLineAtPoint> nearest =
      map.FindGraphLineAtPoint(map.DotToDeg(point).point, LinkFilter::kRoutableOnly, TopLimit());
  if (!nearest) return std::nullopt;
  // The whole length of the road is added to the distance, as the way on to it may be at its far
  // end. With 1200 m to the foot and a road of 800 m, the radius is 2 * 2000 = 4000; with 900 m
  // and 400 m it is 2600, which becomes 3001.
  const double reach = Distance(point, map.DegToDot(nearest->foot).point) + main_.LineLength(nearest->line);
  const auto radius_m = static_cast<int>(2 * reach);
  return Access{nearest->line, radius_m < kSmallAccessRadiusM ? kDefaultAccessRadiusM : radius_m};
}

std::vector<int> Backbone::FindCorridorLines(const MapList& map, const RoutePosition& start, Access from, Access to,
                                             RouteCost cost) const {
  const std::optional<DotPoint> start_point = PointOf(map, start);
  // Half the access radius is the reach that `FindAccess` doubled, unless the default replaced it.
  // A start without a point on the map has no candidates.
  const std::vector<StartCandidate> candidates =
      start_point ? CollectBackboneStarts(map, *start_point, from.radius_m / 2) : std::vector<StartCandidate>();
  const SearchRequest single{.start = MiddleOf(table_.GetBackboneLine(from.main_line)),
                             .end = MiddleOf(table_.GetBackboneLine(to.main_line)),
                             .cost = cost};
  std::shared_ptr<Route> route;
  if (CheckRouteLines(graph_, single.start, single.end) == RouteError::kNone) {
    // A vehicle below the backbone's levels may join it by one of several roads, so the candidates
    // are tried first. One that is on those levels already starts from its access road alone.
    if (start.line >= TopLimit() && !candidates.empty()) {
      SearchRequest multiple = single;
      multiple.candidates = candidates;
      route = AlgFind(graph_, multiple).route;
    }
    // Also the fallback when the search with candidates found nothing.
    if (!route) route = AlgFind(graph_, single).route;
  }

  std::vector<int> lines;
  const auto add_chain = [&](int backbone_line) {
    const std::span<const int> chain = table_.GetMainLines(backbone_line);
    lines.insert(lines.end(), chain.begin(), chain.end());
  };
  if (route) {
    for (const PathItem& item : route->items) add_chain(item.line);
  }
  // Candidates are added whether or not the route uses them, so a main line can occur twice in the
  // result.
  for (const StartCandidate& candidate : candidates) add_chain(candidate.position.line);
  return lines;
}

RoutePosition Backbone::MiddleOf(int backbone_line) const {
  return {backbone_line, graph_.GetLineDirection(backbone_line), kMiddlePercent};
}

std::vector<StartCandidate> Backbone::CollectBackboneStarts(const MapList& map, DotPoint start, int radius_m) const {
  std::vector<StartCandidate> candidates;
  // The limit keeps lesser roads out: main lines from `TopLimit` on are on levels that the
  // backbone does not cover.
  for (const int main_line : LinesNear(map, start, radius_m, {.line_limit = TopLimit()})) {
    const int line = table_.GetBackboneLine(main_line);
    const auto is_same = [line](const StartCandidate& candidate) { return candidate.position.line == line; };
    // Neighbouring main lines often share a backbone line, which is to be a candidate once only.
    if (line == kNoLine || std::any_of(candidates.begin(), candidates.end(), is_same)) continue;
    const std::optional<ExactDotPoint> middle = MiddlePoint(map, table_.GetMainLines(line));
    if (!middle) continue;
    const auto distance = static_cast<int>(Distance(start, *middle));
    // The candidate position is the middle of the line, so half its length is added: 300 m to the
    // middle of an 800 m line counts as 700.
    candidates.push_back({MiddleOf(line), distance + graph_.LineLength(line) / 2});
    if (candidates.size() == kMaxStartCandidates) break;
  }
  // Sorting comes after the cap, so it orders the candidates that were kept but does not choose
  // them. Equal distances stay in the order of the map query.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const StartCandidate& a, const StartCandidate& b) { return a.distance_m < b.distance_m; });
  return candidates;
}

}  // namespace wendomarix
