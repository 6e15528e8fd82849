#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "mapdb/dots.h"
#include "platform/os/file.h"
#include "route/graph/line_flag_array.h"
#include "route/graph/road_graph_base.h"

namespace wendomarix {

class Backbone;
class CCorridorSubgraph;

/// The road graph of one map: the route planner's front.
///
/// A search leaves behind the lines that it found worth looking at, a corridor or a usable area. A reroute searches
/// only those, as long as the vehicle is still near the start.
class CRoadGraph : public CRoadGraphBase {
 public:
  enum class Loading { kMapped, kReadWhole };
  /// When a search without a backbone keeps to the upper road levels in the middle of its way.
  enum class Hierarchy { kOnLargeGraphs, kAlways };

  CRoadGraph();
  ~CRoadGraph() override;

  /// Also loads the backbone pair of the same folder, if there is a sound one. A failure leaves the graph unloaded.
  bool LoadGraph(const Path& path, Loading loading = Loading::kMapped);
  void UnloadGraph();

  /// With a backbone and a map, searches the backbone first and then a corridor along its route; otherwise the whole
  /// graph. Only the latter is sure to find the best route, and only on a graph too small for the road hierarchy.
  /// Where the corridor or the hierarchy finds no route, the whole graph is searched without them, so that a road that
  /// exists is never called impossible.
  RouteResult FindRoute(const RoutePosition& start, const RoutePosition& end, RouteCost cost,
                        const MapList* map) override;

  /// A quicker search for a vehicle that has left its route. It fails after four reroutes that led back over the old
  /// route, and the caller answers any failure with `FindRoute`.
  RouteResult Reroute(const RerouteRequest& request, const MapList* map) override;

  void SetHierarchy(Hierarchy hierarchy) { hierarchy_ = hierarchy; }

  /// These also block and unblock the whole backbone line that the line is part of.
  void BlockLine(int line) override;
  void UnblockLine(int line) override;
  void ClearBlockedLines() override;

  /// Null when the map has none.
  const Backbone* GetBackbone() const { return backbone_.get(); }
  /// The corridor of the last two-level search; null before the first.
  const CCorridorSubgraph* GetCorridor() const { return corridor_.get(); }

  /// Where the last search with a map set out, and how far around that point it looked.
  struct StartArea {
    DotPoint centre;
    int radius_m = 0;
  };
  StartArea GetStartArea() const { return start_area_; }

 private:
  std::optional<ByteView> OpenFile(const Path& path, Loading loading);
  void LoadBackboneFiles(const Path& path, ByteView file);

  RouteResult FindPlainRoute(const RoutePosition& start, const RoutePosition& end, RouteCost cost, const MapList* map);
  /// From the start area's centre, which the caller has set.
  RouteResult FindTwoLevelRoute(const RoutePosition& start, const RoutePosition& end, RouteCost cost,
                                const MapList& map, DotPoint end_point);
  RouteResult SearchBackboneCorridor(const RoutePosition& start, const RoutePosition& end, RouteCost cost,
                                     const CCountedBitSet& lines);
  /// Over all lines and without the hierarchy: the best route, if there is one.
  RouteResult SearchWholeGraph(const RoutePosition& start, const RoutePosition& end, RouteCost cost) const;
  RouteResult SearchUsableArea(const RoutePosition& start, const RoutePosition& end, RouteCost cost);
  RouteResult RerouteToRouteAhead(const RerouteRequest& request, const MapList& map);

  /// Makes the usable area the lines of a route and those `around` a point, and keeps the radius that this took.
  void MarkUsableArea(const MapList& map, StartArea around, const Route& route);

  MappedFile mapped_file_;
  Bytes file_bytes_;  ///< In place of the mapping when the file was read whole.
  std::unique_ptr<Backbone> backbone_;
  std::unique_ptr<CCorridorSubgraph> corridor_;
  std::optional<CLineFlagArray> usable_area_;  ///< Without one, all lines are usable.
  StartArea start_area_;
  Hierarchy hierarchy_ = Hierarchy::kOnLargeGraphs;
};

}  // namespace wendomarix
