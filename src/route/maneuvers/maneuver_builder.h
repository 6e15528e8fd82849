#pragma once

#include <optional>

#include "route/maneuvers/maneuver_list.h"
#include "route/route.h"

namespace wendomarix {

class CRoadGraph;
class MapList;
class RoadNetwork;

/// Classifies the route's junctions, and lists those at which the driver has to be told something. Rewrites all but
/// the line and direction of every item. Where the destination lies right at the last junction, the items behind that
/// junction get an index beyond the list.
///
/// The list is empty for a route without items, and when the map lacks one of the lines.
ManeuverList BuildManeuvers(const CRoadGraph& graph, Route& route, const MapList& map);

/// A line's length over its stored time, 0 when the route does not hold it. That is metres a second, or a tenth of it
/// on a graph that `HasTenthsOfSeconds`.
int GetPathLineSpeed(const RoadNetwork& graph, const Route& route, int line);

/// The items that lead up to one entry of the maneuver list.
struct ManeuverItems {
  int first = 0;  ///< The lowest index: the line that ends at the entry's junction.
  int last = 0;
};

std::optional<ManeuverItems> FindManeuverItems(const Route& route, int maneuver_index);

/// How many junctions in the last 400 m before an entry the driver might mistake for it. `code` is that of a turn,
/// which counts side roads on its side, or of a keep, which counts forks to the other side.
int CountManeuversAhead(const RoadNetwork& graph, const Route& route, int maneuver_index, ManeuverCode code);

}  // namespace wendomarix
