#pragma once

#include <cstdint>

#include "display/view/zoom_levels.h"
#include "mapdb/dots.h"
#include "platform/gfx/geometry.h"

namespace wendomarix {

/// A distance in dots from the centre of the picture, wide enough for whatever a map file adds up to.
struct DotOffset {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

/// The cosine and sine of the map angle in fixed point, times a scale factor.
struct Rotation {
  static constexpr int kOneShift = 7;

  /// The angle is the direction at the top of the picture, counter-clockwise from north.
  static Rotation Of(double angle_deg, double factor = 1.0);

  int cos = 1 << kOneShift;
  int sin = 0;
};

/// The integer mapping from map dots to the pixels of the raster, whose middle shows `centre`.
struct ViewTransform {
  Size half_size;  ///< Of the raster.
  DotPoint centre;
  Rotation rotation;  ///< With the scale level's factor.
  int shift = ScaleLevel{}.shift;

  /// Pixels to the right of the raster's middle, and above it.
  std::int64_t RotateX(DotOffset offset) const { return (offset.x * rotation.cos + offset.y * rotation.sin) >> shift; }
  std::int64_t RotateY(DotOffset offset) const { return (offset.y * rotation.cos - offset.x * rotation.sin) >> shift; }

  DotOffset OffsetOf(DotPoint dots) const { return {std::int64_t{dots.x} - centre.x, std::int64_t{dots.y} - centre.y}; }
  Point ToRaster(DotPoint dots) const { return Project(OffsetOf(dots)); }
  Point Project(DotOffset offset) const { return FromMiddle(RotateX(offset), RotateY(offset)); }
  Point FromMiddle(std::int64_t right, std::int64_t up) const {
    return {Limited(half_size.width + right), Limited(half_size.height - up)};
  }

  /// The dots that lie between the raster's middle and a pixel.
  ExactDotPoint Unproject(Point pixel) const;
  ExactDotPoint ToDots(Point pixel) const;

  /// The right and bottom edges count as inside.
  bool IsOnRaster(Point pixel) const {
    return pixel.x >= 0 && pixel.x <= 2 * half_size.width && pixel.y >= 0 && pixel.y <= 2 * half_size.height;
  }
  /// Pixels from the middle to just beyond a corner: the raster shows nothing further away, at any angle.
  int HalfDiagonal() const;

 private:
  /// Leaves room to add or subtract two coordinates.
  static int Limited(std::int64_t pixel) {
    constexpr std::int64_t kFarthest = 1 << 29;
    return static_cast<int>(std::clamp(pixel, -kFarthest, kFarthest));
  }
};

}  // namespace wendomarix
