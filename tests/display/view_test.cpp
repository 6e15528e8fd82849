/*
 * Tests the arithmetic behind the view: zoom levels, the scale bar, the filter that turns vehicle
 * motion into advice on angle and zoom, and the conversion between map and screen. The first parts
 * are checked on their own with exact values. The canvas tests then feed repeated motion updates
 * through the canvas, set a zoom or a position, and look at the resulting view or at pixels. Time
 * comes from a clock that the tests move by hand, because a manual turn or zoom holds for a
 * limited time.
 */
#include <cmath>
#include <numbers>

#include "canvas_fixture.h"
#include "display/overlay/resource_bitmaps.h"
#include "display/overlay/scale_bar.h"

namespace wendomarix {
namespace {

using testing::FieldsAre;
using testing::Optional;

TEST(ZoomLevels, SplitAZoomValueIntoFactorShiftAndMapScale) {
  const std::uint32_t scales[] = {28, 56, 672};
  const ZoomLevels levels(1, 1'000'000, scales);
  // The levels are 21 times a power of two. The factor and the first level go up to the next such
  // value, the second level goes down, and the map scale is the one nearest to the lower value. So
  // 43 gives 84 / 43 with levels 8 and 7, and 42, which is 14 away from both 28 and 56, picks the
  // first. 671 goes down to 336, which is nearer to 56 than to 672.
  EXPECT_THAT(levels.SelectScaleLevel(42), FieldsAre(1.0, 7, 7, 0)) << "the first of two equally near scales";
  EXPECT_THAT(levels.SelectScaleLevel(43), FieldsAre(84.0 / 43, 8, 7, 0));
  EXPECT_THAT(levels.SelectScaleLevel(671), FieldsAre(672.0 / 671, 11, 10, 1));
  EXPECT_THAT(levels.SelectScaleLevel(672), FieldsAre(1.0, 11, 11, 2));
  EXPECT_EQ(levels.SelectScaleLevel(1).level_number, 2);
  // The limits themselves are excluded. The upper one falls back to the largest level not above a
  // million, 21 * 32,768 = 688,128, which leaves 688,127. If the limits are the wrong way round,
  // the lower one wins.
  EXPECT_EQ(levels.Clamp(1), 2);
  EXPECT_EQ(levels.Clamp(688'128), 688'127);
  EXPECT_EQ(ZoomLevels(500, 100, scales).Clamp(300), 500);

  // A step out adds an eighth, cut to a whole number, so 100 becomes 112. Small values still move
  // by at least one, but a step in does not pass the lower limit.
  EXPECT_EQ(levels.StepOut(100), 112);
  EXPECT_EQ(levels.StepOut(2), 3);
  EXPECT_EQ(levels.StepIn(4), 3);
  EXPECT_EQ(levels.StepIn(2), 2);
}

TEST(ZoomLevels, MapToASliderAndSurviveOneWithoutRange) {
  const std::uint32_t scales[] = {42};
  const ZoomLevels levels(21, 21 * 256, scales);
  // The slider is logarithmic: eight doublings over 80 pixels make 10 pixels each, so 16 times the
  // minimum stands at 40. Positions beyond the ends are held at the ends.
  EXPECT_EQ(levels.SliderPosition(21 * 16, 80), 40);
  EXPECT_EQ(levels.SliderPosition(100'000, 80), 80);
  EXPECT_EQ(levels.SliderPosition(2, 80), 0);
  EXPECT_EQ(levels.ZoomAtSlider(40, 80, 99), 21 * 16);
  EXPECT_EQ(levels.ZoomAtSlider(-8, 80, 99), 22);
  EXPECT_EQ(levels.ZoomAtSlider(88, 80, 99), 21 * 256 - 1);
  // A slider without length, or a range starting at zero, cannot be converted, so the fallback in
  // the last argument comes back.
  EXPECT_EQ(levels.ZoomAtSlider(0, 0, 99), 99);
  EXPECT_EQ(ZoomLevels(42, 42, scales).SliderPosition(42, 80), 0);
  EXPECT_EQ(ZoomLevels(0, 42, scales).ZoomAtSlider(5, 80, 99), 99);
}

TEST(ScaleBar, ChoosesARoundDash) {
  const auto bar = [](double metres, DistanceUnits units = DistanceUnits::kKilometres) {
    return ScaleBar::For(240, metres, units);
  };
  // 960 metres over 240 pixels are 4 metres a pixel, so 200 m take 50 pixels. In these cases a
  // dash stays within 60 pixels, a quarter of the width, and fractions are cut off: one mile at
  // 7316 metres takes 52.8 pixels and becomes 52.
  EXPECT_THAT(bar(960), Optional(FieldsAre(u"200 m", 50)));
  EXPECT_THAT(bar(400), Optional(FieldsAre(u"100 m", 60)));
  EXPECT_THAT(bar(300), Optional(FieldsAre(u"50 m", 40)));
  EXPECT_THAT(bar(160), Optional(FieldsAre(u"40 m", 60)));
  EXPECT_THAT(bar(15'000), Optional(FieldsAre(u"2 km", 32)));
  EXPECT_THAT(bar(229, DistanceUnits::kMiles), Optional(FieldsAre(u"60 y", 57)));
  EXPECT_THAT(bar(7316, DistanceUnits::kMiles), Optional(FieldsAre(u"1 mi", 52)));
  EXPECT_EQ(bar(0.5), std::nullopt);
}

class MotionFilter : public testing::Test {
 protected:
  // Feeds the same speed in 40 times so that the advice can settle. Headings count anticlockwise
  // from north, hence the minus sign for the eastward part: 90 is west and 270 is east.
  VehicleMotionFilter::ViewAdvice Drive(double heading_deg, double speed_mps, std::uint32_t zoom = 84) {
    const double radians = heading_deg * std::numbers::pi / 180;
    VehicleMotionFilter::ViewAdvice advice;
    for (int step = 0; step < 40; ++step) {
      advice =
          filter_.Update(-speed_mps * std::sin(radians), speed_mps * std::cos(radians), Orientation::kHeadingUp, zoom);
    }
    return advice;
  }

  ManualClock clock_;
  VehicleMotionFilter filter_;
};

TEST_F(MotionFilter, TurnsTheMapOnlyForRealTurnsOfAMovingVehicle) {
  // A change of up to 7 degrees leaves the map as it is, and one of 8 turns it. At 2.9 m/s even
  // half a turn is ignored.
  EXPECT_EQ(Drive(359, 10).angle_deg, 0);
  EXPECT_EQ(Drive(7, 10).angle_deg, 0);
  const double turned = Drive(8, 10).angle_deg;
  EXPECT_NEAR(turned, 8, 0.6);
  EXPECT_EQ(Drive(180, 2.9).angle_deg, turned);
}

TEST_F(MotionFilter, ZoomsBySpeedWithSlack) {
  // The columns are speed, present zoom and advised zoom. Around a change of level the present
  // zoom is kept: 12 m/s leaves 169 alone where 10 brings it to 84, and 27 m/s leaves 168 alone
  // where 29 raises it to 328.
  for (const auto& [speed_mps, zoom, advised] : {std::array{10, 168, 84},
                                                 {12, 169, 169},
                                                 {12, 500, 84},
                                                 {14, 83, 83},
                                                 {14, 500, 168},
                                                 {16, 84, 168},
                                                 {25, 328, 328},
                                                 {25, 84, 168},
                                                 {27, 168, 168},
                                                 {27, 84, 328},
                                                 {29, 168, 328}}) {
    EXPECT_EQ(Drive(0, speed_mps, zoom).zoom, advised) << speed_mps << " m/s at " << zoom;
  }
}

TEST_F(MotionFilter, ATurnKeyLeavesTheDirectionOfTravelAsItWas) {
  const double before = Drive(90, 20).angle_deg;
  filter_.TurnLeft(Orientation::kHeadingUp);
  // A manual turn holds for 4000 ms. Just after that a single update must bring back the old
  // angle, so the key cannot have altered the filtered direction.
  clock_.Advance(4001);
  EXPECT_NEAR(filter_.Update(-20, 0, Orientation::kHeadingUp, 84).angle_deg, before, 1e-3);
}

class View : public CanvasTest {
 protected:
  void SetUp() override { Load("A---------B---------C", {{"ABC", kPrimary}}); }

  void DriveEast(double speed_mps) {
    for (int step = 0; step < 20; ++step) canvas_.UpdateVehicleMotion(true, speed_mps, 0);
  }
};

TEST_F(View, PlacesDotsAroundTheMiddleOfTheViewRectangle) {
  view_.rect = {20, 40, 220, 280};
  LookAt('B', 42);
  const auto [x, y] = map_->DotAt('B');
  EXPECT_EQ(canvas_.DotsToScreen({x + 10, y + 5}), (kMiddle + Point{10, -5}));
  // The right and bottom edges still belong to the view. C lies 200 pixels to the right and
  // outside it, yet gets a screen position, marked false.
  EXPECT_TRUE(canvas_.ScreenToGeo({220, 280}, ScreenArea::kViewOnly).inside);
  EXPECT_FALSE(canvas_.ScreenToGeo({221, 280}, ScreenArea::kViewOnly).inside);
  EXPECT_THAT(canvas_.GeoToScreen(map_->At('C')), Optional(FieldsAre(kMiddle + Point{200, 0}, false)));
  EXPECT_EQ(canvas_.GeoToScreen({0, 0}), std::nullopt);

  view_.angle_deg = 90;
  Frame();
  EXPECT_EQ(canvas_.DotsToScreen({x, y + 10}), (kMiddle + Point{10, 0}));
}

TEST_F(View, ConvertsBackAndForthWithinAPixel) {
  view_.angle_deg = 37;
  for (const int zoom : {43, 168, 672}) {
    LookAt('B', zoom);
    const Point tap{45, 200};
    const Point back = ScreenOf(canvas_.ScreenToGeo(tap, ScreenArea::kViewOnly).point);
    EXPECT_LE(std::max(std::abs(back.x - tap.x), std::abs(back.y - tap.y)), 1) << zoom;
  }
}

TEST_F(View, FindsTheZoomThatFitsTwoPoints) {
  // A and C are 400 dots apart, and at zoom 42 a dot is a pixel. Fitting them into 100 pixels
  // takes four times that zoom, 168, and into 200 pixels twice, 84. The height of 10 sets no limit
  // because both lie on one line.
  EXPECT_EQ(canvas_.GetZoomToFit(map_->At('A'), map_->At('C'), 100), 168);
  EXPECT_EQ(canvas_.GetZoomToFitRect(map_->At('C'), map_->At('A'), {200, 10}), 84);
  EXPECT_EQ(canvas_.GetZoomToFit(map_->At('A'), map_->At('C'), 0), std::nullopt);
}

TEST_F(View, FollowsTheVehicleExceptDuringAManualHold) {
  view_.vehicle_mode = VehicleType::kCar;
  view_.auto_zoom = true;
  DriveEast(30);
  EXPECT_NEAR(view_.angle_deg, 270, 1e-3);
  EXPECT_EQ(canvas_.GetZoom(), 328);

  EXPECT_TRUE(canvas_.ZoomIn());
  canvas_.TurnLeft();
  // Cleared by hand to show that the end of the hold sets it again.
  view_.keep_vehicle_in_view = false;
  // At exactly 4000 ms the hold is still on, so the 22.5 degrees of the turn key and the zoom of
  // 292 stay. One millisecond later the view follows the vehicle again.
  clock_.Advance(4000);
  DriveEast(30);
  EXPECT_NEAR(view_.angle_deg, 292.5, 1e-3);
  EXPECT_EQ(canvas_.GetZoom(), 292);
  EXPECT_FALSE(view_.keep_vehicle_in_view);

  clock_.Advance(1);
  DriveEast(30);
  EXPECT_NEAR(view_.angle_deg, 270, 1e-3);
  EXPECT_EQ(canvas_.GetZoom(), 328);
  EXPECT_TRUE(view_.keep_vehicle_in_view);
}

TEST_F(View, KeepsTheVehicleBelowTheMiddleAndInSightUpToTheMapsEdge) {
  view_.vehicle_mode = VehicleType::kCar;
  canvas_.SetCurrentPosition(map_->At('B'));
  DriveEast(10);
  canvas_.SetScale(168);
  Frame();
  EXPECT_EQ(ScreenOf('B'), (kMiddle + Point{0, 80}));
  EXPECT_TRUE(ShowsNear(ScreenOf('B'), kVehicleColor));
  Frame(GpsFix::kMissing);
  EXPECT_FALSE(ShowsNear(ScreenOf('B'), kVehicleColor));

  canvas_.SetCurrentPosition({canvas_.GetProjection().Limits().max.longitude - 1e-5, map_->At('B').latitude});
  Frame();
  // The view cannot move past the edge of the map, so the vehicle ends up in the middle instead of
  // 80 pixels below it. East is up here, which puts a tap 50 pixels higher off the map.
  EXPECT_TRUE(ShowsNear(kMiddle, kVehicleColor));
  EXPECT_EQ(canvas_.HitTest(kMiddle - Point{0, 50}, HitTargets::kIconsAndMap), std::nullopt) << "beside the map";
}

TEST_F(View, ShowsTheDirectionOfTravelOnANorthUpMap) {
  view_.vehicle_mode = VehicleType::kCar;
  view_.heading_up = false;
  canvas_.SetCurrentPosition(map_->At('B'));
  DriveEast(10);
  Frame();
  EXPECT_TRUE(ShowsNear(kMiddle + Point{8, -1}, kVehicleColor, 0));
  EXPECT_FALSE(ShowsNear(kMiddle + Point{-8, -1}, kVehicleColor, 0));
}

}  // namespace
}  // namespace wendomarix
