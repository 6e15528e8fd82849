/*
 * Finds the cheapest route with Dijkstra's algorithm, from the start to the entry of the end line.
 * Find checks the request, tries the route on a single line and otherwise runs a Search. That
 * seeds the peaks to which the start line or the candidates' lines lead, relaxes departures in
 * order of cost, and follows the predecessors back from the better target. Version-13 graphs,
 * marked by `packed_`, have their own rules for usable lines, U-turns, candidates and the end of
 * the search. The caller's flags carry the area marks and the tried lines of a run.
 */
#include "route/search/route_search.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "route/graph/road_graph_base.h"
#include "route/search/destination_area.h"
#include "route/search/level_filter.h"
#include "route/search/open_list.h"
#include "route/search/position_checks.h"
#include "route/search/route_totals.h"

namespace wendomarix {
namespace {

constexpr SearchCost kUnreached = std::numeric_limits<SearchCost>::max();
constexpr int kNoPeak = -1;
// A blocked line stays drivable as a last resort: its 10 seconds count as 2560.
constexpr int kBlockedLineFactor = 256;

/// A version-13 search charges this for any line that it has tried before, which is how it tells a U-turn.
constexpr int kPackedUTurnPenalty = 240;

// The way to a start candidate is reckoned at 20 m/s.
constexpr int kCandidateMetresPerSecond = 20;
constexpr int kCandidateMetresPerTenth = 2;

/// The best way to a peak that is known so far.
struct PeakLabel {
  SearchCost cost = kUnreached;
  int predecessor = kNoPeak;
  // Read for the U-turn penalty only; AssemblePath looks up the line between two peaks anew.
  int incoming_line = kNoLine;
};

/// A way of arriving at the destination.
struct Target {
  Direction direction = Direction::kForward;
  SearchCost partial_cost = 0;  ///< Along the end line, from its entry peak to the destination.
  SearchCost total_cost = kUnreached;
  int entry_peak = kNoPeak;

  bool IsReached() const { return total_cost != kUnreached; }
};

/// Whether a search keeps to the usable lines, or may drive all.
enum class LineAccess { kUsableOnly, kAll };

/// The directions that a position stands for.
std::vector<Direction> DirectionsOf(const RoutePosition& position) {
  // The order decides ties: backward becomes the front target, and of equal start costs it is
  // seeded first.
  if (position.direction == Direction::kEither) return {Direction::kBackward, Direction::kForward};
  return {position.direction};
}

/// One run of the search, between positions that have been checked.
class Search {
 public:
  Search(const CRoadGraphBase& graph, const SearchRequest& request, CLineFlagArray& flags, LineAccess access)
      : graph_(graph),
        request_(request),
        flags_(flags),
        packed_(graph.Version() == graph_format::kPackedVersion),
        checks_usable_(!packed_ && access == LineAccess::kUsableOnly),
        labels_(graph.PeakCount()) {}

  RouteResult Run() {
    InitLevelFilter();
    InitStartPeaks();
    InitTargets();
    if (!Explore()) return RouteError::kImpossible;
    // Equal totals go to the back target, which is the forward one when there are two. With a
    // single target, front and back are the same.
    const bool first_wins = targets_.front().total_cost < targets_.back().total_cost;
    return AssemblePath(first_wins ? targets_.front() : targets_.back());
  }

 private:
  int StoredWeight(int line) const {
    return request_.cost == RouteCost::kShortest ? graph_.LineLength(line) : graph_.LineTime(line);
  }

  SearchCost Weight(int line) const {
    const bool blocked = graph_.BlockedCount() != 0 && graph_.IsBlocked(line);
    return SearchCost{StoredWeight(line)} * (blocked ? kBlockedLineFactor : 1);
  }

  void InitLevelFilter() {
    if (!request_.use_hierarchy || graph_.LevelCount() != graph_format::kHierarchyLevelCount) return;
    // When no area can be marked, the filter stays empty and MayDrive lets the search use every
    // level.
    if (!MarkDestinationArea(graph_, request_.end, request_.map, flags_)) return;
    level_filter_.emplace(graph_.LevelStart(graph_.LevelCount() - 1),
                          packed_ ? LevelFilter::AreaEntry::kAtOnce : LevelFilter::AreaEntry::kOnceRestricted);
  }

  SearchCost CandidateCost(const StartCandidate& candidate) const {
    if (request_.cost == RouteCost::kShortest) return candidate.distance_m;
    // At 20 m/s, 100 m cost 5 seconds or 50 tenths, whichever unit the graph's times have.
    return candidate.distance_m / (graph_.HasTenthsOfSeconds() ? kCandidateMetresPerTenth : kCandidateMetresPerSecond);
  }

  void InitStartPeaks() {
    struct Seed {
      Departure way;
      SearchCost cost;
    };
    std::vector<Seed> seeds;
    for (const StartCandidate& candidate : request_.candidates) {
      for (const Direction direction : DirectionsOf(candidate.position)) {
        seeds.push_back({{candidate.position.line, direction}, CandidateCost(candidate)});
      }
    }
    if (seeds.empty()) {
      const RoutePosition& start = request_.start;
      for (const Direction direction : DirectionsOf(start)) {
        // For a line of 80 seconds and a start at 25 percent, forward costs 20 and backward 60.
        seeds.push_back(
            {{start.line, direction}, LineShare(StoredWeight(start.line), PercentAhead(direction, start.percent))});
      }
    }
    std::stable_sort(seeds.begin(), seeds.end(), [](const Seed& a, const Seed& b) { return a.cost < b.cost; });
    for (const auto& [way, cost] : seeds) {
      const int peak = graph_.ExitPeak(way.line, way.direction);
      // The seeds are sorted, so the first to label a peak is its cheapest. Skipping the others
      // also keeps a peak from waiting twice in the open list, as Insert demands.
      if (labels_[peak].cost != kUnreached) continue;
      labels_[peak] = {cost, kNoPeak, way.line};
      open_.Insert({cost, peak});
    }
  }

  void InitTargets() {
    const RoutePosition& end = request_.end;
    for (const Direction direction : DirectionsOf(end)) {
      // For a line of 80 seconds and a destination at 25 percent, the rest costs 60 when driven
      // forward and 20 when driven backward.
      targets_.push_back({direction, LineShare(StoredWeight(end.line), PercentBehind(direction, end.percent))});
    }
  }

  /// Gives whether the destination was reached.
  bool Explore() {
    while (!open_.IsEmpty()) {
      const OpenList::Entry head = open_.TakeHead();
      // With no negative weights, heads come in rising cost, so no later arrival can beat the best
      // one. A version-13 search goes on until ReachTarget settles it.
      if (!packed_ && best_total_ < head.cost) return true;
      for (const Departure departure : graph_.GetPeakLines(head.peak)) {
        if (!MayDrive(departure.line)) continue;
        if (departure.line == request_.end.line && ReachTarget(head, departure.direction)) return true;
        // The end line is relaxed as well, since the way to its other end may lead along it.
        Relax(head, departure);
      }
    }
    // On a version-13 graph an emptied list means failure, as success returns from inside the
    // loop.
    return !packed_ && best_total_ != kUnreached;
  }

  bool MayDrive(int line) {
    // Asked first, because the filter counts the upper departures that it is shown, and an
    // unusable line must not add to them.
    if (checks_usable_ && !flags_.IsUsable(line)) return false;
    return !level_filter_ || level_filter_->Admits(line, flags_.GetAreaMark(line));
  }

  /// Gives whether that settles the search.
  bool ReachTarget(OpenList::Entry from, Direction direction) {
    // With a single target both names refer to it, so reaching it settles the search at once.
    const bool is_first = targets_.front().direction == direction;
    Target& target = is_first ? targets_.front() : targets_.back();
    const Target& other = is_first ? targets_.back() : targets_.front();
    // The first arrival in a direction is its cheapest, since the rest along the line is fixed and
    // heads come in rising cost.
    if (target.direction != direction || target.IsReached()) return false;
    // With rests of 20 and 60, an arrival at cost 100 through the shorter one totals 120, while
    // the other would come to at least 160.
    target.entry_peak = from.peak;
    target.total_cost = from.cost + target.partial_cost;
    best_total_ = std::min(best_total_, target.total_cost);
    // The other end of the line can only be reached later, so with the longer rest it cannot win.
    return other.IsReached() || (!packed_ && target.partial_cost < other.partial_cost);
  }

  int UTurnPenalty(int peak, int line) const {
    if (request_.cost == RouteCost::kShortest) return 0;
    if (packed_) return flags_.IsRelaxed(line) ? kPackedUTurnPenalty : 0;
    return line == labels_[peak].incoming_line ? graph_.UTurnPenalty() : 0;
  }

  void Relax(OpenList::Entry from, Departure departure) {
    const SearchCost cost = from.cost + Weight(departure.line) + UTurnPenalty(from.peak, departure.line);
    // Set after the penalty is reckoned, so that the first try of a line is not charged as a
    // U-turn.
    if (packed_) flags_.SetRelaxed(departure.line);
    const int peak = graph_.ExitPeak(departure.line, departure.direction);
    PeakLabel& label = labels_[peak];
    // An equally cheap way does not replace the known one, so the order of the open list decides
    // between them.
    if (cost >= label.cost) return;
    // The waiting entry is found by its old cost, so it must go before the label changes.
    if (label.cost != kUnreached) open_.Remove({label.cost, peak});
    label = {cost, from.peak, departure.line};
    open_.Insert({cost, peak});
  }

  /// The cheapest of the lines that lead from one peak to another, and the last of equal ones.
  std::optional<Departure> FindMinWeightLine(int from, int to) const {
    std::optional<Departure> best;
    for (const Departure departure : graph_.GetPeakLines(from)) {
      if (graph_.ExitPeak(departure.line, departure.direction) != to) continue;
      if (!best || Weight(departure.line) <= Weight(best->line)) best = departure;
    }
    return best;
  }

  RouteResult AssemblePath(const Target& target) const {
    // A route's items run from the destination to the start, which is also the order in which the
    // predecessors are met.
    std::vector<PathItem> items = {{request_.end.line, target.direction}};
    int peak = target.entry_peak;
    for (; labels_[peak].predecessor != kNoPeak; peak = labels_[peak].predecessor) {
      const std::optional<Departure> way = FindMinWeightLine(labels_[peak].predecessor, peak);
      if (!way) return RouteError::kNoIncomingLine;
      items.push_back({way->line, way->direction});
    }
    const int start_line = request_.start.line;
    items.push_back({start_line, peak == graph_.StartPeak(start_line) ? Direction::kBackward : Direction::kForward});
    return MakeRoute(graph_, std::move(items), request_.start.percent, request_.end.percent);
  }

  const CRoadGraphBase& graph_;
  const SearchRequest& request_;
  CLineFlagArray& flags_;
  /// Version-13 graphs are searched over all their lines, and until both ends of a two-way end line are reached.
  const bool packed_;
  /// Without it, the search reads no line's usable bit: a byte of each line that it drives is a cache miss.
  const bool checks_usable_;
  std::optional<LevelFilter> level_filter_;
  std::vector<PeakLabel> labels_;
  OpenList open_;
  std::vector<Target> targets_;  ///< One or two.
  SearchCost best_total_ = kUnreached;
};

RouteResult FindFromCandidates(const CRoadGraphBase& graph, SearchRequest request, CLineFlagArray& flags,
                               LineAccess access) {
  RouteError error = CheckEndPosition(graph, request.end);
  if (error != RouteError::kNone) return error;

  std::vector<StartCandidate> valid;
  for (const StartCandidate& candidate : request.candidates) {
    const RoutePosition position = WithDirectionSet(candidate.position);
    error = CheckStartPosition(graph, position);
    // `error` keeps the failure of the last candidate checked, which becomes the answer only if
    // none is valid.
    if (error != RouteError::kNone) continue;
    // The first candidate with a route along the end line wins at once, without weighing the
    // distances of the others.
    if (std::optional<Route> route = SolveSameLineRoute(graph, position, request.end)) return std::move(*route);
    valid.push_back({position, candidate.distance_m});
  }
  if (valid.empty()) return error;
  request.candidates = valid;
  return Search(graph, request, flags, access).Run();
}

RouteResult Find(const CRoadGraphBase& graph, const SearchRequest& request, CLineFlagArray& flags, LineAccess access) {
  SearchRequest search = request;
  search.start = WithDirectionSet(request.start);
  search.end = WithDirectionSet(request.end);
  if (!graph.IsLoaded()) return RouteError::kGraphNotLoaded;
  // A version-13 search starts from `request.start` alone.
  if (graph.Version() == graph_format::kPackedVersion) search.candidates = {};
  if (!search.candidates.empty()) return FindFromCandidates(graph, search, flags, access);

  const RouteError error = CheckRoutePositions(graph, search.start, search.end);
  if (error != RouteError::kNone) return error;
  if (std::optional<Route> route = SolveSameLineRoute(graph, search.start, search.end)) return std::move(*route);
  return Search(graph, search, flags, access).Run();
}

}  // namespace

RouteResult AlgFind(const CRoadGraphBase& graph, const SearchRequest& request, CLineFlagArray& flags) {
  return Find(graph, request, flags, LineAccess::kUsableOnly);
}

RouteResult AlgFind(const CRoadGraphBase& graph, const SearchRequest& request) {
  // The usable bits go unread with `kAll`, but the search still needs the array for its area marks
  // and tried lines.
  CLineFlagArray flags = CLineFlagArray::AllUsable(graph.LineCount());
  return Find(graph, request, flags, LineAccess::kAll);
}

}  // namespace wendomarix
