/*
 * Runs the router over a list of trips and sets its results beside two plain searches: a Dijkstra
 * for speed and reachability, and a full search for the cost. Trips come from a file or from a
 * random draw, and all of them use one map and one graph, loaded up front. Each trip gives one CSV
 * row, also when no route was found.
 */
#include <fmt/core.h>

#include <limits>
#include <optional>
#include <queue>

#include "bench/commands.h"
#include "bench/csv.h"
#include "bench/map_folder.h"
#include "bench/timing.h"
#include "bench/trips.h"
#include "drivesim/itinerary.h"
#include "mapdb/map_list.h"
#include "route/graph/road_graph.h"
#include "route/maneuvers/maneuver_builder.h"
#include "route/search/route_search.h"

namespace wendomarix::bench {
namespace {

/// The yardstick: a textbook search with a binary heap, until it meets the end line. Gives whether it did.
bool RunDijkstra(const RoadNetwork& graph, int start_line, int end_line, RouteCost cost) {
  using Entry = std::pair<std::int64_t, int>;
  // `std::greater` puts the cheapest entry on top; the default order would give the dearest.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  // The maximum marks a peak that has not been reached, so that any real cost is an improvement.
  std::vector<std::int64_t> costs(graph.PeakCount(), std::numeric_limits<std::int64_t>::max());
  std::vector<int> incoming_lines(graph.PeakCount(), kNoLine);
  const auto reach = [&](int peak, std::int64_t total, int line) {
    // A negative peak means that the line has none there. An equal cost is turned away too, so a
    // peak is queued again only when it gets cheaper.
    if (peak < 0 || total >= costs[peak]) return;
    costs[peak] = total;
    incoming_lines[peak] = line;
    queue.emplace(total, peak);
  };
  // Both ends of the start line begin at cost 0: it may be left either way, and its own length
  // does not count.
  reach(graph.StartPeak(start_line), 0, start_line);
  reach(graph.EndPeak(start_line), 0, start_line);
  while (!queue.empty()) {
    const auto [total, peak] = queue.top();
    queue.pop();
    // An outdated entry. A peak queued at 90 and then at 70 is handled at 70; when the 90 comes
    // up, it exceeds the stored cost and is dropped.
    if (total > costs[peak]) continue;
    for (const auto [line, direction] : graph.GetPeakLines(peak)) {
      // Stops without adding the end line's weight, as only reachability is returned, not a cost.
      if (line == end_line) return true;
      const int weight = cost == RouteCost::kShortest ? graph.LineLength(line) : graph.LineTime(line);
      reach(graph.ExitPeak(line, direction), total + weight, line);
    }
  }
  return false;
}

/// The cost of the best route, as a plain search of the whole graph finds it, in the unit of the route's cost.
std::optional<int> ExactCost(const CRoadGraph& graph, const RoutePosition& start, const RoutePosition& end,
                             RouteCost cost) {
  // Needs no search: a trip to its own start costs nothing.
  if (start == end) return 0;
  const RouteResult exact = AlgFind(graph, {.start = start, .end = end, .cost = cost});
  if (!exact.route) return std::nullopt;
  return cost == RouteCost::kShortest ? exact.route->summary.total_length : exact.route->summary.total_time;
}

// Takes three separate times: the whole job of snapping both ends, routing with the map and
// building maneuvers; the route search alone, without the map; and the yardstick. The search is
// run a second time for this, and its second result is dropped.
void MeasureTrip(const MapList& map, CRoadGraph& graph, const Trip& trip, RouteCost cost) {
  const Stopwatch whole;
  const RoutePosition start = drivesim::SnapToRoad(map, graph, trip.from);
  const RoutePosition end = drivesim::SnapToRoad(map, graph, trip.to);
  const RouteResult result = graph.FindRoute(start, end, cost, &map);
  const ManeuverList maneuvers = result.route ? BuildManeuvers(graph, *result.route, map) : ManeuverList();
  const double whole_ms = whole.ElapsedMs();

  const Stopwatch search;
  graph.FindRoute(start, end, cost, nullptr);
  const double search_ms = search.ElapsedMs();

  const Stopwatch dijkstra;
  // The yardstick uses both lines to look up peaks, so they must exist in the graph. If either is
  // missing, neither plain search runs and the last column stays empty.
  const bool has_lines = graph.HasLine(start.line) && graph.HasLine(end.line);
  const bool is_connected = has_lines && RunDijkstra(graph, start.line, end.line, cost);
  const double dijkstra_ms = dijkstra.ElapsedMs();
  // Goes to stderr to keep the CSV on stdout intact.
  if (is_connected && !result.route) fmt::print(stderr, "missed a route from line {} to {}\n", start.line, end.line);

  const std::optional<int> exact = has_lines ? ExactCost(graph, start, end, cost) : std::nullopt;
  const PathSummary summary = result.route ? result.route->summary : PathSummary();
  fmt::print("{},{},{},{},{:.3f},{:.3f},{:.3f},{}\n", summary.total_length, summary.total_time, maneuvers.Count(),
             static_cast<int>(result.error), whole_ms, search_ms, dijkstra_ms, exact ? fmt::format("{}", *exact) : "");
}

}  // namespace

void Routes(Arguments& arguments) {
  const RouteCost cost = arguments.TakeFlag("--shortest") ? RouteCost::kShortest : RouteCost::kQuickest;
  const bool forces_hierarchy = arguments.TakeFlag("--hierarchy");
  const std::optional<std::string> random_count = arguments.TakeOption("--random");
  const Path folder = arguments.TakeWord();
  // `--random` replaces the pairs file, so a second word is taken only without it. Exactly one of
  // the two is set, which is why `*random_count` can be read below when there is no path.
  const std::optional<Path> pairs_path = random_count ? std::nullopt : std::optional<Path>(arguments.TakeWord());
  arguments.Finish();

  MapList map;
  OpenMapFolder(map, folder);
  CRoadGraph graph;
  LoadRoadGraph(graph, map, folder);
  if (forces_hierarchy) graph.SetHierarchy(CRoadGraph::Hierarchy::kAlways);

  const std::vector<Trip> trips =
      pairs_path ? TripsOfFile(*pairs_path) : RandomTrips(map, graph, ToNumber(*random_count));
  fmt::print("metres,seconds,maneuvers,error,ms,search_ms,dijkstra_ms,exact\n");
  for (const Trip& trip : trips) MeasureTrip(map, graph, trip, cost);
}

}  // namespace wendomarix::bench
