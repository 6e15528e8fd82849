/*
 * Drives a simulated vehicle past a few straight road pieces and checks which one the matcher puts
 * it on. `Fix` moves the clock on and hands the matcher a position, a velocity, the route and the
 * pool of candidate roads; the matcher keeps its own history between calls until `Reset`.
 * `DriveEast` strings such fixes together to give it that history. The last tests check the
 * geometry helpers alone.
 */
#include "guidance/matcher/algor.h"

#include <gmock/gmock.h>

#include "guidance/matcher/match_geometry.h"
#include "route/route.h"

namespace wendomarix {
namespace {

constexpr int kMainRoad = 1;
constexpr int kOtherRoad = 2;

/// The main road runs east along y = 1000. Time passes in steps of a second unless a test says otherwise.
class Matcher : public testing::Test {
 protected:
  AlgorResult Fix(DotPoint position, Velocity velocity = {14, 0}, float after_ms = 1000) {
    now_ms_ += after_ms;
    return matcher_.MatchFix({position, velocity, now_ms_, route_}, pool_);
  }

  /// Drives east up to and including `last_x`.
  AlgorResult DriveEast(int first_x, int last_x, int y = 1000) {
    AlgorResult result;
    // 14 dots a second agree with the default velocity of 14. `last_x` is reached only if it lies
    // a multiple of 14 away: from 500 to 600 the last fix is at 598.
    for (int x = first_x; x <= last_x; x += 14) result = Fix({x, y});
    return result;
  }

  std::vector<AlgorSegment> pool_ = {{{{0, 1000}, {3000, 1000}}, kMainRoad}};
  const Route* route_ = nullptr;
  CAlgor matcher_;
  float now_ms_ = 100'000;
};

TEST_F(Matcher, PutsAMovingVehicleOnTheRoadInItsDirection) {
  // One fix is not enough; the road is named from the second on.
  EXPECT_EQ(Fix({528, 1020}, {-14, 0}).edge, kNoLine);
  const AlgorResult result = Fix({514, 1020}, {-14, 0});
  EXPECT_EQ(result.edge, kMainRoad);
  // The road is drawn from west to east, so driving west runs against it.
  EXPECT_EQ(result.direction, Direction::kBackward);
  EXPECT_EQ(result.point, (DotPoint{514, 1000}));
}

TEST_F(Matcher, RepeatsItsResultForAFixThatTellsNothing) {
  const struct {
    const char* name;
    int dx;
    Velocity velocity;
    float after_ms;
    bool moves;
  } cases[] = {{"too soon", 10, {14, 0}, 699, false},    {"just in time", 10, {14, 0}, 700, true},
               {"too late", 14, {14, 0}, 30'001, false}, {"standing", 8, {0.09, 0.09}, 1000, false},
               {"creeping", 8, {0.5, 0}, 1000, false},   {"too fast", 14, {90, 0}, 1000, false}};
  // The bounds show in neighbouring values: 699 ms is too soon and 700 ms is enough. A refused fix
  // keeps both the road and the former point.
  for (const auto& [name, dx, velocity, after_ms, moves] : cases) {
    matcher_.Reset();
    const DotPoint before = DriveEast(500, 542).point;
    const AlgorResult result = Fix({542 + dx, 1000}, velocity, after_ms);
    EXPECT_EQ(result.edge, kMainRoad) << name;
    EXPECT_EQ(result.point != before, moves) << name;
  }
}

TEST_F(Matcher, AJumpCostsThreeFixes) {
  const DotPoint before = DriveEast(500, 542).point;
  // The first fix lies 60 dots off the road. The next two are back on it, yet they are still
  // refused and the old point stands; only the fourth fix is taken.
  for (const DotPoint fix : {DotPoint{556, 1060}, {570, 1000}, {584, 1000}}) {
    const AlgorResult result = Fix(fix);
    EXPECT_FALSE(result.matched);
    EXPECT_EQ(result.point, before);
  }
  const AlgorResult result = Fix({598, 1000});
  EXPECT_TRUE(result.matched && result.free_mode);
  EXPECT_EQ(result.point.x, 598);
}

TEST_F(Matcher, DoesNotHopToANearerRoadThatItCannotHaveReached) {
  // This road begins 30 dots beside the main one and does not join it. The vehicle at y = 1025 is
  // 5 dots from it and 25 from the main road, so distance alone would choose wrongly.
  pool_.push_back({{{900, 1030}, {3000, 1030}}, kOtherRoad});
  DriveEast(500, 696, 1025);
  EXPECT_EQ(DriveEast(710, 1500, 1025).edge, kMainRoad);
}

TEST_F(Matcher, AmongEqualRoadsPrefersTheLawfulOneAndThenTheRoute) {
  pool_.push_back({{{0, 1010}, {3000, 1010}}, kOtherRoad});
  EXPECT_EQ(DriveEast(500, 600, 1002).edge, kMainRoad);

  // The vehicle stays 2 dots from the main road and 8 from the other; the route outweighs that
  // difference.
  const Route route{.items = {{.line = kOtherRoad}}};
  route_ = &route;
  matcher_.Reset();
  EXPECT_EQ(DriveEast(500, 600, 1002).edge, kOtherRoad);

  // Now the other road is the nearer one and still on the route, but closed to eastbound traffic,
  // and that decides.
  pool_.back().allowed = Direction::kBackward;
  matcher_.Reset();
  EXPECT_EQ(DriveEast(500, 600, 1008).edge, kMainRoad);
}

TEST_F(Matcher, IsUnsettledAtAShallowForkAndThenTakesTheBranch) {
  constexpr int kBranch = 3;
  pool_ = {{{{0, 1000}, {1000, 1000}}, kMainRoad},
           {{{1000, 1000}, {3000, 1000}}, kOtherRoad},
           {{{1000, 1000}, {3000, 1500}}, kBranch}};
  DriveEast(860, 1000);
  AlgorResult result;
  bool was_unsettled = false;
  for (int second = 1; second <= 40; ++second) {
    // The branch climbs 500 dots in 3000 - 1000, or 1 in 4, and the vehicle follows it exactly. It
    // leaves the straight road by only 4 dots a second, which is why the choice stays open for a
    // while.
    result = Fix({1000 + 16 * second, 1000 + 4 * second}, {16, 4});
    was_unsettled = was_unsettled || result.parallel_roads;
  }
  EXPECT_TRUE(was_unsettled);
  EXPECT_EQ(result.edge, kBranch);
  EXPECT_FALSE(result.parallel_roads);
}

TEST_F(Matcher, LosesTheRoadWhenNoneIsNearAndFindsItAgain) {
  DriveEast(500, 542);
  // Takes the roads away for one fix and keeps them to be put back.
  const std::vector<AlgorSegment> roads = std::exchange(pool_, {});
  EXPECT_EQ(Fix({556, 1000}).edge, kNoLine);
  pool_ = roads;
  const AlgorResult result = Fix({570, 1000});
  EXPECT_EQ(result.edge, kMainRoad);
  // The road is named at once, but marked as provisional until a few more fixes agree.
  EXPECT_TRUE(result.reacquiring);
  EXPECT_FALSE(DriveEast(584, 612).reacquiring);
}

TEST(MatchGeometry, APieceMeetsABoxOnlyWhereItTouchesIt) {
  const DotBox box{0, 100, 0, 100};
  // Running along the edge counts as touching.
  EXPECT_TRUE(SegmentMeetsRect(box, {{-50, 100}, {150, 100}}));
  EXPECT_TRUE(SegmentMeetsRect(box, {{50, -50}, {50, 150}}));
  // The bounding boxes overlap, but at x = 0 the line is already at y = 132, above the corner at
  // 100.
  EXPECT_FALSE(SegmentMeetsRect(box, {{-50, 60}, {40, 190}})) << "past a corner";
}

TEST(MatchGeometry, PiecesJoinWithinFiveDotsAndNotAgainstAOneWay) {
  const AlgorSegment from{{{0, 0}, {100, 0}}};
  const auto joins = [&](DotPoint start, Direction allowed) {
    return FindJunction(from, {{start, {100, 100}}, kOtherRoad, 0, allowed}, {90, 0}, 120).has_value();
  };
  // 5 dots off on both axes is 7 in a straight line and still joins, while 6 along one axis does
  // not, so the limit applies to each axis.
  EXPECT_TRUE(joins({105, 5}, Direction::kForward));
  EXPECT_FALSE(joins({106, 0}, Direction::kForward));
  EXPECT_FALSE(joins({100, 0}, Direction::kBackward));
}

}  // namespace
}  // namespace wendomarix
