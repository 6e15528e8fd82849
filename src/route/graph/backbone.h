#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "mapdb/dots.h"
#include "route/graph/backbone_link_table.h"
#include "route/graph/road_graph.h"
#include "route/search/route_search.h"

namespace wendomarix {

/// The coarse graph of a map's main roads, with the table that ties it to the main graph. A search over it tells which
/// main roads a long route's corridor needs.
class Backbone {
 public:
  /// The main road nearest to one end of a route.
  struct Access {
    int main_line = kNoLine;
    int radius_m = 0;  ///< Of an area around that end in which a way on to the road should be found.
  };

  /// An empty one. `main` must outlive it.
  explicit Backbone(const RoadNetwork& main) : main_(main) {}

  /// Null unless the folder holds both files, and they fit each other and `main`.
  static std::unique_ptr<Backbone> Load(const Path& folder, const RoadNetwork& main);

  /// How many of the main graph's levels it covers.
  int LevelCount() const { return graph_.LevelCount(); }

  /// A main line stands for the whole backbone line that it is part of.
  void BlockLine(int main_line) { graph_.BlockLine(table_.GetBackboneLine(main_line)); }
  void UnblockLine(int main_line) { graph_.UnblockLine(table_.GetBackboneLine(main_line)); }
  void ClearBlockedLines() { graph_.ClearBlockedLines(); }

  std::optional<Access> FindAccess(const MapList& map, DotPoint point) const;

  /// The main lines under the backbone's route between two accesses, and under the other main roads that the vehicle
  /// at `start` might take first. Only the latter when the backbone has no such route.
  std::vector<int> FindCorridorLines(const MapList& map, const RoutePosition& start, Access from, Access to,
                                     RouteCost cost) const;

 private:
  /// The first line of the main graph that lies on none of the levels covered.
  int TopLimit() const { return main_.LevelStart(LevelCount()); }
  RoutePosition MiddleOf(int backbone_line) const;
  std::vector<StartCandidate> CollectBackboneStarts(const MapList& map, DotPoint start, int radius_m) const;

  const RoadNetwork& main_;
  CRoadGraph graph_;
  CBackboneLinkTable table_;
};

}  // namespace wendomarix
