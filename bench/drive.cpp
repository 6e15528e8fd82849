/*
 * Drives each pair of points through the whole program on simulated fixes and prints a CSV row per
 * drive. `GuidedDrive` launches the program when it is built; `Run` asks for the route and feeds
 * the fixes through `Follow`, if wanted along a wrong turn first. A callback on each step and one
 * on each tick gather what `Print` sums up. The stretches of a drive share `options_`, so the
 * second starts at the time and speed where the first ended.
 */
#include <fmt/core.h>

#include <set>

#include "bench/commands.h"
#include "bench/csv.h"
#include "bench/timing.h"
#include "drivesim/itinerary.h"
#include "support/navigator.h"

namespace wendomarix::bench {
namespace {

constexpr int kFixIntervalMs = 1000;
/// Long enough for a recalculation that was put off.
constexpr int kStandingMs = 15'000;

/// What the program finds at each tick when the receiver gives these.
std::vector<drivesim::Fix> AtEachTick(std::span<const drivesim::Fix> fixes) {
  std::vector<drivesim::Fix> ticks;
  // Repeats a fix for each tick within its second: were a tick 100 ms, the first fix would serve 0
  // to 900 ms and the second would begin at 1000.
  for (std::size_t ms = 0; ms / kFixIntervalMs < fixes.size(); ms += Navigator::kTickMs)
    ticks.push_back(fixes[ms / kFixIntervalMs]);
  return ticks;
}

/// One guided drive in the whole program, freshly installed.
class GuidedDrive {
 public:
  GuidedDrive(const Path& map_folder, const drivesim::DriveOptions& options) : user_(map_folder), options_(options) {
    user_.LaunchAndAgree();
    // The callback keeps `this`, so the object has to stay where it was built.
    user_.Window().on_step = [this](const StepOutcome& outcome) { Note(outcome); };
  }

  void Run(GeoPoint from, GeoPoint to, bool stray) {
    user_.StartFrom(from);
    user_.NavigateTo(to);
    const NavigationRequest& request = user_.Session().request;
    if (!request.route) return;
    NoteRoute();
    const std::optional<Route> astray =
        stray ? drivesim::TakeWrongTurn(*request.query_map, *request.graph, *route_) : std::nullopt;
    // The stray stretch ends at the first recalculation. The tick callback puts the new route into
    // `route_` before it asks `stop`, so the next line follows the new route and not the one that
    // was left.
    if (astray && !Follow(*astray, [this] { return arrived_ || recalculations_ > 0; })) return;
    if (!arrived_) Follow(*route_, [this] { return arrived_; });
  }

  void Print() const {
    fmt::print("{:d},{},{},{},{:.3f},{:.3f}\n", arrived_, recalculations_, maneuvers_, announced_.size(),
               Median(tick_ms_), Percentile(tick_ms_, 99));
  }

 private:
  void NoteRoute() {
    if (!route_) maneuvers_ = user_.Session().maneuvers.Count();
    route_ = user_.Session().request.route;
  }

  void Note(const StepOutcome& outcome) {
    arrived_ |= outcome.action == StepOutcome::Action::kArrive;
    // A set, so repeated announcements of one maneuver count once, while the recalculation number
    // keeps maneuver 2 of the old route apart from maneuver 2 of the new one.
    if (outcome.announced) announced_.emplace(recalculations_, user_.Session().progress.maneuver_index);
  }

  bool Follow(const Route& route, const std::function<bool()>& stop) {
    // All fixes are computed before the first tick, so `route` may refer to `*route_` although
    // `NoteRoute` can replace that pointer during the drive.
    const std::vector<drivesim::Fix> ticks =
        AtEachTick(drivesim::SimulateDrive(*user_.Session().request.query_map, route, options_));
    auto fix = ticks.begin();
    Stopwatch watch;
    return user_.Drive(ticks, [&] {
      tick_ms_.push_back(watch.ElapsedMs());
      // Compares pointers: another route object counts as a recalculation even if it leads the
      // same way. Changes after the arrival do not count.
      if (!arrived_ && user_.Session().request.route != route_) {
        ++recalculations_;
        NoteRoute();
      }
      // The next stretch goes on from here.
      options_.start_utc_ms = fix->utc_ms + kFixIntervalMs;
      options_.start_speed_mps = std::hypot(fix->east_mps, fix->north_mps);
      // Stays on the last fix rather than passing it, since the lines above dereference `fix` at
      // every call.
      if (fix + 1 != ticks.end()) ++fix;
      // Restarted last, so the work of this callback is not part of the next tick's time.
      watch = {};
      return stop();
    });
  }

  Navigator user_;
  drivesim::DriveOptions options_;
  std::shared_ptr<const Route> route_;
  bool arrived_ = false;
  int recalculations_ = 0;
  int maneuvers_ = 0;                        ///< Of the first route.
  std::set<std::pair<int, int>> announced_;  ///< Of all routes: the route's number and the maneuver's.
  std::vector<double> tick_ms_;
};

}  // namespace

void Drive(Arguments& arguments) {
  const bool stray = arguments.TakeFlag("--stray");
  drivesim::DriveOptions options{.interval_ms = kFixIntervalMs,
                                 .noise_m = ToNumber(arguments.TakeOption("--noise").value_or("0")),
                                 .standing_ms = kStandingMs};
  const Path folder = arguments.TakeWord();
  const Path pairs_path = arguments.TakeWord();
  arguments.Finish();

  const std::vector<CsvRow> pairs = ReadCsv(pairs_path);
  fmt::print("arrived,recalculations,maneuvers,announced,tick_p50_ms,tick_p99_ms\n");
  for (const CsvRow& pair : pairs) {
    GuidedDrive drive(folder, options);
    drive.Run({pair.Number("from_lon"), pair.Number("from_lat")}, {pair.Number("to_lon"), pair.Number("to_lat")},
              stray);
    drive.Print();
    // Gives the next drive another seed. Each drive has its own copy of the options, so the start
    // time and speed that `Follow` sets do not carry over.
    ++options.seed;
  }
}

}  // namespace wendomarix::bench
