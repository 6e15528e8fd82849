// How `CRoadGraph` chooses the lines that a search or a reroute looks at.

#include <algorithm>
#include <cstdlib>

#include "route/graph/backbone.h"
#include "route/graph/corridor_subgraph.h"
#include "route/graph/road_graph.h"
#include "route/search/map_queries.h"
#include "route/search/position_checks.h"
#include "route/search/route_search.h"
#include "route/search/route_splice.h"
#include "route/search/route_totals.h"

namespace wendomarix {
namespace {

/// A smaller graph is searched exactly, without the road hierarchy.
constexpr int kMinHierarchyLineCount = 150'000;

/// The surroundings of the start that stay open to reroutes.
constexpr int kRerouteRadiusM = 20'000;

// Where one end has no main road near it, the search keeps to the surroundings of both ends. On a short trip those are
// widened, in the hope that they meet.
constexpr int kMinFallbackRadiusM = 10'000;
// Compared with the distance between the two ends on the map, in dots and not in metres.
constexpr int kShortTripDots = 100'000;
constexpr int kShortTripExtraRadiusM = 10'000;

// The test is for more than this, so counts of 0 to 3 still reroute, and a count of 4 makes the
// next call fail and start again from zero.
constexpr int kMaxIgnoredReroutes = 3;
/// With a backbone, a vehicle that is far from the start rejoins its route this many items ahead.
constexpr int kRejoinItemsAhead = 100;

/// The route of a vehicle that is already there.
Route StayInPlace(const RoadNetwork& graph, RoutePosition position) {
  position = WithDirectionSet(position);
  // A route item needs one definite direction. The graph decides for a one-way line, and a line
  // open both ways is taken forward.
  if (position.direction == Direction::kEither) position.direction = GetRouteLineDirection(graph, position.line);
  if (position.direction == Direction::kEither) position.direction = Direction::kForward;
  return MakeRoute(graph, {{position.line, position.direction}}, position.percent, position.percent);
}

// Measures each axis by itself, so the area is a square. With a radius of 20,000, a difference of
// 10,000 on either axis is still inside. Half the radius leaves room to search around a vehicle
// that is close to the edge.
bool HasLeft(const CRoadGraph::StartArea& area, DotPoint point) {
  return std::max(std::abs(point.x - area.centre.x), std::abs(point.y - area.centre.y)) > area.radius_m / 2;
}

}  // namespace

RouteResult CRoadGraph::FindRoute(const RoutePosition& start, const RoutePosition& end, RouteCost cost,
                                  const MapList* map) {
  // Comes before everything else, as the steps below use both line numbers.
  const RouteError error = CheckRouteLines(*this, start, end);
  if (error != RouteError::kNone) return Reported(error);
  if (start == end) return StayInPlace(*this, start);
  const std::optional<DotPoint> start_point = map ? PointOf(*map, start) : std::nullopt;
  // `FindTwoLevelRoute` and `MarkUsableArea` take the centre from here, so it must be set before
  // either search.
  if (start_point) start_area_.centre = *start_point;
  // The two levels meet through the map, so both ends must lie on it.
  const std::optional<DotPoint> end_point = map ? PointOf(*map, end) : std::nullopt;
  if (backbone_ && start_point && end_point) {
    RouteResult result = FindTwoLevelRoute(start, end, cost, *map, *end_point);
    // Only the final result is passed to `Reported`. A corridor that finds no route therefore
    // shows no message from here while the whole graph may still give one.
    return Reported(result.route ? std::move(result) : SearchWholeGraph(start, end, cost));
  }
  return Reported(FindPlainRoute(start, end, cost, map));
}

RouteResult CRoadGraph::FindPlainRoute(const RoutePosition& start, const RoutePosition& end, RouteCost cost,
                                       const MapList* map) {
  // The old area belongs to an earlier route. Without a map no new one is made, and reroutes then
  // find all lines usable.
  usable_area_.reset();
  const bool use_hierarchy = hierarchy_ == Hierarchy::kAlways || LineCount() >= kMinHierarchyLineCount;
  RouteResult result =
      AlgFind(*this, {.start = start, .end = end, .cost = cost, .use_hierarchy = use_hierarchy, .map = map});
  // Without the hierarchy the first search was already the exact one, so repeating it could find
  // nothing new.
  if (!result.route && use_hierarchy) result = SearchWholeGraph(start, end, cost);
  if (map && result.route) MarkUsableArea(*map, {start_area_.centre, kRerouteRadiusM}, *result.route);
  return result;
}

// Collects the lines worth searching in one set. If both ends reach the backbone, these are the
// lines around each end and those along the backbone route between them. Otherwise they are only
// the surroundings of the ends, which may fail to meet; `FindRoute` then falls back to the whole
// graph.
RouteResult CRoadGraph::FindTwoLevelRoute(const RoutePosition& start, const RoutePosition& end, RouteCost cost,
                                          const MapList& map, DotPoint end_point) {
  const DotPoint start_point = start_area_.centre;
  const std::optional<Backbone::Access> from = backbone_->FindAccess(map, start_point);
  const std::optional<Backbone::Access> to = backbone_->FindAccess(map, end_point);
  CCountedBitSet lines(LineCount());
  if (from && to) {
    // Only the start's radius is kept, because `HasLeft` measures from the start.
    start_area_.radius_m = from->radius_m;
    lines.AddAll(LinesNear(map, start_point, from->radius_m));
    lines.AddAll(LinesNear(map, end_point, to->radius_m));
    lines.AddAll(backbone_->FindCorridorLines(map, start, *from, *to, cost));
    return SearchBackboneCorridor(start, end, cost, lines);
  }

  const bool is_big = (Flags() & graph_format::kBigGraphFlag) != 0;
  const int extra_m = !is_big && Distance(start_point, end_point) < kShortTripDots ? kShortTripExtraRadiusM : 0;
  const auto add_surroundings = [&](DotPoint point, const std::optional<Backbone::Access>& access) {
    // On a short trip in a small graph, an end without access gets 10,000 + 10,000 = 20,000 m, and
    // one with access at 15,000 m gets 25,000 m. On a long trip or in a big graph nothing is
    // added.
    const int radius_m = std::max(access ? access->radius_m : 0, kMinFallbackRadiusM) + extra_m;
    const Surroundings surroundings = FindSurroundings(map, point, radius_m);
    lines.AddAll(surroundings.lines);
    return surroundings.radius_m;
  };
  start_area_.radius_m = add_surroundings(start_point, from);
  add_surroundings(end_point, to);
  // A big graph is cut down to a subgraph of the chosen lines. A smaller one is searched in place,
  // with all other lines marked unusable.
  if (is_big) return SearchBackboneCorridor(start, end, cost, lines);

  usable_area_ = CLineFlagArray::NoneUsable(LineCount());
  for (const int line : lines.Members()) usable_area_->SetUsable(line);
  return SearchUsableArea(start, end, cost);
}

RouteResult CRoadGraph::SearchWholeGraph(const RoutePosition& start, const RoutePosition& end, RouteCost cost) const {
  return AlgFind(*this, {.start = start, .end = end, .cost = cost});
}

RouteResult CRoadGraph::SearchBackboneCorridor(const RoutePosition& start, const RoutePosition& end, RouteCost cost,
                                               const CCountedBitSet& lines) {
  // An empty set means no corridor to build; the error sends `FindRoute` on to the whole graph.
  if (lines.Count() == 0) return RouteError::kImpossible;
  if (!corridor_) corridor_ = std::make_unique<CCorridorSubgraph>();
  // The one subgraph object is rebuilt for each search and then stays, so that `Reroute` can
  // search the same corridor again.
  corridor_->BuildCorridorSubgraph(*this, lines);
  return corridor_->FindRoute(start, end, cost, nullptr);
}

RouteResult CRoadGraph::SearchUsableArea(const RoutePosition& start, const RoutePosition& end, RouteCost cost) {
  const SearchRequest request{.start = start, .end = end, .cost = cost};
  if (!usable_area_) return AlgFind(*this, request);
  // The same array serves one reroute after another, so what the last search marked has to go
  // first.
  usable_area_->ClearMarks();
  return AlgFind(*this, request, *usable_area_);
}

void CRoadGraph::MarkUsableArea(const MapList& map, StartArea around, const Route& route) {
  const Surroundings surroundings = FindSurroundings(map, around.centre, around.radius_m);
  start_area_.radius_m = surroundings.radius_m;
  usable_area_ = CLineFlagArray::NoneUsable(LineCount());
  for (const int line : surroundings.lines) usable_area_->SetUsable(line);
  // The route runs on beyond the surroundings of the start. Without its lines, a reroute could not
  // get from there to a distant destination.
  for (const PathItem& item : route.items) usable_area_->SetUsable(item.line);
}

// Tries the cheapest search first: the usable area, or with a backbone the last corridor. If the
// vehicle has left the start area or that search fails, a graph with a backbone looks for a way to
// the old route further ahead, and one without builds a new usable area and tries once more.
RouteResult CRoadGraph::Reroute(const RerouteRequest& request, const MapList* map) {
  if (!map) {
    usable_area_.reset();
    return CRoadGraphBase::Reroute(request, nullptr);
  }
  if (RerouteCount() > kMaxIgnoredReroutes || !HasLine(request.start.line)) return FailReroute();

  std::shared_ptr<Route> route;
  const std::optional<DotPoint> vehicle = PointOf(*map, request.start);
  if (vehicle && HasLeft(start_area_, *vehicle)) {
    // Leaves `route` null on purpose: the area has only been moved to the vehicle, and the branch
    // for a missing route below does the searching.
    start_area_ = {*vehicle, kRerouteRadiusM};
  } else if (!backbone_) {
    route = Reported(SearchUsableArea(request.start, request.end, request.cost)).route;
  } else if (corridor_) {
    route = corridor_->FindRoute(request.start, request.end, request.cost, map).route;
  } else {
    return FailReroute();
  }

  if (!route) {
    if (backbone_) return RerouteToRouteAhead(request, *map);
    // The old route's lines stay usable, so the vehicle may be led back to it and follow it to the
    // end.
    MarkUsableArea(*map, {vehicle.value_or(start_area_.centre), start_area_.radius_m}, request.old_route);
    route = Reported(SearchUsableArea(request.start, request.end, request.cost)).route;
    if (!route) return FailReroute();
  }
  CountReturnToOldRoute(*route, request);
  return std::move(*route);
}

RouteResult CRoadGraph::RerouteToRouteAhead(const RerouteRequest& request, const MapList& map) {
  const std::vector<PathItem>& old_items = request.old_route.items;
  // Items run from the destination backwards, so going ahead means subtracting: a rejoin line at
  // item 250 gives item 150. One at item 100 or below gives 0 or less, too near the destination
  // for a splice.
  const int rejoin = FindItemOfLine(old_items, request.rejoin_line) - kRejoinItemsAhead;
  if (rejoin <= 0) return FailReroute();
  // This full search gets the map, so it also moves the start area to the vehicle and may rebuild
  // the corridor, ready for the next reroute.
  const RouteResult detour = FindRoute(request.start, EndOfItem(old_items[rejoin]), request.cost, &map);
  if (!detour.route) return FailReroute();
  return SpliceRoutes(*this, *detour.route, request.old_route, rejoin);
}

}  // namespace wendomarix
