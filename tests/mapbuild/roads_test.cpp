/*
 * Tests how road tags are classified and what the builder makes of drawn roads once the map is
 * opened. The `RoadTags` tests call `ClassifyRoad` directly, while the `BuiltRoads` tests draw a
 * `TestMap` and look at its links, levels, times and routes. In the drawings a letter shared by
 * two ways joins them, and `LinkBetween` finds the link by the letters at its ends, so the tests
 * don't depend on how links are numbered.
 */
#include <gmock/gmock.h>

#include "mapbuild/opened_map.h"
#include "mapbuild/roads/road.h"
#include "platform/os/file.h"
#include "route/avoid/toll_format.h"

namespace wendomarix {
namespace {

using mapbuild::ClassifyRoad;
using testing::ElementsAre;

TEST(RoadTags, TheMostSpecificAccessTagDecides) {
  const std::pair<Tags, bool> cases[] = {{kResidential, true},
                                         {kResidential.With("access", "destination"), true},
                                         {kResidential.With("access", "private"), false},
                                         {kResidential.With("access", "no").With("motorcar", "yes"), true},
                                         {kResidential.With("vehicle", "yes").With("motor_vehicle", "no"), false},
                                         {kFootpath.With("motorcar", "yes"), false}};
  for (const auto& [tags, drivable] : cases)
    EXPECT_EQ(ClassifyRoad(tags).value().is_drivable, drivable) << tags.Bytes();
  // No result at all differs from a road that is not drivable: pavements and roads under
  // construction are not classified.
  EXPECT_FALSE(ClassifyRoad(kFootpath.With("footway", "sidewalk")));
  EXPECT_FALSE(ClassifyRoad({{"highway", "construction"}}));
}

TEST(RoadTags, SpeedIsTheLimitOrTheDefaultOfTheClass) {
  const std::pair<const char*, int> cases[] = {
      {"30", 30}, {"25 mph", 40}, {"none", 80}, {"0", 80}, {"99999999999", 80}};
  for (const auto& [maxspeed, kmh] : cases) {
    EXPECT_EQ(ClassifyRoad(kPrimary.With("maxspeed", maxspeed))->speed_kmh, kmh) << maxspeed;
  }
}

TEST(RoadTags, NamesServeGuidanceAndAvoidance) {
  // Each text is the name, a slash and the number. Only the first of several refs is used, and a
  // ref without a name moves into the name. A motorway goes by its ref even if it has a name, a
  // ramp gets neither, and a nameless toll road gets a name that says so.
  const std::pair<Tags, std::string> cases[] = {{Named(kPrimary, "High Street").With("ref", "A1;E5"), "High Street/A1"},
                                                {kPrimary.With("ref", "A1"), "A1/"},
                                                {Named(kMotorway, "Long Viaduct").With("ref", "M4"), "M4/"},
                                                {Named(kRamp, "Exit 3").With("toll", "yes"), "/"},
                                                {kPrimary.With("toll", "yes"), "Toll road/"}};
  for (const auto& [tags, names] : cases) EXPECT_EQ(ClassifyRoad(tags)->name + '/' + ClassifyRoad(tags)->number, names);
}

TEST(BuiltRoads, AreSplitAtJunctionsAndChangesOnly) {
  const std::string_view drawing = R"(
           F  H  J
        A--B--C--+--D--E
           G  I  K      )";
  const TestMap drawn(drawing,
                      {{"ABC", kResidential},
                       {"DC", kResidential},
                       {"DE", Named(kResidential, "Oak Road")},
                       {"FBG", kResidential},
                       {"HCI", kFootpath},
                       {"JK", kResidential}},
                      {}, {.repair = true});
  const OpenedMap opened(drawn.Folder());
  // The seven are A-B, B-D, D-E, F-B, B-G, the footpath H-I and J-K. At C two ways with equal tags
  // meet, drawn in opposite directions, and only a footpath crosses, so the link runs on through
  // it. At D the name changes, so it is split there.
  EXPECT_EQ(drawn.LinkCount(), 7);
  EXPECT_EQ(drawn.LinkBetween('B', 'C'), drawn.LinkBetween('C', 'D', 0.8));
  EXPECT_TRUE(opened.map.IsLinkPresent(drawn.LinkBetween('D', 'E')));
  EXPECT_FALSE(opened.map.IsLinkPresent(drawn.LinkBetween('H', 'C')));
  // J-K crosses the road without sharing a node, so no drivable road leads to it.
  EXPECT_FALSE(opened.map.IsLinkPresent(drawn.LinkBetween('J', 'K', 0.1))) << "a mere crossing is an island";
}

TEST(BuiltRoads, LongRoadsAreCutEvenlyAndTimedByTheirLimit) {
  const TestMap drawn("A--------B", {{"AB", kPrimary.With("maxspeed", "70")}}, {}, {.metres_per_character = 100});
  const OpenedMap opened(drawn.Folder());
  // Nine characters of 100 metres make 900 metres, cut into three links of 300. At 70 km/h, or
  // 19.44 metres a second, each takes 15.43 seconds, which is 154 in tenths.
  ASSERT_EQ(drawn.LinkCount(), 3);
  for (int line = 0; line < 3; ++line) {
    EXPECT_EQ(opened.graph.LineLength(line), 300);
    EXPECT_EQ(opened.graph.LineTime(line), 154);
  }
}

// `oneway` of -1 allows driving only against the direction drawn, here from C to B. From A to D
// the route has to take the detour over E and F, which gives three links: A-B, B-C by the detour,
// and C-D.
TEST(BuiltRoads, AOneWayRoadIsDrivenOneWayHoweverItIsDrawn) {
  const TestMap drawn(R"(
        A---B---C---D
            E---F    )",
                      {{"ABEFCD", kResidential}, {"BC", kResidential.With("oneway", "-1")}});
  OpenedMap opened(drawn.Folder());
  EXPECT_EQ(opened.RouteBetween(drawn.At('A'), drawn.At('D')).route->items.size(), 3U);
  const auto uses_shortcut = [&](char from, char to) {
    return std::ranges::count(opened.RouteBetween(drawn.At(from), drawn.At(to)).route->items,
                              drawn.LinkBetween('B', 'C'), &PathItem::line);
  };
  EXPECT_FALSE(uses_shortcut('A', 'D'));
  EXPECT_TRUE(uses_shortcut('D', 'A'));
}

TEST(BuiltRoads, MajorRoadsAreConnectedAndStrayOnesDemoted) {
  const TestMap drawn(
      R"(
        A----------------B-C-------------D
                         E-F)",
      {{"AB", kPrimary}, {"BC", kResidential}, {"CD", kPrimary}, {"BE", kResidential}, {"EF", kPrimary}}, {},
      {.metres_per_character = 100, .backbone = true, .repair = true});
  const OpenedMap opened(drawn.Folder());
  // A smaller level means a more important road.
  const auto level = [&](char from, char to) { return opened.graph.GetLineLevel(drawn.LinkBetween(from, to)); };
  // The lane B-C is lifted to 2 because it closes the gap between two main roads. E-F is tagged as
  // a main road too, but hangs on a lane by itself and drops to 4.
  EXPECT_THAT((std::array{level('A', 'B'), level('B', 'C'), level('C', 'D'), level('B', 'E'), level('E', 'F')}),
              ElementsAre(2, 2, 2, 4, 4))
      << "the lane that joins the main roads carries their long routes";
  EXPECT_NE(opened.graph.GetBackbone(), nullptr);
}

TEST(BuiltRoads, LanesThatLongRoutesUseAreLifted) {
  // Between two villages, lanes alone: long routes take the middle of the long lane, and no route passes the short
  // lanes off it.
  const TestMap drawn(
      R"(
        A---------e----------f--------B
                  c          d)",
      {{"AefB", kResidential}, {"ec", kResidential}, {"fd", kResidential}}, {},
      {.metres_per_character = 200, .repair = true});
  // Nothing here is tagged above a residential road, so a level of 2 or less for e-f can only come
  // from the long routes over it. The outer parts A-e and f-B are not checked.
  const OpenedMap opened(drawn.Folder());
  const auto level = [&](char from, char to) { return opened.graph.GetLineLevel(drawn.LinkBetween(from, to)); };
  EXPECT_LE(level('e', 'f'), 2);
  EXPECT_EQ(level('e', 'c'), 4);
  EXPECT_EQ(level('f', 'd'), 4);
}

TEST(BuiltRoads, TollLinksAreListed) {
  const TestMap drawn("A--B--C", {{"AB", kPrimary}, {"BC", kResidential.With("toll", "yes")}});
  // The whole file is compared, so it must list the link B-C and nothing else.
  EXPECT_EQ(ReadWholeFile(drawn.Folder() / kTollFileName), EncodeTollFile(std::array{drawn.LinkBetween('B', 'C')}));
}

}  // namespace
}  // namespace wendomarix
