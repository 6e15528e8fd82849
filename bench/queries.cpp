/*
 * Times opening a map, listing the links near a point and finding the nearest link, and prints the
 * median and the 99th percentile of each in microseconds. The points are made once, after the
 * timed openings, so that both link queries are measured on the same ones.
 */
#include <fmt/core.h>

#include <random>

#include "bench/commands.h"
#include "bench/map_folder.h"
#include "bench/timing.h"

namespace wendomarix::bench {
namespace {

constexpr int kOpenCount = 100;
constexpr int kPointCount = 2000;
constexpr double kMaxOffsetMetres = 30;
constexpr double kMicrosecondsPerMs = 1000;
// As the vehicle is matched to the roads.
constexpr int kNearRadiusMetres = 100;
constexpr int kNearCapacity = 1000;

/// The same points at every run.
std::vector<GeoPoint> PointsBesideRoads(const MapList& map) {
  std::mt19937 random(1);
  // An empty map would give an upper bound of -1, below the lower one, which the distribution does
  // not allow.
  std::uniform_int_distribution<int> link(0, std::max(map.Names().GetLinkCount() - 1, 0));
  std::uniform_int_distribution<int> percent(0, kWholeLinkPercent);
  // From metres to map dots: at 2 metres per dot, 30 metres become 15 dots either way.
  const double max_offset = kMaxOffsetMetres / map.GetMetersPerDot();
  std::uniform_real_distribution<double> offset(-max_offset, max_offset);
  std::vector<GeoPoint> points;
  for (int i = 0; i < kPointCount; ++i) {
    const int chosen = link(random);
    // A link without such a point is passed over, so fewer points than `kPointCount` may come
    // back. Callers go by the size of the result.
    if (const std::optional<ExactDotPoint> point = map.FindPointByPercentForLink(chosen, percent(random))) {
      // Braces evaluate from left to right, so x draws its offset before y and the sequence stays
      // repeatable.
      points.push_back(map.DotToDeg({point->x + offset(random), point->y + offset(random)}).point);
    }
  }
  return points;
}

// Each call is timed by itself, as a percentile needs the single samples and not their sum.
template <typename Query>
void Measure(std::string_view name, std::size_t count, Query query) {
  std::vector<double> samples_us;
  for (std::size_t i = 0; i < count; ++i) {
    const Stopwatch stopwatch;
    query(i);
    samples_us.push_back(stopwatch.ElapsedMs() * kMicrosecondsPerMs);
  }
  fmt::print("{},{:.1f},{:.1f}\n", name, Median(samples_us), Percentile(samples_us, 99));
}

}  // namespace

void Queries(Arguments& arguments) {
  const Path folder = arguments.TakeWord();
  arguments.Finish();

  MapList map;
  OpenMapFolder(map, folder);
  fmt::print("query,median_us,p99_us\n");
  // The last turn leaves the map open, which the points and queries below rely on.
  Measure("MapOpen", kOpenCount, [&](std::size_t) {
    map.MapClose();  // A map that is still open would be shared, not checked again.
    OpenMapFolder(map, folder);
  });

  const std::vector<GeoPoint> points = PointsBesideRoads(map);
  Measure("GetNearLinksSorted", points.size(), [&](std::size_t i) {
    map.Links().GetNearLinksSorted({points[i], kNearRadiusMetres, kNearCapacity, LinkFilter::kRoutableOnly});
  });
  Measure("FindNearestLink", points.size(),
          [&](std::size_t i) { map.Links().FindNearestLink(points[i], LinkFilter::kRoutableOnly); });
}

}  // namespace wendomarix::bench
