/*
 * Builds the program's own symbols from discs and polygons instead of loading them. Each recipe
 * paints on a `Sketch`, where later shapes cover earlier ones, and `Finish` reduces the enlarged
 * drawing to the final size. Coordinates are in finished pixels and may be fractions, since the
 * sketch is four times as large. Whatever stays unpainted ends up in the transparent colour.
 */
#include "display/overlay/resource_bitmaps.h"

#include <cmath>
#include <vector>

#include "platform/gfx/draw_context.h"

namespace wendomarix {
namespace {

// No shape may use this colour, since `MeanColor` counts its samples as uncovered.
constexpr Color kTransparent = Color::FromRgb(0x00FF00);
constexpr Color kRim = Color::FromRgb(0x505860);
constexpr Color kUncertain = Color::FromRgb(0x9098A0);
constexpr Color kPinRim = Color::FromRgb(0x801810);
constexpr Color kPinBody = Color::FromRgb(0xE83828);

constexpr int kDialSide = 31;
constexpr int kPinSide = 27;

/// In pixels of the finished picture, from its top left corner.
struct Place {
  double x;
  double y;
};

constexpr Place kDialCentre{kDialSide / 2.0, kDialSide / 2.0};

/// A square picture that is drawn enlarged and then reduced, which smooths its edges.
class Sketch {
 public:
  explicit Sketch(int side) : side_(side), large_({side * kScale, side * kScale}, kTransparent) {}

  void Disc(Place centre, double radius, Color color) {
    const Point top_left = Enlarged({centre.x - radius, centre.y - radius});
    const Point bottom_right = Enlarged({centre.x + radius, centre.y + radius});
    Filler(color).DrawEllipse({top_left.x, top_left.y, bottom_right.x, bottom_right.y});
  }

  void Polygon(std::initializer_list<Place> corners, Color color) {
    std::vector<Point> points;
    for (const Place corner : corners) points.push_back(Enlarged(corner));
    Filler(color).DrawPolygon(points);
  }

  // Each finished pixel is the mean of its own block of 4 x 4 samples. For a side of 31 the last
  // block starts at 120 and ends at 123, the last column of the large surface.
  Surface Finish() const {
    Surface picture({side_, side_});
    for (int y = 0; y < side_; ++y) {
      for (int x = 0; x < side_; ++x) picture.SetPixel({x, y}, MeanColor({x * kScale, y * kScale}));
    }
    return picture;
  }

 private:
  static constexpr int kScale = 4;

  static Point Enlarged(Place place) {
    return {static_cast<int>(std::lround(place.x * kScale)), static_cast<int>(std::lround(place.y * kScale))};
  }

  // There is no pen, so an outline cannot widen the shapes beyond the coordinates given.
  DrawContext Filler(Color color) {
    DrawContext dc(large_);
    dc.SetPen(Pen::None());
    dc.SetBrush({color});
    return dc;
  }

  /// The transparent colour is never mixed in: a pixel is either mostly covered, or not there at all.
  Color MeanColor(Point block) const {
    constexpr int kSamples = kScale * kScale;
    Color mean;
    int covered = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
      const Color color = *large_.GetPixel(block + Point{sample % kScale, sample / kScale});
      // This is a running mean over the covered samples: the first gets the weight 255 and
      // replaces the initial colour, the second gets 127, the third 85.
      if (color != kTransparent) mean = Blend(mean, color, UINT8_MAX / ++covered);
    }
    // Eight of the sixteen samples are enough to keep the pixel. With fewer it becomes fully
    // transparent, which keeps the edge free of green.
    return 2 * covered >= kSamples ? mean : kTransparent;
  }

  int side_;
  Surface large_;
};

Sketch Dial() {
  Sketch sketch(kDialSide);
  // The two discs leave a rim 1.25 pixels wide.
  sketch.Disc(kDialCentre, 14.5, kRim);
  sketch.Disc(kDialCentre, 13.25, kWhite);
  return sketch;
}

Surface VehicleHeadingUp() {
  Sketch sketch = Dial();
  // The third corner lies higher than the two beside it, which cuts a notch into the back of the
  // arrow.
  sketch.Polygon({{15.5, 4}, {23.5, 24}, {15.5, 19.5}, {7.5, 24}}, kVehicleColor);
  return sketch.Finish();
}

Surface VehicleWithoutFix() {
  Sketch sketch = Dial();
  // The smaller white disc turns this one into a ring three pixels thick, and the polygon then
  // strikes a diagonal bar through it.
  sketch.Disc(kDialCentre, 9, kUncertain);
  sketch.Disc(kDialCentre, 6, kWhite);
  sketch.Polygon({{9, 11}, {11, 9}, {22, 20}, {20, 22}}, kUncertain);
  return sketch.Finish();
}

Surface PositionPin() {
  // Half a pixel is added to reach the middle of the tip's column, so head and point share the
  // axis x = 7.5.
  constexpr Place kHead{kPositionPinTip.x + 0.5, 8.5};
  Sketch sketch(kPinSide);
  sketch.Disc(kHead, 7.5, kPinRim);
  // The rim's point reaches down to 24.75 and the body's only to 22, so the rim colour forms the
  // tip.
  sketch.Polygon({{0.75, 12}, {14.25, 12}, {kHead.x, kPositionPinTip.y + 1.75}}, kPinRim);
  sketch.Disc(kHead, 6.25, kPinBody);
  sketch.Polygon({{2, 11.5}, {13, 11.5}, {kHead.x, 22}}, kPinBody);
  sketch.Disc(kHead, 2.75, kWhite);
  return sketch.Finish();
}

Surface DestinationArrow() {
  Sketch sketch(kPinSide);
  sketch.Polygon({{8, 0}, {19, 0}, {19, 12}, {26, 12}, {13.5, 27.5}, {1, 12}, {8, 12}}, kWhite);
  sketch.Polygon({{9.5, 1.5}, {17.5, 1.5}, {17.5, 13.5}, {23, 13.5}, {13.5, 25.25}, {4, 13.5}, {9.5, 13.5}}, kPinBody);
  return sketch.Finish();
}

}  // namespace

Surface LoadResourceBitmap(ResourceBitmap id) {
  switch (id) {
    case ResourceBitmap::kVehicleHeadingUp:
      return VehicleHeadingUp();
    case ResourceBitmap::kVehicleWithoutFix:
      return VehicleWithoutFix();
    case ResourceBitmap::kVehicleNorthUp:
      return Dial().Finish();
    case ResourceBitmap::kDestinationArrow:
      return DestinationArrow();
    case ResourceBitmap::kPositionPin:
      return PositionPin();
  }
  // A value that is none of the enumerators gives an empty surface.
  return {};
}

}  // namespace wendomarix
