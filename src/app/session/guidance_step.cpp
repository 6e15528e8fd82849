/*
 * Each Run takes one fix, plays the GPS and speed alerts, updates the shared session and then
 * picks one of three ends: recalculate, arrive or prompt. It acts on none but the speech itself
 * and reports the rest in the outcome. The last position and speed on the route are kept between
 * runs, to judge how far the vehicle has strayed.
 */
#include "app/session/guidance_step.h"

#include <algorithm>
#include <cmath>

#include "display/map_canvas.h"
#include "route/graph/road_graph.h"

namespace wendomarix {
namespace {

constexpr double kArrivalDistanceM = 30;
constexpr double kDegreesPerMetre = 8.99321605918731e-06;

/// How far the vehicle may stray before the route is recalculated. Fixes scatter more at speed.
double OffRouteToleranceMetres(double speed_mps) {
  constexpr double kTownSpeedMps = 15;
  constexpr double kHighwaySpeedMps = 25;
  constexpr double kTownToleranceMetres = 100;
  constexpr double kHighwayToleranceMetres = 300;
  // Grows evenly between the two speeds: 20 m/s is halfway and gives 200 m.
  const double fast = std::clamp((speed_mps - kTownSpeedMps) / (kHighwaySpeedMps - kTownSpeedMps), 0.0, 1.0);
  return std::lerp(kTownToleranceMetres, kHighwayToleranceMetres, fast);
}

}  // namespace

StepOutcome GuidanceStep::Run(bool looking_ahead) {
  NavigationRequest& request = session_.request;
  GPSSensor& link = request.auto_driver->Link();
  StepOutcome outcome{.gps_changed = link.TestAndClearChanged() || link.GetRecorderMode() != RecorderMode::kOff};
  // Not only on a change: a receiver that is missing from the start, or that has fallen silent, changes nothing more.
  alerts_.PlayGpsAlerts(link, settings_, voice_folder_);

  const DriveReport report = request.auto_driver->DriveStep(request.route, StepKind::kWindow);
  session_.match = report.match;
  // The session already has the new match, but its progress stays that of the step before.
  if (report.match.edge == kNoLine) return outcome;
  alerts_.CheckSpeedLimit(*request.graph, report.match.edge, report.speed_mps, settings_, voice_folder_);

  // Cleared first, so that an early return or a vehicle off the route leaves no old maneuver
  // behind.
  session_.progress.maneuver_index = RouteProgress::kNoManeuver;
  if (report.step_index) {
    last_on_route_ = session_.Vehicle();
    speed_on_route_mps_ = report.speed_mps;
    if (!session_.maneuvers.Has(request.route->items[*report.step_index].maneuver_index)) return outcome;
    session_.UpdateRemaining(*report.step_index);
    outcome.on_route = true;
  }
  outcome.status_text = panel_.UpdateInfoPanel(session_, report, settings_);

  if (!outcome.on_route) {
    // A match that is still unsure, or that has parallel roads, must not cost a new route.
    const bool settled = !report.match.reacquiring && !report.match.parallel_roads;
    if (request.route && HasStrayed() && settled && session_.MayRecalculate())
      outcome.action = StepOutcome::Action::kRecalculate;
  } else if (session_.progress.remaining->distance_m < kArrivalDistanceM) {
    // Arrival takes the place of the prompt: with 29 m left nothing more is announced.
    outcome.action = StepOutcome::Action::kArrive;
  } else {
    outcome.announced = Prompt(report.speed_mps, looking_ahead);
  }
  return outcome;
}

void GuidanceStep::Reset() {
  session_.match = {};
  alerts_.ForgetSpeeding();
  // Brings the tolerance back to its lowest, 100 m.
  speed_on_route_mps_ = 0;
}

bool GuidanceStep::Prompt(double speed_mps, bool looking_ahead) {
  const DistanceUnits units = session_.request.canvas->View().units;
  const int index = session_.progress.maneuver_index;
  const int distance = ToAnnouncementDistance(session_.progress.to_maneuver_m, units);
  const int window = voice_.CheckAnnouncementTrigger(index, distance, static_cast<int>(speed_mps));
  if (session_.prompt.Trigger(session_.maneuvers[index].word, window, index, looking_ahead) == 0) return false;
  voice_.AnnounceManeuver(session_.maneuvers, index, distance, voice_folder_, units);
  return true;
}

bool GuidanceStep::HasStrayed() const {
  const double tolerance_deg = OffRouteToleranceMetres(speed_on_route_mps_) * kDegreesPerMetre;
  const double cosine = session_.request.canvas->GetProjection().CosReferenceLatitude();
  return std::abs(session_.Vehicle().longitude - last_on_route_.longitude) > tolerance_deg / cosine ||
         std::abs(session_.Vehicle().latitude - last_on_route_.latitude) > tolerance_deg;
}

}  // namespace wendomarix
