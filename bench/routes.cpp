#include <fmt/core.h>

#include <limits>
#include <queue>

#include "bench/commands.h"
#include "bench/csv.h"
#include "bench/map_folder.h"
#include "bench/timing.h"
#include "drivesim/itinerary.h"
#include "mapdb/map_list.h"
#include "route/graph/road_graph.h"
#include "route/maneuvers/maneuver_builder.h"

namespace wendomarix::bench {
namespace {

/// The yardstick: a textbook search with a binary heap, until it meets the end line. Gives whether it did.
bool RunDijkstra(const RoadNetwork& graph, int start_line, int end_line, RouteCost cost) {
  using Entry = std::pair<std::int64_t, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  std::vector<std::int64_t> costs(graph.PeakCount(), std::numeric_limits<std::int64_t>::max());
  std::vector<int> incoming_lines(graph.PeakCount(), kNoLine);
  const auto reach = [&](int peak, std::int64_t total, int line) {
    if (peak < 0 || total >= costs[peak]) return;
    costs[peak] = total;
    incoming_lines[peak] = line;
    queue.emplace(total, peak);
  };
  reach(graph.StartPeak(start_line), 0, start_line);
  reach(graph.EndPeak(start_line), 0, start_line);
  while (!queue.empty()) {
    const auto [total, peak] = queue.top();
    queue.pop();
    if (total > costs[peak]) continue;
    for (const auto [line, direction] : graph.GetPeakLines(peak)) {
      if (line == end_line) return true;
      const int weight = cost == RouteCost::kShortest ? graph.LineLength(line) : graph.LineTime(line);
      reach(graph.ExitPeak(line, direction), total + weight, line);
    }
  }
  return false;
}

void MeasurePair(const MapList& map, CRoadGraph& graph, const CsvRow& pair, RouteCost cost) {
  const Stopwatch whole;
  const RoutePosition start = drivesim::SnapToRoad(map, graph, {pair.Number("from_lon"), pair.Number("from_lat")});
  const RoutePosition end = drivesim::SnapToRoad(map, graph, {pair.Number("to_lon"), pair.Number("to_lat")});
  const RouteResult result = graph.FindRoute(start, end, cost, &map);
  const ManeuverList maneuvers = result.route ? BuildManeuvers(graph, *result.route, map) : ManeuverList();
  const double whole_ms = whole.ElapsedMs();

  const Stopwatch search;
  graph.FindRoute(start, end, cost, nullptr);
  const double search_ms = search.ElapsedMs();

  const Stopwatch dijkstra;
  const bool has_lines = graph.HasLine(start.line) && graph.HasLine(end.line);
  const bool is_connected = has_lines && RunDijkstra(graph, start.line, end.line, cost);
  const double dijkstra_ms = dijkstra.ElapsedMs();
  if (is_connected && !result.route) fmt::print(stderr, "missed a route from line {} to {}\n", start.line, end.line);

  const PathSummary summary = result.route ? result.route->summary : PathSummary();
  fmt::print("{},{},{},{},{:.3f},{:.3f},{:.3f}\n", summary.total_length, summary.total_time, maneuvers.Count(),
             static_cast<int>(result.error), whole_ms, search_ms, dijkstra_ms);
}

}  // namespace

void Routes(Arguments& arguments) {
  const RouteCost cost = arguments.TakeFlag("--shortest") ? RouteCost::kShortest : RouteCost::kQuickest;
  const Path folder = arguments.TakeWord();
  const Path pairs_path = arguments.TakeWord();
  arguments.Finish();

  MapList map;
  OpenMapFolder(map, folder);
  CRoadGraph graph;
  if (!graph.LoadGraph(folder / kGraphFileName))
    throw std::runtime_error("cannot load the roads in " + folder.string());
  graph.SetMapOption(map.GetGraphOption());

  const std::vector<CsvRow> pairs = ReadCsv(pairs_path);
  fmt::print("metres,seconds,maneuvers,error,ms,search_ms,dijkstra_ms\n");
  for (const CsvRow& pair : pairs) MeasurePair(map, graph, pair, cost);
}

}  // namespace wendomarix::bench
