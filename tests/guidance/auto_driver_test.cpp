/*
 * Drives a simulated vehicle along planned routes on small drawn maps, and checks the line it is
 * matched to, the route item reported and the place of the cursor. A test loads a map, plans a
 * route and simulates fixes along it, so Simulate needs a route to be there. Fixes then reach the
 * driver in one of two ways: Follow hands them over directly, while Receive sends them as NMEA
 * through the cable, for the tests that include the serial link.
 */
#include <algorithm>

#include "drivesim/receiver.h"
#include "guidance_fixture.h"

namespace wendomarix {
namespace {

using drivesim::Fix;

class AutoDriver : public GuidanceTest {
 protected:
  /// A dual carriageway, its halves 20 m apart, and a side road that leaves the eastbound one.
  void LoadAvenue() {
    Load(R"(
        E----------------------------------------D
        A------------------------B---------------C
                                 |
                                 |
                                 |
                                 |
                                 |
                                 |
                                 |
                                 |
                                 |
                                 |
                                 |
                                 F )",
         {{"ABCDEA", kOneWay}, {"BF", kResidential}});
    // From a tenth of the way along A-B to nine tenths of the way down B-F, so the drive holds one
    // turn, at B.
    Plan(map_->Between('A', 'B', 0.1), map_->Between('B', 'F', 0.9));
    ASSERT_TRUE(request_.route);
  }

  std::vector<Fix> Simulate(double noise_m = 0, unsigned seed = 1) const {
    return drivesim::SimulateDrive(planner_->map, *request_.route,
                                   {.noise_m = noise_m, .seed = seed, .start_speed_mps = 14});
  }

  DriveReport Follow(const Fix& fix) {
    return driver_->FollowFix(drivesim::ToSnapshot(fix), request_.route, StepKind::kWindow);
  }

  void Receive(const Fix& fix) {
    cable_.Write(drivesim::ToNmea(fix));
    clock_.Advance(1000);
  }

  /// Drives until the vehicle is well under way, and gives the next fix.
  Fix SetOut() {
    // Fixes 0 to 9 are followed and number 10 is only returned, so that a test may alter it before
    // the driver sees it.
    const std::vector<Fix> fixes = Simulate();
    for (int second = 0; second < 10; ++second) Follow(fixes[second]);
    return fixes[10];
  }

  /// Each item once for every time that the vehicle comes on to it.
  static std::vector<int> ItemsPassed(const std::vector<DriveReport>& reports) {
    std::vector<int> items;
    for (const DriveReport& report : reports) {
      // Repeats and reports without an item are skipped: 3, 3, 2, none, 2, 1 becomes 3, 2, 1.
      // Coming back to an earlier item counts again.
      if (report.step_index && (items.empty() || items.back() != report.step_index))
        items.push_back(*report.step_index);
    }
    return items;
  }

  std::vector<int> AllItemsInDrivingOrder() const {
    std::vector<int> items;
    // Items are numbered back from the destination, so a route of three is driven as 2, 1, 0.
    for (int item = request_.route->summary.item_count - 1; item >= 0; --item) items.push_back(item);
    return items;
  }
};

TEST_F(AutoDriver, FindsAReceiverAndFollowsItToTheEndOfTheRoute) {
  LoadAvenue();
  const std::vector<Fix> fixes = Simulate(5);
  {
    // Declared before the thread that refers to it, so that it is destroyed after the thread.
    std::atomic<bool> found = false;
    const WorkerThread receiver([&] {
      // Readable sentences come only at 4800 baud and junk at any other rate, so the search has to
      // try rates until it reaches that one.
      for (; !found; Sleep(500)) cable_.Write(cable_.BaudRate() == 4800 ? drivesim::ToNmea(fixes[0]) : "\xFE\x80");
    });
    EXPECT_EQ(driver_->Link().SearchGPS({Text(kPort)}), (GPSParms{Text(kPort), 4800, GpsProtocol::kNmea}));
    // Set before the clock moves on by the 500 ms of the thread's sleep, so that the loop finds it
    // true at its next check and ends.
    found = true;
    clock_.Advance(500);
  }

  std::vector<DriveReport> reports;
  for (const Fix& fix : fixes) {
    Receive(fix);
    reports.push_back(driver_->DriveStep(request_.route, StepKind::kWindow));
  }
  EXPECT_EQ(ItemsPassed(reports), AllItemsInDrivingOrder());
  EXPECT_NEAR(reports[5].speed_mps, 14, 0.1);
  // Measured in dots of the canvas, not in metres.
  EXPECT_LT(Distance(canvas_.DegToDot(canvas_.View().vehicle).point,
                     canvas_.DegToDot(request_.destination.point.road_point).point),
            20);
}

TEST_F(AutoDriver, KeepsToItsCarriagewayAndTakesTheTurnDespiteNoise) {
  LoadAvenue();
  for (unsigned seed = 1; seed <= 5; ++seed) {
    // Drops the match left from the previous seed's drive, so that each drive starts without one.
    driver_->Rebind(canvas_, planner_->map, planner_->graph);
    const std::vector<Fix> fixes = Simulate(5, seed);
    EXPECT_EQ(Follow(fixes[0]).match.edge, kNoLine) << "one fix shows no movement";
    int lagging = 0;
    for (const Fix& fix : std::span(fixes).subspan(1)) {
      const DriveReport report = Follow(fix);
      EXPECT_TRUE(report.step_index) << "seed " << seed << " left the route for line " << report.match.edge;
      // Counts the fixes matched to another line than the simulator's own. A few are allowed, but
      // even those must lie on the route.
      lagging += report.match.edge != fix.line;
    }
    EXPECT_LE(lagging, 6) << "seed " << seed;
  }
}

TEST_F(AutoDriver, AnOutlierDoesNotMoveTheVehicle) {
  LoadAvenue();
  Fix outlier = SetOut();
  const GeoPoint before = canvas_.View().vehicle;
  // About 500 m to the north. The cursor must stay, while the report still gives the fix as it was
  // received.
  outlier.position.latitude += 0.0045;
  const DriveReport report = Follow(outlier);
  EXPECT_EQ(canvas_.View().vehicle, before);
  EXPECT_EQ(report.fix, outlier.position);
  EXPECT_TRUE(report.step_index);
}

TEST_F(AutoDriver, ALoopToADestinationBehindTheStartIsDrivenWhole) {
  Load(R"(
      A--------------B
      |              |
      |              |
      |              |
      |              |
      |              |
      |              |
      D--------------C )",
       {{"AB", kOneWay}, {"BC", kOneWay}, {"CD", kOneWay}, {"DA", kOneWay}});
  for (const char* round : {"first route", "the same loop, calculated anew"}) {
    // The destination lies behind the start on the same one-way street, so the route goes all the
    // way round and begins and ends on one line. In the second round the driver still holds its
    // progress from the first, at the end of that line, and must begin again all the same.
    Plan(map_->Between('A', 'B', 0.6), map_->Between('A', 'B', 0.4));
    ASSERT_EQ(request_.route->items.front().line, request_.route->items.back().line);
    std::vector<DriveReport> reports;
    for (const Fix& fix : Simulate()) reports.push_back(Follow(fix));
    EXPECT_EQ(ItemsPassed(reports), AllItemsInDrivingOrder()) << round;
  }
}

TEST_F(AutoDriver, RebindingForgetsTheMatchOfTheFormerMap) {
  LoadAvenue();
  Fix in_the_fields = SetOut();
  // Over a kilometre from the roads. With the former match forgotten, nothing holds the cursor
  // back, so it goes to the raw fix, unlike with the outlier above.
  in_the_fields.position.latitude += 0.01;
  driver_->Rebind(canvas_, planner_->map, planner_->graph);
  EXPECT_EQ(Follow(in_the_fields).match.edge, kNoLine);
  EXPECT_EQ(canvas_.View().vehicle, in_the_fields.position);

  Fix abroad = in_the_fields;
  abroad.position.latitude += 1;
  Follow(abroad);
  EXPECT_EQ(canvas_.View().vehicle, in_the_fields.position) << "the cursor stays on the map";
}

TEST_F(AutoDriver, WithoutAPortItReportsWhereTheVehicleIsShown) {
  LoadAvenue();
  // The port does not open, so the driver has no receiver to read and reports the place shown on
  // the canvas as the fix, with no position.
  EXPECT_FALSE(driver_->Link().OpenGPS({u"COM21:"}, ProtocolCheck::kSkip));
  canvas_.SetCurrentPosition(map_->At('C'));
  const DriveReport report = driver_->DriveStep(request_.route, StepKind::kDialog);
  EXPECT_EQ(report.fix, map_->At('C'));
  EXPECT_FALSE(report.position);
  EXPECT_TRUE(report.picture_changed);
}

TEST_F(AutoDriver, TheOriginOfADialogFollowsACarButNotAPedestrian) {
  LoadAvenue();
  const std::vector<Fix> fixes = Simulate();
  const LocatedPoint start = request_.origin;
  // The pedestrian has to come first: the car moves the origin, and after that it would no longer
  // equal the start.
  for (const VehicleType vehicle : {VehicleType::kPedestrian, VehicleType::kCar}) {
    canvas_.View().vehicle_mode = vehicle;
    request_.SaveMapView();
    // The dialog's own view gets the same vehicle in both rounds, so only the mode set on the
    // canvas tells them apart.
    request_.SetMapView({0, 0, 200, 150}, VehicleType::kPedestrian, 0);
    for (const Fix& fix : fixes) {
      Receive(fix);
      request_.UpdateFromGps();
    }
    EXPECT_EQ(request_.origin == start, vehicle == VehicleType::kPedestrian);
  }
  EXPECT_EQ(request_.origin.position.line, map_->LinkBetween('B', 'F'));
  EXPECT_EQ(request_.origin.position.direction, Direction::kForward) << "as driven, on a two-way road";
}

}  // namespace
}  // namespace wendomarix
