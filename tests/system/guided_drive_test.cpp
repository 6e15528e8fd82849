/*
 * Drives a vehicle over a small drawn map and checks what the program says, shows and routes on
 * the way. Fixes come either through a pseudo terminal, as from a receiver, or from the
 * navigator's simulated drives. Most tests start the same route from A to E and then follow it,
 * miss its turn at B or change it by hand.
 */
#include <gmock/gmock.h>

#include "drivesim/receiver.h"
#include "support/navigator.h"
#include "support/pseudo_terminal.h"
#include "support/test_map.h"

namespace wendomarix {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// The quickest way from A to E turns left at B and right at D. The slower one goes round by C.
class GuidedDrive : public testing::Test {
 protected:
  // Runs when the navigator exists but the program has not been launched, so the launch finds
  // kilometres set.
  GuidedDrive() { CIniSettings().SetDistanceUnits(DistanceUnits::kKilometres); }

  void StartRoute() {
    user_.LaunchAndAgree();
    user_.StartFrom(map_.Between('A', 'B', 0.05));
    user_.NavigateTo(map_.Between('D', 'E', 0.9));
    route_ = user_.Session().request.route;
    ASSERT_TRUE(route_);
  }

  /// Misses the turn at B.
  std::vector<drivesim::Fix> StraightOn() const {
    const std::vector<drivesim::PathPoint> path = {{map_.DotAt('A')}, {map_.DotAt('C')}};
    return drivesim::SimulateDrive(*user_.Session().request.query_map, path, {.interval_ms = Navigator::kTickMs});
  }

  // Compares pointers. While route_ holds the old route, a new one cannot get the same address.
  bool HasNewRoute() const { return user_.Session().request.route != route_; }

  // Neighbouring corners lie 8 characters, or 800 m, apart. From B to E both ways are thus 1600 m
  // long, and only the limit of 30 makes the one by C slower. The navigator below opens this map's
  // folder, so the map must be declared first.
  const TestMap map_{R"(
             F
             |
             D-------E
             |       |
             |       |
             |       |
             |       |
             |       |
             |       |
             |       |
     A-------B-------C )",
                     {{"AB", Named(kPrimary, "First Street")},
                      {"BDF", Named(kPrimary, "Second Street")},
                      {"DE", Named(kPrimary, "Third Street")},
                      {"BCE", Named(kResidential.With("maxspeed", "30"), "Slow Lane")}},
                     {},
                     {.metres_per_character = 100}};
  Navigator user_{map_.Folder()};
  std::shared_ptr<Route> route_;
};

TEST_F(GuidedDrive, SpeaksEachTurnThreeTimesAndArrivesOnAReceiversFixes) {
  PseudoTerminal receiver(1);
  StartRoute();
  EXPECT_TRUE(user_.Shows("First Street"));
  double left_m = 1e9;
  for (const drivesim::Fix& fix : drivesim::SimulateDrive(*user_.Session().request.query_map, *route_)) {
    receiver.Write(drivesim::ToSirf(fix));
    user_.Advance(1000);
    // Once no remaining distance is known, as after the arrival, the last one stands in and the
    // check still holds.
    const double now_left_m = user_.Session().progress.remaining.value_or(Remaining{left_m}).distance_m;
    // The distance may grow by less than 5 m between fixes, which leaves room for small jumps in
    // the matching.
    EXPECT_LT(now_left_m, left_m + 5);
    left_m = now_left_m;
  }
  user_.Advance(11'000);

  const std::vector<std::string> sounds = user_.TakeSounds();
  EXPECT_THAT(sounds, Contains("turn_left").Times(3));
  EXPECT_THAT(sounds, Contains("turn_right").Times(3));
  EXPECT_THAT(sounds, Contains("reached_destination").Times(1));
  EXPECT_THAT(user_.TakeTextsSeen(), Contains("Destination"));
  EXPECT_FALSE(user_.Session().HasManeuvers());
  EXPECT_TRUE(user_.Shows("Go to"));
}

TEST_F(GuidedDrive, RecalculatesOnlyWellOffTheRouteAndStillArrives) {
  StartRoute();
  ASSERT_TRUE(user_.Drive(StraightOn(), [&] { return HasNewRoute(); }));
  // The share of B to C that has been driven. Both lie on one horizontal line, so longitudes
  // suffice, and times 800 gives metres: a share of 0.15 is 120 m, within the bounds.
  const double past_turn = (user_.Session().Vehicle().longitude - map_.At('B').longitude) /
                           (map_.At('C').longitude - map_.At('B').longitude);
  EXPECT_THAT(past_turn * 800, testing::AllOf(testing::Gt(90), testing::Lt(150)));

  user_.Drive(user_.Simulate());
  EXPECT_THAT(user_.TakeSounds(), Contains("reached_destination"));
}

TEST_F(GuidedDrive, APopupThatOutlivesItsRouteStillNavigates) {
  StartRoute();
  user_.TapOnMap(map_.Between('A', 'B', 0.7));
  ASSERT_TRUE(user_.Drive(StraightOn(), [&] { return HasNewRoute(); }));
  // Drops the test's own hold on the old route, so that it does not keep alive what the popup was
  // opened over.
  route_.reset();
  user_.Choose({"Navigate"});
  // The vehicle is past B by now, so the front item is the tapped destination, not the start.
  EXPECT_EQ(user_.Session().request.route->items.front().line, map_.LinkBetween('A', 'B', 0.7));
}

TEST_F(GuidedDrive, AvoidingATurnInTheListFindsAnotherWay) {
  StartRoute();
  user_.Choose({"View", "Turn list", "Third Street"});
  EXPECT_FALSE(user_.Shows("Avoid")) << "the last turn leads onto the destination's road";
  user_.Choose({"Second Street", "Avoid"});
  ASSERT_TRUE(HasNewRoute());
  // Without the turn into Second Street, the only way left to the destination runs by C.
  EXPECT_THAT(user_.Session().request.route->items,
              Contains(testing::Field(&PathItem::line, map_.LinkBetween('C', 'E', 0.3))));
}

TEST_F(GuidedDrive, WarnsOfSpeedingOnlyWhenAskedTo) {
  user_.LaunchAndAgree();
  user_.Drive(StraightOn());
  // No route is set here, so there are no turns to announce either.
  EXPECT_THAT(user_.TakeSounds(), IsEmpty());

  CIniSettings().SetVoiceOverSpeedLimit(true);
  ASSERT_TRUE(user_.Drive(StraightOn(), [&] { return !user_.TakeSounds().empty(); }));
  // The warning must come on the first piece after B, where the limit of 30 begins.
  EXPECT_EQ(user_.Session().match.edge, map_.LinkBetween('B', 'C', 0.1));
}

TEST_F(GuidedDrive, ARecordedDrivePlaysAgain) {
  PseudoTerminal receiver(1);
  user_.LaunchAndAgree();
  user_.Choose({"Settings", "Play", "Record"});
  for (const drivesim::Fix& fix : StraightOn()) {
    receiver.Write(drivesim::ToSirf(fix));
    user_.Advance(Navigator::kTickMs);
  }
  user_.Choose({"Settings", "Play", "Stop", "GPSr0001.DAT", "Play"});
  user_.Advance(10'000);
  // The recorded drive ended at C, so a match near A shows that the playback has moved the
  // vehicle.
  EXPECT_EQ(user_.Session().match.edge, map_.LinkBetween('A', 'B', 0.1));
}

}  // namespace
}  // namespace wendomarix
