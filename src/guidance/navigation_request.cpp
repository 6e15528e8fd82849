/*
 * Holds the two ends of a trip, ties them to lines of the road graph, runs the route search and
 * marks the result on the map. BindEngines has to come first; the locating methods and
 * CalculatePath take a null canvas as the sign that it has not, and then do nothing or report the
 * point as not located. CalculatePath works on copies of both ends, reports failures in message
 * boxes, and leaves `route` empty when the search finds none.
 */
#include "guidance/navigation_request.h"

#include <array>

#include "display/map_canvas.h"
#include "foundation/interface/texts.h"
#include "platform/gui/message_box.h"
#include "platform/gui/screen.h"
#include "route/graph/road_graph.h"

namespace wendomarix {
namespace {

/// For the codes from -1 down.
constexpr std::array<TextView, 18> kFailureReasons = {
    u"GRAPH IS NOT LOADED",
    u"INCORRECT BEGINNING LINE NUMBER",
    u"INCORRECT ENDED LINE NUMBER",
    u"INCORRECT BEGINNING LINE DIRECTION",
    u"INCORRECT ENDED LINE DIRECTION",
    u"IMPOSSIBLE TO BUILD WAY",
    u"INCORRECT RESULT OF LINE NUMBER DEFINITION",
    u"INCORRENT CURRENT LINE_NUMBER",
    u"NEGATIVE BRENCH WEIGHT",
    u"PEAK_NUMBER IS OUT OF INTERVAL",
    u"MEMORY ALLOCATION PROBLEM",
    u"INVALID INCOMMING LINE NUMBER",
    u"INCORRECT LINE NUMBER INTERVAL",
    u"INCORRECT LAST LINE NUMBER",
    u"INCORRECT LINE DIRECTION",
    u"INSUFFICIENT MEMORY. Try to free memory by closing other programs.",
    u"INCORRECT BEGINNING PERCENT",
    u"INCORRECT ENDED PERCENT"};

void Warn(TextView text, TextView caption) { ShowMessageBox(text, caption, Buttons::kOk, Icon::kWarning); }

void ReportFailure(RouteError error) {
  // Code -1 becomes index 0 and -18 index 17. Codes outside the table, zero and above included,
  // show no message.
  const int index = -static_cast<int>(error) - 1;
  if (index >= 0 && index < std::ssize(kFailureReasons))
    Warn(u"Path not found: " + Text(kFailureReasons[index]), u"Warning:");
}

RouteResult SearchGuarded(const NavigationRequest& request) {
  try {
    // Destroyed when the try block is left, so the wait cursor object is gone before the handler
    // opens its message box.
    const WaitCursor wait_cursor;
    return request.graph->FindRoute(request.calculated_origin.position, request.calculated_destination.point.position,
                                    request.cost, request.query_map);
  } catch (const std::exception&) {
    Warn(u"Unrecognized error during path calculation!", u"Path calculation procedure:");
    return RouteError::kNone;
  }
}

}  // namespace

// Stores plain pointers, so the engines must outlive their use here. Line numbers have meaning
// only within one graph, so the route and both located ends are dropped.
void NavigationRequest::BindEngines(CMapCanvas& new_canvas, MapList& new_query_map, CERkAutoDriver* driver,
                                    CRoadGraph& new_graph, RouteCost new_cost) {
  canvas = &new_canvas;
  query_map = &new_query_map;
  auto_driver = driver;
  graph = &new_graph;
  cost = new_cost;
  route.reset();
  route_ready = false;
  origin.located = false;
  ResetAddressRecord(destination);
}

LocatedPoint NavigationRequest::LocatePoint(GeoPoint point, const LocateOptions& options) const {
  const std::optional<GraphLineAtPoint> found =
      canvas ? query_map->FindGraphLineAtPoint(point, LinkFilter::kRoutableOnly) : std::nullopt;
  if (!found) return {.point = point};
  // Either the side reported for the point serves as the direction, or whatever the line itself
  // allows.
  const Direction direction =
      options.keep_direction ? static_cast<Direction>(found->side) : GetRouteLineDirection(*graph, found->line);
  if (options.centre_view) canvas->View().centre = point;
  return {true, point, found->foot, {found->line, direction, found->percent}};
}

LocatedPoint NavigationRequest::LocatePointOnLine(GeoPoint point, RoutePosition position,
                                                  const LineOptions& options) const {
  if (!canvas) return {.point = point};
  const Direction allowed = GetRouteLineDirection(*graph, position.line);
  // A line without any allowed direction cannot carry a route, so the nearest routable one
  // replaces it, unless the caller insists on the direction or forbids the search.
  if (allowed == Direction::kUnset) {
    const LocatedPoint nearest = options.require_direction || options.no_search ? LocatedPoint() : LocatePoint(point);
    if (!nearest.located) return {.point = point};
    point = nearest.road_point;
    position = nearest.position;
  } else if (!options.require_direction) {
    position.direction = allowed;
  } else if (allowed != Direction::kEither && allowed != position.direction) {
    // The caller insists on a direction that the line forbids, such as backward on a line open
    // only forward.
    return {.point = point};
  }
  if (options.centre_view) canvas->View().centre = point;
  return {true, point, point, position};
}

void NavigationRequest::SetDestination(GeoPoint point, const LocateOptions& options) {
  // A failed search also replaces the old destination; the status text set below is what
  // CalculatePath shows later.
  destination.point = LocatePoint(point, options);
  if (!destination.point.located) destination.status = GetStdMsgParms(u"IDS_UTILS_MSG4");
}

void NavigationRequest::CalculatePath(ManeuverList& maneuvers) {
  if (!canvas) return;
  if (!origin.located) return Warn(GetStdMsgParms(u"IDS_UTILS_MSG1"), GetStdMsgParms(u"IDS_COMMONMSG13"));
  if (!destination.point.located) return Warn(destination.status, GetStdMsgParms(u"IDS_COMMONMSG13"));

  route_ready = true;
  // The search and the highlight use these copies, so a later change of origin or destination does
  // not disturb the route on show.
  calculated_origin = origin;
  calculated_destination = destination;
  FreeManeuverList(maneuvers);
  route.reset();
  // The route is empty at this point, so this only wipes the old highlight before the search
  // begins.
  HighlightRoute();

  canvas->OnRouteCalculationStart();
  const RouteResult result = SearchGuarded(*this);
  // Comes before the check for a route, so that the canvas leaves its calculation state after a
  // failed search too.
  canvas->OnRouteCalculationEnd();
  route = result.route;
  if (!route) return ReportFailure(result.error);

  route->summary.start_percent = calculated_origin.position.percent;
  route->summary.end_percent = calculated_destination.point.position.percent;
  // The origin takes its direction from the last item and the destination from the first, as the
  // items run from the destination back to the origin. The list must not be empty here.
  calculated_origin.position.direction = route->items.back().direction;
  calculated_destination.point.position.direction = route->items.front().direction;
  HighlightRoute();
}

// Needs a bound canvas, which it does not check. The old marks are cleared before the test for a
// route, so a call without one removes the highlight.
void NavigationRequest::HighlightRoute() const {
  MarkedCollections& set = canvas->HighlightSet(CMapCanvas::kRouteSet);
  set.Clear();
  canvas->RoadView().Invalidate();
  if (!route) return;
  query_map->MarkRoute(route->summary.start_percent, route->summary.end_percent, route->items, set);
  set.Show();
}

}  // namespace wendomarix
