/*
 * Draws lines of many widths and directions on a small raster and judges them by counting and
 * probing pixels. The drawing goes through a line style that has to be set before each polyline,
 * with an inner width that stays undrawn and an outer width that bounds the line. Holes are found
 * by flooding the background from a corner. Further tests cover the clipping of far points, the
 * numbering of directions and the rounding of surface sizes.
 */
#include "foundation/raster/raster_canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

#include "foundation/raster/offscreen_surface.h"

namespace wendomarix {
namespace {

constexpr Color kOutline = Color::FromRgb(0xFF0000);
constexpr Color kFilling = Color::FromRgb(0x0000FF);
constexpr Point kMiddle{40, 40};
constexpr Point kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

class Raster : public testing::Test {
 protected:
  Raster() { raster_.Allocate({80, 80}, kWhite); }

  // A point outside the raster reads as black, so the flood in CountHoles stops at the edge just
  // as it does at drawn pixels.
  Color At(Point point) const { return raster_.GetSurface().GetPixel(point).value_or(kBlack); }
  int Count(Color color) const { return std::ranges::count(raster_.GetSurface().Pixels(), color.ToPixel()); }

  void Draw(int inner_width, int outer_width, Color color, Point from, Point to) {
    raster_.SetLineStyle(inner_width, outer_width, color);
    raster_.DrawPolyline(std::array{from, to});
  }

  /// The white pixels that cannot be reached from the corner, in a picture from which it wipes all others.
  int CountHoles() {
    // A pixel can be pushed more than once, and the test for white drops the repeats. The corner
    // itself has to be white, or nothing is flooded and the whole background counts as holes.
    for (std::vector<Point> open{{0, 0}}; !open.empty();) {
      const Point point = open.back();
      open.pop_back();
      if (At(point) != kWhite) continue;
      raster_.GetDC().SetPixel(point, kBlack);
      for (const Point step : kNeighbours) open.push_back(point + step);
    }
    return Count(kWhite);
  }

  CRasterCanvas raster_;
};

// As y grows downwards on the raster, rising angles turn clockwise.
Point Towards(int degrees, double length) {
  const double angle = degrees * std::numbers::pi / 180;
  return kMiddle + Point{static_cast<int>(std::lround(length * std::cos(angle))),
                         static_cast<int>(std::lround(length * std::sin(angle)))};
}

TEST_F(Raster, RoadsHaveNoHolesInAnyDirection) {
  for (int width = 2; width <= 12; ++width) {
    for (int degrees = 0; degrees < 360; degrees += 15) {
      raster_.Fill(kWhite);
      // From width 4 on, the road is an outline with a filling two pixels narrower. At width 10
      // the outline leaves the middle 8 free and the filling covers them, so a gap between the two
      // would show as holes.
      if (width >= 4) Draw(width - 2, width, kOutline, kMiddle, Towards(degrees, 25));
      Draw(0, width >= 4 ? width - 2 : width, kFilling, kMiddle, Towards(degrees, 25));
      // A rectangle plus two half discs at the ends. For width 4 that is 100 + 12.6, with a
      // tolerance of about 29 pixels.
      const double area = 25.0 * width + std::numbers::pi * width * width / 4;
      EXPECT_NEAR(Count(kOutline) + Count(kFilling), area, 0.15 * area + 12) << width << " wide at " << degrees;
      EXPECT_EQ(CountHoles(), 0) << width << " wide at " << degrees;
    }
  }
}

TEST_F(Raster, AnOutlineLeavesTheMiddleAloneAndOnlyUncutEndsAreRounded) {
  Draw(5, 9, kOutline, {-100, 40}, kMiddle);
  for (int y = 35; y <= 45; ++y) {
    // Of 9 pixels across, the middle 5 reach to distance 2, which leaves distances 3 and 4 on
    // either side for the outline.
    const int distance = std::abs(y - 40);
    EXPECT_EQ(At({20, y}), distance == 3 || distance == 4 ? kOutline : kWhite) << y;
  }
  EXPECT_EQ(At({44, 40}), kOutline);
  // The line starts far off the raster and is cut at the margin. A rounded end there would reach 4
  // pixels further left, to this point.
  EXPECT_EQ(At({CRasterCanvas::kMargin - 4, 40}), kWhite);
}

TEST_F(Raster, BadStylesFallBackToThinLines) {
  // Only the first pair is valid. The others have no width, equal widths, a negative inner width
  // or too great a width.
  for (const auto& [inner, outer, accepted] :
       {std::tuple{0, 1, true}, {0, 0, false}, {6, 6, false}, {-1, 4, false}, {16, 40, false}}) {
    raster_.Fill(kWhite);
    EXPECT_EQ(raster_.SetLineStyle(inner, outer, kOutline), accepted) << inner << ' ' << outer;
    raster_.DrawPolyline(std::array{Point{20, 20}, Point{30, 24}});
    // A refused style still draws one pixel for each column from 20 to 30.
    EXPECT_EQ(Count(kOutline), 11);
  }
}

TEST_F(Raster, ASegmentWithoutLengthIsOnePixelOnlyWhenThin) {
  Draw(0, 6, kOutline, kMiddle, kMiddle);
  EXPECT_EQ(Count(kOutline), 0);
  Draw(0, 1, kOutline, kMiddle, kMiddle);
  EXPECT_EQ(Count(kOutline), 1);
}

TEST_F(Raster, ClipsLinesToFarPoints) {
  // The slope is one half, so 28 pixels to the right lie 14 down, at 68, 54. The line covers the
  // columns 40 to 69 and stops short of the raster's edge.
  Draw(0, 1, kOutline, kMiddle, {40 + 90'000'000, 40 + 45'000'000});
  EXPECT_EQ(At({68, 54}), kOutline);
  EXPECT_EQ(Count(kOutline), 30);

  // The distance between these ends does not fit into an int, so the clipping has to work in a
  // wider type.
  Draw(0, 16, kFilling, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
  EXPECT_EQ(At(kMiddle), kFilling);

  ASSERT_TRUE(raster_.Allocate({12, 12}, kWhite));
  // The diagonal crosses the raster, but one this small gets no line.
  Draw(0, 16, kFilling, {-50, -50}, {50, 50});
  EXPECT_EQ(Count(kFilling), 0);
}

TEST(LineShape, DirectionsCountClockwiseFromTheRight) {
  // A full turn has 128 steps, so 45 degrees are 16 and straight down is 32. The slope 10, 1 is
  // about 5.7 degrees or 2 steps. Just above the right the index is 127, before it starts again at
  // 0.
  for (const auto& [dx, dy, index] : {std::array{10, 0, 0},
                                      {10, 1, 2},
                                      {10, 10, 16},
                                      {0, 10, 32},
                                      {-10, 1, 62},
                                      {-10, 0, 64},
                                      {-10, -10, 80},
                                      {0, -10, 96},
                                      {1, -10, 98},
                                      {100, -1, 127}}) {
    EXPECT_EQ(DirectionIndex(dx, dy), index) << dx << ',' << dy;
  }
}

TEST(OffscreenSurface, RoundsUpWhereTheRasterRoundsDown) {
  COffscreenSurface surface;
  EXPECT_FALSE(surface.Exists());
  ASSERT_TRUE(surface.Create({101, 51}, kWhite));
  EXPECT_EQ(surface.GetSize(), (Size{102, 52}));
  // A size with an empty side is replaced by 240 by 320.
  ASSERT_TRUE(surface.Create({0, 1}, kWhite));
  EXPECT_EQ(surface.GetSize(), (Size{240, 320}));
  ASSERT_TRUE(surface.Allocate({101, 51}, kWhite));
  EXPECT_EQ(surface.GetSize(), (Size{100, 50}));
  // One pixel rounds down to none, which Allocate refuses.
  EXPECT_FALSE(surface.Allocate({1, 1}, kWhite));
}

}  // namespace
}  // namespace wendomarix
