/*
 * Keeps the active route and everything derived from it in step. A new request is searched first
 * and taken over only if its route is ready; then the progress is reset, the maneuvers are rebuilt
 * and the listeners are told. Recalculation, avoiding a maneuver, the next trip leg and the end of
 * a route all come back to that same restart. The request must already hold its canvas, graph and
 * query map, which are used here without a check.
 */
#include "app/session/route_session.h"

#include "display/map_canvas.h"
#include "guidance/voice/voice_guidance.h"
#include "records/record_files.h"
#include "route/graph/road_graph.h"
#include "route/maneuvers/maneuver_builder.h"

namespace wendomarix {
namespace {

constexpr Tick kLeastMsBetweenRecalculations = 10'000;
constexpr Tick kLeastMsBeforeFirstRecalculation = 5000;
constexpr int kRejoinBudgetM = 40'000;
constexpr int kMiddleOfLinePercent = 50;

}  // namespace

bool RouteSession::IsCar() const { return request.canvas->View().vehicle_mode == VehicleType::kCar; }

GeoPoint RouteSession::Vehicle() const { return request.canvas->View().vehicle; }

void RouteSession::RequestRoute(NavigationRequest wanted, TripRule trip_rule, HistoryRule history_rule) {
  if (IsCar() && match.edge != kNoLine) {
    wanted.SetStart(Vehicle());
    // The matched direction means something only on the matched line, so it is left out if the
    // start has landed on another one.
    if (wanted.origin.position.line == match.edge) wanted.origin.position.direction = match.direction;
  }
  Calculate(wanted, trip_rule, history_rule);
}

void RouteSession::RequestTripLeg(NavigationRequest wanted) {
  // Trips are shared by all maps, so the line in the trip's file may be another map's.
  wanted.destination = trip.GetAt(trip.GetCurrentIndex());
  wanted.SetDestination(wanted.destination.point.road_point);
  Calculate(wanted, TripRule::kKeep, HistoryRule::kAdd);
}

void RouteSession::Calculate(NavigationRequest& wanted, TripRule trip_rule, HistoryRule history_rule) {
  // With an end that is not located there is nothing to search, so the trip and the displayed
  // maneuvers stay.
  if (wanted.origin.located && wanted.destination.point.located) {
    if (trip_rule == TripRule::kClear) trip.RemoveAll();
    on_maneuvers_withdrawn();
  }
  wanted.CalculatePath(maneuvers);
  StartNavigation(wanted, history_rule);
}

void RouteSession::StartNavigation(const NavigationRequest& calculated, HistoryRule history_rule) {
  if (!calculated.route_ready) return;
  request = calculated;
  // Cleared in the session's copy, because later requests are copied from it: a leftover flag
  // would let an uncalculated one pass the check above.
  request.route_ready = false;
  if (request.route && history_rule == HistoryRule::kAdd) AddToHistory(request.calculated_destination);
  if (request.route && CIniSettings().GetVoiceStartNavigation()) PlayEventPhrase(VoiceEvent::kStartNavigation);
  StartNavigation();
}

void RouteSession::StartNavigation() {
  // Progress goes first, so that on_maneuvers_changed, called by RebuildManeuvers, already finds
  // it reset.
  ResetProgress();
  RebuildManeuvers();
  if (request.route)
    last_recalculation_ = TickCount() - (kLeastMsBetweenRecalculations - kLeastMsBeforeFirstRecalculation);
}

void RouteSession::RebuildManeuvers() {
  request.canvas->RoadView().Invalidate();
  maneuvers = request.route ? BuildManeuvers(*request.graph, *request.route, *request.query_map) : ManeuverList();
  on_maneuvers_changed();
}

void RouteSession::ResetProgress() {
  progress = {};
  prompt.Reset();
}

bool RouteSession::MayRecalculate() const { return TicksSince(last_recalculation_) > kLeastMsBetweenRecalculations; }

void RouteSession::RecalculateRoute() {
  request.SetStart(Vehicle());
  RoutePosition& start = request.origin.position;
  // A start that fell on a different line than the matched one is replaced by the middle of the
  // matched line.
  if (start.line != match.edge) start = {.line = match.edge, .percent = kMiddleOfLinePercent};
  start.direction = match.direction;
  RoutePosition& end = request.calculated_destination.point.position;
  end.direction = GetRouteLineDirection(*request.graph, end.line);

  CMapCanvas& canvas = *request.canvas;
  canvas.OnRouteCalculationStart();
  std::shared_ptr<Route> route;
  // First choice is a way back to the old route, aimed at the highlighted route line nearest to
  // the vehicle. If there is no such line, or no way within the budget, a full search follows.
  if (const auto rejoin_line =
          request.query_map->FindNearestInCollection(Vehicle(), canvas.HighlightSet(CMapCanvas::kRouteSet)))
    route = request.graph
                ->Reroute({start, end, *request.route, *rejoin_line, kRejoinBudgetM, request.cost}, request.query_map)
                .route;
  if (!route) route = request.graph->FindRoute(start, end, request.cost, request.query_map).route;
  canvas.OnRouteCalculationEnd();

  if (route) {
    // Must precede StartNavigation, which builds the maneuvers from request.route.
    request.route = route;
    StartNavigation();
    request.HighlightRoute();
  }
  // Also set after a failed search, so that it is not repeated at once. After a success it
  // replaces the earlier stamp of StartNavigation, and the full 10 seconds apply.
  last_recalculation_ = TickCount();
}

void RouteSession::AvoidManeuver(int maneuver_index) {
  const int next = maneuver_index + 1;
  // The first and last maneuvers cannot be avoided: with 5 maneuvers, next may be 1 to 3. An index
  // of kNoManeuver gives 0 and is refused too.
  if (!request.route || next <= 0 || next >= maneuvers.Count() - 1) return;
  for (const PathItem& item : request.route->items) {
    // An item carries the index of the maneuver it leads to, so the road after one maneuver is
    // made of the items that carry the next index.
    if (item.maneuver_index == next) request.graph->BlockLine(item.line);
  }
  RequestRoute(request, TripRule::kKeep, HistoryRule::kSkip);
}

void RouteSession::EndRoute() {
  request.route.reset();
  request.HighlightRoute();
  // Without a route this empties the maneuvers and leaves the recalculation time alone.
  StartNavigation();
  on_maneuvers_withdrawn();
}

void RouteSession::ContinueTrip() {
  const int next = trip.GetCurrentIndex() + 1;
  if (next >= trip.GetCount()) return trip.RemoveAll();
  trip.SetCurrentIndex(next);
  NavigationRequest leg = request;
  leg.SetStart(Vehicle(), {.centre_view = true});
  RequestTripLeg(leg);
}

// Needs a route and a valid index. Items run from the destination, at 0, back to the start, so the
// way still ahead is step_index down to 0.
void RouteSession::UpdateRemaining(int step_index) {
  const Route& route = *request.route;
  const RoadNetwork& graph = *request.graph;
  const CMapCanvas& canvas = *request.canvas;
  const int percent = canvas.FindPercentToEndOfMember(canvas.HighlightSet(CMapCanvas::kRouteSet), step_index, Vehicle())
                          .value_or(LinkProgress{})
                          .percent;

  progress.shown_index = progress.maneuver_index = route.items[step_index].maneuver_index;
  progress.to_maneuver_m = 0;
  Remaining& remaining = progress.remaining.emplace();
  for (int i = step_index; i >= 0; --i) {
    const PathItem& item = route.items[i];
    const int driven = i == step_index ? PercentBehind(match.direction, percent) : 0;
    const int beyond_destination = i == 0 ? PercentAhead(item.direction, route.summary.end_percent) : 0;
    // Both cuts can fall on one line: with 30 percent driven and 20 percent beyond the
    // destination, half of the last line counts.
    const double share = static_cast<double>(kWholeLinePercent - driven - beyond_destination) / kWholeLinePercent;
    // Items up to the next maneuver share its index; those further on add only to the totals for
    // the destination.
    if (item.maneuver_index == progress.maneuver_index) progress.to_maneuver_m += graph.LineLength(item.line) * share;
    remaining.distance_m += graph.LineLength(item.line) * share;
    remaining.time_s += graph.LineTime(item.line) * share;
  }
  if (graph.HasTenthsOfSeconds()) remaining.time_s /= 10;
}

}  // namespace wendomarix
