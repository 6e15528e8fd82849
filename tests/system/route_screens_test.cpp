/*
 * Checks the three screens that show a route: the viewer that steps through its maneuvers, the
 * list of turns and the overview. The fixture builds a map with two right-angled turns, and
 * StartRoute sets the vehicle and the destination so that lengths and directions are known in
 * advance. After closing a screen the tests look at the map again, because each screen borrows the
 * view and must give it back unchanged.
 */
#include <gmock/gmock.h>

#include "display/map_canvas.h"
#include "support/navigator.h"
#include "support/test_map.h"

namespace wendomarix {
namespace {

/// The route runs east for 1800 m, north for 500 m and east again for 300 m, at 10 m/s.
class RouteScreens : public testing::Test {
 protected:
  RouteScreens() {
    // Stored before the launch, so that the program starts with kilometres.
    CIniSettings().SetDistanceUnits(DistanceUnits::kKilometres);
    user_.LaunchAndAgree();
  }

  // AB is 2000 m long, so a tenth of the way leaves 1800 m to B. Half of DE is 300 m.
  void StartRoute() {
    user_.StartFrom(map_.Between('A', 'B', 0.1));
    user_.NavigateTo(map_.Between('D', 'E', 0.5));
    // The start, the turns at B and D, and the arrival. The viewer numbers them from 0, so its
    // last one reads 3/3.
    ASSERT_EQ(user_.Session().maneuvers.Count(), 4);
  }

  bool IsInView(GeoPoint place) const { return user_.Canvas().GeoToScreen(place).value().in_view; }

  const TestMap map_{R"(
                         F
                         D-----E
                         |
                         |
                         |
                         |
     A-------------------B-----C )",
                     {{"ABC", Named(kPrimary.With("maxspeed", "36"), "First Street")},
                      {"BDF", Named(kPrimary.With("maxspeed", "36"), "Second Street")},
                      {"DE", Named(kPrimary.With("maxspeed", "36"), "Third Street")}},
                     {},
                     {.metres_per_character = 100}};
  // Declared after map_, whose folder it needs.
  Navigator user_{map_.Folder()};
};

TEST_F(RouteScreens, WithoutARouteBothSaySo) {
  user_.Choose({"View", "Turn by"});
  EXPECT_THAT(user_.TakeMessageBoxes(), testing::ElementsAre(testing::HasSubstr("There is no route")));
  user_.PressKey(Key::kEnter);
  user_.Choose({"View", "Whole"});
  user_.Screenshot("overview without route");
  EXPECT_TRUE(user_.Shows("There is no route"));
  user_.PressKey(Key::kEnter);
  EXPECT_TRUE(user_.Shows("Go to"));
}

TEST_F(RouteScreens, TheViewerStepsRoundTheManeuversFacingEachApproach) {
  StartRoute();
  // A reference, so the checks below see the view as it is at each step. The values to compare
  // with afterwards are copies.
  const ViewSettings& view = user_.Canvas().View();
  const Rect rect_before = view.rect;
  const std::uint32_t zoom_before = user_.Canvas().GetZoom();
  user_.Choose({"View", "Turn by"});
  const struct {
    std::string_view counter;
    std::string_view text;
    GeoPoint place;
    // The map is turned so that the road leading to the maneuver points up: 270 for travelling
    // east and 0 for travelling north, as from B to D.
    double angle_deg;
  } steps[] = {{"0/3", "Go straight", map_.Between('A', 'B', 0.1), 270},
               {"1/3", "Turn left", map_.At('B'), 270},
               {"2/3", "Turn right", map_.At('D'), 0},
               {"3/3", "Arrive", map_.Between('D', 'E', 0.5), 270}};
  for (const auto& step : steps) {
    EXPECT_TRUE(user_.Shows(step.counter) && user_.Shows(step.text)) << step.counter;
    EXPECT_NEAR(view.centre.longitude, step.place.longitude, 3e-4) << step.counter;
    EXPECT_NEAR(view.centre.latitude, step.place.latitude, 3e-4) << step.counter;
    // Compares on the circle: 359.5 against 0 gives -0.5 and passes, where a plain difference
    // would be far off.
    EXPECT_NEAR(std::remainder(view.angle_deg - step.angle_deg, 360), 0, 1) << step.counter;
    user_.Choose({"Next"});
  }
  // Next has gone past the last maneuver and come round to the first. The left key goes the same
  // way backwards.
  EXPECT_TRUE(user_.Shows("0/3"));
  user_.PressKey(Key::kLeft);
  EXPECT_TRUE(user_.Shows("3/3"));

  user_.Choose({"Third"});
  EXPECT_TRUE(user_.Shows("Go to")) << "a tap on the panel closes the viewer";
  EXPECT_EQ(view.rect, rect_before);
  EXPECT_EQ(view.vehicle_mode, VehicleType::kCar);
  EXPECT_EQ(user_.Canvas().GetZoom(), zoom_before);
}

TEST_F(RouteScreens, TheListFollowsTheViewerAndGuidanceGoesOnAfterwards) {
  StartRoute();
  user_.Choose({"View", "Turn list", "Second", "Show"});
  EXPECT_TRUE(user_.Shows("1/3"));
  user_.Choose({"Next"});
  user_.TapOk();
  // The list opens with the maneuver that the viewer showed last, so Show leads to 2/3 without
  // another choice.
  user_.Choose({"Show"});
  EXPECT_TRUE(user_.Shows("2/3"));
  user_.TapOk();
  // Goes on until there is a remaining distance, which shows that guidance has resumed after the
  // screens were closed.
  EXPECT_TRUE(user_.Drive(user_.Simulate(), [&] { return user_.Session().progress.remaining.has_value(); }));
}

TEST_F(RouteScreens, TheOverviewHoldsTheWholeRouteHoweverTheMapIsTurned) {
  StartRoute();
  const std::uint32_t zoom_before = user_.Canvas().GetZoom();
  for (const double angle_deg : {0, 60, 270}) {
    // The route is higher on the screen at one angle and wider at another, so the zoom that fits
    // it has to follow the turning.
    user_.Canvas().View().angle_deg = angle_deg;
    user_.Choose({"View", "Whole"});
    EXPECT_TRUE(IsInView(map_.Between('A', 'B', 0.1)) && IsInView(map_.Between('D', 'E', 0.5))) << angle_deg;
    // 1800 m, 500 m and 300 m make 2.6 km.
    EXPECT_TRUE(user_.Shows("Distance: 2.6 km\nTime: 00h:06m\nArrival: "));
    user_.TapOk();
    EXPECT_EQ(user_.Canvas().GetZoom(), zoom_before);
    user_.Advance(1000);
  }
}

TEST_F(RouteScreens, TheOverviewGivesWhatIsLeftInACarAndTheWholeOnFoot) {
  StartRoute();
  ASSERT_TRUE(user_.Drive(
      user_.Simulate(), [&] { return user_.Session().progress.remaining.value_or(Remaining{1e9}).distance_m < 1020; }));
  user_.Choose({"View", "Whole"});
  EXPECT_TRUE(user_.Shows("Distance: 1.0 km"));
  user_.TapOk();

  // On foot the same position gives the whole length again, and no arrival time.
  user_.Canvas().View().vehicle_mode = VehicleType::kPedestrian;
  user_.Choose({"View", "Whole"});
  EXPECT_TRUE(user_.Shows("Distance: 2.6 km"));
  EXPECT_FALSE(user_.Shows("Arrival"));
}

}  // namespace
}  // namespace wendomarix
