#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "mapdb/map_list.h"
#include "platform/os/manual_clock.h"
#include "route/route.h"

/// Drives a car along a route and tells what a receiver in it would report.
namespace wendomarix::drivesim {

struct PathPoint {
  ExactDotPoint point;
  int line = kNoLine;  ///< The line that leads here.
};

/// The route's shape in driving order, from its start to its destination.
std::vector<PathPoint> TraceRoute(const MapList& map, const Route& route);

struct DriveOptions {
  double speed_mps = 14;  ///< On the straight; the car slows for corners.
  int interval_ms = 1000;
  /// The typical error of a position. It drifts slowly, as a real receiver's does.
  double noise_m = 0;
  unsigned seed = 1;
  std::int64_t start_utc_ms = ManualClock::kStartUtcSeconds * 1000;
  double start_speed_mps = 0;
  /// Whether the car brakes to a halt at the end of the path, and how long it then stands.
  bool stop_at_end = true;
  int standing_ms = 0;
};

struct Fix {
  std::int64_t utc_ms = 0;
  GeoPoint position;
  double east_mps = 0;
  double north_mps = 0;
  int line = kNoLine;  ///< Where the car really is.
};

/// The error is a function of the seed and the time, so a drive that starts when another ends continues it.
std::vector<Fix> SimulateDrive(const MapList& map, std::span<const PathPoint> path, const DriveOptions& options = {});

inline std::vector<Fix> SimulateDrive(const MapList& map, const Route& route, const DriveOptions& options = {}) {
  return SimulateDrive(map, TraceRoute(map, route), options);
}

}  // namespace wendomarix::drivesim
