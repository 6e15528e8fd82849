/*
 * Replays a recorded GPS trace through a driver and prints the matched edge, the position and the
 * time taken for each fix. The trace is read whole before anything is driven, because the velocity
 * of a fix is worked out from its neighbours. One driver then takes the fixes in file order.
 */
#include <fmt/core.h>

#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "bench/commands.h"
#include "bench/csv.h"
#include "bench/map_folder.h"
#include "bench/timing.h"
#include "display/map_canvas.h"
#include "drivesim/receiver.h"
#include "guidance/auto_driver.h"
#include "platform/gui/screen.h"
#include "platform/os/date_time.h"
#include "route/graph/road_graph.h"

namespace wendomarix::bench {
namespace {

// Along a meridian. A degree of longitude is shorter by the cosine of the latitude, which
// `ReadTrace` applies to the eastward speed.
constexpr double kMetresPerDegree = 111'195;
constexpr int kMsPerSecond = 1000;

/// Of a time like "2025-06-15T14:05:09.5Z".
std::int64_t ToUtcMs(const std::string& iso_time) {
  std::istringstream text(iso_time);
  std::tm time{};
  double seconds = 0;
  // The seconds are read apart from the rest as a double, so that a fraction survives: "09.5Z"
  // gives 9.5, later 9500 ms. What follows the number, such as the "Z", is not looked at.
  if (!(text >> std::get_time(&time, "%Y-%m-%dT%H:%M:") >> seconds)) {
    throw std::runtime_error("\"" + iso_time + "\" is no ISO time");
  }
  constexpr int kFirstYear = 1900;
  // `std::tm` counts years from 1900 and months from 0, so June 2025 is read as 125 and 5.
  const DateTime minute{time.tm_year + kFirstYear, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min};
  return ToUtcSeconds(minute) * kMsPerSecond + std::llround(seconds * kMsPerSecond);
}

/// Each fix gets the velocity from the one before it to the one after it.
std::vector<drivesim::Fix> ReadTrace(const Path& path) {
  std::vector<drivesim::Fix> fixes;
  for (const CsvRow& row : ReadCsv(path)) {
    fixes.push_back({ToUtcMs(row.Cell("utc")), {row.Number("lon"), row.Number("lat")}});
  }
  for (std::size_t index = 0; index < fixes.size(); ++index) {
    // Raising the index to 1 before subtracting keeps the unsigned value from wrapping at the
    // first fix. The first and last fixes thus stand in for their own missing neighbour.
    const drivesim::Fix& before = fixes[std::max<std::size_t>(index, 1) - 1];
    const drivesim::Fix& after = fixes[std::min(index + 1, fixes.size() - 1)];
    // Avoids a division by zero for equal times and a reversed velocity for times that run
    // backwards. Such a fix keeps its default velocity, as does the only fix of a trace.
    if (after.utc_ms <= before.utc_ms) continue;
    // With neighbours 2000 ms apart this is 55,597.5, so 0.0002 degrees of latitude between them
    // make about 11.1 m/s.
    const double mps_per_degree = kMetresPerDegree * kMsPerSecond / static_cast<double>(after.utc_ms - before.utc_ms);
    drivesim::Fix& fix = fixes[index];
    fix.north_mps = (after.position.latitude - before.position.latitude) * mps_per_degree;
    fix.east_mps = (after.position.longitude - before.position.longitude) * mps_per_degree *
                   std::cos(fix.position.latitude * std::numbers::pi / 180);
  }
  return fixes;
}

}  // namespace

void Match(Arguments& arguments) {
  const Path folder = arguments.TakeWord();
  const Path trace_path = arguments.TakeWord();
  arguments.Finish();

  const std::vector<drivesim::Fix> fixes = ReadTrace(trace_path);
  MapList map;
  OpenMapFolder(map, folder);
  CMapCanvas canvas;
  CRoadGraph graph;
  if (!canvas.LoadMap(folder / kMapFileName, folder / kTabFileName, ScreenSize()) ||
      !graph.LoadGraph(folder / kGraphFileName)) {
    throw std::runtime_error("cannot load the map in " + folder.string());
  }
  CERkAutoDriver driver(canvas, map, graph, CERkAutoDriver::Receiver::kNone);

  fmt::print("line,lon,lat,ms\n");
  for (const drivesim::Fix& fix : fixes) {
    const GpsSnapshot snapshot = drivesim::ToSnapshot(fix);
    const Stopwatch watch;
    const DriveReport report = driver.FollowFix(snapshot, nullptr, StepKind::kWindow);
    const double elapsed_ms = watch.ElapsedMs();
    // Without a position from the driver the raw fix is printed, so each fix still has its row.
    const GeoPoint position = report.position.value_or(fix.position);
    fmt::print("{},{:.7f},{:.7f},{:.3f}\n", report.match.edge, position.longitude, position.latitude, elapsed_ms);
  }
}

}  // namespace wendomarix::bench
