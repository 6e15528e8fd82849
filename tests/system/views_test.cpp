/*
 * Tests the two perspective views, "3D roads" and "3D map", on a small village. The fixture is a
 * Navigator itself, so its tests call the driving and tapping methods directly. They find places
 * on the screen by projecting the letters of the map, and InRoadView tells apart what the two
 * views do differently. A last test follows the road view step by step during a drive.
 */
#include <gmock/gmock.h>

#include "support/navigator.h"
#include "support/test_map.h"

namespace wendomarix {
namespace {

using testing::Contains;

const TestMap& Village() {
  // Built on first use and then shared by the tests, which only read it.
  static const TestMap map(
      R"(
          C--------D
          |
          |f
      E---B
          |
          |
          |
          A
      )",
      {{"ABC", Named(kPrimary, "High Street")}, {"CD", Named(kResidential, "Mill Lane")}, {"EB", kResidential}},
      {{'f', Amenity("fuel", "Star")}}, {.metres_per_character = 40});
  return map;
}

struct ViewCase {
  std::string view;
  std::string colors;
  Size screen;
};

void PrintTo(const ViewCase& view_case, std::ostream* out) { *out << view_case.view << ", " << view_case.colors; }

class PerspectiveViews : public testing::TestWithParam<ViewCase>, public Navigator {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so it can be used here.
  PerspectiveViews() : Navigator(Village().Folder(), GetParam().screen) {}

  bool InRoadView() const { return GetParam().view == "3D roads"; }

  // Adds the corner of the map area to the projected point, then converts from window to screen.
  // The place must be in view, or value() throws.
  Point ScreenOf(char letter) const {
    const GeoPoint place = Village().At(letter);
    const auto point = InRoadView() ? Canvas().RoadView().GeoToScreen(place) : Canvas().GeoToScreen3D(place);
    return Window().ToScreen(Window().Layout().map.TopLeft() + point.value());
  }
};

TEST_P(PerspectiveViews, GuideToTheDestinationAndAnswerTaps) {
  LaunchAndAgree();
  StartFrom(Village().Between('A', 'B', 0.1));
  Canvas().SetScale(84);
  Choose({"View", GetParam().view, "View", GetParam().colors});
  EXPECT_EQ(Window().Layout().slider.IsEmpty(), InRoadView());

  const Point before_key = ScreenOf('B');
  PressKey(Key::kUp);
  EXPECT_LT(ScreenOf('B').y, before_key.y) << "what lies ahead comes apart";
  // The key changes the zoom of the 3D map only; the road view keeps the 84 set above.
  EXPECT_EQ(Canvas().GetZoom() == 84, InRoadView());

  Tap(ScreenOf('f') - Point{0, 14});
  Advance(1000);
  EXPECT_TRUE(Shows("Star"));
  Choose({"Navigate"});
  ASSERT_TRUE(Session().request.route);

  NavigateTo(Village().Between('C', 'D'));
  const std::vector<drivesim::Fix> fixes = Simulate();
  // Discards the sounds made so far, so that the check below hears only this drive.
  TakeSounds();
  // Only the road view ends a route without the arrival screen.
  ASSERT_TRUE(Drive(fixes, [this] { return !Session().request.route || !Shows("View"); }));
  EXPECT_EQ(Shows("View"), InRoadView());
  EXPECT_THAT(TakeSounds(), Contains("reached_destination"));
}

TEST_P(PerspectiveViews, GiveWayToTheFlatMapWhenTheMapIsSwitched) {
  InstallMap(SampleTown(), "Another");
  LaunchAndAgree();
  Choose({"View", GetParam().view, "View", "Switch map", "Another", "Switch map"});
  // The new map opens flat, and the slider that the road view hides is there again.
  EXPECT_FALSE(Canvas().View().enhanced_3d);
  EXPECT_FALSE(Window().Layout().slider.IsEmpty());
}

TEST(RoadView, IsDrawnAnewOnEachStepOfAMatchedVehicle) {
  Navigator user(Village().Folder());
  user.LaunchAndAgree();
  user.StartFrom(Village().Between('A', 'B', 0.1));
  user.NavigateTo(Village().Between('C', 'D'));
  user.Choose({"View", "3D roads"});
  std::vector<drivesim::Fix> fixes = user.Simulate();
  fixes.resize(10);
  // A receiver repeats its fix for several steps, while the map goes on turning.
  const drivesim::Fix last = fixes.back();
  // Fixes 11 to 20 repeat the tenth. Step 16 thus brings no new position, and if the junction has
  // moved since step 15, the view was drawn again all the same.
  fixes.resize(20, last);
  const auto junction = [&] { return user.Canvas().RoadView().GeoToScreen(Village().At('B')); };
  int step = 0;
  std::optional<Point> before;
  user.Drive(fixes, [&] {
    // The position is noted before the distance changes, and the next step has to show the
    // difference.
    if (++step == 15) {
      before = junction();
      user.Canvas().RoadView().IncreaseViewDistance();
    }
    return step == 16;
  });
  ASSERT_TRUE(before);
  EXPECT_NE(junction(), before);
}

// Four of the eight combinations, in which each view still meets both colour schemes and both
// screen sizes.
INSTANTIATE_TEST_SUITE_P(, PerspectiveViews,
                         testing::Values(ViewCase{"3D roads", "Day", {240, 320}},
                                         ViewCase{"3D roads", "Night", {480, 640}},
                                         ViewCase{"3D map", "Night", {240, 320}},
                                         ViewCase{"3D map", "Day", {480, 640}}));

}  // namespace
}  // namespace wendomarix
