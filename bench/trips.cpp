/*
 * Supplies the start and end points for route benchmarks, either drawn at random along the graph's
 * lines or read from a CSV file.
 */
#include "bench/trips.h"

#include <fmt/core.h>

#include <random>

#include "bench/arguments.h"
#include "bench/csv.h"

namespace wendomarix::bench {
namespace {

constexpr int kRandomSeed = 1;
constexpr int kMaxRandomTrips = 1'000'000;

}  // namespace

std::vector<Trip> RandomTrips(const MapList& map, const RoadNetwork& graph, double count) {
  // Written as a negated range so that NaN is refused as well. It also keeps the cast to `int`
  // below within range; a fraction is cut off there, so 2.7 gives 2 trips.
  if (!(count >= 1 && count <= kMaxRandomTrips)) throw UsageError("--random takes 1 to 1000000 trips");
  // Without lines the distribution below would get an upper bound of -1.
  if (graph.LineCount() == 0) throw std::runtime_error("the map has no roads");
  std::mt19937 random(kRandomSeed);
  // The lines of the graph are the map's first links.
  std::uniform_int_distribution<int> line(0, graph.LineCount() - 1);
  std::uniform_int_distribution<int> percent(0, kWholeLinkPercent);
  const auto random_point = [&] {
    const int chosen = line(random);
    const std::optional<ExactDotPoint> point = map.FindPointByPercentForLink(chosen, percent(random));
    // Throws rather than skips, so a returned list has the full number of trips.
    if (!point) throw std::runtime_error(fmt::format("the map has no shape for road {}", chosen));
    return map.DotToDeg(*point).point;
  };
  std::vector<Trip> trips;
  for (int i = 0; i < static_cast<int>(count); ++i) {
    const GeoPoint from = random_point();
    trips.push_back({from, random_point()});
  }
  return trips;
}

std::vector<Trip> TripsOfFile(const Path& path) {
  std::vector<Trip> trips;
  for (const CsvRow& row : ReadCsv(path)) {
    trips.push_back({{row.Number("from_lon"), row.Number("from_lat")}, {row.Number("to_lon"), row.Number("to_lat")}});
  }
  return trips;
}

}  // namespace wendomarix::bench
