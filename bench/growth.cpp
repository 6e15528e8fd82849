/*
 * Measures what route requests cost in time and heap on one map, beside the sizes of its graph and
 * map files. Each random trip is snapped to roads at both ends, routed and given its maneuvers
 * within one measured span. Loading the map and the graph stays outside it, and a single row sums
 * up all trips.
 */
#include <fmt/core.h>

#include <filesystem>

#include "bench/arguments.h"
#include "bench/commands.h"
#include "bench/heap_meter.h"
#include "bench/map_folder.h"
#include "bench/timing.h"
#include "bench/trips.h"
#include "drivesim/itinerary.h"
#include "route/graph/road_graph.h"
#include "route/maneuvers/maneuver_builder.h"

namespace wendomarix::bench {
namespace {

constexpr double kDefaultTripCount = 100;
constexpr double kBytesPerMegabyte = 1 << 20;
constexpr double kBytesPerKilobyte = 1 << 10;

double MegabytesOf(const Path& file) {
  return static_cast<double>(std::filesystem::file_size(file)) / kBytesPerMegabyte;
}

}  // namespace

void Growth(Arguments& arguments) {
  const std::optional<std::string> random_count = arguments.TakeOption("--random");
  const Path folder = arguments.TakeWord();
  arguments.Finish();

  MapList map;
  OpenMapFolder(map, folder);
  CRoadGraph graph;
  LoadRoadGraph(graph, map, folder);
  const std::vector<Trip> trips = RandomTrips(map, graph, random_count ? ToNumber(*random_count) : kDefaultTripCount);

  std::vector<double> request_ms;
  std::vector<double> request_kb;
  int found = 0;
  for (const Trip& trip : trips) {
    const std::size_t held_before = HeapBytes();
    // Called for its effect: the peak starts again at the bytes held now, so the value read after
    // the request belongs to this trip alone.
    TakeHeapPeakBytes();
    const Stopwatch stopwatch;
    const RoutePosition start = drivesim::SnapToRoad(map, graph, trip.from);
    const RoutePosition end = drivesim::SnapToRoad(map, graph, trip.to);
    const RouteResult result = graph.FindRoute(start, end, RouteCost::kQuickest, &map);
    // A trip without a route gets an empty list. Its time and heap still enter the medians, and
    // only `found` leaves it out.
    const ManeuverList maneuvers = result.route ? BuildManeuvers(graph, *result.route, map) : ManeuverList();
    request_ms.push_back(stopwatch.ElapsedMs());
    // Only what the request added at its highest: a peak of 5 MB over 3 MB held before gives 2048.
    request_kb.push_back(static_cast<double>(TakeHeapPeakBytes() - held_before) / kBytesPerKilobyte);
    found += result.route != nullptr;
  }
  fmt::print("lines,peaks,graph_mb,map_mb,trips,routes,ms,p95_ms,heap_kb,heap_bytes_per_peak\n");
  const double heap_kb = Median(request_kb);
  fmt::print("{},{},{:.1f},{:.1f},{},{},{:.3f},{:.3f},{:.0f},{:.1f}\n", graph.LineCount(), graph.PeakCount(),
             MegabytesOf(folder / kGraphFileName), MegabytesOf(folder / kMapFileName), trips.size(), found,
             Median(request_ms), Percentile(request_ms, 95), heap_kb,
             heap_kb * kBytesPerKilobyte / std::max(graph.PeakCount(), 1));
}

}  // namespace wendomarix::bench
