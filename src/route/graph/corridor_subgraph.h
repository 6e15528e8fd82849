#pragma once

#include <vector>

#include "route/graph/road_graph_base.h"

namespace wendomarix {

/// A small graph cut out of the main graph, so that a long route's search touches only the lines that may matter.
/// Its lines and peaks are renumbered densely, but positions and routes are in the main graph's numbers.
class CCorridorSubgraph : public CRoadGraphBase {
 public:
  /// Rebuilds the subgraph from `lines`, the peaks at their ends and the departures among them. Lines that are blocked
  /// in `main` now are blocked here.
  void BuildCorridorSubgraph(const CRoadGraphBase& main, const CCountedBitSet& lines);

  /// An end outside the corridor gives `RouteError::kImpossible`.
  RouteResult FindRoute(const RoutePosition& start, const RoutePosition& end, RouteCost cost,
                        const MapList* map) override;

  /// Always fails: the main graph reroutes, and searches the corridor through `FindRoute`.
  RouteResult Reroute(const RerouteRequest& request, const MapList* map) override;

 private:
  std::vector<int> main_lines_;  ///< By subgraph line; ascending.
  Bytes bytes_;                  ///< The subgraph, laid out as a graph file.
};

}  // namespace wendomarix
