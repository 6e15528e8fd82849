/*
 * Turns a route into the series of fixes that a car driving it would give. TraceRoute joins the
 * shapes of the route's lines into one path, PlanSpeeds sets a speed for each sample of it, and
 * SimulateDrive runs through the samples and reports a fix whenever the next one is due. Drift
 * shifts the reported places but not the speeds or lines.
 */
#include "drivesim/drive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace wendomarix::drivesim {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kAccelerationMps2 = 2;
constexpr double kBrakingMps2 = 2.5;
constexpr double kCorneringMps2 = 3;
constexpr double kSlowestCornerMps = 3;
/// The length over which a car rounds a corner of the map's polyline.
constexpr double kCornerLengthM = 10;
constexpr double kSampleSpacingM = 1;

/// A polyline that can be asked for the place at any distance along it.
class MeasuredPath {
 public:
  // Keeps only a view of the points, which must outlive it. At needs at least one point.
  MeasuredPath(std::span<const PathPoint> points, double metres_per_dot) : points_(points), distances_{0} {
    for (std::size_t i = 1; i < points.size(); ++i)
      distances_.push_back(distances_.back() + Distance(points[i - 1].point, points[i].point) * metres_per_dot);
  }

  double Length() const { return distances_.back(); }

  PathPoint At(double distance) const {
    // The first distance beyond the wanted one ends the edge, so edges of no length are passed
    // over and the division is never by zero. With distances 0, 10 and 30, a distance of 15 gives
    // next = 2 and a share of 0.25.
    const auto next = std::ranges::upper_bound(distances_, std::max(0.0, distance)) - distances_.begin();
    if (next == std::ssize(points_)) return points_.back();
    const double share = (std::max(0.0, distance) - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    const ExactDotPoint from = points_[next - 1].point;
    const ExactDotPoint to = points_[next].point;
    return {{std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)}, points_[next].line};
  }

  /// Counter-clockwise from east.
  double Heading(double from, double to) const {
    return std::atan2(At(to).point.y - At(from).point.y, At(to).point.x - At(from).point.x);
  }

  /// The part between two distances.
  std::vector<PathPoint> Cut(double from, double to) const {
    std::vector<PathPoint> part = {At(from)};
    for (std::size_t i = 0; i < points_.size(); ++i) {
      if (distances_[i] > from && distances_[i] < to) part.push_back(points_[i]);
    }
    part.push_back(At(to));
    return part;
  }

 private:
  std::span<const PathPoint> points_;
  std::vector<double> distances_;
};

/// A few slow waves in each direction.
class Drift {
 public:
  // Three sines of amplitude a have a mean square of 1.5 a * a in each direction, 3 a * a in both.
  // Dividing by the root of 3 thus makes the root mean square error `typical_m`.
  Drift(double typical_m, unsigned seed) : amplitude_m_(typical_m / std::sqrt(kPeriodsS.size())) {
    std::mt19937 random(seed);
    for (double& phase : phases_)
      phase = kTurn * static_cast<double>(random()) / static_cast<double>(std::mt19937::max());
  }

  /// In metres, east and north.
  ExactDotPoint At(std::int64_t utc_ms) const {
    ExactDotPoint error;
    for (std::size_t i = 0; i < kPeriodsS.size(); ++i) {
      const double angle = kTurn * std::fmod(static_cast<double>(utc_ms) / 1000 / kPeriodsS[i], 1.0);
      error.x += amplitude_m_ * std::sin(angle + phases_[2 * i]);
      error.y += amplitude_m_ * std::sin(angle + phases_[2 * i + 1]);
    }
    return error;
  }

 private:
  static constexpr std::array kPeriodsS = {47.0, 113.0, 271.0};

  double amplitude_m_;
  std::array<double, 2 * kPeriodsS.size()> phases_{};
};

/// The speed at each of the path's evenly spaced samples.
std::vector<double> PlanSpeeds(const MeasuredPath& path, int steps, const DriveOptions& options) {
  const double step_m = path.Length() / steps;
  std::vector<double> speeds(steps + 1, options.speed_mps);
  for (int i = 1; i < steps; ++i) {
    const double at = i * step_m;
    // The turn in radians between the 10 m behind and the 10 m ahead, brought within half a turn
    // either way. A right angle, taken as an arc of 10 m, has a radius of 10 / 1.57 = 6.4 m, which
    // allows sqrt(3 * 6.4) = 4.4 m/s.
    const double bend =
        std::abs(std::remainder(path.Heading(at, at + kCornerLengthM) - path.Heading(at - kCornerLengthM, at), kTurn));
    if (bend > 0)
      speeds[i] = std::min(speeds[i], std::max(kSlowestCornerMps, std::sqrt(kCorneringMps2 * kCornerLengthM / bend)));
  }
  speeds.front() = std::min(speeds.front(), options.start_speed_mps);
  if (options.stop_at_end) speeds.back() = 0;
  const auto reachable = [&](double from, double rate) { return std::sqrt(from * from + 2 * rate * step_m); };
  // Both passes only lower speeds. The first limits each to what the car can reach from the sample
  // before: 2, 2.8 and 3.5 m/s over the first metres from a standstill. The second runs back from
  // the end, so that the car brakes in time, and may lower the start speed too.
  for (int i = 1; i <= steps; ++i) speeds[i] = std::min(speeds[i], reachable(speeds[i - 1], kAccelerationMps2));
  for (int i = steps - 1; i >= 0; --i) speeds[i] = std::min(speeds[i], reachable(speeds[i + 1], kBrakingMps2));
  return speeds;
}

}  // namespace

std::vector<PathPoint> TraceRoute(const MapList& map, const Route& route) {
  std::vector<PathPoint> path;
  // The items run from the destination to the start, so they are read backwards.
  for (auto item = route.items.rbegin(); item != route.items.rend(); ++item) {
    std::vector<PathPoint> shape;
    for (const DotPoint point : map.GetLinkPoints(item->line)) shape.push_back({point, item->line});
    if (shape.empty()) continue;
    if (item->direction == Direction::kBackward) std::ranges::reverse(shape);

    const MeasuredPath line(shape, 1);
    const auto distance_to = [&](int percent) {
      return line.Length() * PercentBehind(item->direction, percent) / kWholeLinePercent;
    };
    // Only the first and the last line driven are cut; a route of one line is cut at both ends.
    const double from = item == route.items.rbegin() ? distance_to(route.summary.start_percent) : 0;
    const double to = item + 1 == route.items.rend() ? distance_to(route.summary.end_percent) : line.Length();
    std::ranges::copy(line.Cut(from, to), std::back_inserter(path));
  }
  return path;
}

std::vector<Fix> SimulateDrive(const MapList& map, std::span<const PathPoint> points, const DriveOptions& options) {
  if (points.empty()) return {};
  const double metres_per_dot = map.GetMetersPerDot();
  const MeasuredPath path(points, metres_per_dot);
  // The error is added to places in dots, so the noise is converted from metres.
  const Drift drift(options.noise_m / metres_per_dot, options.seed);

  std::vector<Fix> fixes;
  // Depends on the number of fixes, so each report moves it on, which is what ends the loops
  // below.
  const auto next_fix_s = [&] { return static_cast<double>(fixes.size()) * options.interval_ms / 1000; };
  const auto report = [&](double distance, double speed_mps) {
    const std::int64_t utc_ms = options.start_utc_ms + std::ssize(fixes) * options.interval_ms;
    const auto [point, line] = path.At(distance);
    const ExactDotPoint error = drift.At(utc_ms);
    const double heading = path.Heading(distance - kSampleSpacingM, distance + kSampleSpacingM);
    fixes.push_back({utc_ms, map.GetProjection().DotToDegInf({point.x + error.x, point.y + error.y}).point,
                     speed_mps * std::cos(heading), speed_mps * std::sin(heading), line});
  };

  double time_s = 0;
  // At least two steps, so that a sample with some speed lies between a standing start and a halt.
  // With a single step both speeds would be 0 and duration_s infinite.
  const int steps = std::max(2, static_cast<int>(std::ceil(path.Length() / kSampleSpacingM)));
  const double step_m = path.Length() / steps;
  const std::vector<double> speeds = PlanSpeeds(path, steps, options);
  for (int i = 0; i < steps && step_m > 0; ++i) {
    const double duration_s = 2 * step_m / (speeds[i] + speeds[i + 1]);
    while (next_fix_s() < time_s + duration_s) {
      const double elapsed_s = next_fix_s() - time_s;
      const double speed = std::lerp(speeds[i], speeds[i + 1], elapsed_s / duration_s);
      // Speed changes evenly with time. From 0 to 2 m/s over 1 m takes 1 s; after 0.5 s the car
      // does 1 m/s and has gone 0.25 m.
      report(i * step_m + elapsed_s * (speeds[i] + speed) / 2, speed);
    }
    time_s += duration_s;
  }
  // The extra interval ensures a fix at rest. For an arrival at 12.4 s, an interval of 1 s and no
  // standing time, the limit is 13.4 s, so the fix at 13 s is reported.
  while (options.stop_at_end && next_fix_s() <= time_s + (options.standing_ms + options.interval_ms) / 1000.0)
    report(path.Length(), 0);
  return fixes;
}

}  // namespace wendomarix::drivesim
