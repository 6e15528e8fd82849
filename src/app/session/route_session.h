#pragma once

#include <functional>

#include "guidance/auto_driver.h"
#include "guidance/navigation_request.h"
#include "guidance/prompts/visual_prompt.h"
#include "guidance/trip_list.h"

namespace wendomarix {

struct Remaining {
  double distance_m = 0;
  double time_s = 0;  ///< At the legal limits.
};

/// How far the vehicle has come along the route.
struct RouteProgress {
  static constexpr int kNoManeuver = -1;

  int maneuver_index = kNoManeuver;  ///< The one ahead; none while off the route.
  /// What the sign shows: off the route, the maneuver that was ahead last. At first it is the start.
  int shown_index = 0;
  double to_maneuver_m = -1;
  std::optional<Remaining> remaining;
};

enum class TripRule { kKeep, kClear };
enum class HistoryRule { kSkip, kAdd };

/// The active route: its request, its maneuvers, the trip that it is a leg of, and the progress along it.
class RouteSession {
 public:
  /// A search is about to start, or the route has ended: whatever lists the maneuvers must go.
  std::function<void()> on_maneuvers_withdrawn = [] {};
  /// There is a new list of maneuvers, or none.
  std::function<void()> on_maneuvers_changed = [] {};

  NavigationRequest request;
  ManeuverList maneuvers;
  CTripList trip;
  RouteProgress progress;
  VisualPrompt prompt;
  AlgorResult match;  ///< Of the last guidance step.

  bool HasManeuvers() const { return !maneuvers.IsEmpty(); }
  bool IsCar() const;
  GeoPoint Vehicle() const;

  /// Calculates the route of a dialog's request, from the vehicle if that is on a road, and starts it. The old route
  /// goes on when an end is not located.
  void RequestRoute(NavigationRequest wanted, TripRule trip_rule, HistoryRule history_rule);
  /// The same from the request's own origin to the trip's current waypoint.
  void RequestTripLeg(NavigationRequest wanted);
  /// Takes over a request whose route was calculated; ignores any other.
  void StartNavigation(const NavigationRequest& calculated, HistoryRule history_rule);
  /// Builds the maneuvers of the route that the session has, and starts at their beginning.
  void StartNavigation();
  /// Leaves the progress as it is: for a route that is read back, and for another language.
  void RebuildManeuvers();
  void ResetProgress();

  /// From the matched line back to the route, or else anew. Nothing changes when there is no way.
  void RecalculateRoute();
  bool MayRecalculate() const;
  /// Blocks the road that follows a maneuver, until the blocks are next reloaded, and calculates the route again.
  void AvoidManeuver(int maneuver_index);
  void EndRoute();
  /// After an arrival: starts the trip's next leg, or ends the trip.
  void ContinueTrip();

  /// For a vehicle on that item of the route.
  void UpdateRemaining(int step_index);

 private:
  void Calculate(NavigationRequest& wanted, TripRule trip_rule, HistoryRule history_rule);

  Tick last_recalculation_ = 0;
};

}  // namespace wendomarix
