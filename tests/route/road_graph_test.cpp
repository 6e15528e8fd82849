/*
 * Plans and replans routes on drawn maps to pin down when a search stays inside a corridor along
 * the main roads and when it must look wider. A drawing becomes a map and a graph, in which pairs
 * of letters name places and a fraction picks a point between them. The fixture finds an old route
 * before each test body runs. The graph keeps its corridor, its start area and its count of
 * reroutes between calls, so the order of searches and reroutes within a test matters.
 */
#include <gmock/gmock.h>

#include "route/graph/corridor_subgraph.h"
#include "route/search/map_queries.h"
#include "support/test_planner.h"
#include "test_graph.h"

namespace wendomarix {
namespace {

/// Two towns 60 km apart, a northern and a longer southern main road, and lanes off the northern one.
TestMap TwoTowns(bool backbone) {
  // At 970 m a character, g and i stand nine characters, or 8730 m, apart. The test of the start
  // radius relies on that figure, so scale and spacing cannot change alone.
  return TestMap(R"(
                h                                   n                    y
                |                                   |                    |
              C-g--------i--------------------------m--------------------x-D
          A-B            |                                                   E-Z
                         j
              F------------------------------------------------------------G)",
                 {{"AB", kResidential},
                  {"BCgimxDE", kPrimary},
                  {"BFGE", kPrimary},
                  {"EZ", kResidential},
                  {"gh", kResidential},
                  {"ij", kResidential},
                  {"mn", kResidential},
                  {"xy", kResidential}},
                 {}, {.metres_per_character = 970, .backbone = backbone});
}

class Planning : public testing::Test {
 protected:
  explicit Planning(bool backbone) : drawing_(TwoTowns(backbone)) {}

  RouteResult Reroute(RoutePosition vehicle, int rejoin_line) {
    return graph_.Reroute({vehicle, planner_.At("EZ"), old_route_, rejoin_line, 40'000}, &planner_.map);
  }

  // Items run from the destination back to the start, so the vehicle's line is the last one. The
  // totals, not the lines, must equal those of a fresh search without a map. A failed ASSERT_TRUE
  // leaves just this helper; the calling test goes on.
  void ExpectSoundRouteFrom(RoutePosition vehicle, const RouteResult& result) {
    ASSERT_TRUE(result.route);
    EXPECT_TRUE(IsDrivable(graph_, *result.route));
    EXPECT_EQ(result.route->items.back().line, vehicle.line);
    EXPECT_EQ(result.route->summary,
              graph_.FindRoute(vehicle, planner_.At("EZ"), RouteCost::kQuickest, nullptr).route->summary);
  }

  // Each member is built from those above it, so their order matters: the planner takes the
  // drawing, and the old route is searched on the planner's graph.
  const TestMap drawing_;
  TestPlanner planner_{drawing_};
  CRoadGraph& graph_ = planner_.graph;
  const Route old_route_ = *graph_.FindRoute(planner_.At("AB"), planner_.At("EZ"), RouteCost::kQuickest, nullptr).route;
};

// TEST_F needs a fixture that can be built without arguments, so this struct and the next fix the
// flag.
struct WithBackbone : Planning {
  WithBackbone() : Planning(true) {}
};

struct WithoutBackbone : Planning {
  WithoutBackbone() : Planning(false) {}
};

TEST_F(WithBackbone, SearchesACorridorAlongTheBestMainRoad) {
  const RouteResult result = planner_.FindRoute("AB", "EZ");
  ExpectSoundRouteFrom(planner_.At("AB"), result);
  EXPECT_TRUE(planner_.Passes(result, "im"));
  ASSERT_NE(graph_.GetCorridor(), nullptr);
  EXPECT_LT(graph_.GetCorridor()->LineCount(), graph_.LineCount());

  // The block must push the next search on to the southern road, and lifting it must bring the
  // northern one back, so an earlier corridor cannot decide the result.
  graph_.BlockLine(planner_.At("im").line);
  EXPECT_TRUE(planner_.Passes(planner_.FindRoute("AB", "EZ"), "FG"));
  graph_.UnblockLine(planner_.At("im").line);
  EXPECT_TRUE(planner_.Passes(planner_.FindRoute("AB", "EZ"), "im"));
}

TEST_F(WithBackbone, ReroutesInsideTheCorridorUntilTheDriverHasIgnoredFour) {
  const RoutePosition vehicle = planner_.At("BF", 0.1);
  const int rejoin_line = planner_.At("BC", 0.1).line;
  planner_.FindRoute("AB", "EZ");
  // The fifth reroute fails, and the second round shows that this failure starts the count afresh.
  // The helper's own searches between the reroutes must not reset it.
  for (int round = 0; round < 2; ++round) {
    for (int count = 0; count < 4; ++count) ExpectSoundRouteFrom(vehicle, Reroute(vehicle, rejoin_line));
    EXPECT_EQ(Reroute(vehicle, rejoin_line).error, RouteError::kRerouteFailed);
  }
}

TEST_F(WithBackbone, SplicesOnToTheOldRouteFarFromTheStart) {
  planner_.FindRoute("AB", "EZ");
  ExpectSoundRouteFrom(planner_.At("ij"), Reroute(planner_.At("ij"), planner_.At("im", 0.001).line));
  EXPECT_EQ(Reroute(planner_.At("xy"), planner_.At("xD", 0.1).line).error, RouteError::kRerouteFailed)
      << "fewer than 100 items are left";
  // LineCount() is one past the last line. A reroute reports this as kRerouteFailed, where a plain
  // search would name the bad start line.
  EXPECT_EQ(Reroute({graph_.LineCount(), Direction::kEither, 50}, 0).error, RouteError::kRerouteFailed);
}

// A reroute keeps the start area while the vehicle is within half its radius, here 3001 / 2 = 1500
// in whole numbers, and moves it from 1501 on.
TEST_F(WithBackbone, VehicleHasMovedBeyondHalfTheStartRadius) {
  std::set<int> tried;
  // Exact distances are found by trial. Each step of 0.00037 is about 3.2 m of the 8730 m; the
  // start shifts once every 20 steps, while the vehicle varies around 1500 m ahead of it.
  for (int step = 0; step < 2000 && tried.size() < 2; ++step) {
    const RoutePosition start = planner_.At("gi", 0.1 + 0.00037 * (step / 20));
    const RoutePosition vehicle = planner_.At("gi", 0.1 + 1500.0 / 8730 + 0.00037 * (step / 20 + step % 20 - 10));
    const DotPoint origin = PointOf(planner_.map, start).value();
    const int dots = PointOf(planner_.map, vehicle).value().x - origin.x;
    // The distance enters the set only if it is 1500 or 1501, so each is tested once and the loop
    // ends when both are done.
    if ((dots != 1500 && dots != 1501) || !tried.insert(dots).second) continue;
    graph_.FindRoute(start, planner_.At("EZ"), RouteCost::kQuickest, &planner_.map);
    ASSERT_EQ(graph_.GetStartArea().radius_m, 3001);
    EXPECT_TRUE(Reroute(vehicle, vehicle.line).route);
    EXPECT_EQ(graph_.GetStartArea().centre == origin, dots == 1500);
  }
  EXPECT_EQ(tried.size(), 2);
}

TEST_F(WithBackbone, APlaceThatTheMapLacksLeavesTheStartAreaAlone) {
  // As when a map folder holds files of two builds: this map has fewer links than the graph has lines.
  const TestMap other("A-B", {{"AB", kResidential}});
  MapList small;
  ASSERT_TRUE(small.Open(other.MapPath(), other.TabPath()));
  const RoutePosition lane = planner_.At("xy");
  // Without this check the test could pass for the wrong reason, with a lane that the small map
  // does contain.
  ASSERT_FALSE(small.FindPointByPercentForLink(lane.line, lane.percent));

  planner_.FindRoute("AB", "EZ");
  const DotPoint centre = graph_.GetStartArea().centre;
  EXPECT_TRUE(graph_.FindRoute(lane, planner_.At("EZ"), RouteCost::kQuickest, &small).route);
  EXPECT_EQ(graph_.GetStartArea().centre, centre);
  // The outcome of this reroute does not matter here, just that the centre stays.
  graph_.Reroute({lane, planner_.At("EZ"), old_route_, planner_.At("xD", 0.1).line, 40'000}, &small);
  EXPECT_EQ(graph_.GetStartArea().centre, centre);
}

TEST_F(WithoutBackbone, ReroutesBeforeAnySearchAndSearchesEverywhereAfterwards) {
  const RoutePosition vehicle = planner_.At("xy");
  const RouteResult result = Reroute(vehicle, planner_.At("xD", 0.1).line);
  // FG lies off the old route, so this search has to reach lines that the reroute before it had no
  // need of.
  EXPECT_TRUE(planner_.Passes(planner_.FindRoute("xy", "FG"), "GE"));
  ExpectSoundRouteFrom(vehicle, result);
}

TEST(TwoLevelSearch, FallsBackOnTheSurroundingsFarFromAnyMainRoad) {
  const TestMap drawing("A-B--------------------------------------------------------------------C-D",
                        {{"AB", kPrimary}, {"BCD", kResidential}}, {},
                        {.metres_per_character = 2500, .backbone = true});
  TestPlanner planner(drawing);
  ASSERT_NE(planner.graph.GetBackbone(), nullptr);
  const RouteResult result =
      planner.graph.FindRoute(planner.At("BC", 0.95), planner.At("CD"), RouteCost::kQuickest, &planner.map);
  ASSERT_TRUE(result.route);
  EXPECT_TRUE(IsDrivable(planner.graph, *result.route));
  // A backbone exists, yet no corridor came of it, so the route was found without one.
  EXPECT_EQ(planner.graph.GetCorridor(), nullptr);
}

TEST(TwoLevelSearch, SearchesTheWholeGraphWhereTheCorridorHasNoRoute) {
  // The main road runs only westwards, and the lane that leads east lies far outside the corridor.
  const TestMap drawing(R"(
      A-BghijklmnopqrstuvwxyzC-D
        |                    |
        E--------------------F)",
                        {{"AB", kResidential},
                         {"CzyxwvutsrqponmlkjihgB", kPrimary.With("oneway", "yes")},
                         {"CD", kResidential},
                         {"BEFC", kResidential}},
                        {}, {.metres_per_character = 1000, .backbone = true});
  TestPlanner planner(drawing);
  ASSERT_NE(planner.graph.GetBackbone(), nullptr);
  const RouteResult result = planner.FindRoute("AB", "CD");
  ASSERT_TRUE(result.route);
  EXPECT_TRUE(IsDrivable(planner.graph, *result.route));
  EXPECT_TRUE(planner.Passes(result, "EF"));
  // A corridor smaller than the graph shows that one was built, although the route over EF had to
  // come from outside it.
  ASSERT_NE(planner.graph.GetCorridor(), nullptr);
  EXPECT_LT(planner.graph.GetCorridor()->LineCount(), planner.graph.LineCount());
}

}  // namespace
}  // namespace wendomarix
