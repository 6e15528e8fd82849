/*
 * Checks the exit numbers that guidance announces at roundabouts, on small maps drawn as text. A
 * test joins letters of the sketch into ways, and ExitTaken opens the resulting map, routes
 * between two letters and reads the manoeuvres. The order of letters in a ring's way is its
 * driving direction.
 */
#include "mapbuild/opened_map.h"

namespace wendomarix {
namespace {

/// The exit that guidance announces on the way between two letters; 0 for none.
int ExitTaken(const TestMap& drawn, char from, char to) {
  OpenedMap opened(drawn.Folder());
  const RouteResult result = opened.RouteBetween(drawn.At(from), drawn.At(to));
  // -1 keeps a missing route apart from 0, a route without an announced exit.
  if (!result.route) return -1;
  for (const Maneuver& maneuver : BuildManeuvers(opened.graph, *result.route, opened.map).entries) {
    if (IsRoundaboutExit(maneuver.word.Code())) return maneuver.word.Number();
  }
  return 0;
}

constexpr std::string_view kCrossroads = R"(
        G      D

               c

      A     b  m  d     E

               a

               F)";

TEST(BuiltRoundabouts, ExitsAreCountedOnEitherSideOfTheRoad) {
  for (const bool left_hand : {false, true}) {
    // At this size the ring's links are too long for an entry until they are split.
    const TestMap drawn(kCrossroads,
                        {{"Ab", kResidential},
                         {"cD", kResidential},
                         {"dE", kResidential},
                         {"aF", kResidential},
                         {left_hand ? "bcdab" : "badcb", kRoundabout}},
                        {}, {.metres_per_character = 40, .left_hand = left_hand});
    // On the right the ring runs b, a, d, c, so from A the exits are F 1, E 2 and D 3. On the left
    // it runs b, c, d, a: F and D swap, and E stays 2.
    EXPECT_EQ(ExitTaken(drawn, 'A', 'F'), left_hand ? 3 : 1);
    EXPECT_EQ(ExitTaken(drawn, 'A', 'E'), 2);
    EXPECT_EQ(ExitTaken(drawn, 'A', 'D'), left_hand ? 1 : 3);
  }
}

TEST(BuiltRoundabouts, RoadsThatShareANodeBecomeExitsOfTheirOwn) {
  const TestMap drawn(kCrossroads, {{"Ab", kResidential},
                                    {"cD", kResidential},
                                    {"cG", kResidential},
                                    {"dE", kOneWay},
                                    {"Fd", kOneWay},
                                    {"badcb", kRoundabout}});
  // From b the ring passes a, which has no arm here, then d with E as exit 1, then c with D as 2
  // and G as 3. The one-way road Fd only enters, so it is not counted.
  EXPECT_EQ(ExitTaken(drawn, 'A', 'D'), 2);
  EXPECT_EQ(ExitTaken(drawn, 'A', 'G'), 3);
  EXPECT_EQ(ExitTaken(drawn, 'F', 'A'), 3);
  EXPECT_EQ(ExitTaken(drawn, 'D', 'G'), 1);
}

TEST(BuiltRoundabouts, ARingWithTwoArmsIsSplitIntoThree) {
  const TestMap drawn(kCrossroads, {{"Ab", kResidential}, {"dE", kResidential}, {"badcb", kRoundabout}}, {},
                      {.metres_per_character = 10});
  EXPECT_EQ(ExitTaken(drawn, 'A', 'E'), 1);
}

TEST(BuiltRoundabouts, ARingWithARoadThroughItStaysAStreet) {
  const TestMap drawn(kCrossroads,
                      {{"Ab", kResidential}, {"aF", kResidential}, {"cma", kOneWay}, {"badcb", kRoundabout}});
  EXPECT_EQ(ExitTaken(drawn, 'A', 'F'), 0);
}

}  // namespace
}  // namespace wendomarix
