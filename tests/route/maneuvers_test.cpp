/*
 * Checks the driving instructions made from a route. Maps are drawn in characters, with ways named
 * by the letters they pass; a planner finds a route between two lines, and BuildManeuvers turns it
 * into a list whose first entry is the start and whose last is the destination. Instructions
 * strips those two, so the expected words cover only what happens on the way. Distances follow
 * from the drawing, at 20 metres per character unless a test sets its own scale.
 */
#include <gmock/gmock.h>

#include <numbers>
#include <sstream>

#include "route/maneuvers/line_segment.h"
#include "support/test_planner.h"

namespace wendomarix {

// gtest finds this function through the namespace of ManeuverWord and would miss it in the unnamed
// namespace below.
void PrintTo(ManeuverWord word, std::ostream* out) {
  *out << static_cast<int>(word.Code()) << " #" << word.Number() << (word.IsExit() ? " exit" : "");
}

namespace {

using enum ManeuverCode;
using testing::ElementsAre;
using Words = std::vector<ManeuverWord>;

/// Without the start and the destination.
Words Instructions(const ManeuverList& list) {
  EXPECT_GE(list.Count(), 2);
  Words words;
  for (int i = 1; i + 1 < list.Count(); ++i) words.push_back(list[i].word);
  return words;
}

// Entry 0 is left out because its distance holds the heading at the start, not metres.
int TotalDistance(const ManeuverList& list) {
  int total = 0;
  for (int i = 1; i < list.Count(); ++i) total += list[i].distance;
  return total;
}

std::string Mirrored(const std::string& drawing) {
  std::istringstream rows(drawing);
  std::string mirrored;
  for (std::string row; std::getline(rows, row);) {
    // Rows are filled up to one width first, or each would be mirrored about an axis of its own.
    // Characters beyond 100 would be cut off.
    row.resize(100, ' ');
    mirrored.append(row.rbegin(), row.rend()).push_back('\n');
  }
  return mirrored;
}

const std::string kJourney = R"(
               p
               |
               C-------D-----------E-------------------------F
               |
               |                             G
       A-------B---q                                   n
                                                     w   e-----Y
                                                       s
                                                       |
                                                       X)";

// The letters wsenw run counterclockwise, as traffic on the right does. Mirroring the drawing
// turns the same letters clockwise, so these ways serve both tests.
const std::vector<TestWay> kJourneyWays = {
    {"ABq", Named(kResidential, "Oak Road")},
    {"BCp", Named(kResidential, "Elm Street")},
    {"CD", Named(kResidential, "Link Road")},
    {"DEF", kMotorway.With("ref", "A1")},
    {"EGw", kRamp},
    {"wsenw", kRoundabout},
    {"sX", Named(kResidential, "South Lane")},
    {"eY", Named(kResidential, "East Lane")},
};

TEST(Maneuvers, DescribeAWholeJourney) {
  const TestMap drawing(kJourney, kJourneyWays);
  TestPlanner planner(drawing);
  Route route = *planner.FindRoute("AB", "eY").route;
  const ManeuverList list = BuildManeuvers(planner.graph, route, planner.map);
  // The exits are counted from w: s is the first and e the second. Going straight on into the
  // motorway at D needs no word.
  ASSERT_EQ(Instructions(list),
            (Words{kTurnLeft, kTurnRight, ManeuverWord(kKeepRight).AsExit(), {kRoundaboutStraight, 2}}));
  EXPECT_EQ(list[0].word, kContinue);
  EXPECT_EQ(HeadingSector{list[0].distance}, HeadingSector::kEast);
  EXPECT_EQ(list[0].name, u"Oak Road");
  EXPECT_EQ(list[1].name, u"Elm Street");
  // The start lies in the middle of AB, which is 8 characters or 160 metres long.
  EXPECT_NEAR(list[1].distance, 80, 2);
  EXPECT_NEAR(list[1].turn_value, std::numbers::pi / 2, 0.01);
  EXPECT_EQ(list[4].roundabout, RoundaboutShape{list[4].turn_value});
  EXPECT_EQ(list[5].word, kDestination);
  EXPECT_EQ(list[5].name, u"East Lane");
  EXPECT_EQ(TotalDistance(list), route.summary.total_length);
  // Items run from the destination back to the start, and each holds the index of the maneuver
  // ahead of it: the first road driven is the last item and leads to maneuver 1.
  EXPECT_EQ(route.items.back().maneuver_index, 1);
  EXPECT_EQ(route.items.front().maneuver_index, 5);
  EXPECT_EQ(GetPathLineSpeed(planner.graph, route, planner.At("DE").line), 3) << "metres in a tenth of a second";
  EXPECT_EQ(GetPathLineSpeed(planner.graph, route, planner.At("EF").line), 0);

  EXPECT_EQ(Instructions(planner.Maneuvers("DE", "EF")), Words{}) << "staying on the motorway";
}

TEST(Maneuvers, AreMirroredWhereTrafficKeepsLeft) {
  const TestMap drawing(Mirrored(kJourney), kJourneyWays, {}, {.left_hand = true});
  TestPlanner planner(drawing);
  EXPECT_EQ(Instructions(planner.Maneuvers("AB", "eY")),
            (Words{kTurnRight, kTurnLeft, ManeuverWord(kKeepLeft).AsExit(), {kRoundaboutStraight, 2}}));
  EXPECT_EQ(Instructions(planner.Maneuvers("DE", "EF")), Words{});
}

TEST(Maneuvers, CountRoundaboutExitsButNotEntries) {
  const TestMap drawing(R"(
                D
                |
                c
              h   g-----G
      A-----b       d-------E
              i   j
                a
                |
                F)",
                        {{"Ab", kResidential},
                         {"cD", kResidential},
                         {"dE", kResidential},
                         {"aF", kResidential},
                         {"Gg", kOneWay},
                         {"biajdgchb", kRoundabout}});
  TestPlanner planner(drawing);
  // From b the exits at a, d and c count 1, 2 and 3; Gg, between d and c, is one-way into the
  // roundabout and is passed over. From g the count runs c, b, a, d, so E is the fourth.
  EXPECT_EQ(Instructions(planner.Maneuvers("Ab", "aF")), (Words{{kRoundaboutRight, 1}}));
  EXPECT_EQ(Instructions(planner.Maneuvers("Ab", "dE")), (Words{{kRoundaboutStraight, 2}}));
  EXPECT_EQ(Instructions(planner.Maneuvers("Ab", "cD")), (Words{{kRoundaboutLeft, 3}}));
  EXPECT_EQ(Instructions(planner.Maneuvers("Gg", "dE")), (Words{{kRoundaboutBack, 4}}));
  EXPECT_EQ(Instructions(planner.Maneuvers("Ab", "gc")), Words{kRoundaboutDestination});
}

TEST(Maneuvers, SkipBendsAndCountSideRoadsBeforeATurn) {
  const TestMap drawing(R"(
                p   q       E
                |   |       |
      B-----k---l---m---n---D---F
      |                 |
      A                 r)",
                        {{"AB", Named(kResidential, "First")},
                         {"BklmnDF", Named(kResidential, "Second")},
                         {"lp", kResidential},
                         {"mq", kResidential},
                         {"nr", kResidential},
                         {"DE", kResidential}});
  TestPlanner planner(drawing);
  // Side roads count only on the side of the turn: those at l and m are on the left, so the right
  // turn at n has 0. The corner at B has no branch and gives no word, although the name changes
  // there.
  EXPECT_EQ(Instructions(planner.Maneuvers("AB", "nr")), (Words{{kTurnRight, 0}}));
  // On a two-way road the way back counts as a branch on the left, also at n.
  EXPECT_EQ(Instructions(planner.Maneuvers("AB", "DE")), (Words{{kTurnLeft, 3}}));
}

TEST(Maneuvers, TellForksApartByAngleAndName) {
  const auto instructions = [](std::string_view left_name, std::string_view to) {
    const TestMap drawing(R"(
                          L
      A-----B
                          R)",
                          {{"AB", Named(kResidential, "Oak Road")},
                           {"BL", Named(kResidential, left_name)},
                           {"BR", Named(kResidential, "Oak Road")}});
    return Instructions(TestPlanner(drawing).Maneuvers("AB", to));
  };
  // Oak Road North counts as a continuation of Oak Road, so following it needs no word. With a new
  // name on the left, that branch becomes an exit, while the right one keeps its name and gets a
  // plain keep right.
  EXPECT_EQ(instructions("Oak Road North", "BL"), Words{});
  EXPECT_EQ(instructions("Ash Road", "BL"), Words{ManeuverWord(kKeepLeft).AsExit()});
  EXPECT_EQ(instructions("Ash Road", "BR"), Words{kKeepRight});
}

TEST(Maneuvers, TurnASlipRoadIntoOneTurn) {
  const TestMap drawing(
      R"(
                          p
      A---------B---------C---q
                        s D
                          |
                          |
                          E)",
      {{"ABCq", Named(kResidential, "Oak Road")}, {"pCDE", Named(kResidential, "Elm Street")}, {"BsD", kOneWay}}, {},
      {.metres_per_character = 8});
  // The route leaves Oak Road at B, 80 metres before the crossing at C, and joins Elm Street at D.
  // Fork and merge become the single right turn.
  EXPECT_THAT(Instructions(TestPlanner(drawing).Maneuvers("AB", "DE")), ElementsAre(kTurnRight));
}

TEST(Maneuvers, SeeARoundaboutRightBehindAFork) {
  const TestMap drawing(R"(
                   p
                     n
      A-----B       w e-------E

                     s
                     |
                     F)",
                        {{"ABw", Named(kResidential, "Oak Road")},
                         {"Bp", kResidential},
                         {"wsenw", kRoundabout},
                         {"sF", kResidential},
                         {"eE", kResidential}},
                        {}, {.metres_per_character = 10});
  // At 10 metres per character the roundabout starts 80 metres behind the fork, yet each gets its
  // own word.
  EXPECT_THAT(Instructions(TestPlanner(drawing).Maneuvers("AB", "eE")),
              ElementsAre(kKeepRight, ManeuverWord(kRoundaboutStraight, 2)));
}

TEST(Maneuvers, ReachTheDestinationWithoutAnyTurn) {
  const TestMap drawing(R"(
      A-------B-------C
              |
              D)",
                        {{"ABC", kResidential}, {"BD", kResidential}});
  TestPlanner planner(drawing);
  const auto build = [&](RoutePosition start, RoutePosition end) {
    return BuildManeuvers(planner.graph, *planner.graph.FindRoute(start, end, RouteCost::kShortest, nullptr).route,
                          planner.map);
  };
  const int ab = planner.At("AB").line;
  const int bc = planner.At("BC").line;
  const int bd = planner.At("BD").line;
  // AB and BC are 160 metres long each. AB at 0 and BD at 100 both lie at B, which is why the
  // second case drives only half of BC and the last only half of AB.
  const std::tuple<RoutePosition, RoutePosition, int> cases[] = {
      {{ab, Direction::kEither, 50}, {bc, Direction::kEither, 50}, 160},
      {{ab, Direction::kEither, 0}, {bc, Direction::kEither, 50}, 80},
      {{ab, Direction::kEither, 75}, {ab, Direction::kEither, 25}, 80},
      {{ab, Direction::kEither, 50}, {bd, Direction::kEither, 100}, 80},  // The destination replaces the turn.
  };
  for (const auto& [start, end, metres] : cases) {
    const ManeuverList list = build(start, end);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1].word, kDestination);
    EXPECT_NEAR(list[1].distance, metres, 1);
  }

  Route unknown{.items = {{planner.graph.LineCount() + 5}}};
  // The line number is beyond the graph, so the list stays empty, without even a start and a
  // destination.
  EXPECT_TRUE(BuildManeuvers(planner.graph, unknown, planner.map).IsEmpty());
}

TEST(Maneuvers, TurnAtEachEndOfARouteThatGoesBackAndForth) {
  // A route read back from its file may turn any number of times. An unnamed street is named after the road ahead.
  for (const TestWay& way : {TestWay{"AB", Named(kResidential, "Only Street")}, TestWay{"AB", kResidential}}) {
    const TestMap drawing("A-------B", {way});
    TestPlanner planner(drawing);
    const int line = planner.At("AB").line;
    constexpr int kTurns = 600'000;
    Route route{.summary = {.item_count = kTurns + 1, .start_percent = 50, .end_percent = 50}};
    for (int i = 0; i <= kTurns; ++i)
      route.items.push_back({line, i % 2 == 0 ? Direction::kForward : Direction::kBackward});
    const ManeuverList list = BuildManeuvers(planner.graph, route, planner.map);
    EXPECT_EQ(Instructions(list), Words(kTurns, kUTurn));
    EXPECT_EQ(list[1].name, list[kTurns].name);
  }
}

TEST(LineSegments, SnapAnglesAndSkipTinySteps) {
  const auto from_north = [](int x, int y) { return GetSegmentAngle(kNorthSegment, {{0, 0}, {x, y}}); };
  // Angles very close to 0, a quarter or a half turn become exactly that value: (1, -100) would be
  // about -3.132 and comes out as 3.141592. Left is positive and right negative.
  EXPECT_EQ(from_north(1, 100), 0);
  EXPECT_EQ(from_north(1, -100), 3.141592);
  EXPECT_EQ(from_north(100, 1), -1.570796);
  EXPECT_EQ(from_north(0, 0), 0);
  EXPECT_NEAR(from_north(-5, -5), 2.356, 0.001);

  // The step between (0, 0) and (4, -4) is under 6 long and is skipped whether the drive starts or
  // ends there.
  const DotPoint points[] = {{0, 0}, {4, -4}, {50, 0}, {90, 0}};
  EXPECT_EQ(GetLineStartSegment(Direction::kForward, points), (LineSegment{{4, -4}, {50, 0}}));
  EXPECT_EQ(GetLineEndSegment(Direction::kBackward, points), (LineSegment{{50, 0}, {4, -4}}));
  EXPECT_EQ(GetLineEndSegment(Direction::kForward, points), (LineSegment{{50, 0}, {90, 0}}));
  // The steps of this line are about 57 and 50 long, but its ends are 10 apart, and the segment
  // runs straight from one end to the other.
  const DotPoint loop[] = {{0, 0}, {40, 40}, {10, 0}};
  EXPECT_EQ(GetLineStartSegment(Direction::kBackward, loop), (LineSegment{{10, 0}, {0, 0}}));
}

}  // namespace
}  // namespace wendomarix
