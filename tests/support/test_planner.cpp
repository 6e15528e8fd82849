/*
 * Opens the files of a drawn map and answers routing questions in the letters of its drawing. Two
 * letters become a point, the point a routable line, and that line an end of the graph's search.
 * The drawing is held by reference and must outlive the planner.
 */
#include "support/test_planner.h"

#include <stdexcept>

#include "route/search/route_splice.h"

namespace wendomarix {

TestPlanner::TestPlanner(const TestMap& drawing) : drawing_(drawing) {
  if (!map.Open(drawing.MapPath(), drawing.TabPath()) || !graph.LoadGraph(drawing.GraphPath())) {
    throw std::runtime_error("cannot open the test map");
  }
  graph.SetMapOption(map.GetGraphOption());
}

RoutePosition TestPlanner::At(std::string_view letters, double share) const {
  const GraphLineAtPoint found =
      map.FindGraphLineAtPoint(drawing_.Between(letters[0], letters[1], share), LinkFilter::kRoutableOnly).value();
  return {found.line, GetRouteLineDirection(graph, found.line), found.percent};
}

RouteResult TestPlanner::FindRoute(std::string_view from, std::string_view to, RouteCost cost) {
  return graph.FindRoute(At(from), At(to), cost, &map);
}

ManeuverList TestPlanner::Maneuvers(std::string_view from, std::string_view to) {
  const RouteResult result = FindRoute(from, to);
  return result.route ? BuildManeuvers(graph, *result.route, map) : ManeuverList();
}

// Looks up only the line at the middle between the two letters, so a route over another piece of
// that road does not count.
bool TestPlanner::Passes(const RouteResult& result, std::string_view letters) const {
  return result.route && FindItemOfLine(result.route->items, At(letters).line) >= 0;
}

}  // namespace wendomarix
